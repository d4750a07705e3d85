// The designer control as a host drives it, late-bound.
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <gtest/gtest.h>

#include "model/report.h"
#include "platform/automation/dispatch_client.h"
#include "platform/automation/status.h"
#include "qvreport/qvreport.h"
#include "support/scripted_prompts.h"
#include "support/test_support.h"
#include "support/user_input.h"

namespace qv::test {
namespace {

class DesignerControl : public testing::Test {
protected:
    DesignerControl() {
        TRef<IClassFactory> factory;
        CheckStatus(DllGetClassObject(CLSID_QvReportDesigner, IClassFactory::kIid, factory.OutVoid()));
        CheckStatus(factory->CreateInstance(nullptr, IQvReportDesigner::kIid, Control.OutVoid()));
        void* window = nullptr;
        CheckStatus(Query<IOleWindow>(Control.Get())->GetWindow(&window));
        Window = static_cast<QWidget*>(window);
        Designer = TDispatch(Control);
        Designer.Call("ShowReport");
        Window->resize(1000, 700);
        ShowActive(*Window);
    }

    /// The rows and columns of what the control saves.
    std::pair<int, int> SavedSize() const {
        Designer.Call("SaveReportToFile", {Template});
        TQvReport report;
        report.LoadFromFile(Template);
        return {static_cast<int>(report.Rows.size()), report.Rows.front()->CellCount()};
    }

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

    Designer.Call("NewReport", {2, 2});
    Designer.Call("LoadReportFromFile", {Template});
    EXPECT_EQ(SavedSize(), std::pair(3, 5));
    Screenshot(*Window, "designer_control");
}

TEST_F(DesignerControl, TheHostMayDeleteTheWindowFirst) {
    Designer.Call("NewReport", {3, 5});
    delete Window;
    QCoreApplication::processEvents();
    ErrorOf([&] { Designer.Call("NewReport", {1, 1}); });
    Designer = {};
    Control = {};
    QCoreApplication::processEvents();
}

// Clicks on what takes no focus must not leave the keys to the frame, which passes them nowhere.
TEST_F(DesignerControl, ClicksBesideTheGridLeaveItTheKeys) {
    QWidget* grid = QApplication::focusWidget();
    ASSERT_TRUE(grid && Window->isAncestorOf(grid));
    auto* menus = Window->findChild<QMenuBar*>();
    QTest::mouseClick(menus, Qt::LeftButton, {}, {menus->width() - 5, menus->height() / 2});
    auto* tools = Window->findChild<QToolBar*>();
    QTest::mouseClick(tools, Qt::LeftButton, {}, {tools->width() - 5, tools->height() / 2});
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

}  // namespace
}  // namespace qv::test
