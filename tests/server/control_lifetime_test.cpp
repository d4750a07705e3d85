// A host that runs for months creates and releases controls without end.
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
    // Qt's pool threads, which convert images in parts, hold memory and a descriptor each until they expire.
    QThreadPool::globalInstance()->waitForDone();
}

/// Runs few rounds, to stay quick; QV_CONTROL_ROUNDS=1000 makes it a long run with the same allowance.
void ExpectNoGrowth(const GUID& classId, const std::function<void(const TDispatch&)>& use) {
    constexpr int kRoundsThatFillCaches = 10;
    constexpr int kQuickRounds = 40;
    // The allocator counts the freed blocks that it keeps at hand as used: about 70 KB, however many rounds run.
    constexpr std::int64_t kAllowedBytes = 128 * 1024;
    const auto repeat = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            UseOnce(classId, use);
        }
    };
    // Qt's pixmap cache has a limit of its own, but it would take hundreds of rounds to reach it.
    const TScopeExit restore([limit = QPixmapCache::cacheLimit()] { QPixmapCache::setCacheLimit(limit); });
    QPixmapCache::setCacheLimit(0);
    repeat(kRoundsThatFillCaches);
    const qsizetype widgets = QApplication::allWidgets().size();
    const qsizetype files = OpenFileCount();
    const std::int64_t heap = HeapInUse();

    repeat(std::max(kQuickRounds, qEnvironmentVariableIntValue("QV_CONTROL_ROUNDS")));
    const std::int64_t growth = HeapInUse() - heap;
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
