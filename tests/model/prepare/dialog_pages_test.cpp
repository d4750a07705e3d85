/*
 * Checks how sub-pages that serve as dialogs take part in preparing a report. The fixture gives
 * the report one text row and two dialog pages whose scripts count in the variable asked, and the
 * handlers in Prompts.Dialogs answer the forms in turn. The text row prints the count afterwards,
 * so the prepared text tells which page scripts ran before the report's own cells were calculated.
 */
#include <QDialog>
#include <QLineEdit>
#include <gmock/gmock.h>

#include "model/control.h"
#include "support/report_fixture.h"
#include "support/scripted_prompts.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

class TEditStub : public TQvControl {
public:
    static const TQvClass kClass;

    // A real QLineEdit, so that a handler can find it in the form by its type and check its place.
    TEditStub() { SetControl(std::make_unique<QLineEdit>()); }
    const TQvClass& Class() const override { return kClass; }
};

const TQvClass TEditStub::kClass{"TEditStub", 60001, 60002, CreateView<TEditStub>};

class DialogPages : public testing::Test {
protected:
    DialogPages() {
        RegisterAddInNonVisual(TEditStub::kClass, "", "");
        AddTextRow(Report, "=asked");
        for (const char* name : {"First", "Second"}) {
            TQvPage& page = AddSubPage(Report, name);
            page.PageType = TQvPageType::ptDialog;
            page.DialogCaption = name;
            page.DialogWidth = 320;
            page.PageScript = {"asked := asked + 1"};
            TQvView& edit = page.AddObject(std::make_unique<TEditStub>());
            edit.Left = 12;
            edit.Width = edit.Height = 20;
        }
        // Replaces the script given in the loop: the count starts at 1 here, and only if the
        // second page runs after it does asked + 1 give 2.
        Report.GetPage(0).PageScript = {"asked := 1"};
    }
    ~DialogPages() override { UnregisterAddInObject(TEditStub::kClass); }

    TScriptedPrompts Prompts;
    TQvReport Report;
};

TEST_F(DialogPages, AreShownInOrderWithTheirControls) {
    QStringList titles;
    const auto confirm = [&](QDialog& form) {
        titles.append(form.windowTitle());
        EXPECT_EQ(form.width(), 320);
        const auto* edit = form.findChild<QLineEdit*>();
        EXPECT_TRUE(edit && edit->isVisible() && edit->x() == 12);
        form.accept();
    };
    Prompts.Dialogs = {confirm, confirm};
    EXPECT_THAT(Prepared(Report), ElementsAre("2"));
    EXPECT_THAT(titles, ElementsAre("First", "Second"));
}

TEST_F(DialogPages, NeedNoUserWhenHiddenOrAnsweredByTheirScript) {
    // The hidden page still runs its script, which sets asked to 1; the second page's new script
    // adds nothing to it.
    Report.GetPage(0).Visible = false;
    Report.GetPage(1).PageScript = {"ModalResult := mrOk"};
    EXPECT_THAT(Prepared(Report), ElementsAre("1"));
}

TEST_F(DialogPages, EndThePreparationWhenCancelled) {
    // Once the first form is closed, neither this event nor the second dialog may be reached.
    Report.BeforePrepare = [](TQvReport&) { ADD_FAILURE(); };
    const auto unreached = [](QDialog&) { ADD_FAILURE(); };
    Prompts.Dialogs = {[](QDialog& form) { form.close(); }, unreached};
    EXPECT_THAT(Prepared(Report), ElementsAre());

    Report.GetPage(0).PageScript = {"ModalResult := mrCancel"};
    EXPECT_THAT(Prepared(Report), ElementsAre());
}

}  // namespace
}  // namespace qv::test
