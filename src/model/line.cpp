/*
 * Keeps a row's cells in order, tiles them from left to right, calculates them and stores them.
 * Adding or removing a cell updates its Line and the ColIndex values but leaves the layout alone.
 * TileCells then sets positions and CalcHeight, and UpdateCellBounds or GetRect builds on those.
 * Positions and sizes are passed through LimitCoordinate and LimitExtent as they add up or are
 * loaded. The page's control is reached through Report, which a row may lack.
 */
#include "model/line.h"

#include <algorithm>

#include "model/bits.h"
#include "model/page_observer.h"
#include "model/report.h"
#include "model/units.h"
#include "platform/record_io.h"
#include "platform/rounding.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

// Room for the borders, which reach beyond the row.
constexpr int kRepaintMargin = 3;

// One field list for reading and writing, so that the order cannot differ between them. A record
// of version 11 or lower has no Flags, and the row keeps those it had.
template <class TIo, class TRow>
void RowFields(TIo& io, TRow& row) {
    io.Integer(row.Index);
    io.Integer(row.CalcHeight);
    io.Integer(row.Height);
    io.Integer(row.Top);
    io.Rect(row.Rect);
    if (io.Version() > 11) {
        io.Byte(row.Flags);
    }
}

}  // namespace

TQvReportLine::~TQvReportLine() {
    // The views are anchored in the cells, so they go first.
    CarriedViews.clear();
    Cells.clear();
}

TQvReportCell* TQvReportLine::GetCell(int index) const {
    return index >= 0 && index < CellCount() ? Cells[index].get() : nullptr;
}

int TQvReportLine::IndexOf(const TQvReportCell& cell) const {
    // ColIndex is tried first as a shortcut; if it is out of date, the search below still finds
    // the cell.
    if (GetCell(cell.ColIndex) == &cell) {
        return cell.ColIndex;
    }
    const auto found = std::ranges::find(Cells, &cell, &std::unique_ptr<TQvReportCell>::get);
    return found == Cells.end() ? -1 : static_cast<int>(found - Cells.begin());
}

TQvReportCell& TQvReportLine::AppendCell(std::unique_ptr<TQvReportCell> cell) {
    return InsertCell(CellCount(), std::move(cell));
}

TQvReportCell& TQvReportLine::InsertCell(int index, std::unique_ptr<TQvReportCell> cell) {
    // An index outside the row is pulled to its nearest end: in a row of three cells, -1 inserts
    // at the front and 99 appends.
    index = std::clamp(index, 0, CellCount());
    cell->Line = this;
    cell->Report = nullptr;
    Cells.insert(Cells.begin() + index, std::move(cell));
    RenumberCells(index);
    return *Cells[index];
}

std::unique_ptr<TQvReportCell> TQvReportLine::TakeCell(TQvReportCell& cell) {
    const int index = IndexOf(cell);
    std::unique_ptr<TQvReportCell> taken = std::move(CheckedAt(Cells, index));
    Cells.erase(Cells.begin() + index);
    RenumberCells(index);
    if (Report && Report->Control) {
        // The control drops the cell while it is still alive and its Line still names this row.
        Report->Control->ForgetCell(cell);
    }
    cell.Line = nullptr;
    return taken;
}

void TQvReportLine::AppendCellsOf(TQvReportLine& other) {
    // The other row is emptied before the first cell is appended, so the loop never walks a list
    // that is growing, even if both rows are the same.
    for (std::unique_ptr<TQvReportCell>& cell : std::exchange(other.Cells, {})) {
        AppendCell(std::move(cell));
    }
}

void TQvReportLine::RenumberCells(int from) {
    for (int i = from; i < CellCount(); ++i) {
        Cells[i]->ColIndex = i;
    }
}

void TQvReportLine::AddCells(int left, int count, int totalWidth) {
    const int first = CellCount();
    AddCellsOfClasses({}, left, count, totalWidth);
    // Starts at the first new cell, so cells already in the row keep their borders.
    for (int i = first; i < CellCount(); ++i) {
        Cells[i]->Borders.fill({.Style = TQvLineStyle::None});
    }
}

void TQvReportLine::AddCellsOfClasses(std::span<const TQvClass* const> classes, int left, int count, int totalWidth) {
    for (int i = 0; i < count; ++i) {
        // Rounds to the nearest unit, the same for each cell, so the sum can miss totalWidth: 100
        // over three cells gives 33 each, 99 in all, and 200 gives 67 each, 201 in all.
        const int width = LimitExtent(Truncate(static_cast<double>(totalWidth) / count + 0.5));
        const TQvClass* cellClass = i < std::ssize(classes) && classes[i] ? classes[i] : &TQvReportCell::kClass;
        TQvReportCell& cell = AppendCell(cellClass->CreateCell());
        cell.CellLeft = left;
        cell.SetCellWidth(width);
        left = LimitCoordinate(left + width);
    }
}

void TQvReportLine::AssignLine(const TQvReportLine& source, TQvAssignLineOptions options) {
    Height = source.Height;
    CalcHeight = source.CalcHeight;
    MaxHeight = source.MaxHeight;
    Flags = source.Flags;
    Report = source.Report;
    // The count is fixed before anything is appended, so a row assigned to itself gets one copy of
    // each cell and the loop still ends. Index and Top are not taken over, as they belong to the
    // row's own place.
    const int count = source.CellCount();
    Cells.reserve(Cells.size() + count);
    for (int i = 0; i < count; ++i) {
        const TQvReportCell& original = *source.Cells[i];
        TQvReportCell& copy = AppendCell((options.SameClasses ? original.Class() : TQvReportCell::kClass).CreateCell());
        copy.AssignCell(original, {.WithText = options.WithText, .InsertIntoMerge = options.InsertIntoMerge});
        // Set again after AssignCell, so the copy has its position in this row and not the
        // original's.
        copy.ColIndex = CellCount() - 1;
    }
}

TQvReportCell* TQvReportLine::ReplaceCell(int index, const TQvClass& cellClass) {
    TQvReportCell* old = GetCell(index);
    if (!old || &old->Class() == &cellClass) {
        return old;
    }
    std::unique_ptr<TQvReportCell> cell = cellClass.CreateCell();
    cell->Line = this;
    cell->AssignCell(*old, {.WithText = true, .InsertIntoMerge = true});
    cell->ColIndex = index;
    // Loops over a copy of the list, so handing the covered cells over may change the old cell's
    // own list.
    for (TQvReportCell* covered : TQvCellList(old->CoveredCells())) {
        cell->AddCoveredCell(covered);
    }
    // Frees the old cell, so everything needed from it must have been taken by now.
    Cells[index] = std::move(cell);

    TQvReportCell* replacement = Cells[index].get();
    replacement->UpdateBounds();
    replacement->Invalidate();
    replacement->Calculate();
    return replacement;
}

void TQvReportLine::TileCells() {
    CalcHeight = 0;
    // Without a page there is no margin, and the first cell stays where it is as the starting
    // point.
    int left = Report ? Report->MarginPx.Left : Cells.empty() ? 0 : Cells.front()->CellLeft;
    int column = 0;
    for (const auto& cell : Cells) {
        CalcHeight = std::max(CalcHeight, cell->CellRowHeight());
        cell->ColIndex = column++;
        cell->CellLeft = left;
        // With a margin of 20 and widths 50 and 30, the cells start at 20 and 70.
        left = LimitCoordinate(left + cell->CellWidth);
    }
}

void TQvReportLine::LayoutCells() {
    TileCells();
    UpdateCellBounds();
}

void TQvReportLine::UpdateCellBounds() {
    for (const auto& cell : Cells) {
        cell->UpdateBounds();
    }
}

void TQvReportLine::SetHeight(int height) {
    Height = LimitExtent(height);
}

void TQvReportLine::SetTop(int top) {
    if (top != Top) {
        Top = LimitCoordinate(top);
        UpdateCellBounds();
    }
}

// Does not tile: CellLeft and CalcHeight must be current, from TileCells or LayoutCells, or the
// rectangle comes out with an old position or height.
TRect TQvReportLine::GetRect() {
    RenumberCells(0);
    UpdateCellBounds();
    const int left = !Cells.empty() ? Cells.front()->CellLeft : Report ? Report->MarginPx.Left : 0;
    int right = left;
    for (const auto& cell : Cells) {
        right = LimitCoordinate(right + cell->CellWidth);
    }
    Rect = {left, Top, right, Bottom()};
    return Rect;
}

void TQvReportLine::Calc(std::vector<TWeakRef<TQvReportCell>>* readers) {
    for (int i = 0; i < CellCount(); ++i) {
        // Asked before calculating, because afterwards the row itself may be gone.
        const bool mayFreeRow = Cells[i]->ReplacesRow();
        if (readers && !mayFreeRow && Cells[i]->CalculatesFromOtherCells()) {
            readers->emplace_back(Cells[i].get());
            continue;
        }
        Cells[i]->Calculate();
        if (mayFreeRow) {
            // Leaves at once without touching a member, as this row may have been freed by the
            // call above.
            return;
        }
    }
}

void TQvReportLine::ClearCells() {
    for (const auto& cell : Cells) {
        // Calculating such a cell would bring its rows in, and free this one.
        if (!cell->ReplacesRow()) {
            cell->SetText({});
        }
        cell->ClearContent();
    }
}

void TQvReportLine::SetFlag(TQvRowFlag flag, bool on) {
    SetBits(Flags, flag, on);
}

void TQvReportLine::SetVisible(bool visible) {
    if (visible == IsVisible()) {
        return;
    }
    SetFlag(kRowVisible, visible);
    if (Report) {
        // Marks the area the row has occupied so far, before UpdateRows moves things. The update
        // runs to the last row because every row below may shift.
        Invalidate();
        Report->UpdateRows(Index, Report->RowCount() - 1);
    }
}

void TQvReportLine::SetFillColor(TColor color) {
    for (const auto& cell : Cells) {
        cell->SetFillColor(color);
    }
    Invalidate();
}

void TQvReportLine::Invalidate() const {
    if (Report && Report->Control) {
        Report->Control->InvalidateRect(Rect.Inflated(kRepaintMargin, kRepaintMargin));
    }
}

void TQvReportLine::LoadFromStream(TStream& stream) {
    {
        // The row's place is where the page has put it, whatever the record says.
        const TScopeExit limit([this, index = Index] {
            Index = Report ? index : LimitCoordinate(Index);
            CalcHeight = LimitExtent(CalcHeight);
            Height = LimitExtent(Height);
            Top = LimitCoordinate(Top);
            Rect = LimitRect(Rect, LimitCoordinate);
        });
        TRecordReader io(stream, Report ? Report->Version : kCurrentVersion);
        RowFields(io, *this);
    }
    for (const auto& cell : Cells) {
        cell->LoadFromStream(stream);
    }
}

void TQvReportLine::SaveToStream(TStream& stream) const {
    TRecordWriter io(stream);
    RowFields(io, *this);
    for (const auto& cell : Cells) {
        cell->SaveToStream(stream);
    }
}

// A first row with top 100 and a last row with bottom 150 give 51.
int BandHeight(const TQvBand& band) {
    return band ? band.Last->Bottom() - band.First->Top + 1 : 0;
}

// Hidden rows count too, since GetHeight does not look at visibility. The sum is limited at each
// step, not just at the end, so a long list cannot overflow it.
int SumRowHeights(const TQvRowList& rows) {
    int height = 0;
    for (const auto& row : rows) {
        height = LimitCoordinate(height + row->GetHeight());
    }
    return height;
}

}  // namespace qv
