#include "export/cell_picture.h"

#include "model/cell.h"
#include "platform/graphics/painter_canvas.h"

namespace qv {

QImage DrawCellImage(TQvReportCell& cell, TSize size) {
    TBitmapCanvas canvas(size.Width, size.Height);
    cell.Draw(canvas, {0, 0, size.Width, size.Height});
    return canvas.Image();
}

}  // namespace qv
