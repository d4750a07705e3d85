// The steps that the grid control's commands take on rows and cells. None of them lays the grid out, and all keep
// the cells of a merge equally wide.
#pragma once

#include <optional>

#include "model/line.h"

namespace qv {

/// Sets the width of a cell and of the cells that it covers; no neighbour changes.
void SetMergeWidth(TQvReportCell& cell, int width);

/// Puts an empty plain cell with the format and the width of `model` into a row. It joins no merge.
TQvReportCell& InsertCellLike(const TQvReportCell& model, TQvReportLine& row, int index);
/// The same behind the last cell of a row that has cells, and like that cell.
void AppendCellLikeLast(TQvReportLine& row);

/// Splits a cell, with all that it covers, into at most `parts` cells of about 12 pixels or more. The cell stays as the
/// first part and keeps what is left over. Answers the parts from the left.
TQvCellList SplitCell(TQvReportCell& cell, int parts);
/// The cells of another row that end within the span of the cell, from the left.
TQvCellList CellsAlong(const TQvReportCell& cell, const TQvReportLine* row);

/// The position of a cell's Left or Right edge.
int EdgeOf(const TQvReportCell& cell, TQvSide edge);
/// The same edge of the nearest cell in the row above or else below, when it is within half the cell's width.
std::optional<int> NearestEdge(const TQvReportCell& cell, TQvSide edge);
/// The position that most of the cells have this edge at; among equals the one met first. The list is not empty.
int CommonestEdge(const TQvCellList& cells, TQvSide edge);
/// Moves one edge of a cell at the cost of its neighbour, unless that would leave either without any width.
void MoveEdge(TQvReportCell& cell, TQvSide edge, int position);

}  // namespace qv
