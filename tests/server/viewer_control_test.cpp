// The viewer control as a host drives it, late-bound.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/preview/compressed_document.h"
#include "engine/preview/preview.h"
#include "model/report.h"
#include "platform/automation/dispatch_client.h"
#include "platform/automation/status.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/scope_guard.h"
#include "qvreport/qvreport.h"
#include "support/fake_host.h"
#include "support/file_spooler.h"
#include "support/loopback_server.h"
#include "support/scripted_prompts.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

/// Packs the file twice: as ".z" in the document frame and as ".gz" in plain gzip.
constexpr auto kPack = R"(
import gzip, struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
header = b'\x1f\x8b\x08\x08' + struct.pack('>I', zlib.adler32(data)) + b'\0\0a.qvr\0'
open(sys.argv[1] + '.z', 'wb').write(header + zlib.compress(data)[2:-4] + bytes(8))
open(sys.argv[1] + '.gz', 'wb').write(gzip.compress(data))
)";

// The control is made through the library's own class factory, so no registration is needed. The
// tests then reach it three ways: by its interface (Control), late-bound (Viewer and Engine), and
// through the widgets inside Window, where they read what a user would see.
class ViewerControl : public testing::Test {
protected:
    ViewerControl() {
        TRef<IClassFactory> factory;
        CheckStatus(DllGetClassObject(CLSID_QvWebClientView, IClassFactory::kIid, factory.OutVoid()));
        CheckStatus(factory->CreateInstance(nullptr, IQvWebClientView::kIid, Control.OutVoid()));
        void* window = nullptr;
        CheckStatus(Query<IOleWindow>(Control.Get())->GetWindow(&window));
        Window = static_cast<QWidget*>(window);
        Viewer = TDispatch(Control);
        Engine = Viewer.Object("ReportEngine");

        TQvReport report;
        report.NewTable(1, 1);
        // Saved before any text is set, so the template has one blank cell and no prepared pages,
        // unlike the document below.
        report.SaveToFile(Template);
        for (const char* text : {"P1", "P2", "P3"}) {
            report.GetCell(0, 0)->SetText(text);
            // Each page is taken from the report right after its text is set, which gives three
            // pages that read P1, P2 and P3.
            report.PreparedPages.emplace_back(report, true);
        }
        TQVQvrRW(report).SaveToFile(Document);
    }

    // Pages count from 1; -1 means that no page is shown.
    int Page() const { return Viewer.Call("GetCurPageIndex").ToInteger(); }
    QString Status() const { return Window->findChild<QLabel*>("PageStatus")->text(); }
    // The cast is unchecked: it holds only while the preview is the first scroll area found in the
    // window.
    TQvReport& Report() const { return static_cast<TQvPreview*>(Window->findChild<QScrollArea*>())->Report(); }
    // The second argument tells whether the file is packed in the document frame; this one is not.
    void OpenDocument() const { Viewer.Call("OpenRepFromFile", {Document, false}); }

    TScriptedPrompts User;
    TTempFolder Folder;
    const QString Document = Folder.File("a.qvr");
    const QString Template = Folder.File("a.qpt");
    // A QPointer turns null when the widget is destroyed, which is how the last test sees the
    // window go.
    QPointer<QWidget> Window;
    TRef<IQvWebClientView> Control;
    TDispatch Viewer;
    TDispatch Engine;
};

TEST_F(ViewerControl, OpensAFramedDocumentBehindARedirectButNoPlainGzip) {
    RunPython(kPack, {Document});
    TLoopbackServer server;
    server.Serve("/framed", ReadFile(Document + ".z"));
    server.Redirect("/report", "/framed");
    Viewer.Call("OpenRepFromURL", {server.Url("/report"), true});
    EXPECT_EQ(Status(), " 第1页/共3页");
    // The viewer keeps the address it was asked for, not the one it was redirected to.
    EXPECT_EQ(Viewer.Get("URL").Wide(), server.Url("/report"));
    EXPECT_EQ(Viewer.Get("Caption").Wide(), "报表预览");

    // Being gzip is not enough: even with the packed flag set, a file without the document frame's
    // header is refused.
    EXPECT_TRUE(ErrorOf([&] { Viewer.Call("OpenRepFromFile", {Document + ".gz", true}); }).contains("data check"));
    EXPECT_TRUE(ErrorOf([&] { Viewer.Call("OpenRepFromURL", {server.Url("/none"), false}); }).contains("404"));
    EXPECT_TRUE(ErrorOf([&] { Viewer.Call("OpenRepFromFile", {Document + ".z", false}); }).contains("打开流失败!"));
    // Of the three failures only the last also told the user; the other two just raised their
    // errors.
    EXPECT_THAT(User.Messages, ElementsAre("打开流失败!"));
    // The failed attempts leave the document opened first in place.
    EXPECT_EQ(Viewer.Call("GetPagesCount").ToInteger(), 3);
}

TEST_F(ViewerControl, AnEndlessDocumentFailsAndTheViewerGoesOn) {
    TLoopbackServer server;
    server.SendEndlessly("/endless.qvr");
    server.Serve("/a.qvr", ReadFile(Document));
    // 1 << 20 is the 1048576 that the message names. The limit holds until the end of the test, so
    // the small document below loads under it as well.
    const TScopedValue limits(HttpLimits(), {.MaxBytes = 1 << 20});
    const QString url = server.Url("/endless.qvr");
    EXPECT_EQ(ErrorOf([&] {
                  Viewer.Call("OpenRepFromURL", {url, false});
              }),
              QString("无法访问%1 (数据超过1048576字节)").arg(url));
    Viewer.Call("OpenRepFromURL", {server.Url("/a.qvr"), false});
    EXPECT_EQ(Status(), " 第1页/共3页");
}

TEST_F(ViewerControl, EveryCutOfAFrameIsRefused) {
    RunPython(kPack, {Document});
    const QByteArray frame = ReadFile(Document + ".z");
    const auto unpack = [](const QByteArray& bytes) {
        TMemoryStream source(bytes);
        TMemoryStream content;
        return GunzipStream(source, content);
    };
    // Unpacking gives back the file name stored in the frame's header.
    EXPECT_EQ(unpack(frame), "a.qvr");
    EXPECT_THROW(unpack("P" + frame.mid(1)), EStreamError);
    // Every length short of the whole is tried, from 0 up. The last eight lengths cut only the
    // zero bytes that end the frame, so these are required too.
    for (qsizetype size = 0; size < frame.size(); ++size) {
        EXPECT_THROW(unpack(frame.left(size)), EStreamError) << size;
    }
}

TEST_F(ViewerControl, OpensAHostStreamOrAnswersWhyNot) {
    const auto open = [this](const QString& file) {
        TFakeBytes bytes{ReadFile(file)};
        std::int32_t result = 1;
        // An unreadable stream is not a failed call: the status is still a success, and the reason
        // comes in result and the engine's last message.
        CheckStatus(Control->OpenRepFromStream(MakeNetStream(bytes).Get(), VARIANT_FALSE, &result));
        return result;
    };
    EXPECT_EQ(open(Template), kErrorGeneral);
    EXPECT_EQ(Engine.Call("GetLastErrorMsg").Wide(), "打开流失败!");
    EXPECT_EQ(open(Document), kNoError);
    EXPECT_EQ(Status(), " 第1页/共3页");
}

TEST_F(ViewerControl, OpensTheDesignerAfterTheCallHasReturned) {
    bool opened = false;
    Report().BeforeDesign = [&opened](TQvReport&) { opened = true; };
    Viewer.Call("ShowDesigner");
    // The call only schedules the designer; it opens once qWaitFor lets the event loop run.
    EXPECT_FALSE(opened);
    EXPECT_TRUE(QTest::qWaitFor([&opened] { return opened; }));
}

TEST_F(ViewerControl, MembersPageZoomAndPrint) {
    const TFileSpooler spooler;
    EXPECT_EQ(Page(), -1);
    OpenDocument();
    // The order matters, as each step starts from the page that the one before it reached: 1, 2,
    // 3, 2, 1.
    const std::pair<const char*, int> steps[] = {
        {"GotoNextPage", 2}, {"GotoLastPage", 3}, {"GotoPriorPage", 2}, {"GotoFirstPage", 1}};
    for (const auto& [member, page] : steps) {
        Viewer.Call(member);
        EXPECT_EQ(Page(), page) << member;
    }
    Viewer.Call("GotoPage", {3});
    // The document has three pages, so going to page 4 changes nothing.
    Viewer.Call("GotoPage", {4});
    EXPECT_EQ(Page(), 3);

    Viewer.Put("ScaleRate", 50);
    Viewer.Call("ZoomIn");
    EXPECT_EQ(Viewer.Get("ScaleRate").ToInteger(), 75);

    Viewer.Put("TopMargin", 33);
    // Moving to another page must keep the margin that the host has set.
    Viewer.Call("GotoFirstPage");
    EXPECT_EQ(Viewer.Get("TopMargin").ToInteger(), 33);
    EXPECT_EQ(Viewer.Get("LeftMargin").ToInteger(), 20);

    Viewer.Put("ToolBarVisible", false);
    // isHidden looks at the tool bar's own flag; isVisible would also be false whenever the window
    // itself is not shown.
    EXPECT_TRUE(Window->findChild<QToolBar*>()->isHidden());
    Viewer.Call("PrintReport");
    EXPECT_THAT(spooler.PageTexts(0), ElementsAre("P1", "P2", "P3"));
}

TEST_F(ViewerControl, AnExportWithoutPagesSaysSoAndWritesNothing) {
    const QString book = Folder.File("a.xls");
    User.Dialogs = {[&](QDialog& options) {
        options.findChild<QLineEdit*>()->setText(book);
        options.accept();
    }};
    // A late-bound call raises the error to the host without a message to the user, so the list
    // checked below holds just the one from the tool bar.
    EXPECT_EQ(ErrorOf([&] { Viewer.Call("ShowExportToExcelDlg"); }), "没有报表数据,无法导出");
    // The same from the tool bar, where the user is told.
    User.Dialogs = {[&](QDialog& options) {
        options.findChild<QLineEdit*>()->setText(book);
        options.accept();
    }};
    Window->findChild<QAction*>("ExpExcelCmd")->trigger();
    EXPECT_THAT(User.Messages, ElementsAre("没有报表数据,无法导出"));
    EXPECT_FALSE(FileExists(book));
}

TEST_F(ViewerControl, ShowsWhatItsEngineHasPrepared) {
    OpenDocument();
    // Leaving the first page shows that the view goes back to page 1 when the new pages arrive.
    Viewer.Call("GotoLastPage");
    EXPECT_EQ(Viewer.Call("LoadQptFromFile", {Folder.File("none")}).ToInteger(), kErrorStorage);
    EXPECT_EQ(Viewer.Call("LoadQptFromFile", {Template}).ToInteger(), kNoError);
    Engine.Call("PrepareReport");
    // The view follows the engine through the event loop, so the status is waited for.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Status() == " 第1页/共1页"; }));
    Engine.Call("ClearData");
    EXPECT_EQ(Page(), -1);
}

TEST_F(ViewerControl, RefusesASecondLoadDuringATransfer) {
    TLoopbackServer server;
    server.Serve("/a.qpt", ReadFile(Template));
    QString refusal;
    // Starts as success, so the check below also fails if the timer never fired.
    int prepareCode = kNoError;
    // The timer fires when the load below runs the event loop while waiting for its transfer, so
    // both calls arrive in the middle of it. It has to be set before that blocking call.
    QTimer::singleShot(0, [&] {
        refusal = ErrorOf([this] { OpenDocument(); });
        prepareCode = Engine.Call("PrepareReport").ToInteger();
    });
    EXPECT_EQ(Viewer.Call("LoadQptFromURL", {server.Url("/a.qpt")}).ToInteger(), kNoError);
    EXPECT_TRUE(refusal.contains("报表正在处理"));
    EXPECT_EQ(prepareCode, kErrorReport);
    EXPECT_EQ(Report().RowCount(), 1);
}

TEST_F(ViewerControl, OutlivesAJobDuringWhichTheHostLetsGoOfIt) {
    TFileSpooler spooler;
    spooler.DialogAnswer = {1, 3, 1};
    OpenDocument();
    // The host drops its references from within the print job, while the viewer's own code is
    // still running. All three pages must still print.
    Report().BeforePrint = [this](TQvReport&) {
        Viewer = {};
        Control = {};
    };
    Window->findChild<QAction*>("PrintBtn")->trigger();
    EXPECT_EQ(spooler.PageTexts(0).size(), 3);
    // The window is destroyed only later, from the event loop, after the job has ended.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Window; }));
}

}  // namespace
}  // namespace qv::test
