/*
 * Drives the edit controls and the dialog form with synthetic keys and clicks, then checks texts,
 * selections, focus and events. Message boxes and modal dialogs go to a TScriptedPrompts, which
 * has to exist before the code that prompts. The ListEdit tests share a fixture whose query
 * filters a small table in memory, so the lookup runs from typed key to chosen record without a
 * database.
 */
#include <QApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "platform/data/memory_table.h"
#include "support/scripted_prompts.h"
#include "support/test_support.h"
#include "support/user_input.h"
#include "widgets/combo_box.h"
#include "widgets/dialog_form.h"
#include "widgets/float_edit.h"
#include "widgets/list_edit.h"
#include "widgets/scroll_control.h"

namespace qv {
namespace {

// With two digits, "1.2.34" loses its second point and then the 4, a third decimal, which leaves
// "1.23". A minus is dropped when the minimum is 0 or a digit stands before it. A lone "-" or "."
// is completed with a selected 0, so the next digit replaces it: ".75" becomes "0.75".
TEST(FloatEdit, LetsOnlyANumberBeTyped) {
    const struct {
        int Digits;
        double Min;
        const char* Keys;
        const char* Text;
        const char* Selected;
    } cases[] = {
        {0, 0, "1.5", "15", ""},      {1, 0, "-2a", "2", ""},  {1, -9, "-", "-0", "0"},   {1, -9, "-5-", "-5", ""},
        {2, 0, "1.2.34", "1.23", ""}, {2, 0, ".", "0.0", "0"}, {2, 0, ".75", "0.75", ""}, {1, -9, "3-", "3", ""},
    };
    for (const auto& c : cases) {
        TQVFloatEdit edit(c.Digits, c.Min, 100);
        // The first key has to replace the text that the control starts with.
        edit.selectAll();
        QTest::keyClicks(&edit, c.Keys);
        EXPECT_EQ(edit.text(), c.Text) << c.Keys;
        EXPECT_EQ(edit.selectedText(), c.Selected) << c.Keys;
    }
}

TEST(FloatEdit, KeepsItsValueInRangeSilently) {
    test::TScriptedPrompts prompts;
    TQVFloatEdit edit(1, 1, 3);
    edit.SetValue(5);
    EXPECT_EQ(edit.text(), "3.0");
    // setText gets past the filter on typed keys, so Value has to cope with any text. "abc" reads
    // as the minimum 1, but a lone "-" as 0, even outside the range.
    edit.setText("abc");
    EXPECT_EQ(edit.Value(), 1);
    edit.setText("-");
    EXPECT_EQ(edit.Value(), 0);
    EXPECT_TRUE(prompts.Messages.isEmpty());

    // A minimum of 7 above the maximum of 3 ends up as 3, and unlike a value out of range it
    // brings a message.
    edit.SetMin(7);
    EXPECT_EQ(edit.Min(), 3);
    EXPECT_EQ(prompts.Messages, QStringList{"Min-Value has to be less than or equal to Max-Value !"});
}

TEST(FloatEdit, CannotBeLeftWithABadText) {
    TDialogForm form("");
    auto* edit = new TQVFloatEdit(1, 0, 100);
    auto* next = new TQVFloatEdit;
    form.Body().addWidget(edit);
    form.Body().addWidget(next);
    edit->SetValue(6);
    int exits = 0;
    edit->OnExit = [&] { ++exits; };
    test::ShowActive(form);
    edit->setFocus();

    // Tab on an empty text brings back the last good value, selected, and keeps the focus, so the
    // next keys type over it.
    edit->clear();
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(edit->selectedText(), "6.0");
    EXPECT_TRUE(edit->hasFocus());

    // Starting again from 0 leaves the refused attempt out of the count. The one Tab that succeeds
    // then raises OnExit twice.
    exits = 0;
    QTest::keyClicks(edit, "12\t");
    EXPECT_EQ(edit->text(), "12.0");
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(exits, 2);

    // Escape does two things here: it undoes the Backspace and it closes the form.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), "12.0");
    EXPECT_FALSE(form.isVisible());
}

// "a" matches both "Arial" and "Arial Black", and the second is offered. The typed letter keeps
// its case, hence "arial Black".
TEST(PickList, CompletesFromTheSecondItemOn) {
    TQvPickList list;
    list.addItems({"Arial", "Arial Black", "Courier"});
    list.clearEditText();
    QString events;
    list.OnClick = [&] { events += "click "; };
    list.OnChange = [&] { events += "change "; };

    QTest::keyClicks(&list, "a");
    EXPECT_EQ(list.currentText(), "arial Black");
    // The completed tail is selected with the cursor before it, so further typing replaces it and
    // Backspace removes just the tail.
    EXPECT_EQ(list.lineEdit()->selectedText(), "rial Black");
    EXPECT_EQ(list.lineEdit()->cursorPosition(), 1);
    EXPECT_TRUE(events.startsWith("click change "));

    QTest::keyClick(&list, Qt::Key_Backspace);
    EXPECT_EQ(list.currentText(), "a");
}

// The last position is range less page: 100 - 30 = 70, so 99 becomes 70. A page step moves by 10,
// not by the page of 30. With a range of 20, smaller than the page, the position falls to 0.
TEST(ScrollControl, ClampsItsPositionAndStepsByItsOwnDistances) {
    TQvScrollControl control;
    control.SetVertRange(100);
    control.SetVertPage(30);
    control.SetVertPos(99);
    EXPECT_EQ(control.VertPos(), 70);
    control.verticalScrollBar()->triggerAction(QScrollBar::SliderPageStepSub);
    EXPECT_EQ(control.VertPos(), 60);
    control.SetVertRange(20);
    EXPECT_EQ(control.VertPos(), 0);
}

TEST(DialogForm, StartsOnItsFirstControlAndStaysOpenWhileCommitFails) {
    struct TForm : TDialogForm {
        TForm() : TDialogForm("") { AddGroup(Body(), "组").addRow("名称", Edit); }
        // The throw stands in for a failed save; its message is what the user must see.
        bool Commit() override { return Edit->text().isEmpty() ? throw EError("空") : true; }
        TQvFlatEdit* Edit = new TQvFlatEdit;
    } form;
    test::TScriptedPrompts prompts;
    // ShowModal runs this work through RunDialog, so it must be queued first; with an empty queue
    // the form would be rejected at once. The first Return fails on the empty text and leaves the
    // form open, and the second, after "x", commits.
    prompts.Dialogs.push_back([&](QDialog&) {
        test::ShowActive(form);
        EXPECT_TRUE(form.Edit->hasFocus());
        QTest::keyClick(form.Edit, Qt::Key_Return);
        EXPECT_TRUE(form.isVisible());
        QTest::keyClicks(form.Edit, "x\r");
    });
    EXPECT_TRUE(form.ShowModal());
    EXPECT_EQ(prompts.Messages, QStringList{"空"});
}

TEST(DialogForm, IsWideEnoughForItsCaption) {
    TDialogForm form("报表另存为HTML文档报表另存为HTML文档");
    AddGroup(form.Body(), "组").addRow("名称", new TQvFlatEdit);
    test::TScriptedPrompts prompts;
    int width = 0;
    // The work leaves the dialog open, so RunDialog rejects it and the form can be shown again.
    prompts.Dialogs.push_back([&](QDialog& dialog) { width = dialog.width(); });
    form.ShowModal();
    EXPECT_GT(width, form.fontMetrics().horizontalAdvance(form.windowTitle()));
    // Shown again, it keeps its width and gains nothing more.
    const int items = form.layout()->count();
    // Subtracting the second width from the first gives 0 when both are equal.
    prompts.Dialogs.push_back([&](QDialog& dialog) { width -= dialog.width(); });
    form.ShowModal();
    EXPECT_EQ(form.layout()->count(), items);
    EXPECT_EQ(width, 0);
}

/// Lists the fruits that start with the parameter's text.
class TFruitQuery : public TLookupQuery {
public:
    TDataSet& Records() override { return FTable; }
    bool HasParam(const TText& name) const override { return name == "Key"; }
    // The name is ignored, and the text takes effect at the next Fetch.
    void SetParam(const TText&, const TText& value) override { FTable.Key = value; }
    const TText& Key() const { return FTable.Key; }

private:
    struct TTable : TMemoryTable {
        TTable() { FieldDefs = {{"Name"}}; }
        void Fetch() override {
            for (const TText name : {"apple", "apricot", "pear"}) {
                // Without its "%" a bare wildcard is an empty prefix, which all three fruits
                // match.
                if (name.StartsWith(Key.Replaced("%", ""))) {
                    AddFetchedRecord({name});
                }
            }
        }
        TText Key;
    } FTable;
};

// Edit keeps a pointer to Query, so Query is declared before it and destroyed after it. Prompts
// comes first to catch messages for the fixture's whole life.
struct ListEdit : testing::Test {
    ListEdit() {
        // The query goes in before the names, because those are checked against it.
        Edit.SetHelpQuery(&Query);
        Edit.SetResultFieldName("Name");
        Edit.SetParamName("Key");
        Edit.OnAfterGetData = [this](TLookupQuery&) { ++Taken; };
        test::ShowActive(Edit);
    }
    // The cast is unchecked, so call this only while the list is pulled down.
    QTableWidget& Grid() { return static_cast<TfrmQvEdList*>(QApplication::activePopupWidget())->Grid(); }

    test::TScriptedPrompts Prompts;
    TFruitQuery Query;
    TQVListEdit Edit;
    int Taken = 0;
};

// "p" matches just "pear", which is taken without a list. The button ignores the present text and
// asks for "%", so all three are listed, and one step down from "apple" is "apricot". Each of the
// two choices raises OnAfterGetData once.
TEST_F(ListEdit, TakesTheOnlyMatchAndListsSeveral) {
    QTest::keyClicks(&Edit, "p\r");
    EXPECT_EQ(Edit.text(), "pear");
    EXPECT_FALSE(Edit.PullDowned());

    QTest::mouseClick(&Edit.Button(), Qt::LeftButton);
    EXPECT_EQ(Query.Key(), "%");
    ASSERT_TRUE(Edit.PullDowned());
    test::Screenshot(*Grid().window(), "lookup_list");
    QTest::keyClick(&Grid(), Qt::Key_Down);
    QTest::keyClick(&Grid(), Qt::Key_Return);
    EXPECT_EQ(Edit.text(), "apricot");
    EXPECT_FALSE(Edit.PullDowned());
    EXPECT_EQ(Taken, 2);
}

TEST_F(ListEdit, OpensAgainAfterItsListWasDismissed) {
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(&Edit.Button(), Qt::LeftButton);
        ASSERT_TRUE(Edit.PullDowned());
        // The point lies outside the popup, as a click elsewhere on the screen would. The second
        // round shows that the dismissal does not block the button.
        QTest::mouseClick(Grid().window(), Qt::LeftButton, {}, {-5, -5});
        EXPECT_FALSE(Edit.PullDowned());
    }
    EXPECT_EQ(Taken, 0);
}

// Insert, Return and a double click each call the handler, which makes 3; the Insert after
// setReadOnly adds none. The table stays closed because the query is never run.
TEST_F(ListEdit, AHandlerReplacesTheLookup) {
    int asked = 0;
    Edit.OnBtnClick = [&] { ++asked; };
    QTest::keyClick(&Edit, Qt::Key_Insert);
    QTest::keyClick(&Edit, Qt::Key_Return);
    QTest::mouseDClick(&Edit, Qt::LeftButton, {}, {5, 5});
    Edit.setReadOnly(true);
    QTest::keyClick(&Edit, Qt::Key_Insert);
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(Query.Records().Active());
}

// A refused name leaves the former one in place and brings one message.
TEST_F(ListEdit, RefusesNamesThatTheQueryLacks) {
    Edit.SetResultFieldName("Colour");
    Edit.SetParamName("Other");
    EXPECT_EQ(Edit.ResultFieldName(), "Name");
    EXPECT_EQ(Prompts.Messages, (QStringList{"该字段不存在!", "该参数不存在!"}));
}

}  // namespace
}  // namespace qv
