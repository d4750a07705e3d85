/*
 * Changes the structure of the table as the selection directs: rows, cells, columns, merges,
 * splits and edge alignment. Most methods alter the cells first and lay out once at the end,
 * through RelayoutGrid or RelayoutRows; those that pass TQvRelayout::Later count on that final
 * call. Since the selected cells are both the input and what may be deleted, widths, indexes and
 * cell lists are collected before anything is removed.
 */
#include <algorithm>
#include <set>
#include <vector>

#include "model/grid/cell_shaping.h"
#include "model/grid/grid_geometry.h"
#include "model/grid/report_ctrl.h"
#include "model/report.h"
#include "platform/prompts.h"

namespace qv {
namespace {

/// What deleting a column means for the rows.
struct TColumnCells {
    TQvCellList Matching;  ///< exactly the column: they go
    TQvCellList Spanning;  ///< wider than the column: they shrink
};

// Finds at most one cell per row: the first one not covered by a merge whose extent contains the
// column's. For a column from 100 to 150, a cell from 100 to 150 matches and one from 80 to 200
// spans. A cell from 120 to 150 is not found, and its row adds nothing to either list.
TColumnCells FindColumnCells(const TQvRowList& rows, const TQvReportCell& column) {
    TColumnCells found;
    for (const auto& row : rows) {
        const auto cell = std::ranges::find_if(row->Cells, [&](const auto& own) {
            return !own->OwnerCell() && own->CellLeft <= column.CellLeft && CellRight(*own) >= CellRight(column);
        });
        if (cell != row->Cells.end()) {
            ((*cell)->CellWidth == column.CellWidth ? found.Matching : found.Spanning).push_back(cell->get());
        }
    }
    return found;
}

// The set drops repeats when several cells of one row are selected, and sorts the indexes, which
// DeleteRows needs to find runs.
std::set<int> RowIndexesOf(const TQvCellList& cells) {
    std::set<int> indexes;
    for (const TQvReportCell* cell : cells) {
        indexes.insert(cell->Line->Index);
    }
    return indexes;
}

}  // namespace

void TQvReportCtrl::NewTable(int columns, int rows) {
    if (HasRows()) {
        ShowWarning("请关闭正在编辑的文件后再新表格！");
    } else {
        FReport->NewTable(columns, rows);
    }
}

void TQvReportCtrl::AddRow() {
    if (FReport->AddRow()) {
        RelayoutRows();
    }
}

void TQvReportCtrl::InsertRow() {
    if (HasSelectedCells()) {
        FReport->InsertRow(SelectedCells().front()->Line->Index);
        AdjustSize();
    }
}

void TQvReportCtrl::DeleteRows() {
    const std::set<int> marked = RowIndexesOf(SelectedCells());
    if (marked.empty()) {
        return;
    }
    // The selection lets go of the cells while they still exist; the indexes were copied out
    // above.
    ClearSelection();
    // Whole runs of rows at a time, and from the bottom, so that the indexes still to come hold.
    for (auto index = marked.rbegin(); index != marked.rend();) {
        const int last = *index;
        int first = last;
        // Extends the run downwards while the indexes are adjacent. Marked rows 2, 3, 4 and 7 are
        // deleted as 7 to 7, then as 2 to 4.
        while (++index != marked.rend() && *index == first - 1) {
            --first;
        }
        FReport->DeleteRowRange(first, last);
    }
    RelayoutGrid();
}

void TQvReportCtrl::InsertCell() {
    if (TQvReportCell* cell = SingleSelectedCell()) {
        InsertCellLike(*cell, *cell->Line, cell->ColIndex);
        RelayoutGrid();
    }
}

void TQvReportCtrl::AppendCell(TQvReportLine* row) {
    if (!row && SingleSelectedCell()) {
        row = SingleSelectedCell()->Line;
    }
    if (row && !row->Cells.empty()) {
        AppendCellLikeLast(*row);
        RelayoutGrid();
    }
}

void TQvReportCtrl::DeleteCells() {
    if (HasSelectedCells()) {
        FReport->DeleteCells(SelectedCells(), TQvRelayout::Later);
        RelayoutRows();
        ClearSelection();
    }
}

void TQvReportCtrl::AddColumn() {
    const TQvReportCell* model = HasSelectedCells() ? SelectedCells().front() : nullptr;
    // Without a selection, the last cell of the first row is the pattern for the new cells.
    if (!model && HasRows()) {
        model = Rows().front()->GetCell(Rows().front()->CellCount() - 1);
    }
    if (!model) {
        return;
    }
    for (const auto& row : Rows()) {
        InsertCellLike(*model, *row, row->CellCount());
    }
    RelayoutGrid();
}

void TQvReportCtrl::InsertColumn() {
    if (!HasSelectedCells()) {
        return;
    }
    const TQvReportCell& model = *SelectedCells().front();
    for (const auto& row : Rows()) {
        // In a row that ends before the column, the new cell goes in front of the last one.
        int index = 0;
        // Stops at the first cell that does not start left of the model. With cells at 0, 50 and
        // 100, a model at 100 gives index 2, and so does a model at 300.
        while (index < row->CellCount() - 1 && row->Cells[index]->CellLeft < model.CellLeft) {
            ++index;
        }
        InsertCellLike(model, *row, index);
    }
    RelayoutGrid();
}

void TQvReportCtrl::DeleteColumn() {
    if (!HasSelectedCells()) {
        return;
    }
    // Read now, because the selected cell may be among those deleted below.
    const int width = SelectedCells().front()->CellWidth;
    const TColumnCells column = FindColumnCells(Rows(), *SelectedCells().front());
    // Fewer exact matches than rows means that some row has a wider cell there, or none that
    // contains the column. The question is asked only while designing; in other states the
    // deletion goes ahead.
    if (column.Matching.size() < Rows().size() && FReport->HasState(kStateDesigning) &&
        !AskYesNo("因为单元格不是处于同一列上，可能不能完整地执行整列删除，是否继续?")) {
        return;
    }
    for (TQvReportCell* cell : column.Spanning) {
        // A cell 120 wide that spans a column 50 wide keeps 70.
        SetMergeWidth(*cell, cell->CellWidth - width);
    }
    FReport->DeleteCells(column.Matching, TQvRelayout::Later);
    RelayoutGrid();
    SelectionChanged();
}

void TQvReportCtrl::MergeSelection() {
    // Without a master cell nothing is laid out and the selection stays as it was.
    if (TQvReportCell* master = FReport->MergeCells(SelectedCells(), TQvRelayout::Later)) {
        RelayoutGrid();
        SetSelection({master});
    }
}

bool TQvReportCtrl::CanUnmerge() const {
    return SingleSelectedCell() && SingleSelectedCell()->CoveredCount() > 0;
}

void TQvReportCtrl::UnmergeSelCell() {
    if (CanUnmerge()) {
        SingleSelectedCell()->ReleaseCoveredCells();
        RelayoutGrid();
        SelectionChanged();
    }
}

void TQvReportCtrl::SplitCells(int parts) {
    // Several cells can be split at once into two parts at most; a larger number needs a single
    // selected cell.
    if (!HasSelectedCells() || (parts > 2 && !SingleSelectedCell())) {
        return;
    }
    for (TQvReportCell* cell : SelectedCells()) {
        SplitCell(*cell, parts);
    }
    RelayoutGrid();
}

// Splits the selected cell at the edges of the cells along it in the row above or, if there are
// fewer than two, in the row below. Returns the number of parts, or 0 when neither row offers a
// division.
int TQvReportCtrl::SplitLikeNeighbourRow() {
    TQvReportCell* cell = SingleSelectedCell();
    if (!cell) {
        return 0;
    }
    TQvCellList models = CellsAlong(*cell, FReport->GetRow(cell->Line->Index - 1));
    if (models.size() < 2) {
        models = CellsAlong(*cell, FReport->GetRow(cell->Line->Index + 1));
    }
    const int count = static_cast<int>(models.size());
    if (count < 2) {
        return 0;
    }
    // Taken before the split, which reaches into the row below when the cell covers it.
    std::vector<int> edges{cell->CellLeft};
    for (const TQvReportCell* model : models) {
        edges.push_back(CellRight(*model));
    }
    const TQvCellList parts = SplitCell(*cell, count);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Edges 0, 40 and 100 make parts 40 and 60 wide, so the parts line up with the models.
        SetMergeWidth(*parts[i], edges[i + 1] - edges[i]);
    }
    RelayoutGrid();
    return count;
}

void TQvReportCtrl::AlignColumns(TQvSide edge) {
    const TQvCellList& cells = SelectedCells();
    if (cells.empty()) {
        return;
    }
    // Cells of one row cannot share an edge. Three cells in rows 1, 1 and 2 yield only two
    // indexes, which gives them away.
    if (RowIndexesOf(cells).size() < cells.size()) {
        ShowInfo("请选择不同行中有可能进行对齐的单元格!");
        return;
    }
    // A single cell gets its target from NearestEdge, several from CommonestEdge. When no position
    // is found, no edge moves.
    const std::optional<int> position =
        cells.size() == 1 ? NearestEdge(*cells.front(), edge) : CommonestEdge(cells, edge);
    for (TQvReportCell* cell : cells) {
        if (position && EdgeOf(*cell, edge) != *position) {
            MoveEdge(*cell, edge, *position);
        }
    }
    Refresh();
}

}  // namespace qv
