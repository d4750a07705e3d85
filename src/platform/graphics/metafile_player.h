// Plays stored metafiles on any canvas. Callers use TCanvas::StretchDraw.
#pragma once

#include "platform/geometry.h"

namespace qv {

class TCanvas;
class TMetafile;

/// Stretches the metafile's frame onto the rectangle and clips to it. A damaged record is passed over, as is one that
/// a report has no use for; the canvas's state is left as it was.
void PlayMetafile(const TMetafile& metafile, TCanvas& canvas, const TRect& rect);

}  // namespace qv
