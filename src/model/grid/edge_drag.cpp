/*
 * Turns a mouse drag into new row heights or column widths. A drag works out its limits when it is
 * created, MoveTo keeps the guide within them, and Apply writes the result to the cells. MoveTo
 * has to come before Guide and Apply, since the guide position starts at 0. A column drag first
 * gathers the cells whose right edge moves, then completes their merges, and derives its limits
 * from that list.
 */
#include "model/grid/edge_drag.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/grid/cell_shaping.h"
#include "model/grid/grid_geometry.h"
#include "model/report.h"

namespace qv {
namespace {

constexpr int kMinRowHeight = 5;
constexpr int kMinWidth = TQvReportCell::kMinWidth;
/// How near to the far side of the control an edge may come.
constexpr int kControlMargin = 10;

/// The lower limit wins where the two cross.
int Limited(int value, int lower, int upper) {
    // std::clamp would not do, as its behaviour is undefined when the lower limit exceeds the
    // upper.
    return std::max(lower, std::min(value, upper));
}

TQvReportCell* RightOf(const TQvReportCell& cell) {
    return cell.GetNeighbour(TQvSide::Right);
}

class TRowDrag : public TEdgeDrag {
public:
    TRowDrag(TQvReportCell& cell, TSize extent) : FRow(cell.Line), FExtent(extent) {
        for (const TQvReportCell* covered : cell.CoveredCells()) {
            if (covered->Line->Top > FRow->Top) {
                FRow = covered->Line;
            }
        }
    }

    void MoveTo(TPoint point) override {
        // For a row that starts at 100 in a control 400 high, the guide stays between 105 and 390.
        FY = Limited(point.Y, FRow->Top + kMinRowHeight, FExtent.Height - kControlMargin);
    }
    TRect Guide() const override { return {0, FY, FExtent.Width, FY}; }

    bool Apply() override {
        FRow->SetHeight(FY - FRow->Top);
        return true;
    }

private:
    TQvReportLine* FRow;
    TSize FExtent;
    int FY = 0;
};

class TColumnDrag : public TEdgeDrag {
public:
    TColumnDrag(TQvReportCell& cell, TSize extent, const TCellSelection& selection, bool shiftFollowing)
        : FSelection(selection),
          FExtent(extent),
          FUpper(RightOf(cell) ? CellRight(*RightOf(cell)) - kMinWidth : extent.Width - kControlMargin),
          FLower(cell.CellLeft + kMinWidth) {
        // The list must be complete before the limits are narrowed, because each taken cell and
        // each right neighbour has to keep the minimum width. The pressed cell alone supplies the
        // starting values.
        TakeCellsAlongEdge(cell);
        TakeWholeMerges();
        for (const TQvReportCell* taken : FCells) {
            FLower = std::max(FLower, taken->CellLeft + kMinWidth);
            if (const TQvReportCell* next = RightOf(*taken)) {
                FUpper = std::min(FUpper, CellRight(*next) - kMinWidth);
            }
        }
        // With one unmerged cell taken in each of 5 rows the count equals the number of rows, and
        // the whole right part of the grid shifts. With 3 of 5, cells further right make up for
        // the change so that the rows stay aligned.
        const auto shown = std::ranges::count_if(FCells, [](const auto* taken) { return !taken->OwnerCell(); });
        FKeepRowWidths = !shiftFollowing && shown != cell.GetReport()->RowCount();
    }

    void MoveTo(TPoint point) override { FX = Limited(point.X, FLower, FUpper); }
    TRect Guide() const override { return {FX, 0, FX, FExtent.Height}; }

    bool Apply() override {
        if (FCells.empty() || WouldTearMerge()) {
            return false;
        }
        // All widths are worked out first, because the cells of a merge share theirs.
        std::vector<std::pair<TQvReportCell*, int>> widths;
        for (TQvReportCell* cell : FCells) {
            // With the edge at 200 and the guide at 230 the growth is 30: a cell of 100 becomes
            // 130 and a giver of 80 becomes 50. A guide left of the edge makes the growth
            // negative, and the giver gains.
            const int growth = FX - CellRight(*cell);
            widths.emplace_back(cell, cell->CellWidth + growth);
            if (TQvReportCell* giver = FKeepRowWidths ? GiverOf(*cell) : nullptr) {
                // A giver already narrower than the minimum keeps its width as the lower bound, so
                // it is not widened by giving.
                widths.emplace_back(giver, std::max(giver->CellWidth - growth, std::min(giver->CellWidth, kMinWidth)));
            }
        }
        for (const auto& [cell, width] : widths) {
            SetMergeWidth(MasterOf(*cell), width);
        }
        return true;
    }

private:
    // RightOf is null at the end of a row; the set holds no null, so that counts as not selected.
    bool BordersOnSelection(const TQvReportCell& cell) const {
        return FSelection.Contains(&cell) || FSelection.Contains(RightOf(cell));
    }

    void TakeCellsAlongEdge(const TQvReportCell& pressed) {
        const TQvReportCell* next = RightOf(pressed);
        // A covered neighbour counts as selected when its master is.
        const bool selectedOnly = BordersOnSelection(pressed) || (next && FSelection.Contains(next->OwnerCell()));
        for (const auto& row : pressed.GetReport()->Rows) {
            // The right edges must match exactly, and a row contributes at most one cell here.
            const auto cell =
                std::ranges::find(row->Cells, CellRight(pressed), [](const auto& own) { return CellRight(*own); });
            if (cell != row->Cells.end() && (!selectedOnly || BordersOnSelection(**cell))) {
                FCells.push_back(cell->get());
            }
        }
    }

    // Works like a queue: a covered cell brings in its master, and the master brings in the rest
    // of the merge. The set keeps a cell from being added twice, which also ends the loop. The
    // loop goes by index because push_back may invalidate iterators.
    void TakeWholeMerges() {
        std::unordered_set<const TQvReportCell*> taken(FCells.begin(), FCells.end());
        const auto take = [&](TQvReportCell* cell) {
            if (cell && taken.insert(cell).second) {
                FCells.push_back(cell);
            }
        };
        for (std::size_t i = 0; i < FCells.size(); ++i) {  // the list grows meanwhile
            take(FCells[i]->OwnerCell());
            std::ranges::for_each(FCells[i]->CoveredCells(), take);
        }
    }

    /// A merge to the right starts above, or ends below, the cells that move.
    bool WouldTearMerge() const {
        if (const TQvReportCell* next = RightOf(*FCells.front()); next && next->OwnerCell()) {
            return true;
        }
        int bottom = 0;
        int nextBottom = 0;
        for (const TQvReportCell* cell : FCells) {
            bottom = std::max(bottom, cell->CellRect.Bottom);
            nextBottom = std::max(nextBottom, RightOf(*cell) ? RightOf(*cell)->CellRect.Bottom : 0);
        }
        // If the moving cells end at 60 and a neighbour reaches down to 80, the move is refused.
        return nextBottom > bottom;
    }

    /// The next cell; selected ones keep their widths, so then the cell behind the row's last selected one.
    TQvReportCell* GiverOf(const TQvReportCell& cell) const {
        TQvReportCell* giver = RightOf(cell);
        if (!FSelection.Contains(giver)) {
            return giver;
        }
        // The walk goes on to the end of the row, so the last selected cell decides. In a row A,
        // B, C, D with B and C selected, A gets D. The result is null when the last selected cell
        // ends the row; then nothing makes up for the change.
        for (const TQvReportCell* later = giver; later; later = RightOf(*later)) {
            if (FSelection.Contains(later)) {
                giver = RightOf(*later);
            }
        }
        return giver;
    }

    // Held by reference and read again in Apply, so the selection must outlive the drag.
    const TCellSelection& FSelection;
    TSize FExtent;
    int FUpper;
    int FLower;
    int FX = 0;
    TQvCellList FCells;
    bool FKeepRowWidths = false;
};

}  // namespace

std::unique_ptr<TEdgeDrag> DragRowEdge(TQvReportCell& cell, TSize extent) {
    return std::make_unique<TRowDrag>(cell, extent);
}

std::unique_ptr<TEdgeDrag> DragColumnEdge(TQvReportCell& cell, TSize extent, const TCellSelection& selection,
                                          bool shiftFollowing) {
    return std::make_unique<TColumnDrag>(cell, extent, selection, shiftFollowing);
}

}  // namespace qv
