/*
 * Ties the control to one page at a time and translates between widget pixels and page pixels. The
 * own default page stands in when no other is set, so the page pointer is not null while the
 * control lives. Control and page point at each other, and Rebind switches both directions
 * together. Layout runs from cell heights to rows, then to the size of the widget and the place of
 * the editor. Hit tests expect page coordinates, so widget points go through ToPage first.
 */
#include "model/grid/report_ctrl.h"

#include <algorithm>

#include "model/grid/edge_drag.h"
#include "model/grid/grid_geometry.h"
#include "model/report.h"
#include "platform/graphics/screen_units.h"
#include "platform/rounding.h"

namespace qv {

TQvReportCtrl::TQvReportCtrl(QWidget* parent)
    : QWidget(parent), FDefaultPage(std::make_unique<TQvPage>()), FReport(FDefaultPage.get()) {
    FReport->Control = this;
    // Qt no longer clears the background, so painting must cover the whole area it is asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    TQvReportCtrl::AdjustSize();
}

TQvReportCtrl::~TQvReportCtrl() {
    // The page may outlive the control, so its cells must not stay flagged as selected, nor may it
    // keep a pointer to the control.
    FSelection.Clear();
    FReport->Control = nullptr;
}

void TQvReportCtrl::SetReport(TQvReport* report) {
    // Editing ends while the old page is still bound, since the edited cell belongs to it.
    EndEdit();
    TQvReport& page = report ? *report : *FDefaultPage;
    if (&page == FReport) {
        return;
    }
    ClearSelection();
    if (page.Control) {
        page.Control->PageDestroyed();  // a page reports to one control; the other must let go of it
    }
    Rebind(page);
    AdjustSize();
    if (HasRows()) {
        RelayoutGrid();
    }
}

// Raises no event: the page may be going down with the window that listens.
void TQvReportCtrl::PageDestroyed() {
    CloseEditor();
    FSelection.Clear();
    Rebind(*FDefaultPage);
}

void TQvReportCtrl::Rebind(TQvReport& report) {
    // A drag refers to cells of the page that is being left. The old page is released before the
    // new one is tied, so rebinding the page that is already bound still leaves it connected.
    CancelDrag();
    FReport->Control = nullptr;
    FReport = &report;
    FReport->Control = this;
    update();
}

// Must be called while the cell still exists, because removing it from the selection writes its
// flag. A drag is dropped whichever cell goes, since it may refer to many.
void TQvReportCtrl::ForgetCell(const TQvReportCell& cell) {
    CancelDrag();
    if (FSelection.Remove(cell)) {
        InvalidateRect(FSelectionArea);
    }
    if (IsEditing(cell)) {
        CloseEditor();
    }
}

const TQvRowList& TQvReportCtrl::Rows() const {
    return FReport->Rows;
}

int TQvReportCtrl::GetZoom() const {
    return FReport->Zoom;
}

void TQvReportCtrl::SetZoom(int percent) {
    EndEdit();
    FReport->Zoom = percent;
    AdjustSize();
}

double TQvReportCtrl::Scale() const {
    // The lower limit of 1 percent keeps the scale above zero, by which ToPage divides. Dialogs
    // ignore the zoom.
    return FReport->IsDialog() ? 1 : std::max(GetZoom(), 1) / static_cast<double>(kActualSize);
}

TPoint TQvReportCtrl::ToPage(QPoint widgetPoint) const {
    return {RoundEven(widgetPoint.x() / Scale()), RoundEven(widgetPoint.y() / Scale())};
}

QRect TQvReportCtrl::ToWidget(const TRect& pageRect) const {
    const auto scaled = [this](int value) {
        // Edges are scaled one by one rather than as position and size, so rectangles that share
        // an edge on the page also share it on the screen: at a scale of 1.5 an edge at 33 lands
        // on 50 for both. The clamp keeps the values within Qt's widget size limit.
        return std::clamp(RoundHalfUp(value * Scale()), -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    };
    return TRect{scaled(pageRect.Left), scaled(pageRect.Top), scaled(pageRect.Right), scaled(pageRect.Bottom)}.ToQt();
}

/// The paper, and with AutoStretch whatever of the grid lies beyond it.
TSize TQvReportCtrl::PageExtent() const {
    const TQvReport& page = *FReport;
    TSize extent{page.PageWidthPx, page.PageHeightPx};
    if (!AutoStretch || !HasRows()) {
        return extent;
    }
    int right = 0;
    for (const auto& row : Rows()) {
        right = std::max(right, row->Cells.empty() ? 0 : CellRight(*row->Cells.back()));
    }
    // On paper 800 wide with a right margin of 50, a grid that ends at 820 gives 870. One that
    // ends at 790 leaves 800, although it runs into the margin.
    if (right > extent.Width) {
        extent.Width = right + page.MarginPx.Right;
    }
    if (const int bottom = Rows().back()->Bottom(); bottom > extent.Height) {
        extent.Height = bottom + page.MarginPx.Bottom;
    }
    return extent;
}

void TQvReportCtrl::AdjustSize() {
    if (FReport->IsDialog()) {
        resize(FReport->DialogWidth, FReport->DialogHeight);
    } else {
        // The pixel size is derived anew from the paper size and must be set before PageExtent
        // reads it.
        FReport->PageWidthPx = TenthMMToPixelsX(FReport->PaperWidth);
        FReport->PageHeightPx = TenthMMToPixelsY(FReport->PaperHeight);
        const TSize extent = PageExtent();
        resize(ToWidget({0, 0, extent.Width, extent.Height}).size());
    }
    update();
}

void TQvReportCtrl::RelayoutGrid() {
    // Measures every cell again before the rows are updated; RelayoutRows alone relies on the
    // heights already known.
    for (const auto& row : Rows()) {
        for (const auto& cell : row->Cells) {
            cell->CalcHeight();
        }
    }
    RelayoutRows();
}

void TQvReportCtrl::RelayoutRows() {
    FReport->UpdateAllRows();
    if (AutoStretch) {
        AdjustSize();
    }
    // Comes after the rows have moved, so the editor lands on the new place of its cell.
    PlaceEditor();
    update();  // cells may have changed inside rows that kept their place
}

void TQvReportCtrl::InvalidateRect(const TRect& rect) {
    constexpr int kLineOverhang = 2;  // borders lie on the edges, not inside them
    update(ToWidget(rect).adjusted(-kLineOverhang, -kLineOverhang, kLineOverhang, kLineOverhang));
}

void TQvReportCtrl::Refresh() {
    update();
}

TQvReportCell* TQvReportCtrl::CellAtPoint(TPoint point) const {
    TQvReportCell* found = nullptr;
    for (const auto& row : Rows()) {
        if (point.Y < row->Top || point.Y > row->Bottom()) {
            continue;
        }
        const auto hit =
            std::ranges::find_if(row->Cells, [&](const auto& cell) { return Touches(cell->CellRect, point); });
        if (hit != row->Cells.end()) {
            // The search goes on after a hit, so on an edge shared by two rows the lower one wins:
            // with rows from 0 to 20 and 20 to 40, y 20 finds the second. Within a row the first
            // cell in the list wins.
            found = &MasterOf(**hit);
        }
    }
    return found;
}

TQvView* TQvReportCtrl::ObjectAtPoint(TPoint point) const {
    const auto hit =
        std::ranges::find_if(FReport->Objects, [&](const auto& view) { return Touches(view->ViewRect(), point); });
    return hit == FReport->Objects.end() ? nullptr : hit->get();
}

// Compares addresses without reading the cell, so a pointer that belongs to no row simply gives
// false.
bool TQvReportCtrl::IsGridCell(const TQvReportCell* cell) const {
    return std::ranges::any_of(Rows(), [cell](const auto& row) {
        return std::ranges::any_of(row->Cells, [cell](const auto& own) { return own.get() == cell; });
    });
}

void TQvReportCtrl::DoResize() {
    Fire(OnResize);
}

void TQvReportCtrl::resizeEvent(QResizeEvent*) {
    DoResize();
}

}  // namespace qv
