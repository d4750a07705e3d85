/*
 * Checks the table of a report: where rows and cells lie, how merges are linked and how text makes
 * rows grow. Tests change a grid, have it laid out again and read the rectangles back in pixels. A
 * merge across columns leaves one wide cell per row; a merge down rows keeps the lower cells and
 * links them to the top one, their owner. Copying, cutting and deleting must keep those links
 * right on both sides. MergeRect takes left column, top row, right column and bottom row, while
 * Cell takes the row first.
 */
#include <gmock/gmock.h>

#include "model/cell_text.h"
#include "model/cells/numeric_cell.h"
#include "model/editor_options.h"
#include "model_fixture.h"
#include "platform/graphics/font_resolver.h"
#include "platform/scope_guard.h"
#include "support/report_fixture.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In a fixture cell 80 px wide this must need more than 75 px of height, or a merge of three rows
// would not grow.
constexpr const char* kLongText = "这是一段很长的文字，它在窄窄的单元格里要折成许多许多行才能全部显示出来。";

class RowsAndCells : public TModelTest {
protected:
    RowsAndCells() { Report.NewTable(8, 6); }

    int HeightOf(int row) const { return Report.Rows[row]->GetHeight(); }
};

TEST_F(RowsAndCells, NewTableTilesTheA4Page) {
    // Between the margins lie 794 - 2 * 76 = 642 px. That gives 80 for each of 8 columns, and the
    // 2 px left over go to none.
    EXPECT_EQ(Report.PageWidthPx, 794);
    EXPECT_EQ(Report.PageHeightPx, 1123);
    EXPECT_EQ(Report.MarginPx, (TRect{76, 76, 76, 76}));
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 8; ++column) {
            EXPECT_EQ(Cell(row, column).CellRect, TRect::FromBounds(76 + 80 * column, 76 + 25 * row, 80, 25));
        }
    }
    EXPECT_THROW(Report.NewTable(0, 3), EError);
    EXPECT_EQ(Report.RowCount(), 6);
    EXPECT_EQ(Report.GetCell(-1, 0), nullptr);
    EXPECT_EQ(Report.GetCell(0, 8), nullptr);
}

TEST_F(RowsAndCells, RowHeightFollowsItsTallestCellAndHiddenRowsTakeNoRoom) {
    // The set height of 30 is a floor unless the row is automatic: a need of 20 gives 30, then 20.
    // A need of 40 wins either way. It sits in the last cell and is read from the first, since
    // they share the row's height.
    const struct {
        int Needed;
        bool Automatic;
        int Height;
    } cases[] = {{20, false, 30}, {20, true, 20}, {40, false, 40}, {40, true, 40}};
    Report.Rows[0]->SetHeight(30);
    for (const auto& test : cases) {
        Cell(0, 7).MinHeight = test.Needed;
        Report.Rows[0]->SetFlag(kRowAutoHeight, test.Automatic);
        Report.UpdateAllRows();
        EXPECT_EQ(Cell(0, 0).CellRect.Height(), test.Height);
    }
    Report.Rows[1]->SetVisible(false);
    EXPECT_EQ(Report.Rows[2]->Top, 76 + 40);
}

TEST_F(RowsAndCells, BordersAndEdgesReachTheNeighbours) {
    const TQvCellBorder red{2, TQvLineStyle::Dash, kColorRed};
    for (const TQvSide side : kAllSides) {
        Cell(1, 1).SetBorder(side, red);
    }
    EXPECT_EQ(Cell(1, 0).GetBorder(TQvSide::Right), red);
    EXPECT_EQ(Cell(1, 2).GetBorder(TQvSide::Left), red);
    EXPECT_EQ(Cell(2, 1).GetBorder(TQvSide::Top), red);
    // The border passes to the cells left, right and below, but not to the one above.
    EXPECT_FALSE(Cell(0, 1).HasBorder(TQvSide::Bottom));

    // The width stops at 10 instead of 5. The neighbour takes up the difference: it starts at 76 +
    // 10 = 86 and still ends at 236.
    Cell(0, 0).SetCellWidth(5);
    EXPECT_EQ(Cell(0, 1).CellRect, (TRect{86, 76, 236, 101}));
    Cell(0, 1).SetCellLeft(100);
    EXPECT_EQ(Cell(0, 0).CellWidth, 24);
    EXPECT_EQ(Cell(0, 1).CellWidth, 136);
}

TEST_F(RowsAndCells, MergeGivesExtraHeightToItsLowestRowAndSurvivesSaving) {
    // The second step covers a cell that is itself an owner, so what it covered passes to (0, 0).
    Cell(1, 0).AddCoveredCell(&Cell(2, 0));
    Cell(0, 0).AddCoveredCell(&Cell(1, 0));
    Cell(0, 0).SetText(kLongText);
    Report.UpdateAllRows();
    LoadRecord(Report, RecordOf(Report));

    EXPECT_THAT(CoveredRows(Cell(0, 0)), ElementsAre(1, 2));
    EXPECT_THAT(CoveredRows(Cell(1, 0)), IsEmpty());
    EXPECT_EQ(HeightOf(0) + HeightOf(1), 50);
    EXPECT_GT(HeightOf(2), 25);
    EXPECT_EQ(Cell(0, 0).CellRect.Height(), Cell(0, 0).SpanHeight);
    EXPECT_EQ(Cell(0, 0).CellRect.Bottom, Report.Rows[3]->Top);
}

TEST_F(RowsAndCells, CuttingThroughAMergeUndoesLinksBothWays) {
    // Column 0 is merged over rows 0 to 3 and column 1 over rows 1 to 5. Cutting rows 1 and 2
    // takes the middle of the first and the top of the second. Old row 3, now row 1, stays covered
    // in column 0 but has no owner in column 1.
    Report.MergeRect({0, 0, 0, 3});
    Report.MergeRect({1, 1, 1, 5});
    TQvRowList cut;
    Report.CutRows(1, 2, cut);
    EXPECT_THAT(CoveredRows(Cell(0, 0)), ElementsAre(1));
    EXPECT_EQ(Cell(1, 1).OwnerCell(), nullptr);

    TQvReport next;
    next.AppendRows(cut);
    // Here column 0 came without its owner, while column 1 brought its owner and one covered cell.
    EXPECT_EQ(next.GetCell(0, 0)->OwnerCell(), nullptr);
    EXPECT_THAT(CoveredRows(*next.GetCell(0, 1)), ElementsAre(1));

    Report.DeleteRowRange(0, 0);
    EXPECT_EQ(Cell(0, 0).OwnerCell(), nullptr);
    EXPECT_EQ(Report.Rows[0]->Top, 76);
}

TEST_F(RowsAndCells, MergeRefusesWhatIsNoRectangle) {
    Report.MergeRect({6, 4, 6, 5});
    const QByteArray before = RecordOf(Report);
    // In order: a single cell, a gap across, a gap down, a diagonal, an L of three, and a pair
    // whose second cell is already covered in column 6.
    const TQvCellList refused[] = {
        {&Cell(0, 0)},
        {&Cell(0, 0), &Cell(0, 2)},
        {&Cell(0, 0), &Cell(2, 0)},
        {&Cell(0, 0), &Cell(1, 1)},
        {&Cell(0, 0), &Cell(0, 1), &Cell(1, 0)},
        {&Cell(5, 5), &Cell(5, 6)},
    };
    for (const TQvCellList& cells : refused) {
        EXPECT_EQ(Report.MergeCells(cells), nullptr);
    }
    EXPECT_EQ(RecordOf(Report), before);
}

TEST_F(RowsAndCells, MergeFoldsInnerMergesIntoOneBlock) {
    Report.MergeRect({1, 0, 1, 2});
    Report.MergeRect({0, 1, 0, 2});
    Cell(0, 0).SetText("kept");
    Cell(1, 0).SetText("dropped");
    const TQvReportCell* master = Report.MergeRect({0, 0, 2, 2});
    ASSERT_EQ(master, &Cell(0, 0));
    EXPECT_THAT(CoveredRows(*master), ElementsAre(1, 2));
    EXPECT_EQ(master->CellRect, (TRect{76, 76, 316, 151}));
    EXPECT_EQ(master->GetText() + Cell(1, 0).GetText(), "kept");
    // Three cells of 80 px become one of 240 in the covered rows too, so 8 cells become 6.
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(Report.Rows[row]->CellCount(), 6);
        EXPECT_EQ(Cell(row, 0).CellWidth, 240);
    }
}

TEST_F(RowsAndCells, CopiedRowsRebuildTheirMerges) {
    Report.MergeRect({0, 4, 0, 5});
    // The new cell must take over the link to row 5, or the copies would have no merge to rebuild.
    Report.ReplaceCell({0, 4}, TQVNumeric::kClass)->SetText("7");
    Report.CopyRowsBelow(4, 5);
    Report.CopyRowsAbove(4, 5);
    ASSERT_EQ(Report.RowCount(), 10);
    // The owners are the copy above at 4, the original at 6 and the copy below at 8.
    for (const int row : {4, 6, 8}) {
        EXPECT_THAT(CoveredRows(Cell(row, 0)), ElementsAre(row + 1));
        EXPECT_EQ(Cell(row, 0).GetText(), "7");
        EXPECT_EQ(&Cell(row, 0).Class(), &TQVNumeric::kClass);
    }
}

TEST_F(RowsAndCells, MergeGrowsOverRowsAddedWithinIt) {
    Report.MergeRect({0, 4, 0, 5});
    // The copied owner takes over the merge, now rows 4 to 6. InsertRow lands inside it, and
    // AddRow copies the last row, a covered one, so it ends at row 8.
    Report.CopyRowsAbove(4, 4);
    Report.InsertRow(6);
    Report.AddRow();
    EXPECT_THAT(CoveredRows(Cell(4, 0)), ElementsAre(5, 6, 7, 8));
    EXPECT_EQ(Cell(4, 0).CellRect.Height(), 5 * 25);
}

TEST_F(RowsAndCells, CellsAreClonedAndDeletedWithWhatTheyCover) {
    Report.NewTable(2, 2);
    Report.MergeRect({0, 0, 0, 1})->SetText("A");
    // The copy goes in right of the original together with its covered cell, which moves the old
    // second column to index 2.
    const TQvCellList copies = Report.CloneCells({&Cell(0, 0)}, false);
    EXPECT_THAT(copies, ElementsAre(&Cell(0, 1), &Cell(1, 1)));
    EXPECT_EQ(Cell(0, 1).GetText(), "A");
    EXPECT_THAT(Cell(0, 0).CoveredCells(), ElementsAre(&Cell(1, 0)));
    EXPECT_THAT(Cell(0, 1).CoveredCells(), ElementsAre(&Cell(1, 1)));

    // Cell (1, 1) is not listed but goes with its owner. Row 1 is then empty and disappears; row 0
    // keeps one cell of 642 / 2 = 321 px.
    Report.DeleteCells({&Cell(0, 0), &Cell(1, 0), &Cell(0, 1), &Cell(1, 2)});
    ASSERT_EQ(Report.RowCount(), 1);
    EXPECT_EQ(Report.Rows[0]->Rect, (TRect{76, 76, 76 + 321, 101}));
}

TEST_F(RowsAndCells, AnchoredViewsGoWhereTheirRowGoes) {
    // Label lies inside row 1, which starts at 101, and Loose outside the table. Weak references
    // show later which view was destroyed.
    const TWeakRef<TQvView> label = &AddFreeCell("Label", {76 + 5, 101 + 3});
    const TWeakRef<TQvView> loose = &AddFreeCell("Loose", {5, 5});
    Report.PrepareObjects();
    // Preparing twice must not anchor the label twice.
    Report.PrepareObjects();
    ASSERT_EQ(Cell(1, 0).OwnerViews.Count(), 1);

    // The copied row takes the place at 101 with its own copy of the label, the third object. The
    // original moves down to 126.
    Report.CopyRowsAbove(1, 1);
    ASSERT_EQ(Report.ObjectCount(), 3);
    EXPECT_EQ(label->Top, 126 + 3);
    EXPECT_EQ(Report.Objects[2]->ViewRect().TopLeft(), (TPoint{81, 104}));
    Report.DeleteObject(2);
    EXPECT_EQ(Cell(1, 0).OwnerViews.Count(), 0);

    TQvRowList cut;
    Report.CutRows(2, 2, cut);
    EXPECT_EQ(Report.ObjectCount(), 1);
    TQvReport next;
    next.InsertRowList(0, cut);
    // The same object moved with its row, not a copy, and keeps its 3 px distance from the row's
    // top.
    EXPECT_EQ(next.FindObject("label"), label.Get());
    EXPECT_EQ(label->Top, 76 + 3);

    next.ClearRows();
    EXPECT_FALSE(label);
    EXPECT_EQ(next.ObjectCount(), 0);
    EXPECT_TRUE(loose);
}

TEST_F(RowsAndCells, NewCellsTakeTheFontTheEditorOptionsHaveThen) {
    EXPECT_EQ(Cell(0, 0).LogFont.Name(), "宋体");
    EXPECT_EQ(Cell(0, 0).LogFont.Size(), 10);
    const TScopedValue keptOptions(EditorOptions());
    EditorOptions().CellFontName = "黑体";
    Report.AddRow();
    EXPECT_EQ(Cell(6, 0).LogFont.Name(), "宋体");  // a copy of the row above
    EXPECT_EQ(TQvReportCell().LogFont.Name(), "黑体");
    // Name and size are read whenever a cell is made, so this late change must show in the next
    // one.
    EditorOptions().CellFontSize = 12;
    const TQvReportCell cell;
    EXPECT_EQ(cell.LogFont.Name(), "黑体");
    EXPECT_EQ(cell.LogFont.Size(), 12);
}

/// Whether the cell shows its whole text, and within its own rectangle.
bool ShowsWholeText(const TQvReportCell& cell) {
    const QString text = cell.GetDisplayText();
    const TShownLines shown = ShownCellLines(cell, text, cell.TextRect);
    QString joined;
    for (const QString& line : shown.Lines) {
        joined += line;
    }
    // Measured in the font the lines are shown in, which need not be the cell's own. One pixel too
    // many still counts as fitting.
    const int lineHeight = ResolveFont(shown.Font)->Metrics().Height;
    return joined == text && std::ssize(shown.Lines) * lineHeight <= cell.TextRect.Height() + 1;
}

TEST_F(RowsAndCells, RowGrowsWithItsTextUpToThePrintableHeight) {
    SetPrintableHeight(Report, 1400);
    TQvReportCell& cell = Cell(0, 1);
    cell.SetCellWidth(200);
    for (const int characters : {900, 1000, 1100, 2500}) {
        cell.SetText(TText(QString("账").repeated(characters)));
        Report.UpdateAllRows();
        // Up to 1100 characters the row follows the text; 2500 need more than 1400, so it stops
        // there and text is left out.
        EXPECT_EQ(ShowsWholeText(cell), characters < 2500) << characters;
        EXPECT_EQ(HeightOf(0) == 1400, characters == 2500) << characters << ": " << HeightOf(0);
        EXPECT_LE(cell.TextRect.Bottom, cell.CellRect.Bottom) << characters;
    }
    // The measured height is kept in 16 bits: a taller text stops there, instead of starting again from 0.
    SetPrintableHeight(Report, 100000);
    // The bound of 100000 lies above 65535, so the page is not what stops this text.
    cell.SetText(TText(QString("账").repeated(70000)));
    Report.UpdateAllRows();
    EXPECT_EQ(cell.TextHeight, 65535);
    EXPECT_GE(HeightOf(0), 65535);
}

TEST_F(RowsAndCells, MergedTextGrowsItsLowestRowAsFarAsThatRowMayGrow) {
    SetPrintableHeight(Report, 1400);
    Report.Rows[2]->SetHeight(60);
    // Equal widths keep the three cells aligned, so they can merge.
    for (int row = 1; row <= 3; ++row) {
        Cell(row, 1).SetCellWidth(200);
    }
    TQvReportCell& master = *Report.MergeRect({1, 1, 1, 3});
    const auto heights = [&] { return std::vector{HeightOf(1), HeightOf(2), HeightOf(3)}; };
    const auto show = [&](int characters) {
        master.SetText(TText(QString("账").repeated(characters)));
        Report.UpdateAllRows();
        EXPECT_LE(master.TextRect.Bottom, master.CellRect.Bottom) << characters;
        EXPECT_EQ(master.CellRect.Height(), HeightOf(1) + HeightOf(2) + HeightOf(3));
    };
    show(900);
    EXPECT_TRUE(ShowsWholeText(master));
    EXPECT_THAT(heights(), ElementsAre(25, 60, testing::Gt(900)));
    // The whole merge takes the printable height at most, as a row does.
    show(2500);
    EXPECT_FALSE(ShowsWholeText(master));
    EXPECT_THAT(heights(), ElementsAre(25, 60, 1400 - 85));
    // A style's bound of the lowest row holds for the merge's text too, also when the rows are laid out again.
    Report.Rows[3]->MaxHeight = 500;
    show(2500);
    EXPECT_THAT(heights(), ElementsAre(25, 60, 500));
    // The merge gets 15 px taller, but row 3 stays at its own bound, as 500 is less than 1400 -
    // 100.
    Report.Rows[1]->SetHeight(40);
    Report.UpdateAllRows();
    EXPECT_THAT(heights(), ElementsAre(40, 60, 500));
    EXPECT_LE(master.TextRect.Bottom, master.CellRect.Bottom);
}

TEST_F(RowsAndCells, FreeCellKeepsItsHeightForATextOfAPageOrMore) {
    TQvReportCell& cell = AddFreeCell("Note");
    cell.SetWidth(200);
    const int height = cell.Height;
    // A row would grow up to its bound; a free cell does not grow even part of the way.
    cell.SetText(TText(QString("账").repeated(1100)));
    EXPECT_EQ(cell.Height, height);
}

TEST_F(RowsAndCells, FreeCellGrowsToItsValue) {
    TQvReportCell& cell = AddFreeCell("Note");
    // No row layout runs here: SetText alone has to resize the cell and its text rectangle.
    cell.SetText(kLongText);
    EXPECT_GT(cell.Height, 22);
    EXPECT_EQ(cell.TextRect.Height(), cell.CellRect.Height());
}

}  // namespace
}  // namespace qv::test
