/*
 * Splits cells, inserts copies of them and moves their edges, treating a cell and those it covers
 * as one unit. SplitCell narrows the cell first and then grows a chain of parts, each copied from
 * the one before it. NearestEdge and CommonestEdge change nothing; they find positions that
 * MoveEdge can be given. New cells copy the left position of their model, so parts of a split
 * overlap until the caller lays the grid out.
 */
#include "model/grid/cell_shaping.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "model/grid/grid_geometry.h"
#include "model/report.h"
#include "platform/rounding.h"

namespace qv {
namespace {

constexpr double kMinPartWidth = 12;

// Splits a merge in every row that it spans: each covered cell gets a new cell right behind it,
// and the new part covers those. A merge over three rows thus yields a second merge over the same
// three rows.
TQvReportCell& InsertPartBehind(TQvReportCell& cell) {
    TQvReportCell& part = InsertCellLike(cell, *cell.Line, cell.ColIndex + 1);
    part.WrapMode = TQvWrapMode::Grow;
    for (const TQvReportCell* covered : cell.CoveredCells()) {
        part.AddCoveredCell(&InsertCellLike(part, *covered->Line, covered->ColIndex + 1));
    }
    return part;
}

std::optional<int> NearestEdgeInRow(const TQvReportCell& cell, TQvSide edge, const TQvReportLine* row) {
    if (!row || row->Cells.empty()) {
        return std::nullopt;
    }
    const auto distance = [&](const auto& other) { return std::abs(EdgeOf(*other, edge) - EdgeOf(cell, edge)); };
    const auto& nearest = *std::ranges::min_element(row->Cells, {}, distance);
    // A cell 80 wide accepts an edge up to 40 away and refuses one at 41.
    return 2 * distance(nearest) <= cell.CellWidth ? std::optional(EdgeOf(*nearest, edge)) : std::nullopt;
}

bool CanMoveEdge(const TQvReportCell& cell, TQvSide edge, int position) {
    const TQvReportCell* neighbour = cell.GetNeighbour(edge);
    if (edge == TQvSide::Left) {
        return neighbour && position > neighbour->CellLeft && position < CellRight(cell);  // rows start at the margin
    }
    return position > cell.CellLeft && (!neighbour || position < CellRight(*neighbour));
}

}  // namespace

void SetMergeWidth(TQvReportCell& cell, int width) {
    cell.CellWidth = width;
    for (TQvReportCell* covered : cell.CoveredCells()) {
        covered->CellWidth = width;
    }
}

// The assignment leaves the geometry alone, so left and width are copied by hand.
TQvReportCell& InsertCellLike(const TQvReportCell& model, TQvReportLine& row, int index) {
    TQvReportCell& cell = row.InsertCell(index, std::make_unique<TQvReportCell>());
    cell.AssignCell(model, {.KeepGeometry = true});
    cell.CellLeft = model.CellLeft;
    cell.CellWidth = model.CellWidth;
    return cell;
}

void AppendCellLikeLast(TQvReportLine& row) {
    const TQvReportCell& last = *row.Cells.back();
    InsertCellLike(last, row, row.CellCount()).CellLeft = CellRight(last);
}

TQvCellList SplitCell(TQvReportCell& cell, int parts) {
    const int width = cell.CellWidth;
    // A width of 100 with 10 parts asked gives 8 parts (100 / 12 is about 8.3) of 12 each, and the
    // first ends up with 100 - 7 * 12 = 16. A width of 5 rounds to 0 parts, which the lower limit
    // raises to 1.
    const int count = std::max(1, std::min(parts, RoundHalfUp(width / kMinPartWidth)));
    const int partWidth = width / count;
    // The cell must be narrowed before the loop, because each new part takes over the width of its
    // predecessor. The remainder is added after the loop, or every part would inherit it.
    SetMergeWidth(cell, partWidth);
    TQvCellList made{&cell};
    while (std::ssize(made) < count) {
        made.push_back(&InsertPartBehind(*made.back()));
    }
    SetMergeWidth(cell, width - (count - 1) * partWidth);
    return made;
}

TQvCellList CellsAlong(const TQvReportCell& cell, const TQvReportLine* row) {
    TQvCellList along;
    for (int i = 0; row && i < row->CellCount(); ++i) {
        // The right edge alone decides: a cell that ends exactly on the left edge of the span is
        // left out, one that ends on the right edge is taken. A null row gives an empty list.
        if (const int right = CellRight(*row->Cells[i]); right > cell.CellLeft && right <= CellRight(cell)) {
            along.push_back(row->Cells[i].get());
        }
    }
    return along;
}

int EdgeOf(const TQvReportCell& cell, TQvSide edge) {
    return edge == TQvSide::Left ? cell.CellLeft : CellRight(cell);
}

std::optional<int> NearestEdge(const TQvReportCell& cell, TQvSide edge) {
    const TQvReport& page = *cell.GetReport();
    const std::optional<int> above = NearestEdgeInRow(cell, edge, page.GetRow(cell.Line->Index - 1));
    return above ? above : NearestEdgeInRow(cell, edge, page.GetRow(cell.Line->Index + 1));
}

int CommonestEdge(const TQvCellList& cells, TQvSide edge) {
    std::map<int, int> votes;
    for (const TQvReportCell* cell : cells) {
        ++votes[EdgeOf(*cell, edge)];
    }
    return EdgeOf(**std::ranges::max_element(cells, {}, [&](const auto* cell) { return votes[EdgeOf(*cell, edge)]; }),
                  edge);
}

void MoveEdge(TQvReportCell& cell, TQvSide edge, int position) {
    TQvCellList merge = cell.CoveredCells();
    merge.push_back(&cell);
    // Every cell of the merge is checked before the first one changes, so a refusal in one row
    // leaves all rows as they were.
    if (!std::ranges::all_of(merge, [&](const auto* part) { return CanMoveEdge(*part, edge, position); })) {
        return;
    }
    for (TQvReportCell* part : merge) {
        if (edge == TQvSide::Left) {
            part->SetCellLeft(position);
            part->SetCellWidth(part->CellWidth);  // which keeps the minimum
        } else {
            part->SetCellWidth(position - part->CellLeft);
        }
    }
}

}  // namespace qv
