/*
 * Sends mouse and key events to the grid on the screen and checks selection, sizes and cell texts.
 * A drag that starts near a line sizes cells, one that starts elsewhere selects a band, and which
 * rows a line moves in depends on the selection made before. Type opens the text editor with a
 * double click, and a test then leaves it in one of several ways.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QTextEdit>

#include "grid_fixture.h"
#include "model/data/data_list.h"
#include "model/styles/style_list.h"
#include "platform/data/memory_table.h"

namespace qv {
namespace {

using test::Drag;

using GridMouse = test::TGridFixture;

TEST_F(GridMouse, ThreePixelsFromAnEdgeSizeAndFourSelect) {
    Click(RightEdge(1, 0) - QPoint(4, 0));
    EXPECT_EQ(Grid.SelectedCells(), Cells({{1, 0}}));
    EXPECT_TRUE(Changes.isEmpty());

    // The edge goes to where the pointer ends, so 30 past it gives 130, not 133, although the grip
    // is 3 before it. Nothing is selected along this edge, so the rows move together.
    Drag(Grid, RightEdge(1, 2) - QPoint(3, 0), RightEdge(1, 2) + QPoint(30, 0));
    EXPECT_EQ(Widths(0), (TWidths{100, 100, 130, 100}));
    EXPECT_EQ(Widths(3), Widths(0));
    EXPECT_EQ(Changes, (QStringList{"before 改变单元格大小", "after 改变单元格大小"}));
}

TEST_F(GridMouse, AnEdgeAlongTheSelectionMovesOnlyThereAndKeepsTheRowWidth) {
    Select({{1, 0}});
    Drag(Grid, RightEdge(1, 0), RightEdge(1, 0) + QPoint(500, 0));
    // The pair keeps its 200 pixels, and the neighbour stops shrinking at 10.
    EXPECT_EQ(Widths(1), (TWidths{190, 10, 100, 100}));
    EXPECT_EQ(Widths(0), (TWidths{100, 100, 100, 100}));

    Select({{2, 1}, {2, 2}});
    Drag(Grid, RightEdge(2, 0), RightEdge(2, 0) - QPoint(20, 0));
    // The selected cells move as a block: the cell before them loses 20, the one after gains it,
    // and the row stays at 400.
    EXPECT_EQ(Widths(2), (TWidths{80, 100, 100, 120}));
}

TEST_F(GridMouse, AnEdgeDragNeverTearsAMerge) {
    Merge({{1, 1}, {2, 1}});
    // Moving the edge in row 1 alone would part the merge from its half in row 2, so nothing
    // moves. From the other side, below, both rows follow to 120.
    Select({{1, 0}});
    Drag(Grid, RightEdge(1, 0), RightEdge(1, 0) + QPoint(20, 0));
    EXPECT_EQ(Widths(1), (TWidths{100, 100, 100, 100}));
    EXPECT_EQ(Changes.size(), 1);

    Select({{2, 2}});
    Drag(Grid, RightEdge(2, 1), RightEdge(2, 1) + QPoint(20, 0));
    EXPECT_EQ(Widths(1)[1], 120);
    EXPECT_EQ(Widths(2)[1], 120);
}

TEST_F(GridMouse, ABottomEdgeSizesTheLowestRowWithinLimits) {
    Merge({{0, 0}, {1, 0}});
    const QPoint edge(Centre(0, 0).x(), Cell(0, 0).CellRect.Bottom);
    // The merged cell's lower line belongs to row 1: 25 + 15 = 40. Dragging far above that row
    // stops at 5.
    Drag(Grid, edge - QPoint(0, 1), edge + QPoint(0, 15));
    EXPECT_EQ(Page.Rows[1]->GetHeight(), 40);
    EXPECT_EQ(Page.Rows[2]->Top, edge.y() + 15);
    Drag(Grid, edge + QPoint(0, 14), {edge.x(), 1});
    EXPECT_EQ(Page.Rows[1]->Height, 5);
}

TEST_F(GridMouse, ALockedOrZoomedGridTakesNoInput) {
    Page.SetFlag(IfLockGrid, true);
    Drag(Grid, RightEdge(0, 0), Centre(0, 1));
    Grid.SetZoom(150);
    EXPECT_EQ(Grid.size(), QSize(1191, 1685));
    Click(Centre(1, 1));
    Grid.SetZoom(100);
    Grid.ReadOnly = true;
    Click(Centre(1, 1));
    QContextMenuEvent menu(QContextMenuEvent::Mouse, Centre(1, 1), {});
    QApplication::sendEvent(&Grid, &menu);
    EXPECT_TRUE(Changes.isEmpty());
    EXPECT_FALSE(Grid.HasSelectedCells());
}

TEST_F(GridMouse, ABandSelectsMastersOnceAndLetsGoOfWhatItLeaves) {
    Merge({{0, 1}, {1, 1}, {2, 1}});
    QTest::mousePress(&Grid, Qt::LeftButton, {}, Centre(1, 0));
    // The band first reaches row 3 and then shrinks, so that row must be let go. The merge counts
    // once, as its master (0,1), although that lies above the band.
    test::MoveMouse(Grid, Centre(3, 3), Qt::LeftButton);
    test::MoveMouse(Grid, Centre(2, 1), Qt::LeftButton);
    QTest::mouseRelease(&Grid, Qt::LeftButton, {}, Centre(2, 1));
    EXPECT_EQ(Grid.SelectedCells(), Cells({{1, 0}, {0, 1}, {2, 0}}));

    Drag(Grid, Centre(3, 2), Centre(3, 3), Qt::ShiftModifier);
    EXPECT_EQ(Grid.SelectedCells().size(), 5U);
    EXPECT_EQ(Grid.GetSelectionRange(), (TRect{0, 0, 3, 3}));

    // A right click inside the selection keeps it; outside, it selects just that cell.
    QTest::mouseClick(&Grid, Qt::RightButton, {}, Centre(3, 3));
    EXPECT_EQ(Grid.SelectedCells().size(), 5U);
    QTest::mouseClick(&Grid, Qt::RightButton, {}, Centre(0, 3));
    EXPECT_EQ(Grid.SelectedCells(), Cells({{0, 3}}));
}

TEST_F(GridMouse, ADragEndsWhenItsCellsAreFreed) {
    const QPoint edge = RightEdge(3, 0);
    QTest::mousePress(&Grid, Qt::LeftButton, {}, edge);
    // The row goes while the button is down, so the release must not resize through a freed cell.
    Page.DeleteRowRange(3, 3);
    QTest::mouseRelease(&Grid, Qt::LeftButton, {}, edge + QPoint(20, 0));
    EXPECT_EQ(Widths(0)[0], 100);
}

TEST_F(GridMouse, OnlyAClickOnABandLabelAsksForTheStyle) {
    Page.Styler = std::make_unique<TQVStylerList>(Page);
    Page.Styler->SetBandRow(2, 1);
    Page.Styler->RebuildBands();
    int clicks = 0;
    Grid.OnRptStyleAreaClick = [&] { ++clicks; };
    // The point at x = 10, beside row 1, counts as a label; the one inside the cell does not.
    for (const QPoint at : {QPoint(10, Centre(1, 0).y()), Centre(1, 0)}) {
        test::MoveMouse(Grid, at);
        Click(at);
    }
    EXPECT_EQ(clicks, 1);
    test::Screenshot(Grid, "grid_bands");
}

class GridEditing : public test::TGridFixture {
protected:
    QTextEdit* Editor() { return qobject_cast<QTextEdit*>(Grid.focusWidget()); }
    void Type(int row, int column, const char* keys) {
        test::DoubleClick(Grid, Centre(row, column));
        // A failure here ends only this helper, not the test that called it.
        ASSERT_TRUE(Editor());
        QTest::keyClicks(Editor(), keys);
    }
};

TEST_F(GridEditing, AFormulaIsCalculatedOnEveryWayOut) {
    Type(0, 0, "=5+1");
    EXPECT_EQ(Cell(0, 0).DisplayValue, "");
    Click(Centre(3, 3));
    EXPECT_EQ(Cell(0, 0).DisplayValue, "6");

    Type(1, 0, "=2*4");
    Grid.BeginEdit(Cell(2, 0));
    EXPECT_EQ(Cell(1, 0).DisplayValue, "8");
    QTest::keyClicks(Editor(), "=1+8");
    // Escape does not discard the text: it is kept and calculated as on the other ways out.
    QTest::keyClick(Editor(), Qt::Key_Escape);
    EXPECT_EQ(Cell(2, 0).DisplayValue, "9");
    EXPECT_EQ(Grid.SelectedCells(), Cells({{2, 0}}));
    EXPECT_TRUE(Grid.hasFocus());
    EXPECT_TRUE(Prompts.Messages.isEmpty());

    Type(3, 0, "=(1+");
    Click(Centre(0, 3));
    EXPECT_EQ(Prompts.Messages.size(), 1);
    EXPECT_EQ(Cell(3, 0).GetText(), "=(1+");
}

TEST_F(GridEditing, TheRowGrowsWithTheTextAndNothingIsCut) {
    Cell(1, 1).HAlign = TQvHAlign::Center;
    // Each \r is typed as Return and stored as a CR LF pair. The row must grow while the editor is
    // still open.
    Type(1, 1, "one\rtwo\rthree");
    EXPECT_EQ(Cell(1, 1).GetText(), "one\r\ntwo\r\nthree");
    EXPECT_GT(Page.Rows[1]->GetHeight(), 40);
    EXPECT_EQ(Page.Rows[2]->Top, Page.Rows[1]->Bottom());
    EXPECT_EQ(Editor()->geometry(), Cell(1, 1).TextRect.ToQt());
    test::Screenshot(Grid, "grid_editing");

    Editor()->setPlainText(QString(4000, u'字'));
    Grid.EndEdit();
    // 字 takes two bytes, so 4000 of them give 8000.
    EXPECT_EQ(Cell(1, 1).GetText().Size(), 8000U);
}

TEST_F(GridEditing, EnterAndDoubleClickRespectEveryReadOnlySwitch) {
    // kCellReadOnlyInView counts only together with ViewMode, which is what separates the last two
    // cases.
    const struct {
        bool ReadOnly;
        bool ViewMode;
        std::uint16_t Options;
        bool Opens;
    } cases[] = {
        {true, false, 0, false},
        {false, false, kCellReadOnly, false},
        {false, true, kCellReadOnlyInView, false},
        {false, false, kCellReadOnlyInView, true},
    };
    for (const auto& c : cases) {
        Grid.ReadOnly = c.ReadOnly;
        Grid.ViewMode = c.ViewMode;
        Cell(0, 0).Options = c.Options;
        Select({{0, 0}});
        QTest::keyClick(&Grid, Qt::Key_Return);
        EXPECT_EQ(Grid.EditCell() != nullptr, c.Opens);
        Grid.StopEditing();
        test::DoubleClick(Grid, Centre(0, 0));
        EXPECT_EQ(Grid.EditCell() != nullptr, c.Opens);
    }
}

TEST_F(GridEditing, TheEditorGoesWithItsCell) {
    Type(3, 0, "x");
    Page.DeleteRowRange(3, 3);
    EXPECT_FALSE(Grid.EditCell());
    EXPECT_FALSE(Editor());
}

TEST_F(GridEditing, ADataFieldOffersTheValuesOfMatchingRecords) {
    TMemoryTable goods;
    goods.FieldDefs = {{"Code"}, {"Name"}};
    goods.Open();
    for (const auto& [code, name] : {std::pair{"120", "螺丝"}, {"345", "垫圈"}, {"712", "螺母"}}) {
        goods.Append();
        goods.Field(0).SetValue(TText(code));
        goods.Field(1).SetValue(TText(name));
        goods.Post();
    }
    // The lookup has to go through the records, so the cursor waits on the middle one to show that
    // it ends up there again.
    goods.GotoRecord(1);
    Page.DataSets->AddTempDataSet("Goods", &goods);
    Cell(0, 0).DataField = "Goods.Name";

    Type(0, 0, "abc+12");
    auto* list = qobject_cast<QAbstractItemView*>(QApplication::activePopupWidget());
    ASSERT_TRUE(list);
    // The 12 after the plus sign is found inside 120 and 712. Choosing the second replaces +12 by
    // the name and keeps abc.
    EXPECT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(goods.RecordIndex(), 1);
    test::Screenshot(Grid, "grid_lookup");

    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(Cell(0, 0).GetText(), "abc螺母");
    EXPECT_FALSE(list->isVisible());
}

}  // namespace
}  // namespace qv
