// Laying out the rows of a page, and adding, copying, cutting and deleting them.
#include <algorithm>
#include <iterator>

#include "model/page_observer.h"
#include "model/report.h"
#include "model/styles/style.h"
#include "model/units.h"

namespace qv {
namespace {

// Changes the list of rows that a page owns and then brings the geometry back in line with it.
// Rows come in through AdoptRows and go out through CutRows; UpdateRows afterwards widens the
// changed range to whole merges, numbers the rows and places them. Between the two steps a row's
// index may be out of date. A cut row takes along the free views anchored to it, and a page that
// adopts the row takes them over. Merges that cross the edge of a cut are undone, while those
// inside a copied block are rebuilt among the copies.
constexpr int kNewRowHeight = 25;
// A size that a host or a user asks for is taken on trust only so far: a cell takes about a kilobyte.
constexpr std::int64_t kMaxNewCells = 1'000'000;

using TRowRange = std::span<const std::unique_ptr<TQvReportLine>>;

TRowRange RowsOf(const TQvReport& page, int from, int to) {
    // Both ends count: 2 to 4 gives three rows. The span looks into Rows itself, so it must not be
    // used after rows are added or removed.
    return TRowRange(page.Rows).subspan(from, to - from + 1);
}

template <class TAction>
void ForEachCell(TRowRange rows, TAction action) {
    for (const auto& row : rows) {
        for (const auto& cell : row->Cells) {
            action(*cell);
        }
    }
}

// A merge is laid out as a whole, from its master's row.
int TopRowOfMerges(const TQvReport& page, int row) {
    // Goes on because the row reached may hold cells of a merge that begins still higher: row 5
    // may lead to a master in row 3, and another cell of row 3 to a master in row 1. A pass that
    // finds nothing higher ends the loop.
    for (int looked = row + 1; looked > row;) {
        looked = row;
        for (const auto& cell : page.Rows[looked]->Cells) {
            if (cell->OwnerCell() && cell->OwnerCell()->Line) {
                // The clamp lets the result move only upwards and not past 0, which makes the loop
                // end even if a master's index is out of date.
                row = std::clamp(cell->OwnerCell()->Line->Index, 0, row);
            }
        }
    }
    return row;
}

int TopOfRow(const TQvReport& page, int index) {
    // Hidden rows take no space and are passed over; with no visible row above, the grid starts at
    // the top margin.
    while (--index >= 0) {
        if (page.Rows[index]->IsVisible()) {
            return page.Rows[index]->Bottom();
        }
    }
    return page.MarginPx.Top;
}

void UpdateRect(TQvReportLine& row) {
    const TRect before = row.Rect;
    if (row.GetRect() == before || !row.Report->Control) {
        return;
    }
    // Invalidated once with the new rectangle and once with the old one put back for a moment, so
    // that both the area now taken and the area left behind are covered.
    row.Invalidate();
    const TRect after = std::exchange(row.Rect, before);
    row.Invalidate();
    row.Rect = after;
    for (const auto& cell : row.Cells) {
        // A master can lie in a row above and reach beyond this one, so it is invalidated by
        // itself.
        if (cell->OwnerCell()) {
            cell->OwnerCell()->Invalidate();
        }
    }
}

std::unique_ptr<TQvReportLine> CopyOfRow(const TQvReportLine& source, TQvAssignLineOptions options) {
    auto row = std::make_unique<TQvReportLine>();
    // Index and top are provisional and give way to the values that the next layout works out for
    // the copy's own place.
    row->Index = source.Index;
    row->Top = source.Top;
    row->AssignLine(source, options);
    return row;
}

// The copies of covered cells start out under their sources' masters. Those whose master was copied too move under
// its copy; with `growUpward`, a merge that reaches beyond the block does so as a whole.
void MergeCopies(TRowRange sources, TRowRange copies, bool growUpward) {
    const int first = sources.front()->Index;
    const int count = static_cast<int>(sources.size());
    const auto copyOf = [&](const TQvReportCell& cell) -> TQvReportCell* {
        const int row = cell.Line ? cell.Line->Index - first : -1;
        // The index alone is not enough: a copied row carries its source's index, so its cells
        // would pass for cells of the block. Cells from elsewhere give null.
        const bool inBlock = row >= 0 && row < count && sources[row].get() == cell.Line;
        return inBlock ? copies[row]->GetCell(cell.Line->IndexOf(cell)) : nullptr;
    };
    ForEachCell(sources, [&](TQvReportCell& master) {
        if (master.CoveredCount() == 0) {
            return;
        }
        // For a merge one column wide and a block of 2 rows: a merge of 2 rows covers 1 cell, and
        // the copy of that cell makes 2, below the limit of 3. A merge of 3 rows covers 2, which
        // with the 1 copy makes 3, so it reaches beyond the block and grows.
        if (growUpward && master.CoveredCount() >= 2 * count - 1) {
            // The copies go above their sources, so the copied master is now the top cell and
            // takes the old master under it.
            copyOf(master)->AddCoveredCell(&master);
            return;
        }
        // Loops over a copy of the list, since moving a covered cell to another master changes the
        // original.
        for (const TQvReportCell* covered : TQvCellList(master.CoveredCells())) {
            copyOf(master)->AddCoveredCell(copyOf(*covered));
        }
    });
}

TQvRowList CopiesOfRows(TRowRange sources, bool goAbove) {
    TQvRowList copies;
    for (const auto& source : sources) {
        copies.push_back(CopyOfRow(*source, {.SameClasses = true, .InsertIntoMerge = goAbove, .WithText = true}));
    }
    // Waits until all rows are copied, because a master's covered cells may be in later rows of
    // the block.
    MergeCopies(sources, copies, goAbove);
    return copies;
}

bool IsCutOut(const TQvReportCell& cell) {
    // Gives the right answer only once CutRows has cleared the Report of the rows it took.
    return !cell.GetReport();
}

void UnlinkAcrossCut(TRowRange cutRows) {
    TQvCellList changed;
    const auto unlink = [&](TQvReportCell* covered) {
        // The master is noted first; after the link is cleared it can no longer be reached from
        // the covered cell.
        changed.push_back(covered->OwnerCell());
        changed.push_back(covered);
        covered->SetOwnerCell(nullptr);
    };
    ForEachCell(cutRows, [&](TQvReportCell& cell) {
        if (cell.OwnerCell() && !IsCutOut(*cell.OwnerCell())) {
            unlink(&cell);
        }
        for (TQvReportCell* covered : TQvCellList(cell.CoveredCells())) {
            if (!IsCutOut(*covered)) {
                unlink(covered);
            }
        }
    });
    for (auto cell = changed.begin(); cell != changed.end(); ++cell) {
        // A master that lost three cells is in the list three times, but its height is worked out
        // at its first entry alone, after the last link has been cut.
        if (std::find(changed.begin(), cell, *cell) == cell) {
            (*cell)->CalcHeight();
        }
    }
}

void HandViewsToCutRows(TQvReport& page) {
    for (std::unique_ptr<TQvView>& view : page.Objects) {
        const TQvReportCell* anchor = view->AnchorCell();
        if (anchor && anchor->Line && IsCutOut(*anchor)) {
            view->Report = nullptr;
            // The move leaves a null pointer in Objects, so the loop can go on undisturbed; the
            // nulls are erased together afterwards.
            anchor->Line->CarriedViews.push_back(std::move(view));
        }
    }
    std::erase(page.Objects, nullptr);
}

// The views of a row that was copied from another page still belong to that page.
void AdoptViews(TQvReport& page, TQvReportLine& row) {
    // The row's own list is emptied before the views are handed on, so no view is left with two
    // owners.
    for (std::unique_ptr<TQvView>& view : std::exchange(row.CarriedViews, {})) {
        page.AddObject(std::move(view));
    }
    for (const auto& cell : row.Cells) {
        for (const TQvView* view : cell->OwnerViews.Views()) {
            if (view->Report && view->Report != &page) {
                page.AddObject(view->Report->TakeObject(view->Report->IndexOfObject(*view)));
            }
        }
    }
}

}  // namespace

TQvReportLine* TQvReport::GetRow(int index) const {
    return index >= 0 && index < RowCount() ? Rows[index].get() : nullptr;
}

int TQvReport::MergeTop(int row) const {
    return row >= 0 && row < RowCount() ? TopRowOfMerges(*this, row) : row;
}

void TQvReport::UpdateRows(int from, int to) {
    // Callers may pass a row before the first: -1 becomes 0. If nothing remains of the range, the
    // layout is skipped but the styler still checks its bands.
    from = std::max(from, 0);
    to = std::min(to, RowCount() - 1);
    if (from <= to) {
        LayOutRows(TopRowOfMerges(*this, from), to);
    }
    if (Styler) {
        Styler->CheckBands();
    }
}

// Heights first, then tops, then rectangles: a master's needs the heights of the rows below it.
void TQvReport::LayOutRows(int from, int to) {
    const TRowRange rows = RowsOf(*this, from, to);
    ForEachCell(rows, [this](TQvReportCell& cell) {
        if (cell.CoveredCount() == 0) {
            return;
        }
        if (KeepsMergeHeights) {
            cell.SpreadSpanHeight();
        } else {
            cell.CalcHeight();
        }
    });
    int index = from;
    int top = TopOfRow(*this, from);
    for (const auto& row : rows) {
        row->TileCells();
        row->Index = index++;
        // A hidden row gets its number but keeps its top, and the next visible row starts as if it
        // were not there.
        if (row->IsVisible()) {
            row->Top = LimitCoordinate(top);
            top = row->Bottom();
        }
    }
    for (const auto& row : rows) {
        UpdateRect(*row);
    }
    // Views come last, as they are placed by cells whose rectangles must be final.
    if (!Objects.empty()) {
        ForEachCell(rows, [](const TQvReportCell& cell) { cell.OwnerViews.PlaceViews(); });
    }
}

void TQvReport::NewTable(int columns, int rows) {
    if (columns < 1) {
        throw EError("表格至少要有一列!");
    }
    // Multiplied in 64 bits, since 100,000 columns by 100,000 rows would overflow an int before
    // the comparison. 1,000 by 1,000 is just allowed.
    if (static_cast<std::int64_t>(columns) * std::max(rows, 1) > kMaxNewCells) {
        throw EError("表格的行列数目太大!");
    }
    ClearObjects();
    TQvReportLine& first = *Rows.emplace_back(std::make_unique<TQvReportLine>(this));
    first.AddCells(MarginPx.Left, columns, PageWidthPx - MarginPx.Left - MarginPx.Right);
    first.SetHeight(kNewRowHeight);
    while (RowCount() < rows) {
        Rows.push_back(CopyOfRow(first, {}));
    }
    UpdateAllRows();
    // With no file name left, a local save without a blob field asks for one, so the earlier
    // template is not overwritten.
    FileName.clear();
    IsQptObject = true;
    if (Control) {
        Control->AdjustSize();
        Control->Refresh();
    }
}

TQvReportLine* TQvReport::AddRow() {
    // The new row is modelled on the last one, so an empty grid has nothing to copy and gives
    // null.
    if (Rows.empty()) {
        return nullptr;
    }
    Rows.push_back(CopyOfRow(*Rows.back(), {}));
    UpdateRows(RowCount() - 2, RowCount() - 1);
    return Rows.back().get();
}

void TQvReport::InsertRow(int index) {
    if (const TQvReportLine* source = GetRow(index)) {
        Rows.insert(Rows.begin() + index, CopyOfRow(*source, {.InsertIntoMerge = true}));
        UpdateAllRows();
    }
}

void TQvReport::AdoptRows(int index, TQvRowList& rows) {
    for (const auto& row : rows) {
        row->Report = this;
        AdoptViews(*this, *row);
    }
    // Ownership moves row by row, and the caller's list is cleared because it is left with null
    // pointers. The layout is up to the caller.
    Rows.insert(Rows.begin() + index, std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    rows.clear();
}

void TQvReport::InsertRowList(int index, TQvRowList& rows) {
    index = std::clamp(index, 0, RowCount());
    // Taken before AdoptRows empties the list. Three rows inserted at 5 start the layout at row 2.
    const int firstChanged = index - static_cast<int>(rows.size());
    AdoptRows(index, rows);
    UpdateRows(firstChanged, RowCount() - 1);
}

void TQvReport::AppendRows(TQvRowList& rows) {
    AdoptRows(RowCount(), rows);
    UpdateAllRows();
}

void TQvReport::ReplaceRow(const TQvReportLine& row, TQvRowList rows) {
    const auto found = std::ranges::find(Rows, &row, &std::unique_ptr<TQvReportLine>::get);
    const int index = static_cast<int>(found - Rows.begin());
    // The old row moves to FReplacedRows and is not destroyed, so the reference passed in still
    // holds after the swap.
    CutRows(index, index, FReplacedRows, TQvRelayout::Later);
    AdoptRows(index, rows);
    UpdateRows(index - 1, RowCount() - 1);
}

void TQvReport::CopyRowsAbove(int from, int to) {
    if (IsRowRange(from, to)) {
        TQvRowList copies = CopiesOfRows(RowsOf(*this, from, to), true);
        AdoptRows(from, copies);
        UpdateRows(from - 1, RowCount() - 1);
    }
}

void TQvReport::CopyRowsBelow(int from, int to) {
    if (IsRowRange(from, to)) {
        TQvRowList copies = CopiesOfRows(RowsOf(*this, from, to), false);
        AdoptRows(to + 1, copies);
        UpdateRows(from - 1, RowCount() - 1);
    }
}

void TQvReport::CutRows(int from, int to, TQvRowList& rows, TQvRelayout relayout) {
    if (!IsRowRange(from, to)) {
        return;
    }
    if (Control) {
        Control->ClearSelection();
        ForEachCell(RowsOf(*this, from, to), [this](const TQvReportCell& cell) { Control->ForgetCell(cell); });
    }
    // The caller's list may already hold rows from earlier cuts; the merges of those are not
    // looked at again.
    const std::size_t firstCut = rows.size();
    for (int i = from; i <= to; ++i) {
        Rows[i]->Invalidate();
        Rows[i]->Report = nullptr;
        rows.push_back(std::move(Rows[i]));
    }
    Rows.erase(Rows.begin() + from, Rows.begin() + to + 1);
    // Needs the Report of the whole cut to be cleared first, because that is how cells on the two
    // sides are told apart.
    UnlinkAcrossCut(TRowRange(rows).subspan(firstCut));
    HandViewsToCutRows(*this);
    // A caller that changes the rows further asks for Later and lays the grid out once, at the
    // end.
    if (relayout == TQvRelayout::Now) {
        UpdateAllRows();
    }
}

void TQvReport::CutBand(const TQvBand& band, TQvRowList& rows) {
    if (band) {
        CutRows(band.First->Index, band.Last->Index, rows);
    }
}

void TQvReport::DeleteRowRange(int from, int to) {
    if (IsRowRange(from, to)) {
        TQvRowList deleted;
        CutRows(from, to, deleted, TQvRelayout::Later);
        // The views that the cut rows carried are destroyed with them, before the remaining rows
        // are laid out.
        deleted.clear();
        UpdateRows(from - 1, RowCount() - 1);
    }
}

void TQvReport::DeleteBand(TQvBand& band) {
    if (band) {
        DeleteRowRange(band.First->Index, band.Last->Index);
    }
    // Emptied because its pointers would otherwise lead to destroyed rows.
    band = {};
}

void TQvReport::ClearRows() {
    if (Control && HasState(kStateDesigning)) {
        Control->ClearSelection();
    }
    // Out of the page before they go: the grid control hears of every cell.
    std::exchange(Rows, {}).clear();
}

void TQvReport::ClearRowRange(int from, int to) {
    if (IsRowRange(from, to)) {
        for (const auto& row : RowsOf(*this, from, to)) {
            row->ClearCells();
        }
    }
}

void TQvReport::ClearBand(const TQvBand& band) {
    if (band) {
        ClearRowRange(band.First->Index, band.Last->Index);
    }
}

}  // namespace qv
