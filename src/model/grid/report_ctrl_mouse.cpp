/*
 * Turns mouse events into selections, edge drags and cell editing. A press goes through MouseDown,
 * which starts either an edge drag (FEdgeDrag) or a selection band (FBandStart); MouseMove feeds
 * the one that is running, or else Hover, and MouseUp ends it. An edge drag only moves a guide
 * line until the release applies it. The cell actions work at kActualSize alone. SizeAsDragged
 * makes the same size changes without a mouse.
 */
#include <algorithm>
#include <cstdlib>

#include <QMouseEvent>
#include <QPainter>

#include "model/grid/edge_drag.h"
#include "model/grid/grid_geometry.h"
#include "model/grid/report_ctrl.h"
#include "model/report.h"
#include "model/styles/style.h"

namespace qv {
namespace {

// The reach on both sides of an edge, in page pixels: for an edge at 100, a point from 97 to 103
// counts as near.
constexpr int kEdgeReach = 3;
// A narrower cell doesn't open on a double click.
constexpr int kMinEditWidth = 11;
constexpr char kResizeCaption[] = "改变单元格大小";

bool IsNearRightEdge(const TQvReportCell& cell, TPoint point) {
    return std::abs(point.X - cell.CellRect.Right) <= kEdgeReach;
}

bool IsNearBottomEdge(const TQvReportCell& cell, TPoint point) {
    return std::abs(point.Y - cell.CellRect.Bottom) <= kEdgeReach;
}

/// The hollow cross that shows over cells.
QCursor CellCursor() {
    constexpr int kSize = 17;
    constexpr int kArm = 6;
    QPixmap image(kSize, kSize);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Both black bars are drawn before the white ones, so no black line crosses the middle. Inset
    // 0 gives a horizontal bar of 17 by 5 at (0, 6), inset 1 one of 15 by 3 at (1, 7), which
    // leaves an outline of one pixel; swapping x with y gives the vertical bars.
    for (const int inset : {0, 1}) {
        const QRect bar(inset, kArm + inset, kSize - 2 * inset, kSize - 2 * (kArm + inset));
        const QColor color = inset == 0 ? Qt::black : Qt::white;
        painter.fillRect(bar, color);
        painter.fillRect(bar.y(), bar.x(), bar.height(), bar.width(), color);
    }
    // The painter must be finished before the pixmap is used for the cursor.
    painter.end();
    return QCursor(image);
}

// Answers a rectangle of at least one pixel each way, whatever the direction of the drag. A press
// at (40, 25) without a move gives 40, 25, 41, 26, so it can still meet a cell.
TRect BandBetween(TPoint from, TPoint to) {
    TRect band = TRect{from.X, from.Y, to.X, to.Y}.Normalized();
    band.Right = std::max(band.Right, band.Left + 1);
    band.Bottom = std::max(band.Bottom, band.Top + 1);
    return band;
}

}  // namespace

void TQvReportCtrl::mousePressEvent(QMouseEvent* event) {
    RunReportingErrors([&] { MouseDown(*event); });
}

void TQvReportCtrl::mouseMoveEvent(QMouseEvent* event) {
    RunReportingErrors([&] { MouseMove(*event); });
}

void TQvReportCtrl::mouseReleaseEvent(QMouseEvent* event) {
    RunReportingErrors([&] { MouseUp(*event); });
}

void TQvReportCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this event in place of the second press, so the other buttons are handled as a
    // plain press.
    RunReportingErrors([&] { event->button() == Qt::LeftButton ? DblClick(*event) : MouseDown(*event); });
}

void TQvReportCtrl::enterEvent(QEnterEvent*) {
    DoMouseEnter();
}

void TQvReportCtrl::leaveEvent(QEvent*) {
    DoMouseLeave();
}

void TQvReportCtrl::DoMouseEnter() {
    Fire(OnMouseEnter);
}

void TQvReportCtrl::DoMouseLeave() {
    SetLabelsHot(false);
    Fire(OnMouseLeave);
}

// At any other zoom no cell is found, which turns off hovering over cells and editing by double
// click.
TQvReportCell* TQvReportCtrl::CellUnderMouse(QPoint position) const {
    return GetZoom() == kActualSize ? CellAtPoint(ToPage(position)) : nullptr;
}

void TQvReportCtrl::MouseDown(const QMouseEvent& event) {
    Fire(OnMouseDown, event);
    const bool left = event.button() == Qt::LeftButton;
    const bool right = event.button() == Qt::RightButton;
    // A right press on a selected cell is left alone, so that the selection is still there for the
    // context menu. A second button pressed during a drag doesn't start another.
    if (IsDragging() || !(left || (right && !IsSelected(CellUnderMouse(event.pos()))))) {
        return;
    }
    if (GetZoom() != kActualSize) {
        AdjustSize();
        return;
    }
    EndEdit();
    const TPoint point = ToPage(event.pos());
    // The right button gets no cell here and so can't start an edge drag; it goes on to StartBand.
    TQvReportCell* cell = left ? CellAtPoint(point) : nullptr;
    if (cell && IsNearBottomEdge(*cell, point)) {
        StartEdgeDrag(*cell, TQvSide::Bottom, point);
    } else if (cell && IsNearRightEdge(*cell, point)) {
        StartEdgeDrag(*cell, TQvSide::Right, point);
    } else {
        StartBand(point, event.modifiers().testFlag(Qt::ShiftModifier));
    }
}

void TQvReportCtrl::MouseMove(const QMouseEvent& event) {
    Fire(OnMouseMove, event);
    if (event.buttons() == Qt::NoButton) {
        CancelDrag();  // a menu or a message box has taken the release
    }
    if (FEdgeDrag) {
        DragEdge(ToPage(event.pos()));
    } else if (FBandStart) {
        DragBand(ToPage(event.pos()), event.buttons() == Qt::LeftButton && event.modifiers() == Qt::ShiftModifier);
    } else {
        Hover(event.pos());
    }
}

void TQvReportCtrl::MouseUp(const QMouseEvent& event) {
    Fire(OnMouseUp, event);
    // Cleared for every button, since a right press can start a band too.
    FBandStart = nullptr;
    if (event.button() != Qt::LeftButton) {
        return;
    }
    if (FEdgeDrag) {
        FinishEdgeDrag(ToPage(event.pos()));
    } else if (FReport->Styler->LabelsHot) {
        Fire(OnRptStyleAreaClick);
    }
}

void TQvReportCtrl::DblClick(const QMouseEvent& event) {
    Fire(OnDblClick);
    TQvReportCell* cell = CellUnderMouse(event.pos());
    // The first click of the pair has normally selected the cell. A first click on its edge starts
    // an edge drag instead, so an unselected cell isn't opened from there.
    if (!ReadOnly && IsSelected(cell) && cell->CellWidth >= kMinEditWidth && !IsLocked(*cell)) {
        RunCellEditor(*cell);
    }
}

void TQvReportCtrl::contextMenuEvent(QContextMenuEvent* event) {
    TQvReportCell* cell = CellUnderMouse(event->pos());
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse && GetZoom() == kActualSize;
    if (byMouse && !ReadOnly && !IsSelected(cell) && !ObjectAtPoint(ToPage(event->pos()))) {
        SetSelection({cell});
    }
    event->ignore();  // the menu is the owner's
}

void TQvReportCtrl::StartBand(TPoint point, bool keepSelection) {
    if (ReadOnly || !HasRows() || ObjectAtPoint(point)) {
        return;
    }
    // Cleared before the cell is looked up, so that the lookup sees the grid as the selection
    // handler leaves it.
    if (!keepSelection) {
        ClearSelection();
    }
    // Set first: should a handler of the selection free the cell, the drag is cancelled.
    FBandStart = CellAtPoint(point);
    FDragOrigin = point;
    SelectCell(FBandStart);
}

void TQvReportCtrl::DragBand(TPoint point, bool keepSelection) {
    Fire(OnMouseDrag, point.X, point.Y);
    const TRect band = BandBetween(FDragOrigin, point);
    TQvCellList cells = SelectedCells();
    if (!keepSelection) {
        // Cells that the band has left drop out, but the pressed cell stays. With Shift nothing
        // drops out and the band only adds.
        std::erase_if(cells, [&](const auto* cell) { return cell != FBandStart && !cell->CellRect.Intersects(band); });
    }
    // Noted before cells are added: if one of three drops out and another joins, the count is
    // three again and would hide the change.
    const bool shrunk = cells.size() < SelectedCells().size();
    for (const auto& row : Rows()) {
        if (row->Top >= band.Bottom || row->Bottom() <= band.Top) {
            continue;
        }
        for (const auto& cell : row->Cells) {
            // Touching any covered cell selects the master of the merge.
            if (cell->CellRect.Intersects(band) && !IsSelected(&MasterOf(*cell))) {
                cells.push_back(&MasterOf(*cell));
            }
        }
    }
    if (shrunk || cells.size() > SelectedCells().size()) {
        SetSelection(cells);
    }
}

void TQvReportCtrl::StartEdgeDrag(TQvReportCell& cell, TQvSide edge, TPoint point) {
    if (!GridReset || FReport->GetFlag(IfLockGrid)) {
        return;
    }
    // The handler of BeforeDocChanged may free the cell.
    const TWeakRef<TQvReportCell> pressed(&cell);
    Fire(BeforeDocChanged, kResizeCaption);
    if (!pressed) {
        return;
    }
    const TSize extent{width(), height()};
    const bool isRow = edge == TQvSide::Bottom;
    FEdgeDrag = isRow ? DragRowEdge(cell, extent) : DragColumnEdge(cell, extent, FSelection, ViewMode);
    setCursor(isRow ? Qt::SplitVCursor : Qt::SplitHCursor);
    DragEdge(point);
}

void TQvReportCtrl::DragEdge(TPoint point) {
    // The guide's old place and its new one both need repainting.
    InvalidateRect(FEdgeDrag->Guide());
    FEdgeDrag->MoveTo(point);
    InvalidateRect(FEdgeDrag->Guide());
}

void TQvReportCtrl::FinishEdgeDrag(TPoint point) {
    DragEdge(point);
    // The drag is taken out of FEdgeDrag before it is applied, so the control no longer counts as
    // dragging during the relayout and the event.
    if (std::exchange(FEdgeDrag, nullptr)->Apply()) {
        RelayoutGrid();
        Fire(AfterDocChanged, kResizeCaption);
    }
}

void TQvReportCtrl::SizeAsDragged(const TQvCellList& cells, TQvSide edge, int size) {
    const bool isRow = edge == TQvSide::Bottom;
    const auto sizeOf = [&](const TQvReportCell& cell) {
        return isRow ? cell.CellRect.Height() : cell.CellRect.Width();
    };
    // Weak references, because the handler or an earlier change in the loop may free a cell. Cells
    // that already have the size are left out, so BeforeDocChanged isn't fired when there is
    // nothing to do.
    std::vector<TWeakRef<TQvReportCell>> masters;
    for (TQvReportCell* cell : cells) {
        if (IsGridCell(cell) && !cell->OwnerCell() && sizeOf(*cell) != size) {
            masters.emplace_back(cell);
        }
    }
    if (masters.empty() || !GridReset || FReport->GetFlag(IfLockGrid)) {
        return;
    }
    Fire(BeforeDocChanged, kResizeCaption);
    bool changed = false;
    for (const TWeakRef<TQvReportCell>& cell : masters) {
        // With two cells of one row and a height of 40, the first moves the row's bottom edge and
        // the second then measures 40 already.
        if (!cell || sizeOf(*cell) == size) {
            continue;  // a cell before it has moved the same edge
        }
        // The page's own extent, not the control's, so that the zoom makes no difference.
        const std::unique_ptr<TEdgeDrag> drag =
            isRow ? DragRowEdge(*cell, PageExtent()) : DragColumnEdge(*cell, PageExtent(), FSelection, ViewMode);
        const TRect& rect = cell->CellRect;
        // The drag ends where the edge would lie at the wanted size: a cell with its top at 100
        // and a height of 40 puts it at 140.
        drag->MoveTo(isRow ? TPoint{rect.Left, rect.Top + size} : TPoint{rect.Left + size, rect.Top});
        if (drag->Apply()) {
            // Laid out after each change, because the next cell's size and position are read from
            // its CellRect.
            RelayoutGrid();
            changed = true;
        }
    }
    if (changed) {
        Fire(AfterDocChanged, kResizeCaption);
    }
}

void TQvReportCtrl::CancelDrag() {
    if (FEdgeDrag) {
        // Repaints the guide's place while the drag still knows it.
        InvalidateRect(FEdgeDrag->Guide());
    }
    FEdgeDrag.reset();
    FBandStart = nullptr;
}

void TQvReportCtrl::Hover(QPoint position) {
    const TPoint point = ToPage(position);
    const TQvReportCell* cell = CellUnderMouse(position);
    // Band labels count only where there is no cell, and not in view mode.
    const bool overLabel = !cell && !ViewMode && FReport->Styler->IsOverBandLabel(point.X, point.Y);
    SetLabelsHot(overLabel);
    if (cell && IsNearRightEdge(*cell, point)) {
        setCursor(Qt::SplitHCursor);
    } else if (cell && IsNearBottomEdge(*cell, point)) {
        setCursor(Qt::SplitVCursor);
    } else if (!cell || ReadOnly) {
        setCursor(overLabel ? Qt::PointingHandCursor : Qt::ArrowCursor);
    } else if (cursor().shape() != Qt::BitmapCursor) {
        setCursor(CellCursor());
    }
}

void TQvReportCtrl::SetLabelsHot(bool hot) {
    // MouseUp reads this flag to tell a click on a label. The strip left of the page's margin is
    // repainted only when the flag changes, as this runs on every hover.
    if (std::exchange(FReport->Styler->LabelsHot, hot) != hot) {
        InvalidateRect({0, 0, FReport->MarginPx.Left, PageExtent().Height});
    }
}

}  // namespace qv
