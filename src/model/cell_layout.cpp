// A cell's place in the grid, the height that it needs, and its rectangles.
#include <algorithm>
#include <limits>

#include "model/cell.h"
#include "model/cell_text.h"
#include "model/line.h"
#include "model/report.h"
#include "model/units.h"
#include "platform/graphics/text_layout.h"
#include "platform/rounding.h"

namespace qv {
namespace {

// Beside the borders, the height of a cell that has no room for text, and of a covered one.
constexpr int kNarrowCellHeight = 5;
constexpr int kCoveredCellHeight = 3;
// A free cell does not believe a measured height of this or more, and keeps its own.
constexpr int kMaxFreeTextHeight = 1000;
// What TextHeight holds.
constexpr int kMaxTextHeight = std::numeric_limits<std::uint16_t>::max();
// The text rectangle keeps a pixel inside the cell's left line, and one inside its right line but in a merged cell.
constexpr int kTextLeftInset = 1;

int TextRightInset(bool isMaster) {
    return isMaster ? 0 : 1;
}

bool HasFixedHeight(TQvWrapMode mode) {
    return mode == TQvWrapMode::Shrink || mode == TQvWrapMode::Clip;
}

TRect InsetByBorders(const TQvReportCell& cell, int factor) {
    const auto width = [&](TQvSide side) { return factor * cell.GetBorder(side).Width; };
    const TRect& rect = cell.CellRect;
    return {rect.Left + width(TQvSide::Left), rect.Top + width(TQvSide::Top), rect.Right - width(TQvSide::Right),
            rect.Bottom - width(TQvSide::Bottom)};
}

int MergeHeight(const TQvReportCell& master) {
    int height = master.GetRowHeight();
    for (const TQvReportCell* covered : master.CoveredCells()) {
        height = LimitCoordinate(height + covered->GetRowHeight());
    }
    return height;
}

// A text that fills a master or a free cell of fixed height keeps clear of its bottom border.
int CutTextHeight(const TQvReportCell& cell) {
    const int room = cell.CellRect.Height() - cell.GetBorder(TQvSide::Top).Width - 1;
    return HasFixedHeight(cell.WrapMode) && cell.TextHeight >= room ? room - 2 : cell.TextHeight;
}

/// What rows may grow to on their page: its printable height.
int PrintableHeightLimit(const TQvReport* page) {
    const int printable = page ? page->PageHeightPx - page->MarginPx.Top - page->MarginPx.Bottom : 0;
    return printable > 0 ? printable : kMaxTextHeight;
}

/// A row grows with its texts up to its own bound, or else to the printable height of its page.
int RowHeightLimit(const TQvReportLine& row) {
    return row.MaxHeight > 0 ? row.MaxHeight : PrintableHeightLimit(row.Report);
}

void TileRowOf(const TQvReportCell& cell) {
    if (cell.Line) {
        cell.Line->TileCells();
    }
}

}  // namespace

TQvReport* TQvReportCell::GetReport() const {
    return Line ? Line->Report : Report;
}

TQvReportCell* TQvReportCell::GetNeighbour(TQvSide direction) const {
    if (!Line) {
        return nullptr;
    }
    const int step = direction == TQvSide::Left || direction == TQvSide::Top ? -1 : 1;
    if (direction == TQvSide::Left || direction == TQvSide::Right) {
        const int index = Line->IndexOf(*this);
        return index < 0 ? nullptr : Line->GetCell(index + step);
    }
    const TQvReportLine* row = Line->Report ? Line->Report->GetRow(Line->Index + step) : nullptr;
    if (!row) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(
        row->Cells, [this](const auto& cell) { return cell->CellLeft == CellLeft && cell->CellWidth == CellWidth; });
    return found == row->Cells.end() ? nullptr : found->get();
}

int TQvReportCell::GetRowTop() const {
    return Line ? Line->Top : 0;
}

int TQvReportCell::GetRowHeight() const {
    return Line ? Line->GetHeight() : 0;
}

int TQvReportCell::CellRowHeight() const {
    return Line ? std::max(RequiredHeight, MinHeight) : 0;
}

void TQvReportCell::SetCellLeft(int left) {
    left = LimitCoordinate(left);
    Invalidate();
    CellWidth = LimitExtent(CellWidth + CellLeft - left);
    CellLeft = left;
    UpdateBounds();
    Invalidate();
    if (TQvReportCell* previous = GetNeighbour(TQvSide::Left)) {
        previous->CellWidth = LimitExtent(left - previous->CellLeft);
        previous->UpdateBounds();
        previous->Invalidate();
    }
}

void TQvReportCell::SetCellWidth(int width) {
    width = std::clamp(width, kMinWidth, kMaxExtent);
    const int growth = width - CellWidth;
    Invalidate();
    CellWidth = width;
    CalcHeight();
    UpdateBounds();
    Invalidate();
    if (TQvReportCell* next = GetNeighbour(TQvSide::Right)) {
        next->CellLeft += growth;
        next->CellWidth -= growth;
        next->UpdateBounds();
        next->Invalidate();
    }
}

void TQvReportCell::SetLeft(int left) {
    TQvView::SetLeft(left);
    ViewMoved();
}

void TQvReportCell::SetTop(int top) {
    TQvView::SetTop(top);
    ViewMoved();
}

void TQvReportCell::SetWidth(int width) {
    TQvView::SetWidth(width);
    ViewMoved();
}

void TQvReportCell::SetHeight(int height) {
    TQvView::SetHeight(height);
    ViewMoved();
}

void TQvReportCell::ViewMoved() {
    CellRect = ViewRect();
    UpdateBounds();
}

int TQvReportCell::TopAndBottomBorders() const {
    return GetBorder(TQvSide::Top).Width + GetBorder(TQvSide::Bottom).Width;
}

void TQvReportCell::MeasureText() {
    // The width that the text is drawn in (see PlaceText), so that the row makes room for every line drawn.
    const int drawnInset = kTextLeftInset + TextRightInset(!FCoveredCells.empty());
    const int width = (Line ? CellWidth : Width) - 2 * InnerMargin - drawnInset;
    int height = MeasureCellText(*this, width) + TopAndBottomBorders() + 2;
    if (HasFixedHeight(WrapMode)) {
        const int room = GetCellContentRect().Height() - 1;
        const bool fillsCell = WrapMode == TQvWrapMode::Shrink && VAlign == TQvVAlign::Top;
        height = fillsCell ? room : std::min(height, room);
    }
    if (height == 0) {
        height = kCoveredCellHeight;
    } else if (!Line && (height < 0 || height >= kMaxFreeTextHeight)) {
        height = Height;
    } else if (height < 0) {
        height = Line->GetHeight();
    } else if (Line) {
        // What the text makes the row need, beside the borders (see CalcHeight), stays within the row's bound; the
        // text beyond is cut at the row's bottom.
        const bool isMaster = !FCoveredCells.empty();
        const int beside = isMaster ? TopAndBottomBorders() + 1 : TopAndBottomBorders() - 1;
        const int limit = isMaster ? SpanHeightLimit() : RowHeightLimit(*Line);
        height = std::min(height, std::max(limit - beside, kCoveredCellHeight));
    }
    TextHeight = static_cast<std::uint16_t>(std::clamp(height, 0, kMaxTextHeight));
}

int TQvReportCell::GetTextWidth() const {
    return TextWidth(LogFont, WithoutTrailingBlanks(GetDisplayText()));
}

void TQvReportCell::CalcHeight() {
    const int borders = TopAndBottomBorders();
    if (2 * InnerMargin >= CellWidth) {
        RequiredHeight = borders + kNarrowCellHeight;
        TextHeight = static_cast<std::uint16_t>(RequiredHeight);
    } else if (FOwnerCell && FOwnerCell->LowestCoveredCell() == this) {
        FOwnerCell->SpreadSpanHeight();
    } else if (FOwnerCell) {
        TakeCoveredHeight();
    } else if (FCoveredCells.empty()) {
        MeasureText();
        RequiredHeight = TextHeight + borders - 1;
    } else {
        // The bound of the text depends on the heights of the merge's other rows, without what it gave them before.
        RequiredHeight = borders;
        TileMergeRows();
        MeasureText();
        SpanHeight = TextHeight + borders + 1;
        GiveSpanToLowestRow();
    }
    // No row lays a free cell out, so its text rectangle follows a new value here.
    if (!Line) {
        UpdateBounds();
    }
}

void TQvReportCell::TakeCoveredHeight() {
    RequiredHeight = TopAndBottomBorders() + kCoveredCellHeight;
    TextHeight = static_cast<std::uint16_t>(RequiredHeight);
}

// A copied row has its source's top until it is laid out; the list's order then decides.
TQvReportCell* TQvReportCell::LowestCoveredCell() const {
    TQvReportCell* lowest = FCoveredCells.front();
    for (TQvReportCell* covered : FCoveredCells) {
        if (covered->GetRowTop() >= lowest->GetRowTop()) {
            lowest = covered;
        }
    }
    return lowest;
}

// The merge grows its lowest row, as far as that row may grow, and stays within the printable height as a whole.
int TQvReportCell::SpanHeightLimit() const {
    const TQvReportCell& lowest = *LowestCoveredCell();
    const int otherRows = MergeHeight(*this) - lowest.GetRowHeight();
    const int rowLimit = lowest.Line ? RowHeightLimit(*lowest.Line) : kMaxTextHeight;
    return std::min(PrintableHeightLimit(GetReport()), LimitExtent(otherRows + rowLimit));
}

void TQvReportCell::SpreadSpanHeight() {
    TileMergeRows();
    GiveSpanToLowestRow();
}

void TQvReportCell::TileMergeRows() {
    TileRowOf(*this);
    for (TQvReportCell* covered : FCoveredCells) {
        covered->TakeCoveredHeight();
        TileRowOf(*covered);
    }
}

void TQvReportCell::GiveSpanToLowestRow() {
    TQvReportCell& lowest = *LowestCoveredCell();
    lowest.MeasureText();
    if (const int lacking = SpanHeight - MergeHeight(*this); lacking > 0) {
        lowest.RequiredHeight = LimitExtent(lowest.GetRowHeight() + lacking);
        TileRowOf(lowest);
    }
    UpdateBounds();
}

void TQvReportCell::UpdateBounds() {
    if (!Line) {
        if (Report) {
            UpdateFreeBounds();
        }
        return;
    }
    const bool isMaster = !FCoveredCells.empty();
    const int height = MergeHeight(*this);
    CellRect = TRect::FromBounds(CellLeft, Line->Top, CellWidth, height);

    int textHeight = TextHeight;
    if (isMaster) {
        textHeight = CutTextHeight(*this);
    } else if (const int room = height - GetBorder(TQvSide::Top).Width;
               HasFixedHeight(WrapMode) && textHeight >= room - 1) {
        textHeight = room;
    }
    PlaceText(textHeight, RoundEven((height - textHeight) / 2.0 + 0.5), TextRightInset(isMaster));
}

void TQvReportCell::UpdateFreeBounds() {
    CellRect = ViewRect();
    MeasureText();
    if (WrapMode == TQvWrapMode::Grow) {
        Height = std::max(Height, TextHeight - TopAndBottomBorders() - 2);
        CellRect = ViewRect();
    }
    const int textHeight = CutTextHeight(*this);
    PlaceText(textHeight, Truncate((Height - textHeight) / 2.0 + 0.5), TextRightInset(false));
}

void TQvReportCell::PlaceText(int textHeight, int centerShift, int rightInset) {
    int top = CellRect.Top + GetBorder(TQvSide::Top).Width + 1;
    if (VAlign == TQvVAlign::Center) {
        top += centerShift;
    } else if (VAlign == TQvVAlign::Bottom) {
        top += CellRect.Height() - textHeight;
    }
    TextRect = {CellRect.Left + InnerMargin + kTextLeftInset, top, CellRect.Right - InnerMargin - rightInset,
                top + textHeight - TopAndBottomBorders() - 2};
}

TRect TQvReportCell::GetCellContentRect() const {
    return InsetByBorders(*this, 1);
}

TRect TQvReportCell::GetOuterRect() const {
    return InsetByBorders(*this, -1);
}

TRect TQvReportCell::GetInnerRect() const {
    return CellRect.Inflated(-1, -1);
}

}  // namespace qv
