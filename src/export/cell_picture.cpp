/*
 * Draws a cell in run mode onto a bitmap of its own and returns the image.
 */
#include "export/cell_picture.h"

#include "model/cell.h"
#include "model/report_context.h"
#include "platform/graphics/painter_canvas.h"

namespace qv {

QImage DrawCellImage(TQvReportCell& cell, TSize size, int spare, TColor background) {
    const TRunModeGuard runMode(true);
    // The spare pixels widen the canvas, not the drawing: 100 with 2 spare gives 102.
    TBitmapCanvas canvas(size.Width + spare, size.Height + spare, background);
    cell.Draw(canvas, {0, 0, size.Width, size.Height});
    return canvas.Image();
}

}  // namespace qv
