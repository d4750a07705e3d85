// A host that runs for months creates and releases controls without end.
#include <algorithm>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QPixmapCache>
#include <QThreadPool>
#include <QWidget>
#include <gtest/gtest.h>
#include <malloc.h>

#include "model/report.h"
#include "platform/automation/dispatch_client.h"
#include "platform/automation/status.h"
#include "platform/scope_guard.h"
#include "qvreport/qvreport.h"
#include "server/startup.h"
#include "support/scripted_prompts.h"
#include "support/test_support.h"

#if QV_SANITIZED
#include <sanitizer/allocator_interface.h>
#endif

namespace qv::test {
namespace {

std::int64_t HeapInUse() {
#if QV_SANITIZED
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

qsizetype OpenFileCount() {
    return QDir("/proc/self/fd").count();
}

std::int64_t Median(std::vector<std::int64_t> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void UseOnce(const GUID& classId, const std::function<void(const TDispatch&)>& use) {
    {
        TRef<IClassFactory> factory;
        CheckStatus(DllGetClassObject(classId, IClassFactory::kIid, factory.OutVoid()));
        TRef<IDispatch> control;
        CheckStatus(factory->CreateInstance(nullptr, IDispatch::kIid, control.OutVoid()));
        use(TDispatch(control));
        void* window = nullptr;
        CheckStatus(Query<IOleWindow>(control.Get())->GetWindow(&window));
        static_cast<QWidget*>(window)->grab();
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Qt's raster engine shares large fills out to its global thread pool, which keeps an idle thread for half a
    // minute. Each pooled thread has an event loop with a descriptor and heap of its own, and the busier the machine,
    // the more threads the pool starts. Ending them leaves only what the controls hold.
    QThreadPool::globalInstance()->waitForDone();
}

/// Runs few rounds, to stay quick; QV_CONTROL_ROUNDS=1000 makes it a long run with the same allowance.
void ExpectNoGrowth(const GUID& classId, const std::function<void(const TDispatch&)>& use) {
    constexpr int kRoundsThatFillCaches = 10;
    constexpr int kQuickRounds = 80;
    // The heap is compared between the first and the last rounds of the run, each taken as the median of this many.
    constexpr int kRoundsCompared = 10;
    // Between rounds the heap rises and falls by some 50 KB that Qt's caches hold for a while, and the allocator
    // counts the freed blocks that it keeps at hand as used, up to about 60 KB, however many rounds run. A leak of
    // 3 KB a round, far less than a control or a report left behind, grows the heap by 210 KB in the quick run.
    constexpr std::int64_t kAllowedBytes = 160 * 1024;
    const int rounds = std::max(kQuickRounds, qEnvironmentVariableIntValue("QV_CONTROL_ROUNDS"));
    // Qt's pixmap cache has a limit of its own, but it would take hundreds of rounds to reach it.
    const TScopeExit restore([limit = QPixmapCache::cacheLimit()] { QPixmapCache::setCacheLimit(limit); });
    QPixmapCache::setCacheLimit(0);
    for (int round = 0; round < kRoundsThatFillCaches; ++round) {
        UseOnce(classId, use);
    }
    const qsizetype widgets = QApplication::allWidgets().size();
    const qsizetype files = OpenFileCount();

    std::vector<std::int64_t> heap;
    for (int round = 0; round < rounds; ++round) {
        UseOnce(classId, use);
        heap.push_back(HeapInUse());
    }
    const std::int64_t growth =
        Median({heap.end() - kRoundsCompared, heap.end()}) - Median({heap.begin(), heap.begin() + kRoundsCompared});
    testing::Test::RecordProperty("growth", std::to_string(growth));
    EXPECT_LT(growth, kAllowedBytes);
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
    EXPECT_EQ(OpenFileCount(), files);
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
}

class ControlLifetime : public testing::Test {
protected:
    ControlLifetime() {
        StartUp();
        TQvReport report;
        report.NewTable(2, 2);
        report.GetCell(0, 0)->SetText("=6*7");
        report.SaveToFile(Template);
        report.Prepare();
        TQVQvrRW(report).SaveToFile(Document);
    }

    TScriptedPrompts User;
    const TTempFolder Folder;
    const QString Template = Folder.File("a.qpt");
    const QString Document = Folder.File("a.qvr");
};

TEST_F(ControlLifetime, ViewersLeaveNothingBehind) {
    ExpectNoGrowth(CLSID_QvWebClientView, [&](const TDispatch& viewer) {
        viewer.Call("OpenRepFromFile", {Document, false});
        const TDispatch engine = viewer.Object("ReportEngine");
        ASSERT_EQ(engine.Call("LoadReportFromFile", {Template}).ToInteger(), kNoError);
        engine.Call("PrepareReport");
        engine.Call("ExportToPDFEx", {Folder.File("a.pdf"), 0, 0, true, false, false});
    });
}

TEST_F(ControlLifetime, DesignersLeaveNothingBehind) {
    ExpectNoGrowth(CLSID_QvReportDesigner, [&](const TDispatch& designer) {
        designer.Call("LoadReportFromFile", {Template});
        designer.Call("ShowReport");
        designer.Call("SaveReportToFile", {Folder.File("b.qpt")});
    });
}

}  // namespace
}  // namespace qv::test
