// The designer control as a host drives it, late-bound.
#include <QPointer>
#include <gtest/gtest.h>

#include "model/report.h"
#include "platform/automation/dispatch_client.h"
#include "platform/automation/status.h"
#include "platform/files.h"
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

    const std::pair<int, int> refused[] = {{1, 0}, {1, 1'000'001}, {0x7FFFFFFF, 0x7FFFFFFF}, {2'000'000, 1}};
    for (const std::pair<int, int>& size : refused) {
        EXPECT_FALSE(ErrorOf([&] {
                         Designer.Call("NewReport", {size.first, size.second});
                     }).isEmpty())
            << size.first << "x" << size.second;
    }
    EXPECT_EQ(SavedSize(), std::pair(3, 5));

    Designer.Call("NewReport", {2, 2});
    Designer.Call("LoadReportFromFile", {Template});
    EXPECT_EQ(SavedSize(), std::pair(3, 5));
    Screenshot(*Window, "designer_control");
}

TEST_F(DesignerControl, SaveReportKeepsAReadOnlyTemplateAsItIs) {
    Designer.Call("NewReport", {1, 1});
    Designer.Call("SaveReportToFile", {Template});
    const QByteArray saved = ReadFile(Template);
    const TDispatch engine = Designer.Object("ReportEngine");
    engine.Object("GetCell", {0, 0}).Put("Text", "改");
    engine.Put("ReadOnly", true);
    EXPECT_TRUE(Designer.Call("SaveReport").ToBoolean());
    EXPECT_EQ(ReadFile(Template), saved);
    engine.Put("ReadOnly", false);
    EXPECT_TRUE(Designer.Call("SaveReport").ToBoolean());
    EXPECT_NE(ReadFile(Template), saved);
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

}  // namespace
}  // namespace qv::test
