#include "engine/preview/page_changes.h"

#include <algorithm>
#include <optional>

#include "model/grid/grid_geometry.h"
#include "model/report.h"

namespace qv {
namespace {

struct TEdgeMove {
    int From;
    int To;
};

std::optional<TEdgeMove> FindMovedEdge(const TQvReportLine& shown, const TQvReportLine& row) {
    if (shown.Cells.size() != row.Cells.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < row.Cells.size(); ++i) {
        const TQvReportCell& before = *row.Cells[i];
        const TQvReportCell& after = *shown.Cells[i];
        if (before.CellWidth != after.CellWidth) {
            return TEdgeMove{CellRight(before), CellRight(after)};
        }
        if (before.CellLeft != after.CellLeft) {
            break;
        }
    }
    return std::nullopt;
}

void MoveEdge(TQvReport& page, TEdgeMove move) {
    for (const auto& row : page.Rows) {
        for (const auto& cell : row->Cells) {
            if (CellRight(*cell) == move.From) {
                cell->SetCellWidth(move.To - cell->CellLeft);
            }
        }
    }
    page.UpdateAllRows();
}

}  // namespace

bool CopyColumnEdge(const TQvReport& shown, TQvReport& page) {
    for (int i = 0; i < std::min(shown.RowCount(), page.RowCount()); ++i) {
        if (const std::optional<TEdgeMove> move = FindMovedEdge(*shown.Rows[i], *page.Rows[i])) {
            MoveEdge(page, *move);
            return true;
        }
    }
    return false;
}

bool CopyPaper(const TQvReport& shown, TQvReport& page) {
    page.PaperSize = shown.PaperSize;
    page.PaperWidth = shown.PaperWidth;
    page.PaperHeight = shown.PaperHeight;
    page.Orientation = shown.Orientation;
    page.Margin = shown.Margin;
    page.UpdatePixelSize();
    return true;
}

}  // namespace qv
