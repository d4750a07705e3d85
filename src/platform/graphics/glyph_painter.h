// Puts text runs on a QPainter glyph by glyph, at the positions that our own metrics give. It holds the painter's
// fonts for the faces and sizes used so far, and belongs to one TPainterCanvas.
#pragma once

#include <map>
#include <tuple>

#include <QRawFont>

#include "platform/graphics/canvas.h"

class QPainter;

namespace qv {

class TFontFace;

class TGlyphPainter {
public:
    /// Draws in the canvas's font, text colour and mapping; the painter's transform is left as it was.
    void Paint(QPainter& painter, const TCanvas& canvas, const TTextRun& run);

private:
    const QRawFont& RawFont(const TFontFace& face, int pixelSize, bool bitmaps);

    std::map<std::tuple<const TFontFace*, int, bool>, QRawFont> FFonts;
};

}  // namespace qv
