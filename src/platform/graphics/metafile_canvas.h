// The canvas backend that records an enhanced metafile for a 96 dpi reference device.
//
// State is written only when a primitive needs it. A mapping becomes a world transform, clipping a replacing
// ExtSelectClipRgn, a fill a BitBlt with the brush, text an ExtTextOutW at its baseline with advances, an opaque image
// a StretchDIBits and one with alpha an AlphaBlend.
#pragma once

#include <memory>

#include "platform/graphics/canvas.h"
#include "platform/graphics/metafile.h"

namespace qv {

class TEmfWriter;

class TMetafileCanvas : public TCanvas {
public:
    /// The size of the picture in pixels. Drawing outside it is recorded all the same.
    TMetafileCanvas(int width, int height);
    ~TMetafileCanvas() override;

    /// Whether nothing has been drawn.
    bool IsBlank() const;
    /// Hands over the recording and starts a blank one; the drawing state stays.
    TMetafile Finish();

protected:
    void PaintLine(TPoint from, TPoint to) override;
    void PaintFill(const TRect& rect, TColor color) override;
    void PaintInversion(const TRect& rect) override;
    void PaintFigure(const TFigure& figure) override;
    void PaintPath(const TPath& path, TPathPaint paint) override;
    void PaintText(const TTextRun& run) override;
    void PaintImage(const TRect& rect, const QImage& image, TRasterOp op) override;

private:
    /// The writer, with the mapping and the clipping brought up to date.
    TEmfWriter& Writer();

    TSize FSize;
    std::unique_ptr<TEmfWriter> FWriter;
};

}  // namespace qv
