// The canvas backends that draw at once: onto any QPainter (widget, printer) and onto a bitmap of their own.
#pragma once

#include <QImage>
#include <QPainter>

#include "platform/graphics/canvas.h"
#include "platform/graphics/glyph_painter.h"

namespace qv {

/// Draws with an active painter that it does not own. Device pixels are the painter's coordinates: its transform and
/// clipping at construction stay in force, and its state is restored by the destructor, so the canvas must go before
/// the painter ends. In between, use the painter directly only inside save() and restore().
class TPainterCanvas : public TCanvas {
public:
    explicit TPainterCanvas(QPainter& painter);
    ~TPainterCanvas() override;

protected:
    void PaintLine(TPoint from, TPoint to) override;
    void PaintFill(const TRect& rect, TColor color) override;
    void PaintInversion(const TRect& rect) override;
    void PaintFigure(const TFigure& figure) override;
    void PaintPath(const TPath& path, TPathPaint paint) override;
    void PaintText(const TTextRun& run) override;
    void PaintImage(const TRect& rect, const QImage& image, TRasterOp op) override;

private:
    void Prepare(QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver);
    int DevicePenWidth() const;
    QPen DevicePen() const;
    void PaintDevicePath(const QPainterPath& path, TPathPaint paint);

    QPainter& FPainter;
    bool FIsRaster;
    std::optional<QRegion> FAppliedClip;
    TGlyphPainter FGlyphs;
};

/// The bitmap and painter of a TBitmapCanvas: a base class, so that they exist before the canvas and outlive it.
class TBitmapSurface {
protected:
    TBitmapSurface(int width, int height, TColor background);

    QImage FBitmap;
    QPainter FBitmapPainter;
};

/// A canvas on an opaque 32-bit bitmap of its own.
class TBitmapCanvas : private TBitmapSurface, public TPainterCanvas {
public:
    /// Sizes below 1 count as 1; raises EError when the bitmap is too large to be made.
    TBitmapCanvas(int width, int height, TColor background = kColorWhite);

    /// What has been drawn so far. A copy of it does not follow later drawing.
    const QImage& Image() const { return FBitmap; }
};

}  // namespace qv
