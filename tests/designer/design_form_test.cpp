/*
 * Drives the designer window with commands, keys and mouse clicks, and checks the report, the
 * captions and the prompts that result. The tests work on the fixture's Form and Report, and many
 * of their numbers rest on its start document of six rows with eight cells. Prompts is loaded
 * beforehand with the answers, dialogs and files that a command will ask for, and afterwards holds
 * the messages shown. Steps within a test build on one another, so moving one changes the row
 * counts and undo captions expected further down.
 */
#include <set>

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTabBar>
#include <gmock/gmock.h>

#include "designer/designer_fixture.h"
#include "designer/window/color_selector.h"
#include "designer/window/design_area.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "widgets/color_box.h"
#include "widgets/popup_panel.h"

namespace qv {
namespace {

using testing::ElementsAre;
using Designer = test::TDesignerTest;

TEST_F(Designer, TheFormulaBoxWritesTextAtOnceAndAFormulaWhenItIsComplete) {
    EXPECT_EQ(Report.RowCount(), 6);
    Click(1, 2);
    // Click and Cell count from 0 while the panel counts from 1, so (1, 2) is shown as row 2, cell
    // 3.
    EXPECT_EQ(Part<QLabel>("PanelPos").text(), "第2行第3格");
    QTest::keyClicks(&Grid(), "a");
    // The first key went to the grid and moved the focus to a text field, which takes the rest of
    // the word.
    QTest::keyClicks(QApplication::focusWidget(), "bc");
    EXPECT_EQ(Cell(1, 2).GetText(), "abc");

    auto& box = Part<QLineEdit>("TextEd");
    box.selectAll();
    QTest::keyClicks(&box, "=1+2");
    // An unfinished formula leaves the cell as it was. The click on another cell below is what
    // completes it and writes it.
    EXPECT_EQ(Cell(1, 2).GetText(), "abc");
    Click(3, 3);
    EXPECT_EQ(Cell(1, 2).GetValueText(), "3");
    EXPECT_EQ(Cell(3, 3).GetText(), "");
    test::MoveMouse(Grid(), {96, 192});
    // At 96 pixels to the inch, 96 and 192 pixels are 25.4 and 50.8 mm, which round to 25 and 51.
    EXPECT_EQ(Part<QLabel>("PointerPanel").text(), "光标位置(mm):  X: 25, Y: 51");
    test::Screenshot(*Form, "designer");
}

// A broken formula keeps its text but loses its value, and reporting it must not swallow the click
// that ended the typing.
TEST_F(Designer, AFormulaThatFailsShowsNoValueAndTheClickStillSelects) {
    auto& box = Part<QLineEdit>("TextEd");
    const auto type = [&](int row, int column, const char* keys) {
        Click(row, column);
        box.setFocus();
        // Moves the caret behind the existing text, so that "abc" typed into a cell holding =1+1
        // makes =1+1abc.
        box.end(false);
        QTest::keyClicks(&box, keys);
    };
    type(0, 0, "=1+1");
    Click(4, 4);
    EXPECT_EQ(Cell(0, 0).GetValueText(), "2");
    type(0, 0, "abc");
    Click(4, 5);
    EXPECT_EQ(Cell(0, 0).GetText(), "=1+1abc");
    EXPECT_EQ(Cell(0, 0).GetValueText(), "");
    EXPECT_EQ(Grid().CurrentCell(), &Cell(4, 5));
    // This cell gets the broken text in one go and serves as the model for cell (0, 0), which had
    // the value 2 before it failed.
    type(1, 0, "=1+1abc");
    Click(4, 5);
    ASSERT_EQ(Prompts.Messages.size(), 2);
    EXPECT_THAT(Prompts.Messages[0].toStdString(), testing::HasSubstr("表达式22: 1+1abc"));

    // Both show what a cell with that text shows from the start.
    const QImage grid = test::Screenshot(Grid(), "designer_failed_formula");
    // Cuts two pixels off each side, so that the borders and the selection frame stay out of the
    // comparison.
    const auto shown = [&](int row) { return grid.copy(Cell(row, 0).CellRect.ToQt().adjusted(2, 2, -2, -2)); };
    EXPECT_EQ(shown(0), shown(1));
    // Row 2 was left empty. If it looked the same, the comparison above would prove nothing.
    EXPECT_NE(shown(0), shown(2));
}

TEST_F(Designer, AFocusedTextFieldKeepsItsEditingKeys) {
    auto& cell = static_cast<TQvReportCell&>(AddObject({300, 400, 430, 422}));
    Form->SelectObjects({&cell});
    Press(Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), "=5+67");
    // Left puts the caret before the 7 and Delete removes it, which leaves =5+6 and the value 11.
    // Had the window taken the Delete key, the object would be gone.
    Press(Qt::Key_Left);
    Press(Qt::Key_Delete);
    Press(Qt::Key_Return);
    ASSERT_EQ(Report.ObjectCount(), 1);
    EXPECT_EQ(cell.GetValueText(), "11");
    // Return has closed the text field, so the same key now deletes the selected object.
    Press(Qt::Key_Delete);
    EXPECT_EQ(Report.ObjectCount(), 0);
}

// 31 added rows make 37 out of 6. With 30 steps kept, the oldest addition can no longer be undone,
// and 7 rows remain.
TEST_F(Designer, ThirtyStepsCanBeUndone) {
    for (int i = 0; i < 31; ++i) {
        Run("AddLine");
    }
    EXPECT_EQ(Report.RowCount(), 37);
    EXPECT_EQ(Form->Command("NUndo").text(), "撤消-添加行");
    int steps = 0;
    for (; Form->Command("NUndo").isEnabled(); ++steps) {
        Run("NUndo");
    }
    EXPECT_EQ(steps, 30);
    EXPECT_EQ(Report.RowCount(), 7);
    EXPECT_EQ(Form->Command("NRedo").text(), "重复-添加行");
    Run("NRedo");
    EXPECT_EQ(Report.RowCount(), 8);
    // A new step drops the 29 that were still waiting to be redone, and the caption goes back to
    // its plain form.
    Run("AddLine");
    EXPECT_FALSE(Form->Command("NRedo").isEnabled());
    EXPECT_EQ(Form->Command("NRedo").text(), "重复&R");

    // Redoing the last step empties the list as well, this time without a new change.
    Run("NUndo");
    Run("NRedo");
    EXPECT_EQ(Form->Command("NRedo").text(), "重复&R");
}

// Typing starts a new change, after which nothing can be redone.
TEST_F(Designer, TypingACellTextLeavesNothingToRedo) {
    Run("AddLine");
    Run("NUndo");
    ASSERT_TRUE(Form->Command("NRedo").isEnabled());
    Click(1, 2);
    QTest::keyClicks(&Grid(), "a");
    QTest::keyClicks(QApplication::focusWidget(), "bc");
    EXPECT_FALSE(Form->Command("NRedo").isEnabled());
    EXPECT_EQ(Form->Command("NRedo").text(), "重复&R");

    // The same again with Return opening the cell's text field, where before a typed letter did.
    Run("AddLine");
    Run("NUndo");
    Click(2, 2);
    Press(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "de");
    Press(Qt::Key_Return);
    EXPECT_FALSE(Form->Command("NRedo").isEnabled());
    // Run on a disabled command must do nothing. If the undone row came back, the count below
    // would be 7.
    Run("NRedo");
    EXPECT_EQ(Cell(1, 2).GetText(), "abc");
    EXPECT_EQ(Cell(2, 2).GetText(), "de");
    EXPECT_EQ(Report.RowCount(), 6);
}

// Typing is a step of its own, one for each edit of a cell, and a step restores only the page it was recorded on.
TEST_F(Designer, NoUndoLosesTextTypedSinceItsStep) {
    // On one page: the typing, then the step before it, and both come back.
    Run("AddLine");
    Click(2, 1);
    QTest::keyClicks(&Grid(), "a");
    QTest::keyClicks(QApplication::focusWidget(), "bc");
    Press(Qt::Key_Return);
    EXPECT_EQ(Form->Command("NUndo").text(), "撤消-输入文字");
    auto& box = Part<QLineEdit>("TextEd");
    Click(3, 1);
    // Typed into the formula box, while the text before it was typed in the cell. Both have to
    // become steps of their own.
    QTest::keyClicks(&box, "x");
    Run("NUndo");
    EXPECT_EQ(Cell(3, 1).GetText(), "");
    EXPECT_EQ(Cell(2, 1).GetText(), "abc");
    // The steps come off in reverse order: the x, then abc, then the added row. The three redos
    // below put them back.
    Run("NUndo");
    EXPECT_EQ(Cell(2, 1).GetText(), "");
    EXPECT_EQ(Report.RowCount(), 7);
    Run("NUndo");
    EXPECT_EQ(Report.RowCount(), 6);
    for (int i = 0; i < 3; ++i) {
        Run("NRedo");
    }
    EXPECT_EQ(Report.RowCount(), 7);
    EXPECT_EQ(Cell(2, 1).GetText(), "abc");
    EXPECT_EQ(Cell(3, 1).GetText(), "x");

    // A step of the main page, then typing on a sub-page: the undo on the main page leaves the typing.
    Click(1, 2);
    Run("InsertLine");
    Prompts.Dialogs = {&QDialog::accept};
    Run("NAddPage");
    ASSERT_NE(&Form->Page(), &Report);
    Click(0, 0);
    // Typed after the main page's last step was recorded. A step that restored the whole report
    // would wipe it out.
    QTest::keyClicks(&box, "LATER");
    auto& tabs = Part<QTabBar>("TabPages");
    tabs.setCurrentIndex(0);
    // Takes back the inserted row, from 8 rows to 7.
    Run("NUndo");
    EXPECT_EQ(Report.RowCount(), 7);
    ASSERT_EQ(Report.PageCount(), 1);
    EXPECT_EQ(Report.Pages[0]->GetCell(0, 0)->GetText(), "LATER");
    Run("NRedo");
    EXPECT_EQ(Report.RowCount(), 8);
    EXPECT_EQ(Report.Pages[0]->GetCell(0, 0)->GetText(), "LATER");
    EXPECT_EQ(Cell(3, 1).GetText(), "abc");  // below the inserted row
}

// Changes that once recorded no step: an undo of an earlier step would have taken them with it.
TEST_F(Designer, ChangesToGridCellsAndThePageAreStepsOfTheirOwn) {
    Run("AddLine");
    Grid().SetSelection({&Cell(1, 1), &Cell(2, 2)});
    const std::pair<const char*, const char*> commands[] = {
        {"N51", "隐藏行"},           {"BRightBorder", "设置边框"}, {"BInsideBorders", "设置边框"},
        {"BRight", "设置对齐方式"},  {"BBold", "修改单元格"},      {"N65", "套用区域格式"},
        {"BLeft1Border", "设置斜线"}};
    // Taken after the row was added and before the first of the commands. Undoing all seven must
    // give back these very bytes, and one more undo then removes the row.
    const QByteArray before = [&] {
        TMemoryStream record;
        Report.WriteToStream(record, true);
        return record.TakeBytes();
    }();
    for (const auto& [command, caption] : commands) {
        // Selected anew for each command, so that all of them start from the same cells whatever
        // the previous one left behind.
        Grid().SetSelection({&Cell(1, 1), &Cell(2, 2)});
        Run(command);
        EXPECT_EQ(Form->Command("NUndo").text(), QString("撤消-") + caption) << command;
    }
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        Run("NUndo");
    }
    TMemoryStream record;
    Report.WriteToStream(record, true);
    EXPECT_EQ(record.TakeBytes(), before);
    Run("NUndo");
    EXPECT_EQ(Report.RowCount(), 6);

    // A dialog's change is a step once it is confirmed.
    Prompts.Dialogs = {&QDialog::reject, &QDialog::accept};
    Run("NPageSetup");
    EXPECT_FALSE(Form->Command("NUndo").isEnabled());
    Run("NPageSetup");
    EXPECT_EQ(Form->Command("NUndo").text(), "撤消-设置报表和页面属性");
}

// Undo and redo must still find an object after its place in the list has changed, after it was
// deleted and brought back, and after a run of the report.
TEST_F(Designer, ObjectStepsFindTheirObjectsAfterReorderingAndReloads) {
    TQvView& first = AddObject({300, 400, 340, 420});
    AddObject({400, 400, 440, 420});
    Form->SelectObjects({&first});
    Press(Qt::Key_Right, Qt::ControlModifier);
    Run("NBringToFront");
    Run("NDel2");
    Run("AddLine");
    Form->RunReport(&TQvReport::Prepare);

    Run("NUndo");
    Run("NUndo");
    // The two undos removed the row and restored the deleted object, which returns at the place
    // and position it had when it was deleted.
    EXPECT_THAT(Objects(), ElementsAre("Cell2@400,400", "Cell1@301,400"));
    Run("NUndo");
    // The third undo takes back the move from 301 to 300 and leaves the order alone, so bringing
    // an object to the front is not a step here.
    EXPECT_THAT(Objects(), ElementsAre("Cell2@400,400", "Cell1@300,400"));
    Run("NRedo");
    Run("NRedo");
    // The move and the deletion are redone, and the first object is gone again.
    EXPECT_THAT(Objects(), ElementsAre("Cell2@400,400"));
}

TEST_F(Designer, ObjectsArePastedEvenWhereTheStoredGridStepIsNought) {
    // Neither 0 nor -8 is a usable grid step. Pasting must cope with both and still place the
    // copy, here at 0,0.
    EditorOptions().GridSizeX = 0;
    EditorOptions().GridSizeY = -8;
    Form->SelectObjects({&AddObject({300, 400, 340, 420})});
    Press(Qt::Key_C, Qt::ControlModifier);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_THAT(Objects(), ElementsAre("Cell1@300,400", "Cell2@0,0"));
}

TEST_F(Designer, StepsFollowTheirPage) {
    Run("NAddDlg");
    Run("NAddDlg");
    auto& tabs = Part<QTabBar>("TabPages");
    EXPECT_EQ(tabs.tabText(1) + tabs.tabText(2), "对话框1对话框2");
    EXPECT_FALSE(Part<QMenu>("TableMenu").isEnabled() || Form->Command("BBold").isEnabled());
    AddObject({100, 100, 200, 120});
    AddObject({200, 100, 260, 120});
    Press(Qt::Key_A, Qt::ControlModifier);
    test::Screenshot(*Form, "designer_dialog_page");
    // The cut happens on the second dialog page, which was added last and is the current one.
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_THAT(Objects(), ElementsAre());

    tabs.setCurrentIndex(1);
    Press(Qt::Key_V, Qt::ControlModifier);
    // The pasted group moves to the corner and keeps its inner distances: 100 and 200 become 0 and
    // 100.
    EXPECT_THAT(Objects(), ElementsAre("Cell1@0,0", "Cell2@100,0"));
    Run("NUndo");
    Run("NUndo");  // The cut waits for its own page.
    EXPECT_THAT(Objects(), ElementsAre());

    // One answer is enough for two commands. The first asks and deletes the page, which leaves the
    // main page current, and the second refuses without a question.
    Prompts.Answers = {TAnswer::Yes};
    Run("NDelPage");
    Run("NDelPage");
    EXPECT_THAT(Prompts.Messages, ElementsAre("确定要删除页面对话框1吗?", "主页面不能删除!"));
    // The second dialog has moved up to tab 1. Its cut can still be undone, although another page
    // has been deleted since.
    tabs.setCurrentIndex(1);
    Run("NUndo");
    EXPECT_THAT(Objects(), ElementsAre("Cell1@100,100", "Cell2@200,100"));
}

TEST_F(Designer, TemplatesLoadFromTheTableMenuIntoReportPagesOnly) {
    const auto names = [this](const char* menu) {
        QStringList names;
        for (const QAction* action : Part<QMenu>(menu).actions()) {
            names += action->objectName();
        }
        return names;
    };
    EXPECT_TRUE(names("TableMenu").contains("NewTable") && names("TableMenu").contains("N77"));
    EXPECT_FALSE(names("FileMenu").contains("NewTable") || names("FileMenu").contains("N77"));
    EXPECT_TRUE(Form->Command("N77").isEnabled());

    Report.SaveToFile(Folder.File("other.qpt"));
    Run("NAddDlg");
    AddObject({100, 100, 200, 120});
    // Both commands would replace the table of a report page, so they are off while a dialog page
    // is current.
    EXPECT_FALSE(Form->Command("N77").isEnabled() || Form->Command("NewTable").isEnabled());
    // A file lies ready, so that a command that ran in spite of being disabled would load it and
    // show up in the checks below.
    Prompts.Files = {{Folder.File("other.qpt")}};
    Run("N77");
    EXPECT_TRUE(Form->Page().IsDialog());
    EXPECT_THAT(Objects(), ElementsAre("Cell1@100,100"));
}

TEST_F(Designer, APageTakesTenSubPagesAtMost) {
    for (int i = 0; i < kMaxSubPages; ++i) {
        Run("NAddDlg");
    }
    // With the page full, this command and NAddPage are both refused, hence the same message
    // twice. The accepted dialog set for NAddPage must not get a page in either.
    Run("N37");
    Prompts.Dialogs = {&QDialog::accept};
    Run("NAddPage");
    EXPECT_THAT(Prompts.Messages, ElementsAre("每个页面最多只能有10个子页面!", "每个页面最多只能有10个子页面!"));
    EXPECT_EQ(Report.PageCount(), kMaxSubPages);
    // The main page has a tab too.
    EXPECT_EQ(Part<QTabBar>("TabPages").count(), kMaxSubPages + 1);
    EXPECT_FALSE(Report.FindPage("数据模块1"));
}

TEST_F(Designer, ClosingNeverLosesWorkSilently) {
    Click(0, 0);
    Run("BBold");
    // One answer for each close. Cancel keeps the window open. The first Yes meets no file name,
    // the second a folder that does not exist, and the last one saves and closes.
    Prompts.Answers = {TAnswer::Cancel, TAnswer::Yes, TAnswer::Yes, TAnswer::Yes};
    Form->close();
    Form->close();  // The file dialog is cancelled.
    Prompts.Files = {{Folder.File("none/a.qpt")}, {Folder.File("a.qpt")}};
    Form->close();  // The save fails.
    EXPECT_TRUE(Form->isVisible());
    Form->close();
    EXPECT_EQ(Form->result(), QDialog::Accepted);
    EXPECT_EQ(Prompts.Messages.first(), "退出前保存当前的报表文档吗?");

    Form.reset();
    // Loaded into a fresh report, so the bold type must come from the file and not from the memory
    // of the closed form.
    TQvReport saved;
    saved.LoadFromFile(Folder.File("a.qpt"));
    EXPECT_TRUE(saved.GetCell(0, 0)->LogFont.IsBold());
    EXPECT_EQ(OpenUserSettings()->value("Ver/NO").toInt(), 33);
}

TEST_F(Designer, OnlyAGoodFileReplacesTheOpenReport) {
    Report.SaveToFile(Folder.File("good.qpt"));
    // The first 900 bytes of a good file make one that starts well and then breaks off, so the
    // error turns up while loading is under way.
    WriteFile(Folder.File("cut.qpt"), ReadFile(Folder.File("good.qpt")).left(900));
    Run("AddLine");
    Prompts.Answers = {TAnswer::No, TAnswer::No};
    Prompts.Files = {{Folder.File("cut.qpt")}, {Folder.File("good.qpt")}};
    Run("FileOpen");
    // The good file was saved before the row was added, so 7 rows mean that the open report
    // survived and 6 that the file was loaded. After the failure the change must still count as
    // unsaved.
    EXPECT_EQ(Report.RowCount(), 7);
    EXPECT_TRUE(Form->GetModified());
    Run("FileOpen");
    EXPECT_EQ(Report.RowCount(), 6);
    EXPECT_FALSE(Form->GetModified() || Form->Command("NUndo").isEnabled());
}

TEST_F(Designer, ShowingHiddenRowsIsAChangeToSave) {
    Grid().SetSelection({&Cell(2, 0), &Cell(3, 1), &Cell(5, 0)});
    Run("N51");
    // Hiding the rows marked the report as changed. Cleared here, so that the mark checked at the
    // end can come from showing them alone.
    Form->SetModified(false);
    // The selection spans rows 1 to 4. Hidden rows 2 and 3 lie in it and come back, while row 5
    // lies outside and stays hidden.
    Grid().SetSelection({&Cell(1, 1), &Cell(4, 4)});
    Run("N82");
    std::vector<bool> visible;
    for (const auto& row : Report.Rows) {
        visible.push_back(row->IsVisible());
    }
    EXPECT_THAT(visible, ElementsAre(true, true, true, true, true, false));
    EXPECT_TRUE(Form->GetModified());
}

TEST_F(Designer, ANewPageGetsEightColumnsAndFiveRows) {
    Prompts.Dialogs = {&QDialog::accept};
    Run("NAddPage");
    EXPECT_EQ(Part<QTabBar>("TabPages").tabText(1), "子表1");
    // Adding a page makes it the current one, so this is the sub-table and not the main page with
    // its six rows.
    const TQvReport& page = Form->Page();
    ASSERT_EQ(page.RowCount(), 5);
    for (const auto& row : page.Rows) {
        EXPECT_EQ(row->CellCount(), 8);
    }
}

TEST_F(Designer, ObjectPopupLeavesSelectAllAndEditToTheirKeys) {
    Form->SelectObjects({&AddObject({300, 400, 340, 420})});
    AddObject({400, 400, 440, 420});
    // Inside the first object, which reaches from 300,400 to 340,420.
    const QPoint at(320, 410);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Grid().mapToGlobal(at));
    QApplication::sendEvent(&Grid(), &event);
    auto& popup = Part<QMenu>("Popup1");
    ASSERT_TRUE(popup.isVisible());
    QStringList items;
    for (const QAction* item : popup.actions()) {
        items.append(item->objectName());
    }
    popup.close();
    // An empty name is an entry without an object name, such as a separator. Select all is not in
    // the list, yet its key must go on working.
    EXPECT_THAT(items, ElementsAre("N61", "N60", "NPase2", "NDel2", "", "NBringToFront", "NSendToBack", "", ""));
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Form->GetSelection().size(), 2U);
}

TEST_F(Designer, TheWorkSpaceColourLiesAroundThePaper) {
    EditorOptions().WorkSpaceColor = MakeColor(255, 255, 0);
    Form->SelectObjects({});
    const QImage area = test::Screenshot(Form->Area(), "designer_work_space_colour");
    // Takes a point in the grid's coordinates and reads the pixel there from the picture of the
    // whole area.
    const auto at = [&](QPoint onGrid) { return area.pixelColor(Grid().mapTo(&Form->Area(), onGrid)); };
    // Four pixels left of the grid is already work space, while 20 pixels below the last row is
    // still paper and stays white.
    EXPECT_EQ(at({-4, 40}), QColor(Qt::yellow));
    EXPECT_EQ(at({40, Cell(5, 0).CellRect.Bottom + 20}), QColor(Qt::white));
    EXPECT_EQ(at(Cell(5, 5).CellRect.ToQt().center()), QColor(Qt::white));
}

TEST_F(Designer, ArrowsMoveAndResize) {
    Click(0, 7);
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    // From the last cell of row 0, Right wraps to the start of row 1, and Down then leads to row
    // 2.
    EXPECT_EQ(Grid().CurrentCell(), &Cell(2, 0));
    Grid().SetSelection({&Cell(2, 0), &Cell(2, 1)});
    Press(Qt::Key_Left, Qt::ShiftModifier);
    Press(Qt::Key_Down, Qt::ShiftModifier);
    // With Shift, the arrows resize the selected cells and do not move the selection.
    EXPECT_EQ(Cell(2, 1).CellRect, TRect::FromBounds(155, 126, 79, 27));

    TQvView& left = AddObject({100, 400, 140, 420});
    TQvView& right = AddObject({300, 400, 340, 420});
    Form->SelectObjects({&left});
    Press(Qt::Key_Right);
    // With objects, a plain arrow selects the neighbour in that direction.
    EXPECT_THAT(Form->GetSelection(), ElementsAre(&right));
    Press(Qt::Key_Left, Qt::AltModifier);
    // Alt pushes the object until it touches the next one: its left edge stops at 140, the right
    // edge of the other.
    EXPECT_EQ(right.Left, 140);
}

TEST_F(Designer, TheFormatToolsSetAndFollowTheCell) {
    Click(0, 0);
    auto& size = Part<QComboBox>("SizeSelector");
    size.setCurrentText("15");
    QTest::keyClick(size.lineEdit(), Qt::Key_Return);
    Run("BRight");
    Run("BLeftBorder");
    Run("BCellColor");
    EXPECT_EQ(Cell(0, 0).LogFont.Size(), 15);
    EXPECT_EQ(Cell(0, 0).FillColor, MakeColor(255, 255, 0));
    // What the tools display, compared as a whole: an untouched cell must reset all three, and
    // going back to the first cell must set them again.
    const auto shown = [&] {
        return std::tuple(size.currentText(), Form->Command("BRight").isChecked(),
                          Form->Command("BLeftBorder").isChecked());
    };
    Click(4, 4);
    EXPECT_EQ(shown(), std::tuple(QString("10"), false, false));
    Click(0, 0);
    EXPECT_EQ(shown(), std::tuple(QString("15"), true, true));
}

TEST_F(Designer, TheTableMenuAddsAColumnWithoutASelectedCell) {
    const auto columns = [&] {
        // A set keeps different counts, so a single element means that all rows have the same
        // number of cells.
        std::set<int> counts;
        for (const auto& row : Report.Rows) {
            counts.insert(row->CellCount());
        }
        return counts;
    };
    // No cell has been clicked, so this command has nothing to work from and changes nothing. N23
    // adds its column without one.
    Run("N30");  // the popup's command works from a selected cell
    EXPECT_THAT(columns(), ElementsAre(8));
    Run("N23");
    EXPECT_THAT(columns(), ElementsAre(9));
    EXPECT_EQ(Form->Command("NUndo").text(), "撤消-添加列");
    Run("NUndo");
    EXPECT_THAT(columns(), ElementsAre(8));
}

TEST_F(Designer, TheColourListShowsWhereThePointerIsAndAppliesTheClick) {
    Click(0, 0);
    auto& selector = Part<TColorSelector>("FillColorSelector");
    auto& colors = *selector.findChild<TQvColorBox*>("Colors");
    const TColor fill = Cell(0, 0).FillColor;
    selector.findChild<TQvPopupPanel*>("PopupColors")->Popup(selector, TPopupAlignment::Left);
    // Choosing a colour in the list changes what the selector displays but leaves the cell alone.
    // The cell changes when OnClick is fired below.
    colors.SelectColor(kColorRed);
    EXPECT_EQ(selector.Color(), kColorRed);
    EXPECT_EQ(Cell(0, 0).FillColor, fill);

    colors.SetActiveIndex(TQvColorBox::kAutoIndex);
    Fire(colors.OnClick);
    // The automatic entry means no fill at all, and applying it closes the panel too.
    EXPECT_EQ(Cell(0, 0).FillColor, kColorNone);
    EXPECT_FALSE(selector.findChild<TQvPopupPanel*>("PopupColors")->IsPoppedUp());
    // Having taken the fill away, the button offers white.
    Run("BCellColor");
    EXPECT_EQ(Cell(0, 0).FillColor, kColorWhite);
}

TEST_F(Designer, TheHostNamesTheTitleTheTemplatesTheIconAndWhatToHide) {
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    icon.save(Folder.File("bill.png"));
    // The example of the hosts' reference.
    const QString reference = QString::fromUtf8(ReadFile(QV_SOURCE_DIR "/docs/hosts.md"));
    // The opening fence with its line break is 16 characters long, so the text starts at
    // [Designer]. It runs up to the next fence.
    const qsizetype start = reference.indexOf("```ini settings\n[Designer]") + 16;
    WriteFile(Folder.File("QVReport.ini"), reference.mid(start, reference.indexOf("```", start) - start).toUtf8());
    const TScopedValue settings(DesignerSettings(), ReadDesignerSettings(Folder.File("QVReport.ini")));
    Form->FormShow();
    // No file has been lined up, so nothing is opened. The request is still recorded, and its
    // caption and filter are checked below.
    Run("FileOpen");
    EXPECT_EQ(Form->windowTitle(), "票据设计-[无标题]");
    // Images in different formats do not compare as equal, hence the conversion.
    EXPECT_EQ(Form->windowIcon().pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32), icon);
    ASSERT_EQ(Prompts.FileRequests.size(), 1);
    EXPECT_EQ(Prompts.FileRequests[0].Caption, "打开报表模板");
    EXPECT_EQ(Prompts.FileRequests[0].Filters[0].Patterns, "*.bil");
    EXPECT_FALSE(Part<QMenu>("TableMenu").menuAction()->isVisible());
    EXPECT_TRUE(Part<QMenu>("FormatMenu").menuAction()->isVisible());
    EXPECT_FALSE(Form->Command("NInspector").isChecked() || Form->Command("NFieldBrowser").isChecked());
    EXPECT_FALSE(Form->Command("NPrint").isVisible() || Form->Command("N45").isVisible());
    EXPECT_TRUE(Form->Command("NPreview").isVisible());
}

// Each dialog is accepted as it stands, on each kind of selection.
TEST_F(Designer, NoCommandChangesTheTemplateWithoutMarkingIt) {
    const auto record = [&] {
        // Brings the rows up to date before writing, so that a pending layout does not pass for a
        // change made by the command.
        Report.UpdateAllRows();
        TMemoryStream stream;
        Report.WriteToStream(stream, true);
        return stream.Bytes();
    };
    // Nothing, two cells, or two of the three objects. The cells and objects are looked up when
    // the function is called, because each round replaces the document and older pointers would no
    // longer be valid.
    const std::function<void()> selections[] = {
        [] {},
        [&] {
            Grid().SetSelection({&Cell(1, 1), &Cell(1, 2)});
        },
        [&] {
            Form->SelectObjects({Report.Objects[0].get(), Report.Objects[1].get()});
        },
    };
    for (QAction* command : Form->PanelDsgClient().actions()) {
        if (QStringList{"FileExit", "NPreview", "NPrint"}.contains(command->objectName())) {
            continue;
        }
        for (const auto& select : selections) {
            // A new table for each pair of command and selection, so that no round sees the
            // changes of the one before.
            Form->ReplaceDocument([](TQvReport& report) { report.NewTable(4, 3); });
            Cell(1, 1).SetText("x");
            AddObject({300, 400, 340, 420});
            AddObject({420, 450, 440, 480});
            AddObject({100, 450, 140, 480});
            select();
            const QByteArray before = record();
            // Assigned anew in each round, so an answer that a command did not use is not left
            // over for the next.
            Prompts.Dialogs = {&QDialog::accept};
            command->trigger();
            // The rule runs one way: a changed template must be marked, while a mark without a
            // change is allowed.
            EXPECT_TRUE(record() == before || Form->GetModified()) << command->objectName().toStdString();
        }
    }
}

}  // namespace
}  // namespace qv
