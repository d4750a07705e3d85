/*
 * Carries out metafile drawing operations on a canvas. State holds what the operations have set so
 * far, and a coordinate passes through the world transform, the page transform of the mapping mode
 * and FFrameToDevice to reach the device. Before drawing, Prepare splits that product into a scale
 * and offset, which become the canvas mapping, and a remainder in FTurn, which Place applies to
 * points. While a path is open, lines and figures are collected in FPath in device coordinates
 * instead of being drawn, until PaintPath or ClipToPath consumes them. Clipping is also kept in
 * device coordinates and stays inside FOuterClip.
 */
#include "platform/graphics/playback.h"

#include <algorithm>
#include <numeric>

#include <QImage>
#include <QtMath>

#include "platform/graphics/font_resolver.h"
#include "platform/graphics/qt_geometry.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

constexpr std::size_t kMaxSavedStates = 1024;
/// Region arithmetic is quadratic; a more intricate region is replaced by its bounds.
constexpr int kMaxRegionRects = 4096;
constexpr int kMaxRegionCoordinate = 30000;
constexpr double kMinScale = 1e-6;
constexpr double kMaxScale = 1e6;
constexpr double kMillimetersPerInch = 25.4;

/// The length of one unit in a metric mapping mode; 0 in the others.
double MillimetersPerUnit(std::uint32_t mapMode) {
    switch (mapMode) {
        case emf::kMapLoMetric: return 0.1;
        case emf::kMapHiMetric: return 0.01;
        case emf::kMapLoEnglish: return kMillimetersPerInch / 100;
        case emf::kMapHiEnglish: return kMillimetersPerInch / 1000;
        case emf::kMapTwips: return kMillimetersPerInch / 1440;
        default: return 0;
    }
}

double Ratio(double numerator, double denominator) {
    // An empty extent yields a scale of 1 instead of a division by zero.
    return denominator != 0 ? numerator / denominator : 1;
}

double UsableScale(double scale) {
    // NaN would pass through clamp unchanged, so it is caught first. The lower limit keeps the
    // result above zero for the divisions in Prepare and PaintPath.
    return std::isnan(scale) ? 1 : std::clamp(scale, kMinScale, kMaxScale);
}

bool IsUsable(const QTransform& transform) {
    // NaN fails the comparison too, so it makes the transform unusable just like a value that is
    // too large.
    return std::ranges::all_of(
        std::array{transform.m11(), transform.m12(), transform.m21(), transform.m22(), transform.dx(), transform.dy()},
        [](double value) { return std::abs(value) <= kMaxCoordinate; });
}

QRegion Simplified(const QRegion& region) {
    return region.rectCount() > kMaxRegionRects ? QRegion(region.boundingRect()) : region;
}

/// Adds all but the opening move, so that the outline carries on the path's last figure.
void Extend(QPainterPath& path, const QPainterPath& outline) {
    // A curve takes up three elements, hence the extra step of two. Any later move in the outline
    // would turn into a line, so the outline should be a single figure.
    for (int i = 1; i < outline.elementCount(); ++i) {
        if (outline.elementAt(i).isCurveTo()) {
            path.cubicTo(outline.elementAt(i), outline.elementAt(i + 1), outline.elementAt(i + 2));
            i += 2;
        } else {
            path.lineTo(outline.elementAt(i));
        }
    }
}

TRect DestRect(const TEmfBlit& blit) {
    return TRect::FromBounds(LimitCoordinate(blit.DestOrigin.X), LimitCoordinate(blit.DestOrigin.Y),
                             LimitCoordinate(blit.DestSize.Width), LimitCoordinate(blit.DestSize.Height));
}

QString CharactersOfGlyphs(QString glyphs, const TFontFace& face) {
    // The string carries one glyph number in each UTF-16 unit, and each is replaced in place by
    // the character of the face.
    for (QChar& unit : glyphs) {
        unit = QChar(static_cast<char16_t>(face.CharacterOf(unit.unicode())));
    }
    return glyphs;
}

TPlaybackObject StockObject(std::uint32_t index) {
    switch (index) {
        case emf::kWhiteBrush: return TBrush{kColorWhite};
        case emf::kLightGrayBrush: return TBrush{kColorSilver};
        case emf::kGrayBrush: return TBrush{kColorGray};
        case emf::kDarkGrayBrush: return TBrush{MakeColor(0x40, 0x40, 0x40)};
        case emf::kBlackBrush: return TBrush{kColorBlack};
        case emf::kNullBrush: return kNoBrush;
        case emf::kWhitePen: return TPen{kColorWhite, 0};
        case emf::kBlackPen: return TPen{kColorBlack, 0};
        case emf::kNullPen: return kNoPen;
        case emf::kOemFixedFont:
        case emf::kAnsiFixedFont:
        case emf::kAnsiVarFont:
        case emf::kSystemFont: return TFont().ToLogFont();
        // The empty alternative matches none of the types that SelectObject tests for, so an
        // unknown index selects nothing.
        default: return {};
    }
}

}  // namespace

void AddPolyline(QPainterPath& outline, std::span<const TPoint> points, bool closed) {
    if (points.empty()) {
        return;
    }
    outline.moveTo(ToPointF(points.front()));
    for (const TPoint point : points.subspan(1)) {
        outline.lineTo(ToPointF(point));
    }
    if (closed) {
        outline.closeSubpath();
    }
}

TBrush PatternBrush(const QImage& pattern) {
    // Smooth scaling to a single pixel blends the pattern into one colour, which stands in for it
    // as a solid brush.
    return {FromQColor(pattern.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0))};
}

TPlayback::TPlayback(TCanvas& canvas, const QRectF& frame, const TRect& target, double unitsPerMillimeter)
    : FCanvas(canvas), FGuard(canvas), FUnitsPerMillimeter(unitsPerMillimeter) {
    const TMapping& outer = canvas.Mapping();
    // Moves the frame to the origin, scales it to the target and then applies the mapping the
    // canvas has at this moment, which Prepare later replaces. With a frame at 50 of width 200 and
    // a target at 10 of width 100, x = 150 becomes 100 * 0.5 + 10 = 60 before the canvas mapping.
    FFrameToDevice = QTransform::fromTranslate(-frame.x(), -frame.y()) *
                     QTransform(Ratio(target.Width(), frame.width()), 0, 0, Ratio(target.Height(), frame.height()),
                                target.Left, target.Top) *
                     QTransform(outer.ScaleX, 0, 0, outer.ScaleY, outer.OffsetX, outer.OffsetY);
    canvas.IntersectClipRect(target);
    // Taken after the target was intersected, so it covers both the target and any clip that the
    // canvas already had.
    FOuterClip = *canvas.DeviceClip();
    State.Clip = FOuterClip;
    State.Pen.Width = 0;
    State.Font = TFont().ToLogFont();
}

// State and objects

void TPlayback::Save() {
    // Beyond the limit a save is ignored, which bounds the memory that a long run of saves can
    // take.
    if (FSaved.size() < kMaxSavedStates) {
        FSaved.push_back(State);
    }
}

void TPlayback::Restore(int level) {
    // A negative level counts back from the latest save, a positive one from the first. With three
    // saved states, -1 gives index 2 and 1 gives index 0; level 0 gives -1 and is ignored.
    const std::int64_t index = level < 0 ? std::ssize(FSaved) + level : level - 1;
    if (index >= 0 && index < std::ssize(FSaved)) {
        State = FSaved[index];
        // Drops the restored state along with those saved after it.
        FSaved.resize(index);
    }
}

void TPlayback::SelectObject(std::uint32_t handle) {
    const auto found = FObjects.find(handle);
    // The exclusive or removes the stock flag from a stock handle. For an unknown handle without
    // the flag it sets the flag instead, so no stock object matches and the selection stays as it
    // was.
    const TPlaybackObject object = found != FObjects.end() ? found->second : StockObject(handle ^ emf::kStockObject);
    if (const auto* pen = std::get_if<TPen>(&object)) {
        // The drawing mode belongs to the state and not to the pen object, so it survives the
        // change of pen.
        State.Pen = {pen->Color, pen->Width, pen->Style, State.Pen.Mode, pen->FlatEnds};
    } else if (const auto* brush = std::get_if<TBrush>(&object)) {
        State.Brush = *brush;
    } else if (const auto* font = std::get_if<TLogFont>(&object)) {
        State.Font = *font;
    }
}

// Coordinates

QTransform TPlayback::PageTransform() const {
    double x = 1;
    double y = 1;
    if (const double unit = MillimetersPerUnit(State.MapMode); unit != 0) {
        x = unit * FUnitsPerMillimeter;
        // In the metric modes y grows upwards, against the direction of the device.
        y = -x;
    } else if (State.MapMode == emf::kMapIsotropic || State.MapMode == emf::kMapAnisotropic) {
        x = Ratio(State.ViewportExtent.width(), State.WindowExtent.width());
        y = Ratio(State.ViewportExtent.height(), State.WindowExtent.height());
    }
    if (State.MapMode == emf::kMapIsotropic) {
        // Both axes take the smaller scale but keep their own signs. A window of 200 by 100 on a
        // viewport of 100 by 100 gives 0.5 and 1, so both become 0.5.
        const double smaller = std::min(std::abs(x), std::abs(y));
        x = std::copysign(smaller, x);
        y = std::copysign(smaller, y);
    }
    // The offsets make the window origin land exactly on the viewport origin.
    return {x,
            0,
            0,
            y,
            State.ViewportOrigin.x() - State.WindowOrigin.x() * x,
            State.ViewportOrigin.y() - State.WindowOrigin.y() * y};
}

QTransform TPlayback::ToDevice() const {
    const QTransform transform = State.World * PageTransform() * FFrameToDevice;
    // A transform with a coefficient out of range is replaced as a whole by the identity.
    return IsUsable(transform) ? transform : QTransform();
}

// Has to run before Place and before drawing, because FTurn and the canvas settings are derived
// from a State that may have changed since the last call.
void TPlayback::Prepare() {
    const QTransform transform = ToDevice();
    // The lengths of the matrix columns are the scales along the device axes. They are positive,
    // so mirroring ends up in FTurn: a transform with m22 = -2 gives the scale 2 and an FTurn with
    // m22 = -1.
    const double x = UsableScale(std::hypot(transform.m11(), transform.m21()));
    const double y = UsableScale(std::hypot(transform.m12(), transform.m22()));
    FTurn = {transform.m11() / x, transform.m12() / y, transform.m21() / x, transform.m22() / y, 0, 0};
    FCanvas.SetMapping({x, y, transform.dx(), transform.dy()});
    // Setting the clip afresh also ends any clipping that ApplyTextRect put on the canvas for one
    // text.
    FCanvas.SetDeviceClip(State.Clip);
    FCanvas.Pen = State.Pen;
    FCanvas.Brush = State.Brush;
}

TPoint TPlayback::Place(TPoint point) const {
    return RoundPoint(FTurn.map(ToPointF(point)));
}

TRect TPlayback::Place(const TRect& rect) const {
    // Only two corners are mapped, so mirroring may leave the edges in reverse order, and under a
    // rotation the result is not the outline of the turned rectangle.
    const TPoint first = Place(rect.TopLeft());
    const TPoint last = Place(rect.BottomRight());
    return {first.X, first.Y, last.X, last.Y};
}

// Clipping

QRegion TPlayback::DeviceRegion(const QTransform& transform, const TRect& rect) const {
    const TRect device = RoundRectEdges(transform.mapRect(ToRectF(rect)), kMaxDeviceCoordinate);
    return FOuterClip.intersected(device.Normalized().ToQt());
}

void TPlayback::CombineClip(const QRegion& region, std::uint32_t mode) {
    switch (mode) {
        case emf::kRegionAnd: State.Clip &= region; break;
        case emf::kRegionOr: State.Clip |= region; break;
        case emf::kRegionXor: State.Clip ^= region; break;
        case emf::kRegionDiff: State.Clip -= region; break;
        default: State.Clip = region; break;
    }
    // Or, Xor and plain replacement can reach outside the target, so the outer clip is applied
    // again at the end.
    State.Clip = Simplified(State.Clip) & FOuterClip;
}

void TPlayback::IntersectClip(const TRect& rect) {
    CombineClip(DeviceRegion(ToDevice(), rect), emf::kRegionAnd);
}

void TPlayback::ExcludeClip(const TRect& rect) {
    CombineClip(DeviceRegion(ToDevice(), rect), emf::kRegionDiff);
}

void TPlayback::SelectClip(std::span<const TRect> rects, std::uint32_t mode) {
    QRegion region;
    for (const TRect& rect : rects) {
        // These rectangles are in frame units, so the world and page transforms are left out.
        // Simplifying after each step bounds the cost of the next union.
        region = Simplified(region + DeviceRegion(FFrameToDevice, rect));
    }
    CombineClip(region, mode);
}

void TPlayback::ClipToPath(std::uint32_t mode) {
    QPolygon polygon;
    // The path is already in device coordinates and is used up here, leaving FPath empty.
    for (const QPointF point : std::exchange(FPath, {}).toFillPolygon()) {
        polygon.append(RoundPoint(point, kMaxRegionCoordinate).ToQt());
    }
    const Qt::FillRule rule = State.FillRule == TFillRule::Winding ? Qt::WindingFill : Qt::OddEvenFill;
    // A polygon with too many points is replaced by its bounds before a region is built from it,
    // as the building itself would be costly.
    CombineClip(Simplified(polygon.size() > kMaxRegionRects ? QRegion(polygon.boundingRect()) : QRegion(polygon, rule)),
                mode);
}

// Lines and shapes

void TPlayback::BeginPath() {
    FPath.clear();
    FInPath = true;
}

void TPlayback::PaintPath(TPathPaint paint) {
    // Cleared first so that what follows is drawn and not recorded.
    FInPath = false;
    Prepare();
    const TMapping& mapping = FCanvas.Mapping();
    // Undoes the mapping that Prepare has just set, since the canvas applies it again on drawing.
    // With offset 10 and scale 2, the device value 100 becomes 45, which the canvas maps back to
    // 100.
    const QTransform fromDevice = QTransform::fromTranslate(-mapping.OffsetX, -mapping.OffsetY) *
                                  QTransform::fromScale(1 / mapping.ScaleX, 1 / mapping.ScaleY);
    DrawPlaced(fromDevice.map(std::exchange(FPath, {})), paint);
}

// Expects the outline in the units of the canvas mapping, with FTurn already applied.
void TPlayback::DrawPlaced(const QPainterPath& outline, TPathPaint paint) {
    TPath path;
    path.FillRule = State.FillRule;
    path.Append(outline);
    FCanvas.DrawPath(path, paint);
}

void TPlayback::MoveTo(TPoint point) {
    State.Position = point;
    if (FInPath) {
        // Points are transformed as they are recorded, so a later change of the transform does not
        // move the earlier part of the path.
        FPath.moveTo(ToDevice().map(ToPointF(point)));
    }
}

void TPlayback::LineTo(TPoint point) {
    if (FInPath) {
        QPainterPath line(ToPointF(State.Position));
        line.lineTo(ToPointF(point));
        // ContinueWith also moves the current position to the end of the line.
        ContinueWith(line);
        return;
    }
    Prepare();
    // Takes the old position as the start and stores the new one in the same step.
    const TPoint from = Place(std::exchange(State.Position, point));
    const TPoint to = Place(point);
    FCanvas.Line(from.X, from.Y, to.X, to.Y);
}

void TPlayback::ContinueWith(const QPainterPath& outline) {
    // An open path that is still empty takes the other branch, where Draw adds the outline with
    // its opening move.
    if (FInPath && FPath.elementCount() > 0) {
        Extend(FPath, ToDevice().map(outline));
    } else {
        Draw(outline, TPathPaint::Stroke);
    }
    // An empty outline has no end point, so the position stays.
    if (outline.elementCount() > 0) {
        State.Position = RoundPoint(outline.currentPosition());
    }
}

void TPlayback::Draw(const QPainterPath& outline, TPathPaint paint) {
    if (FInPath) {
        FPath.addPath(ToDevice().map(outline));
        return;
    }
    Prepare();
    DrawPlaced(FTurn.map(outline), paint);
}

void TPlayback::DrawFigure(TFigure figure) {
    // Needed before the test below, which reads FTurn.
    Prepare();
    // Swapping the ends reverses the direction, so the figure itself needs to know only one.
    if (State.Clockwise) {
        std::swap(figure.Start, figure.End);
    }
    // The canvas draws figures only along its axes, so a turned one, or one for a path, goes
    // through Draw as an outline. Draw applies the transform itself, so the box stays unplaced
    // here.
    if (FInPath || FTurn.isRotating()) {
        figure.Box = RoundRectEdges(ToRectF(figure.Box)).Normalized();
        Draw(figure.Outline(ToRectF(figure.Box)),
             figure.Kind == TFigureKind::Arc ? TPathPaint::Stroke : TPathPaint::StrokeAndFill);
        return;
    }
    FCanvas.DrawFigure({figure.Kind, Place(figure.Box), Place(figure.Start), Place(figure.End), figure.Corner});
}

void TPlayback::SetPixel(TPoint point, TColor color) {
    Prepare();
    const TPoint placed = Place(point);
    FCanvas.SetPixel(placed.X, placed.Y, color);
}

void TPlayback::FillRegion(std::span<const TRect> rects, std::uint32_t brush) {
    // Keeps the state to put it back at the end, so the brush serves this call only and does not
    // replace the selected one.
    const TScopedValue keep(State);
    SelectObject(brush);
    Prepare();
    for (const TRect& rect : rects) {
        FCanvas.FillRect(Place(rect));
    }
}

// Text

void TPlayback::ApplyTextRect(const TEmfText& text) {
    // Without a rectangle there is nothing to fill or to clip to.
    if ((text.Options & emf::kOptionNoRect) != 0) {
        return;
    }
    if ((text.Options & emf::kOptionOpaque) != 0) {
        FCanvas.FillRect(Place(text.Rect), State.BackColor);
    }
    if ((text.Options & emf::kOptionClipped) != 0) {
        FCanvas.IntersectClipRect(Place(text.Rect));
    }
}

TPoint TPlayback::AlignText(TPoint reference, int width) {
    // The centre and baseline values serve as masks, since they contain the bits of right and
    // bottom alignment.
    const std::uint32_t horizontal = State.TextAlign & emf::kAlignCenter;
    const std::uint32_t vertical = State.TextAlign & emf::kAlignBaseline;
    // The shift along the text that moves its left end to where the alignment wants it: for a
    // width of 100, -50 when centred and -100 when right-aligned.
    const int along = horizontal == emf::kAlignCenter ? -width / 2 : horizontal == emf::kAlignRight ? -width : 0;
    const TTextMetrics& metrics = FCanvas.ScaledFont().Metrics();
    // The distance from the reference point down to the baseline; with top alignment the baseline
    // lies one ascent lower.
    const int down = vertical == emf::kAlignBaseline ? 0
                     : vertical == emf::kAlignBottom ? -metrics.Descent
                                                     : metrics.Ascent;
    if ((State.TextAlign & emf::kAlignUpdatePosition) != 0) {
        reference = State.Position;
        // The position is kept in logical units, so it moves along the font as the state has it.
        // For a width of 100 it advances by 100 when left-aligned, by 0 when centred and by -100
        // when right-aligned.
        State.Position = OffsetAlongText(reference, State.Font, width + 2 * along, 0);
    }
    // The placed point goes with the font set on the canvas, whose angle already includes the
    // turn.
    return OffsetAlongText(Place(reference), FCanvas.LogFont(), along, down);
}

void TPlayback::DrawText(const TEmfText& text) {
    Prepare();
    ApplyTextRect(text);
    TLogFont font = State.Font;
    if (FTurn.isRotating()) {
        // Escapement is in tenths of a degree and runs anticlockwise, while the Qt angle runs
        // clockwise with y pointing down, hence the subtraction. A quarter turn clockwise gives
        // 900, so an escapement of 0 becomes -900.
        const int turn = ToCoordinate(10 * qRadiansToDegrees(std::atan2(FTurn.m12(), FTurn.m11())));
        font.Escapement = LimitCoordinate(font.Escapement) - turn;
    }
    FCanvas.SetFont(font);
    FCanvas.TextColor = State.TextColor;
    FCanvas.TextBackground = State.OpaqueText ? std::optional(State.BackColor) : std::nullopt;

    const bool glyphs = (text.Options & emf::kOptionGlyphIndex) != 0;
    const QString characters = glyphs ? CharactersOfGlyphs(text.Text, FCanvas.ScaledFont().Face()) : text.Text;
    std::vector<int> advances = text.Advances;
    // Advances that come with the text are used as they are; the extra character spacing enters
    // only when they are computed here.
    if (advances.empty()) {
        FCanvas.ScaledFont().GetAdvances(characters, State.CharExtra, advances);
    }
    // Summed in 64 bits so that many large advances cannot overflow before the limit is applied.
    const int width = LimitCoordinate(std::accumulate(advances.begin(), advances.end(), std::int64_t{0}));
    FCanvas.TextOutAtBaseline(AlignText(text.Reference, width), characters, advances);
}

// Bitmaps

void TPlayback::Blit(const TEmfBlit& blit) {
    Prepare();
    const TRect rect = Place(DestRect(blit));
    // These operations are settled without the source image, so they come before the test for a
    // missing one.
    switch (blit.Operation) {
        case emf::kRopNothing:
        case emf::kRopPatInvert: return;
        case emf::kRopPatCopy: return FCanvas.FillRect(rect);
        case emf::kRopBlackness: return FCanvas.FillRect(rect, kColorBlack);
        case emf::kRopWhiteness: return FCanvas.FillRect(rect, kColorWhite);
        case emf::kRopDstInvert: return FCanvas.InvertRect(rect);
        default: break;
    }
    if (blit.Info.isEmpty()) {
        return;
    }
    QImage image = blit.SourceImage();
    if (blit.Operation == emf::kRopNotSrcCopy) {
        // Makes the inversion act on colours and not on the indexes of a palette.
        image.convertTo(QImage::Format_RGB32);
        image.invertPixels();
    }
    // The operation code is cast straight to TRasterOp; a code that is none of the three combining
    // ones is drawn as a plain copy.
    const auto op = static_cast<TRasterOp>(blit.Operation);
    const bool combines = op == TRasterOp::And || op == TRasterOp::Or || op == TRasterOp::Xor;
    FCanvas.DrawImage(rect, image, combines ? op : TRasterOp::Copy);
}

void TPlayback::DrawImage(const TEmfBlit& blit, const QImage& image) {
    Prepare();
    // Draws the given image over the destination and ignores the operation of the record.
    FCanvas.DrawImage(Place(DestRect(blit)), image);
}

}  // namespace qv
