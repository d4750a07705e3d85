/*
 * Runs the commands of the grid control directly: splitting, deleting, aligning, formatting, the
 * clipboard and the binding to a page. A test selects cells through the fixture, calls commands on
 * Grid and compares widths, texts or the new selection. The commands act on the current selection,
 * and Merge replaces it, so the order of Select, Merge and the command matters.
 */
#include <memory>

#include "grid_fixture.h"
#include "model/cells/numeric_cell.h"

namespace qv {
namespace {

using GridCommands = test::TGridFixture;

TEST_F(GridCommands, SplitsAMergeWithItsRemainder) {
    Merge({{0, 1}, {1, 1}});
    // 100 does not divide by 3, so the first piece takes the spare pixel. The pieces stay merged
    // across both rows.
    Grid.SplitCells(3);
    EXPECT_EQ(Widths(0), (TWidths{100, 34, 33, 33, 100, 100}));
    EXPECT_EQ(Widths(1), Widths(0));
    EXPECT_EQ(Cell(1, 3).OwnerCell(), &Cell(0, 3));

    Grid.SplitCells(9);
    EXPECT_EQ(Widths(1), (TWidths{100, 12, 11, 11, 33, 33, 100, 100}));

    Select({{2, 0}, {2, 1}});
    Grid.SplitCells(3);
    Grid.SplitCells(2);
    EXPECT_EQ(Widths(2), (TWidths{50, 50, 50, 50, 100, 100}));
}

TEST_F(GridCommands, SplitsLikeTheRowAboveOrBelow) {
    Select({{2, 0}});
    EXPECT_EQ(Grid.SplitLikeNeighbourRow(), 0);
    Grid.SetSelCellWidth(60);
    Merge({{0, 0}, {0, 1}, {0, 2}});
    Merge({{1, 0}, {1, 1}, {1, 2}});
    Cell(2, 1).CellWidth = 140;
    Grid.RelayoutGrid();
    // The row above is merged over the same span and has no cuts to offer, so row 2 sets them: 60
    // + 140 + 100 = 300.
    EXPECT_EQ(Grid.SplitLikeNeighbourRow(), 3);
    EXPECT_EQ(Widths(1), (TWidths{60, 140, 100, 100}));
}

TEST_F(GridCommands, DeletingAColumnNarrowsWhatSpansIt) {
    Merge({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    Select({{3, 1}});
    // The first call is declined and must change nothing. After the second, the merge of 200
    // shrinks to 100 instead of vanishing with the column.
    Prompts.Answers = {TAnswer::No, TAnswer::Yes};
    Grid.DeleteColumn();
    EXPECT_EQ(Widths(3).size(), 4U);
    Grid.DeleteColumn();
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(Widths(row), (TWidths{100, 100, 100})) << row;
    }
    EXPECT_FALSE(Grid.HasSelectedCells());
}

TEST_F(GridCommands, AddsAndInsertsColumnsAndCells) {
    Select({{3, 2}, {3, 3}});
    Grid.DeleteCells();
    Select({{0, 3}});
    Grid.SetSelCellWidth(40);
    Grid.InsertColumn();
    EXPECT_EQ(Widths(1), (TWidths{100, 100, 100, 40, 100}));
    EXPECT_EQ(Widths(3), (TWidths{100, 40, 100}));

    Grid.ClearSelection();
    Grid.AddColumn();
    Select({{3, 0}});
    Grid.InsertCell();
    Grid.AppendCell();
    EXPECT_EQ(Widths(3), (TWidths{100, 100, 40, 100, 40, 40}));
}

TEST_F(GridCommands, DeletesRowsAndReleasesTheirMerges) {
    Cell(1, 3).SetText("kept");
    Merge({{0, 0}, {1, 0}});
    Select({{0, 0}, {3, 1}, {2, 2}});
    // A selected cell takes its whole row with it, so rows 0, 2 and 3 go. The lower half of the
    // merge survives without its master and has to be released.
    Grid.DeleteRows();
    ASSERT_EQ(Page.RowCount(), 1);
    EXPECT_EQ(Cell(0, 3).GetText(), "kept");
    EXPECT_FALSE(Cell(0, 0).OwnerCell());
    EXPECT_EQ(Page.Rows[0]->Top, Page.MarginPx.Top);

    Grid.NewTable(2, 2);
    EXPECT_EQ(Prompts.Messages, QStringList{"请关闭正在编辑的文件后再新表格！"});
}

TEST_F(GridCommands, AlignsEdgesWithANeighbourOrTheMajority) {
    Cell(1, 1).SetCellLeft(Cell(1, 1).CellLeft + 20);
    Select({{1, 1}});
    Grid.AlignColumns(TQvSide::Left);
    EXPECT_EQ(Widths(1), Widths(0));

    Cell(0, 2).SetCellWidth(30);
    // Rows 2 and 3 agree on the right edge, so row 0 gives way.
    Select({{0, 2}, {2, 2}, {3, 2}});
    Grid.AlignColumns(TQvSide::Right);
    EXPECT_EQ(Widths(0), Widths(3));

    Select({{0, 0}, {0, 1}});
    Grid.AlignColumns(TQvSide::Left);
    EXPECT_EQ(Prompts.Messages, QStringList{"请选择不同行中有可能进行对齐的单元格!"});
}

TEST_F(GridCommands, ABorderSetChangesOnlyTheNamedLines) {
    const TQvCellBorder red{2, TQvLineStyle::Dash, kColorRed};
    const TQvBorderSet set{red, red, {}, {}, red, red, kDiagonalLeftToCorner, {}};
    Select({{1, 1}, {1, 2}, {2, 1}, {2, 2}});
    // The outline sets only the outer lines: left and top at the first cell, right and bottom at
    // the last. The whole set also writes the inner lines and gives the first cell its diagonal.
    Grid.SetSelBorderLines(set, kBorderOutline);
    const TQvCellBorder none{1, TQvLineStyle::None};
    EXPECT_EQ(Cell(1, 1).Borders, (std::array{red, red, none, none}));
    EXPECT_EQ(Cell(2, 2).Borders, (std::array{none, none, red, red}));
    EXPECT_EQ(Cell(1, 1).DiagonalLines, 0);

    Grid.SetSelBorderLines(set, kBorderWholeSet);
    EXPECT_EQ(Cell(1, 2).Borders, (std::array{TQvCellBorder{}, red, red, TQvCellBorder{}}));
    EXPECT_EQ(Cell(1, 1).DiagonalLines, kDiagonalLeftToCorner);
    EXPECT_EQ(Cell(1, 2).DiagonalLines, 0);
}

TEST_F(GridCommands, FormatsReachFreeCellsButAFontOnlyWithoutGridCells) {
    auto& free = static_cast<TQvReportCell&>(Page.AddObject(std::make_unique<TQvReportCell>()));
    free.Selected = true;
    Select({{0, 0}});
    Grid.SetSelFontColor(kColorBlue);
    Grid.SetSelFont(TFont("黑体", 30, kFontBold, kColorRed));
    // The colour set before stays blue, as SetSelFont does not carry its red over. The free cell
    // gets no font while a grid cell is selected.
    EXPECT_EQ(Cell(0, 0).GetFont(), TFont("黑体", 30, kFontBold, kColorBlue));
    EXPECT_GT(Page.Rows[0]->GetHeight(), 40);
    EXPECT_EQ(free.GetFont(), TFont("宋体", 10, 0, kColorBlue));

    Grid.ClearSelection();
    Grid.SetSelFont(TFont("楷体", 12));
    EXPECT_EQ(Grid.GetSelFont(), TFont("楷体", 12));
}

using GridClipboard = test::TGridFixture;

TEST_F(GridClipboard, PastingInTheLastCellGrowsTheGrid) {
    Page.ReplaceCell({1, 1}, TQVNumeric::kClass)->SetText("12");
    Cell(0, 0).SetText("a");
    Select({{1, 1}, {0, 0}, {0, 1}, {1, 0}});
    Grid.CopySelection();
    Select({{3, 3}});
    Grid.Paste();
    ASSERT_EQ(Page.RowCount(), 5);
    EXPECT_EQ(Cell(3, 3).GetText(), "a");
    EXPECT_EQ(Cell(4, 4).GetFloat(), 12);
    // The offset is taken from the top left cell, not from the first selected: (1,1) lands on
    // (4,4). The new selection keeps the order of the copy.
    EXPECT_EQ(Grid.SelectedCells(), Cells({{4, 4}, {3, 3}, {3, 4}, {4, 3}}));
    EXPECT_EQ(Cell(4, 4).CellRect, TRect::FromBounds(Page.MarginPx.Left + 400, Page.MarginPx.Top + 100, 100, 25));
}

TEST_F(GridClipboard, ACutMovesOnlyWhatFindsATarget) {
    Cell(0, 1).SetText("moves");
    Cell(1, 0).SetText("stays");
    Select({{0, 1}, {1, 0}});
    Grid.CutSelection();
    Select({{2, 0}});  // which puts the second cell left of the grid
    Grid.Paste();
    EXPECT_EQ(Cell(2, 0).GetText(), "moves");
    EXPECT_EQ(Cell(0, 1).GetText(), "");
    EXPECT_EQ(Cell(1, 0).GetText(), "stays");
    EXPECT_FALSE(Grid.CanPaste());
}

TEST_F(GridClipboard, SeveralSelectedCellsLimitThePaste) {
    Cell(0, 0).SetText("a");
    Cell(0, 1).SetText("b");
    Select({{0, 0}, {0, 1}});
    Grid.CopySelection();
    // The text b would go to (2,1), which is not selected, so it is dropped.
    Select({{2, 0}, {3, 0}});
    Grid.Paste();
    EXPECT_EQ(Grid.SelectedCells(), Cells({{2, 0}}));
    EXPECT_EQ(Cell(2, 1).GetText(), "");
}

TEST_F(GridClipboard, FreedCellsAreNotPasted) {
    Cell(0, 0).SetText("gone");
    Select({{0, 0}});
    Grid.CopySelection();
    // The clipboard refers to the cells themselves, so deleting their row leaves nothing to paste.
    Grid.DeleteRows();
    Select({{0, 0}});
    EXPECT_FALSE(Grid.CanPaste());
    Grid.Paste();
    EXPECT_EQ(Cell(0, 0).GetText(), "");
}

using GridBinding = test::TGridFixture;

TEST_F(GridBinding, PageAndControlMayGoInEitherOrder) {
    Select({{0, 0}});
    {
        TQvReportCtrl other;
        // Binding the page to another control takes it away from Grid, and destroying that control
        // must clear both the page's pointer and the Selected flags.
        other.SetReport(&Page);
        EXPECT_FALSE(Grid.HasRows());
        other.SelectCell(&Cell(1, 1));
    }
    EXPECT_FALSE(Page.Control);
    EXPECT_FALSE(Cell(0, 0).Selected || Cell(1, 1).Selected);

    auto page = std::make_unique<TQvReport>();
    page->NewTable(1, 1);
    Grid.SetReport(page.get());
    Grid.SelectCell(page->GetCell(0, 0));
    Grid.BeginEdit(*page->GetCell(0, 0));
    // Here the page goes first, and Grid has to forget the rows, the selection and the edited cell
    // that belonged to it.
    page.reset();
    EXPECT_FALSE(Grid.HasRows() || Grid.HasSelectedCells() || Grid.EditCell());
}

}  // namespace
}  // namespace qv
