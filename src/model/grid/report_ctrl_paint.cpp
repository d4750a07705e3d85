/*
 * Draws the grid on screen and on paper. Screen painting turns the exposed rectangle into page
 * units and passes it to PaintContent. That hands an ordinary page to PaintPage, but for a dialog
 * rebuilds the selection area, paints the objects and adds the guide of a running edge drag.
 * Printing bypasses PaintContent and walks the rows itself, with the page extent fitted to the
 * printable area.
 */
#include <exception>

#include <QPaintEvent>
#include <QPainter>

#include "model/grid/edge_drag.h"
#include "model/grid/page_painter.h"
#include "model/grid/report_ctrl.h"
#include "model/report.h"
#include "model/report_context.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/print/spooler.h"
#include "platform/scope_guard.h"

namespace qv {

void TQvReportCtrl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), ToQColor(Color));
    if (PaintSuspended) {
        return;
    }
    const TPoint from = ToPage(event->rect().topLeft());
    // QRect::bottomRight() names the last pixel inside: for 10 pixels starting at 0 it gives 9.
    // The extra pixel makes it 10, so the far edge is not lost.
    const TPoint to = ToPage(event->rect().bottomRight() + QPoint(1, 1));
    try {
        TPainterCanvas canvas(painter);
        canvas.SetMapping({.ScaleX = Scale(), .ScaleY = Scale()});
        PaintContent(canvas, {from.X, from.Y, to.X, to.Y});
    } catch (const std::exception& error) {
        // A message box would bring on the next repaint, and with it the next box.
        painter.setPen(Qt::red);
        painter.drawText(rect(), Qt::TextWordWrap, QString::fromUtf8(error.what()));
    }
}

void TQvReportCtrl::PaintContent(TCanvas& canvas, const TRect& area) {
    if (!FReport->IsDialog()) {
        PaintPage(canvas, *FReport, SelectedCells(), {PageExtent(), area, ViewMode, ShowPageObjects || RunMode()});
    }
    // AddToSelectionArea only widens the area, so it has to start empty here to shrink again.
    FSelectionArea = {};
    for (const TQvReportCell* cell : SelectedCells()) {
        AddToSelectionArea(*cell);
    }
    PaintObjects(canvas, area);
    if (FEdgeDrag) {
        const TRect guide = FEdgeDrag->Guide();
        canvas.Pen = {kColorBlack, 1, TPenStyle::Dot, TPenMode::NotXor};
        canvas.Line(guide.Left, guide.Top, guide.Right, guide.Bottom);
    }
}

void TQvReportCtrl::PrintGrid() {
    EndEdit();
    TSpooler& spooler = Spooler();
    spooler.BeginDoc(FReport->PageName.Wide());
    // Runs on every way out, so a cell that throws while painting does not leave the job open.
    const TScopeExit dropUnfinishedJob([&spooler] { spooler.Abort(); });
    TCanvas& canvas = spooler.Canvas();
    canvas.SetIsotropicMapping(PageExtent(), spooler.Geometry().Printable);
    for (const auto& row : Rows()) {
        for (const auto& cell : row->Cells) {
            if (row->IsVisible() && !cell->OwnerCell()) {
                cell->DrawCellFrame(canvas, true);
                cell->Paint(canvas);
            }
        }
    }
    spooler.EndDoc();
}

}  // namespace qv
