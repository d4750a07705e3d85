/*
 * Draws the canvas primitives with a QPainter, in device pixels that FMapping yields from logical
 * coordinates. Before painting, each primitive calls Prepare, which brings the painter's clipping
 * and composition mode up to date; pen and brush are set after that, because Prepare may reset
 * them. Raster engines get real raster operations and plotted pixels, while other engines get
 * plain painting, no inversion and images worked over beforehand. The painter's state stack is
 * shared by the constructor, Prepare and the destructor, which must keep its depth balanced.
 */
#include "platform/graphics/painter_canvas.h"

#include <algorithm>

#include <QPaintEngine>
#include <QPainterPath>

#include "platform/errors.h"
#include "platform/graphics/picture_drawing.h"
#include "platform/graphics/qt_geometry.h"

namespace qv {
namespace {

constexpr int kMaxPenWidth = 4096;

// Modes not listed paint as an ordinary overlay. Prepare applies the result on raster engines
// only, so elsewhere every pen mode draws like that.
QPainter::CompositionMode CompositionOf(TPenMode mode) {
    switch (mode) {
        case TPenMode::NotMerge: return QPainter::RasterOp_NotSourceAndNotDestination;
        case TPenMode::Not: return QPainter::RasterOp_NotDestination;
        case TPenMode::Xor: return QPainter::RasterOp_SourceXorDestination;
        case TPenMode::Mask: return QPainter::RasterOp_SourceAndDestination;
        case TPenMode::NotXor: return QPainter::RasterOp_NotSourceXorDestination;
        case TPenMode::Merge: return QPainter::RasterOp_SourceOrDestination;
        default: return QPainter::CompositionMode_SourceOver;
    }
}

QPainter::CompositionMode CompositionOf(TRasterOp op) {
    switch (op) {
        case TRasterOp::And: return QPainter::RasterOp_SourceAndDestination;
        case TRasterOp::Or: return QPainter::RasterOp_SourceOrDestination;
        case TRasterOp::Xor: return QPainter::RasterOp_SourceXorDestination;
        default: return QPainter::CompositionMode_SourceOver;
    }
}

/// Lengths drawn and left out, in pen widths; none for a solid line.
QList<qreal> DashPattern(const TPen& pen) {
    // The test uses the logical width, so a dashed pen of width 1 stays dashed when zoomed. At
    // scale 3 it is 3 pixels wide, and its dash of 18 and gap of 6 become 54 and 18 pixels.
    switch (pen.Width <= 1 ? pen.Style : TPenStyle::Solid) {
        case TPenStyle::Dash: return {18, 6};
        case TPenStyle::Dot: return {3, 3};
        case TPenStyle::DashDot: return {9, 6, 3, 6};
        case TPenStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
        default: return {};
    }
}

QBrush ToQBrush(const TBrush& brush) {
    constexpr Qt::BrushStyle kStyles[] = {Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
                                          Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    // The table is indexed by the enum's value, so its order must follow TBrushStyle. A value past
    // its end paints solid.
    const auto index = static_cast<std::size_t>(brush.Style);
    return {ToQColor(brush.Color), index < std::size(kStyles) ? kStyles[index] : Qt::SolidPattern};
}

/// Longer lines are left to the painter, which skips what lies outside the device.
constexpr int kMaxPlottedLine = 4096;

// The distance along the longer axis, 10 for a line from (0,0) to (10,4). The minimum of 1 lets
// callers divide by it even when both ends coincide.
int StepCount(TPoint from, TPoint to) {
    return std::max({std::abs(to.X - from.X), std::abs(to.Y - from.Y), 1});
}

/// The pixel of the line before its last.
TPoint StepBack(TPoint from, TPoint to) {
    // From (0,0) to (10,4) this is (9, 3.6) before rounding. When both ends coincide the point
    // stays where it is.
    return RoundPoint(ToPointF(to) - ToPointF(to - from) / StepCount(from, to));
}

/// All pixels of a thin line but its last. The painter's own lines lie a pixel off in some directions.
QPolygon LinePixels(TPoint from, TPoint to) {
    // Step 5 of a line from (0,0) to (10,4) lies at (5,2). A line without length still has one
    // step and so plots its starting pixel.
    const int steps = StepCount(from, to);
    QPolygon pixels(steps);
    for (int step = 0; step < steps; ++step) {
        pixels[step] = RoundPoint(ToPointF(from) + ToPointF(to - from) * step / steps).ToQt();
    }
    return pixels;
}

/// The pixels of a solid horizontal or vertical line. A thin line stops before its last pixel; a wide one reaches
/// half its width beyond both ends, so that borders meet in full corners, unless its ends are flat.
QRect RuleRect(TPoint from, TPoint to, int width, bool flatEnds) {
    // From (10,5) to (20,5), width 1 covers x 10 to 19. Width 3 covers x 9 to 21 and y 4 to 6;
    // with flat ends it covers x 10 to 19 and the same rows.
    if (width == 1 || flatEnds) {
        to = StepBack(from, to);
    }
    const bool horizontal = from.Y == to.Y;
    const int alongX = flatEnds && horizontal ? 1 : width;
    const int alongY = flatEnds && !horizontal ? 1 : width;
    // Halves are rounded down, so an even width lies one pixel further to the left and top: width
    // 4 reaches 2 pixels up and 1 down.
    return {std::min(from.X, to.X) - alongX / 2, std::min(from.Y, to.Y) - alongY / 2, std::abs(to.X - from.X) + alongX,
            std::abs(to.Y - from.Y) + alongY};
}

/// What is not empty stays visible at any scale.
QRect DeviceArea(const TMapping& mapping, const TRect& rect) {
    const TRect device = mapping.ToDevice(rect);
    return {device.Left, device.Top, std::max(1, device.Width()), std::max(1, device.Height())};
}

}  // namespace

// The engine is asked for only when the painter is active, since an inactive one has none.
TPainterCanvas::TPainterCanvas(QPainter& painter)
    : FPainter(painter), FIsRaster(painter.isActive() && painter.paintEngine()->type() == QPaintEngine::Raster) {
    // Keeps the caller's state. The second save below keeps the same state plus the render hints,
    // and the destructor pops both.
    FPainter.save();
    FPainter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
    FPainter.setRenderHint(QPainter::LosslessImageRendering);
    FPainter.save();  // the state to return to whenever the clipping changes
}

TPainterCanvas::~TPainterCanvas() {
    // A painter that has already ended has no saved states left to pop.
    if (!FPainter.isActive()) {
        return;
    }
    FPainter.restore();
    FPainter.restore();
}

void TPainterCanvas::Prepare(QPainter::CompositionMode mode) {
    if (FClip != FAppliedClip) {
        // Clips are intersected and can only shrink, so a new one must start from the saved
        // baseline. Saving again at once keeps the stack two deep.
        FPainter.restore();
        FPainter.save();
        if (FClip) {
            FPainter.setClipRegion(*FClip, Qt::IntersectClip);
        }
        FAppliedClip = FClip;
    }
    // This must follow the restore, which also brings back the old composition mode. Asking the
    // painter itself keeps the comparison right after that.
    if (FIsRaster && FPainter.compositionMode() != mode) {
        FPainter.setCompositionMode(mode);
    }
}

int TPainterCanvas::DevicePenWidth() const {
    // The horizontal scale decides for lines in both directions. Width 0 becomes one pixel, and
    // width 2 at scale 1.5 becomes 3.
    return std::clamp(ToCoordinate(Pen.Width * FMapping.ScaleX), 1, kMaxPenWidth);
}

QPen TPainterCanvas::DevicePen() const {
    if (Pen.Style == TPenStyle::Clear) {
        return Qt::NoPen;
    }
    const int width = DevicePenWidth();
    const QList<qreal> dashes = DashPattern(Pen);
    // Only wide solid pens get round caps; on a dashed pen they would eat into the gaps.
    const bool capped = width > 1 && dashes.isEmpty() && !Pen.FlatEnds;
    QPen pen(ToQColor(Pen.Color), width, Qt::SolidLine, capped ? Qt::RoundCap : Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern(dashes);
    return pen;
}

void TPainterCanvas::PaintLine(TPoint from, TPoint to) {
    Prepare(CompositionOf(Pen.Mode));
    from = FMapping.ToDevice(from);
    to = FMapping.ToDevice(to);
    // Solid horizontal and vertical lines are filled as rectangles, which fixes exactly which
    // pixels they cover.
    if ((from.X == to.X || from.Y == to.Y) && DashPattern(Pen).isEmpty()) {
        FPainter.fillRect(RuleRect(from, to, DevicePenWidth(), Pen.FlatEnds), ToQColor(Pen.Color));
        return;
    }
    const QPen pen = DevicePen();
    FPainter.setPen(pen);
    if (FIsRaster && pen.width() == 1 && pen.style() == Qt::SolidLine && StepCount(from, to) <= kMaxPlottedLine) {
        FPainter.drawPoints(LinePixels(from, to));
        return;
    }
    FPainter.drawLine(from.ToQt(), to.ToQt());
}

void TPainterCanvas::PaintFill(const TRect& rect, TColor color) {
    Prepare();
    FPainter.fillRect(DeviceArea(FMapping, rect), ToQColor(color));
}

void TPainterCanvas::PaintInversion(const TRect& rect) {
    // Without raster operations the fill below would leave a white block instead of inverting.
    // With them, XOR with white flips the colour bits, so a second call over the same area undoes
    // the first.
    if (!FIsRaster) {
        return;
    }
    Prepare(QPainter::RasterOp_SourceXorDestination);
    FPainter.fillRect(DeviceArea(FMapping, rect), Qt::white);
}

void TPainterCanvas::PaintFigure(const TFigure& figure) {
    // The outline runs through the last pixels inside the box, or wholly inside it for an inside-frame pen.
    const int inset = Pen.Style == TPenStyle::InsideFrame ? DevicePenWidth() / 2 : 0;
    // A box of 10 by 10 pixels at the origin gives an outline from 0 to 9. An inside-frame pen 3
    // wide has inset 1, so its outline runs from 1 to 8 and its stroke still ends at 0 and 9.
    const QRectF box = QRectF(DeviceArea(FMapping, figure.Box)).adjusted(inset, inset, -1 - inset, -1 - inset);
    // A figure one pixel thick, or too small for its inside-frame pen, leaves no outline to
    // stroke. It is filled with the pen's colour so that it stays visible.
    if (box.isEmpty()) {
        if (Pen.Style != TPenStyle::Clear) {
            PaintFill(figure.Box, Pen.Color);
        }
        return;
    }
    PaintDevicePath(figure.Outline(box),
                    figure.Kind == TFigureKind::Arc ? TPathPaint::Stroke : TPathPaint::StrokeAndFill);
}

void TPainterCanvas::PaintPath(const TPath& path, TPathPaint paint) {
    PaintDevicePath(path.ToPainterPath([this](TPoint point) { return FMapping.ToDevice(point); }), paint);
}

void TPainterCanvas::PaintDevicePath(const QPainterPath& path, TPathPaint paint) {
    // A clipping change restores the painter and drops its pen and brush, so this has to come
    // before they are set.
    Prepare(CompositionOf(Pen.Mode));
    FPainter.setPen(paint == TPathPaint::Fill ? QPen(Qt::NoPen) : DevicePen());
    FPainter.setBrush(paint == TPathPaint::Stroke ? QBrush() : ToQBrush(Brush));
    FPainter.drawPath(path);
}

void TPainterCanvas::PaintText(const TTextRun& run) {
    Prepare();
    FGlyphs.Paint(FPainter, *this, run);
}

void TPainterCanvas::PaintImage(const TRect& rect, const QImage& image, TRasterOp op) {
    Prepare(CompositionOf(op));
    const QRect target = DeviceArea(FMapping, rect);
    if (!FIsRaster) {
        FPainter.drawImage(target, EmulateRasterOp(image, op));
        return;
    }
    // Reducing averages the pixels; enlarging repeats them, which keeps bars and modules sharp.
    const QSize reduced = FPainter.deviceTransform().mapRect(target).size().boundedTo(image.size());
    // Each direction is bounded separately: a 1000 x 1000 image on a 200 x 2000 target is averaged
    // to 200 x 1000, and the painter then repeats rows. The painter's own transform counts too,
    // because the target is measured after it.
    const bool reduces = reduced != image.size() && !reduced.isEmpty();
    FPainter.drawImage(target,
                       reduces ? image.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : image);
}

TBitmapSurface::TBitmapSurface(int width, int height, TColor background) {
    const QSize size = QSize(width, height).expandedTo({1, 1});
    // The product is taken in 64 bits and checked before memory is requested. A refused size and a
    // failed allocation both leave the bitmap null and end in the same error.
    if (std::int64_t{size.width()} * size.height() <= kMaxImagePixels) {
        FBitmap = QImage(size, QImage::Format_RGB32);
    }
    if (FBitmap.isNull()) {
        throw EError(QString("图像尺寸过大: %1 x %2").arg(width).arg(height));
    }
    FBitmap.fill(ToQColor(background));
    FBitmapPainter.begin(&FBitmap);
}

// The surface base is built first, so the painter is already active when the canvas base looks at
// its engine and saves its state.
TBitmapCanvas::TBitmapCanvas(int width, int height, TColor background)
    : TBitmapSurface(width, height, background), TPainterCanvas(FBitmapPainter) {}

}  // namespace qv
