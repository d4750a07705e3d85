// The designer control as a host drives it, late-bound.
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <gtest/gtest.h>

#include "designer/design_form.h"
#include "designer/workspace/work_space.h"
#include "engine/automation/last_error.h"
#include "model/report.h"
#include "platform/automation/dispatch_client.h"
#include "platform/automation/status.h"
#include "platform/files.h"
#include "qvreport/qvreport.h"
#include "support/loopback_server.h"
#include "support/scripted_prompts.h"
#include "support/test_support.h"
#include "support/user_input.h"

namespace qv::test {
namespace {

// Each test starts with the designer control created, shown and active. The tests drive it mostly
// through Designer, by member names, and judge the outcome by saved files, prompts, requests and
// the state of the window.
class DesignerControl : public testing::Test {
protected:
    DesignerControl() {
        TRef<IClassFactory> factory;
        CheckStatus(DllGetClassObject(CLSID_QvReportDesigner, IClassFactory::kIid, factory.OutVoid()));
        CheckStatus(factory->CreateInstance(nullptr, IQvReportDesigner::kIid, Control.OutVoid()));
        void* window = nullptr;
        CheckStatus(Query<IOleWindow>(Control.Get())->GetWindow(&window));
        Window = static_cast<QWidget*>(window);
        // Designer refers to the control as well, so a test that lets the control go must clear
        // both this and Control.
        Designer = TDispatch(Control);
        Designer.Call("ShowReport");
        Window->resize(1000, 700);
        ShowActive(*Window);
    }

    /// The rows and columns of what the control saves.
    std::pair<int, int> SavedSize() const {
        // Each call overwrites Template, which afterwards holds the report being shown. The column
        // count is that of the first row.
        Designer.Call("SaveReportToFile", {Template});
        TQvReport report;
        report.LoadFromFile(Template);
        return {static_cast<int>(report.Rows.size()), report.Rows.front()->CellCount()};
    }

    // Members are destroyed in reverse order, so the prompts and the folder outlast the control.
    TScriptedPrompts User;
    TTempFolder Folder;
    const QString Template = Folder.File("a.qpt");
    QPointer<QWidget> Window;
    TRef<IQvReportDesigner> Control;
    TDispatch Designer;
};

TEST_F(DesignerControl, TheHostReplacesAndSavesTheShownTemplate) {
    Designer.Call("NewReport", {3, 5});
    EXPECT_EQ(SavedSize(), std::pair(3, 5));

    // The product of two 0x7FFFFFFF is 1 in 32 bits, so a check on a wrapped cell count would let
    // that size through.
    const std::pair<int, int> refused[] = {{1, 0},         {1, 1'000'001}, {0x7FFFFFFF, 0x7FFFFFFF},
                                           {2'000'000, 1}, {0, 5},         {-1, 5}};
    for (const std::pair<int, int>& size : refused) {
        EXPECT_FALSE(ErrorOf([&] {
                         Designer.Call("NewReport", {size.first, size.second});
                     }).isEmpty())
            << size.first << "x" << size.second;
    }
    EXPECT_EQ(ErrorOf([&] { Designer.Call("NewReport", {0, 5}); }), "表格至少要有一行!");
    EXPECT_EQ(ErrorOf([&] { Designer.Call("NewReport", {5, 0}); }), "表格至少要有一列!");
    EXPECT_EQ(SavedSize(), std::pair(3, 5));

    Designer.Call("NewReport", {2, 2});
    // Template still holds the 3 by 5 report of the last SavedSize, so loading it must replace the
    // 2 by 2 one.
    Designer.Call("LoadReportFromFile", {Template});
    EXPECT_EQ(SavedSize(), std::pair(3, 5));
    Screenshot(*Window, "designer_control");
}

TEST_F(DesignerControl, TheEnginesOwnDesignerAsksBeforeItDropsAChange) {
    // qvdemo design works so: the engine opens the template and runs its designer window.
    Designer.Call("NewReport", {2, 2});
    Designer.Call("SaveReportToFile", {Template});
    const QByteArray original = ReadFile(Template);
    const TDispatch engine = Designer.Object("ReportEngine");
    const auto design = [&](bool change, std::deque<TAnswer> answers) {
        User.Answers = std::move(answers);
        User.Messages.clear();
        bool keptOpen = false;
        // The handler is queued first because DesignReport returns only after the dialog has
        // closed. It refers to locals of this lambda, which are alive until then.
        User.Dialogs.emplace_back([&](QDialog& dialog) {
            auto& form = dynamic_cast<TQvDesignForm&>(dialog);
            if (change) {
                form.WorkSpace().SetSelection({form.Page().GetCell(0, 0)});
                form.Command("BBold").trigger();
            }
            // Cancel refuses the first close, which keptOpen records, and the second close then
            // takes the next answer. When the first one succeeds, the second asks nothing more.
            dialog.close();
            keptOpen = dialog.isVisible();
            dialog.close();
        });
        // Each run reads the template afresh, so a change that the run before did not save is
        // gone.
        engine.Call("OpenReport", {Template});
        engine.Call("DesignReport");
        return keptOpen;
    };
    const QString question = "退出前保存当前的报表文档吗?";

    EXPECT_FALSE(design(false, {}));
    EXPECT_TRUE(User.Messages.isEmpty());
    EXPECT_TRUE(design(true, {TAnswer::Cancel, TAnswer::No}));
    EXPECT_EQ(User.Messages, QStringList({question, question}));
    EXPECT_EQ(ReadFile(Template), original);
    EXPECT_FALSE(design(true, {TAnswer::Yes}));
    EXPECT_EQ(User.Messages, QStringList({question}));
    TQvReport saved;
    saved.LoadFromFile(Template);
    EXPECT_TRUE(saved.GetCell(0, 0)->LogFont.IsBold());
}

TEST_F(DesignerControl, SavesWhereTheTemplateCameFromAndAnswersInItsResult) {
    // A read-only template with nowhere to go has nothing to save, which is no failure.
    Designer.Object("ReportEngine").Put("ReadOnly", true);
    EXPECT_TRUE(Designer.Call("SaveReport").ToBoolean());
    EXPECT_TRUE(User.FileRequests.empty());
    // Once writable, the same template needs a place to go, so a file dialog is asked for.
    Designer.Object("ReportEngine").Put("ReadOnly", false);
    EXPECT_FALSE(Designer.Call("SaveReport").ToBoolean());  // the user cancels the save dialog
    EXPECT_EQ(User.FileRequests.size(), 1U);

    TLoopbackServer server;
    Designer.Call("NewReport", {2, 2});
    Designer.Call("SaveReportToFile", {Template});
    server.Serve("/a.qpt", ReadFile(Template));
    server.Serve("/save", "");

    // A failed load reports through its result alone: the earlier error must still be there
    // afterwards.
    LastError() = {kErrorStorage, "earlier"};
    EXPECT_EQ(Designer.Call("LoadReportFromURL", {"http://127.0.0.1:1/a.qpt"}).ToInteger(), kErrorGeneral);
    EXPECT_EQ(LastError().Code, kErrorStorage);
    EXPECT_EQ(LastError().Message, "earlier");

    EXPECT_EQ(Designer.Call("LoadReportFromURL", {server.Url("/a.qpt")}).ToInteger(), kNoError);
    Designer.Call("SetPostUrl", {server.Url("/save")});
    EXPECT_TRUE(Designer.Call("SaveReport").ToBoolean());
    // The server sees one load and one save, as the failed load went to another port. The check
    // must stop the test here, since back() needs a request to exist.
    ASSERT_EQ(server.Requests.size(), 2U);
    EXPECT_EQ(server.Requests.back().Method, "POST");
    EXPECT_TRUE(server.Requests.back().Target.startsWith("/save"));

    Designer.Call("SetMainMenuVisible", {false});
    EXPECT_TRUE(Window->findChild<QMenuBar*>()->isHidden());
}

TEST_F(DesignerControl, TakesItsArgumentsByTheirNames) {
    // The method's name comes first and its parameters follow, so ids[0] is the method and ids + 1
    // starts the ids of the arguments.
    const char16_t* names[] = {u"NewReport", u"AColCount", u"ARowCount"};
    DISPID ids[3];
    ASSERT_EQ(Control->GetIDsOfNames({}, names, 3, 0, ids), S_OK);
    // Values pair up with the ids by position: 5 goes to AColCount and 3 to ARowCount. Read by
    // position alone, they would not give the 3 rows and 5 columns expected below.
    VARIANT arguments[] = {{.vt = VT_I4, .lVal = 5}, {.vt = VT_I4, .lVal = 3}};
    DISPPARAMS parameters{arguments, ids + 1, 2, 2};
    ASSERT_EQ(Control->Invoke(ids[0], {}, 0, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(SavedSize(), std::pair(3, 5));

    TRef<IQvWebClientView> viewer;
    TRef<IClassFactory> factory;
    CheckStatus(DllGetClassObject(CLSID_QvWebClientView, IClassFactory::kIid, factory.OutVoid()));
    CheckStatus(factory->CreateInstance(nullptr, IQvWebClientView::kIid, viewer.OutVoid()));
    const std::vector<std::vector<const char16_t*>> viewerMembers = {
        {u"OpenRepFromFile", u"AFileName", u"AIfCompressed"},
        {u"OpenRepFromURL", u"AURL", u"AIfCompressed"},
        {u"OpenRepFromStream", u"aStream", u"IfCompressed", u"Result"},
        {u"GotoPage", u"PageIndex"},
    };
    // GetIDsOfNames reports failure if one name is unknown, so a single S_OK vouches for the
    // method and its parameters together.
    for (const auto& member : viewerMembers) {
        std::vector<DISPID> found(member.size());
        EXPECT_EQ(viewer->GetIDsOfNames({}, member.data(), member.size(), 0, found.data()), S_OK)
            << QString::fromUtf16(member[0]).toStdString();
    }
}

TEST_F(DesignerControl, SaveReportKeepsAReadOnlyTemplateAsItIs) {
    Designer.Call("NewReport", {1, 1});
    Designer.Call("SaveReportToFile", {Template});
    const QByteArray saved = ReadFile(Template);
    const TDispatch engine = Designer.Object("ReportEngine");
    engine.Object("GetCell", {0, 0}).Put("Text", "改");
    engine.Put("ReadOnly", true);
    // Read-only makes SaveReport succeed without writing. The changed cell stays in memory and
    // reaches the file once the flag is off.
    EXPECT_TRUE(Designer.Call("SaveReport").ToBoolean());
    EXPECT_EQ(ReadFile(Template), saved);
    engine.Put("ReadOnly", false);
    EXPECT_TRUE(Designer.Call("SaveReport").ToBoolean());
    EXPECT_NE(ReadFile(Template), saved);
}

TEST_F(DesignerControl, TheHostMayDeleteTheWindowFirst) {
    Designer.Call("NewReport", {3, 5});
    // From here on the control must neither use its window nor delete it again when it is released
    // below.
    delete Window;
    QCoreApplication::processEvents();
    // Whether this call fails is left open; it only has to return.
    ErrorOf([&] { Designer.Call("NewReport", {1, 1}); });
    Designer = {};
    Control = {};
    QCoreApplication::processEvents();
}

// Clicks on what takes no focus must not leave the keys to the frame, which passes them nowhere.
TEST_F(DesignerControl, ClicksBesideTheGridLeaveItTheKeys) {
    // The shown control has given the keys to its grid, which is why the fixture activates the
    // window first.
    QWidget* grid = QApplication::focusWidget();
    ASSERT_TRUE(grid && Window->isAncestorOf(grid));
    auto* menus = Window->findChild<QMenuBar*>();
    // Five pixels from the right end lies beyond the last menu, so the click lands on the bare
    // bar.
    QTest::mouseClick(menus, Qt::LeftButton, {}, {menus->width() - 5, menus->height() / 2});
    auto* tools = Window->findChild<QToolBar*>();
    QTest::mouseClick(tools, Qt::LeftButton, {}, {tools->width() - 5, tools->height() / 2});
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

}  // namespace
}  // namespace qv::test
