// Plays stored metafiles on any canvas. Callers use TCanvas::StretchDraw.
//
// The metafile's frame is stretched onto the rectangle, and drawing is clipped to it. A damaged record is passed over,
// as is one that a report has no use for. The canvas's state is left as it was.
#pragma once

#include "platform/geometry.h"

namespace qv {

class TCanvas;
class TMetafile;

void PlayEnhancedMetafile(const TMetafile& metafile, TCanvas& canvas, const TRect& rect);
void PlayWindowsMetafile(const TMetafile& metafile, TCanvas& canvas, const TRect& rect);

}  // namespace qv
