// What a blit record puts on the page. A PDF page cannot be read back, so raster operations are worked out on white.
#pragma once

#include "platform/graphics/emf_records.h"

class QImage;

namespace qv {

/// The record's part of its source bitmap, with an alpha channel if the page shows through anywhere. The record must
/// have a source. Raises EInvalidGraphic for a damaged bitmap.
QImage BlitBitmap(const TEmfRecord& record, const TEmfBlit& blit);

}  // namespace qv
