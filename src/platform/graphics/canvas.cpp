/*
 * Turns drawing requests into a small set of virtual Paint primitives, after bringing their input
 * into the form that a backend expects. Rectangles get limited coordinates and ordered edges, and
 * requests with nothing to draw tend to stop here. What remains goes on in logical coordinates,
 * with pen, brush, font, mapping and clip left in the shared state for the backend to read. Text
 * is measured with the resolved font, moved from its top left corner to its baseline and handed
 * over as a run. Steps that change the clip or brush for themselves hold a TCanvasStateGuard, so
 * the caller's state comes back afterwards.
 */
#include "platform/graphics/canvas.h"

#include <algorithm>
#include <numeric>

#include <QImage>
#include <QtMath>

#include "platform/graphics/font_resolver.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_player.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/picture_drawing.h"
#include "platform/graphics/qt_geometry.h"
#include "platform/graphics/unicode.h"

namespace qv {
namespace {

/// With edges that are safe to compute with.
TRect Limited(const TRect& rect) {
    return {LimitCoordinate(rect.Left), LimitCoordinate(rect.Top), LimitCoordinate(rect.Right),
            LimitCoordinate(rect.Bottom)};
}

// Swaps reversed edges, so {10, 0, 4, 5} becomes {4, 0, 10, 5}. A caller that needs to know about
// the reversal, as DrawImage does, must look at the rectangle it was given.
TRect Ordered(const TRect& rect) {
    return Limited(rect).Normalized();
}

bool IsControlUnit(QChar unit) {
    return IsControlCharacter(unit.unicode());
}

// Centring wins when both flags are set. With start 10, room 100 and size 40 the result is 40
// centred, 70 at the end and 10 otherwise. A size larger than the room gives a start before
// `start`, so the overflow is shared by both sides or falls before the beginning.
int AlignedStart(int start, int room, int size, bool centered, bool atEnd) {
    if (centered) {
        return start + (room - size) / 2;
    }
    return atEnd ? start + room - size : start;
}

}  // namespace

TPoint TMapping::ToDevice(TPoint point) const {
    return RoundPoint({point.X * ScaleX + OffsetX, point.Y * ScaleY + OffsetY}, kMaxDeviceCoordinate);
}

// Maps the edges and not the width, so that rectangles sharing a logical edge also share the
// device edge, without gap or overlap. At scale 1.25 the edges 0, 3 and 5 become 0, 4 and 6: the
// widths 3 and 2 turn into 4 and 2. At small scales a thin rectangle can become empty.
TRect TMapping::ToDevice(const TRect& rect) const {
    const TPoint topLeft = ToDevice(TPoint{rect.Left, rect.Top});
    const TPoint bottomRight = ToDevice(TPoint{rect.Right, rect.Bottom});
    return {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

// Escapement counts tenths of a degree, counter-clockwise on a y axis that points down. At 900 the
// sine is 1 and the cosine 0, so 10 along moves the point 10 up, and 5 down moves it 5 to the
// right.
TPoint OffsetAlongText(TPoint origin, const TLogFont& font, int along, int down) {
    if (font.Escapement == 0) {
        // The sums are formed in 64 bits, since a large origin plus an offset could overflow an
        // int before it is limited.
        return {LimitCoordinate(std::int64_t{origin.X} + along), LimitCoordinate(std::int64_t{origin.Y} + down)};
    }
    const double angle = qDegreesToRadians(font.Escapement / 10.0);
    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);
    return RoundPoint(ToPointF(origin) + QPointF(along * cosine + down * sine, down * cosine - along * sine));
}

TCanvas::TCanvas() {
    // Built by the first canvas and shared by later ones; the font itself is resolved only when
    // text needs it.
    static const TLogFont defaultFont = TFont().ToLogFont();
    FLogFont = defaultFont;
}

TCanvas::~TCanvas() = default;

// Mapping and clipping

void TCanvas::SetIsotropicMapping(TSize window, TSize viewport) {
    // Also keeps the division below from meeting a zero and the scales positive, which
    // TMapping::ToDevice needs to keep edges in order.
    if (window.Width <= 0 || window.Height <= 0 || viewport.Width <= 0 || viewport.Height <= 0) {
        return;
    }
    // A window of 200 x 100 on a viewport of 100 x 100 gives the factors 0.5 and 1, and 0.5 is
    // used for both axes. The new scale replaces the old one instead of multiplying it.
    FMapping.ScaleX = std::min(1.0 * viewport.Width / window.Width, 1.0 * viewport.Height / window.Height);
    FMapping.ScaleY = FMapping.ScaleX;
}

// Offsets are kept in device pixels, so the distance is multiplied by the current scale: 10 at
// scale 2 adds 20. Scaling must therefore be set before translating, if the distance is meant in
// the new units.
void TCanvas::Translate(int dx, int dy) {
    FMapping.OffsetX += dx * FMapping.ScaleX;
    FMapping.OffsetY += dy * FMapping.ScaleY;
}

// The clip is stored in device pixels, so later changes of the mapping do not move it. An
// intersection without common area leaves an empty region, which hides everything, whereas an
// empty optional means no clipping.
void TCanvas::IntersectClipRect(const TRect& rect) {
    const QRect device = FMapping.ToDevice(Ordered(rect)).ToQt();
    FClip = FClip ? FClip->intersected(device) : QRegion(device);
}

void TCanvas::ExcludeClipRect(const TRect& rect) {
    // Subtraction needs an area to start from. Without a clip that is the whole range to which
    // ToDevice limits its results.
    constexpr TRect kEverything{-kMaxDeviceCoordinate, -kMaxDeviceCoordinate, kMaxDeviceCoordinate,
                                kMaxDeviceCoordinate};
    FClip = FClip.value_or(QRegion(kEverything.ToQt())).subtracted(FMapping.ToDevice(Ordered(rect)).ToQt());
}

// Lines and shapes

void TCanvas::LineTo(int x, int y) {
    // The pen position moves even when nothing is painted, so a following LineTo starts from the
    // right place. A line to its own start paints nothing.
    const TPoint from = std::exchange(FPenPos, TPoint{x, y});
    if (Pen.Style != TPenStyle::Clear && from != FPenPos) {
        PaintLine(from, FPenPos);
    }
}

void TCanvas::Line(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void TCanvas::Polyline(std::span<const TPoint> points) {
    TPath path;
    path.AddPolyline(points);
    DrawPath(path, TPathPaint::Stroke);
}

void TCanvas::Polygon(std::span<const TPoint> points) {
    TPath path;
    path.AddPolygon(points);
    DrawPath(path, TPathPaint::StrokeAndFill);
}

void TCanvas::Rectangle(const TRect& rect) {
    DrawFigure({TFigureKind::Rectangle, rect});
}

void TCanvas::RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) {
    DrawFigure({.Kind = TFigureKind::RoundRect, .Box = rect, .Corner = {cornerWidth, cornerHeight}});
}

void TCanvas::Ellipse(const TRect& rect) {
    DrawFigure({TFigureKind::Ellipse, rect});
}

void TCanvas::Arc(const TRect& rect, TPoint start, TPoint end) {
    DrawFigure({TFigureKind::Arc, rect, start, end});
}

void TCanvas::Pie(const TRect& rect, TPoint start, TPoint end) {
    DrawFigure({TFigureKind::Pie, rect, start, end});
}

// The rectangle, ellipse, arc and pie calls meet here, so the rule of an ordered, non-empty box is
// kept in one place. Only the box changes; the start and end points pass through as given.
void TCanvas::DrawFigure(const TFigure& figure) {
    TFigure ordered = figure;
    ordered.Box = Ordered(figure.Box);
    if (!ordered.Box.IsEmpty()) {
        PaintFigure(ordered);
    }
}

void TCanvas::DrawPath(const TPath& path, TPathPaint paint) {
    if (path.Points().size() > 1) {
        PaintPath(path, paint);
    }
}

void TCanvas::FillRect(const TRect& rect) {
    if (Brush.Style == TBrushStyle::Solid) {
        FillRect(rect, Brush.Color);
    } else if (Brush.Style != TBrushStyle::Clear) {
        // A hatched brush needs the pattern, which PaintFill cannot carry as it takes only a
        // colour. The rectangle therefore goes on as a path that the backend fills with Brush.
        const TPoint corners[] = {
            {rect.Left, rect.Top}, {rect.Right, rect.Top}, {rect.Right, rect.Bottom}, {rect.Left, rect.Bottom}};
        TPath path;
        path.AddPolygon(corners);
        DrawPath(path, TPathPaint::Fill);
    }
}

void TCanvas::FillRect(const TRect& rect, TColor color) {
    const TRect ordered = Ordered(rect);
    if (!ordered.IsEmpty() && color != kColorNone) {
        PaintFill(ordered, color);
    }
}

void TCanvas::FrameRect(const TRect& rect, TColor color) {
    const TRect box = Ordered(rect);
    if (box.IsEmpty()) {
        return;
    }
    // The four strips overlap at the corners. For {0, 0, 10, 5} they cover rows 0 and 4 and
    // columns 0 and 9. In a box one pixel wide, the left and right strips coincide.
    FillRect({box.Left, box.Top, box.Right, box.Top + 1}, color);
    FillRect({box.Left, box.Bottom - 1, box.Right, box.Bottom}, color);
    FillRect({box.Left, box.Top, box.Left + 1, box.Bottom}, color);
    FillRect({box.Right - 1, box.Top, box.Right, box.Bottom}, color);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    // The coordinates are limited before 1 is added, as INT_MAX + 1 would overflow.
    FillRect({x, y, LimitCoordinate(x) + 1, LimitCoordinate(y) + 1}, color);
}

void TCanvas::InvertRect(const TRect& rect) {
    if (const TRect ordered = Ordered(rect); !ordered.IsEmpty()) {
        PaintInversion(ordered);
    }
}

// Text

void TCanvas::SetFont(const TLogFont& font) {
    // Setting the same font again keeps the resolved one, so repeated calls do not cause another
    // lookup.
    if (font == FLogFont) {
        return;
    }
    FLogFont = font;
    // The resolved font belongs to the old description; keeping it would measure and draw with the
    // wrong metrics.
    FScaledFont.reset();
}

void TCanvas::SetFont(const TFont& font) {
    SetFont(font.ToLogFont());
    // The colour is not part of TLogFont, so it is set even if the font is unchanged and the call
    // above returned early.
    TextColor = font.Color;
}

// Resolves on demand, also from const measuring calls, hence the mutable member. Do not keep the
// reference across SetFont or the end of a TCanvasStateGuard, since both can release the pointer
// behind it.
const TScaledFont& TCanvas::ScaledFont() const {
    if (!FScaledFont) {
        FScaledFont = ResolveFont(FLogFont);
    }
    return *FScaledFont;
}

int TCanvas::TextWidth(QStringView text) const {
    return ScaledFont().TextWidth(text, CharExtra);
}

int TCanvas::TextWidth(const TText& text) const {
    return TextWidth(QStringView(text.Wide()));
}

int TCanvas::TextHeight() const {
    return ScaledFont().Metrics().Height;
}

void TCanvas::TextOut(int x, int y, QStringView text) {
    ScaledFont().GetAdvances(text, CharExtra, FAdvances);
    // Moves from the top of the line to the baseline, across the text direction. With an ascent of
    // 12, (10, 20) becomes (10, 32), or (22, 20) at an escapement of 900. The run refers to
    // FAdvances, which the next TextOut overwrites, so a backend must not keep it.
    TextOutAtBaseline(OffsetAlongText({x, y}, FLogFont, 0, ScaledFont().Metrics().Ascent), text, FAdvances);
}

void TCanvas::TextOut(int x, int y, const TText& text) {
    TextOut(x, y, QStringView(text.Wide()));
}

void TCanvas::TextRect(const TRect& clip, int x, int y, QStringView text) {
    const TCanvasStateGuard guard(*this);
    IntersectClipRect(clip);
    TextOut(x, y, text);
}

void TCanvas::TextRect(const TRect& clip, int x, int y, const TText& text) {
    TextRect(clip, x, y, QStringView(text.Wide()));
}

void TCanvas::TextOutAtBaseline(TPoint origin, QStringView text, std::span<const int> advances) {
    // A run whose advances do not match its units one to one is dropped, background included.
    if (text.isEmpty() || advances.size() != static_cast<std::size_t>(text.size())) {
        return;
    }
    // Declared outside the block because `text` becomes a view of it and must stay valid until
    // PaintText returns. Each control unit is replaced by one space, so the advances still match.
    QString printable;
    if (std::ranges::any_of(text, IsControlUnit)) {
        printable = text.toString();
        std::ranges::replace_if(printable, IsControlUnit, QChar(u' '));
        text = printable;
    }
    const int width = LimitCoordinate(std::accumulate(advances.begin(), advances.end(), std::int64_t{0}));
    const TTextRun run{origin, text, advances, width};
    // The background goes first, or it would cover the glyphs.
    if (TextBackground) {
        PaintTextBackground(run);
    }
    PaintText(run);
}

void TCanvas::PaintTextBackground(const TTextRun& run) {
    const TTextMetrics& metrics = ScaledFont().Metrics();
    const TPoint corners[] = {OffsetAlongText(run.Origin, FLogFont, 0, -metrics.Ascent),
                              OffsetAlongText(run.Origin, FLogFont, run.Width, -metrics.Ascent),
                              OffsetAlongText(run.Origin, FLogFont, run.Width, metrics.Descent),
                              OffsetAlongText(run.Origin, FLogFont, 0, metrics.Descent)};
    // Upright text needs only two opposite corners and takes the plain colour fill. A turned line
    // is no longer parallel to the axes and is filled as a polygon, with Brush changed under a
    // guard.
    if (FLogFont.Escapement == 0) {
        FillRect({corners[0].X, corners[0].Y, corners[2].X, corners[2].Y}, *TextBackground);
        return;
    }
    const TCanvasStateGuard guard(*this);
    Brush = {*TextBackground};
    TPath path;
    path.AddPolygon(corners);
    DrawPath(path, TPathPaint::Fill);
}

int TCanvas::DrawText(QStringView text, const TRect& rect, TTextFlags flags) {
    const TRect box = Limited(rect);
    const std::vector<TTextLine> lines = BreakLines(ScaledFont(), text, box.Width(), flags, CharExtra);
    const int lineHeight = TextHeight();
    const int height = LimitCoordinate(std::ssize(lines) * lineHeight);
    const bool clips = (flags & kTextNoClip) == 0;
    // Nothing could be visible, but the caller still gets the height, so an empty rectangle can
    // serve for measuring.
    if (clips && box.IsEmpty()) {
        return height;
    }

    // Most text fits, and then its device is spared the clipping.
    std::optional<TCanvasStateGuard> guard;
    const auto isTooWide = [&](const TTextLine& line) { return line.Width > box.Width(); };
    // The guard sits in an optional outside this block, so the narrowed clip lasts until the
    // function returns.
    if (clips && (height > box.Height() || std::ranges::any_of(lines, isTooWide))) {
        guard.emplace(*this);
        IntersectClipRect(box);
    }

    // Two lines of 16 in a box 50 high start 9 below its top when centred and 18 below when at the
    // bottom. Text taller than the box then starts above it.
    int y = AlignedStart(box.Top, box.Height(), height, flags & kTextVCenter, flags & kTextBottom);
    for (const TTextLine& line : lines) {
        // Later lines would lie lower still. The returned height counts them all the same.
        if (clips && y >= box.Bottom) {
            break;
        }
        const int x = AlignedStart(box.Left, box.Width(), line.Width, flags & kTextCenter, flags & kTextRight);
        TextOut(x, y, text.sliced(line.Start, line.Length));
        y = LimitCoordinate(std::int64_t{y} + lineHeight);
    }
    return height;
}

int TCanvas::DrawText(const TText& text, const TRect& rect, TTextFlags flags) {
    return DrawText(QStringView(text.Wide()), rect, flags);
}

// Images and pictures

void TCanvas::DrawImage(const TRect& rect, const QImage& image, TRasterOp op) {
    const TRect ordered = Ordered(rect);
    if (!ordered.IsEmpty() && !image.isNull()) {
        // Reversed edges mean a mirrored image: {100, 0, 0, 50} paints it flipped left to right in
        // {0, 0, 100, 50}. The test uses `rect`, as `ordered` has lost the direction.
        PaintImage(ordered, image.mirrored(rect.Right < rect.Left, rect.Bottom < rect.Top), op);
    }
}

void TCanvas::DrawImage(int x, int y, const QImage& image) {
    // The right and bottom edges are added up as floating point, where x + width cannot overflow
    // an int.
    DrawImage(RoundRectEdges(QRectF(x, y, image.width(), image.height())), image);
}

void TCanvas::Draw(int x, int y, const TPicture& picture) {
    StretchDraw(RoundRectEdges(QRectF(x, y, picture.Width(), picture.Height())), picture);
}

void TCanvas::StretchDraw(const TRect& rect, const TPicture& picture) {
    DrawPicture(*this, rect, picture);
}

void TCanvas::StretchDraw(const TRect& rect, const TMetafile& metafile) {
    if (const TRect ordered = Ordered(rect); !ordered.IsEmpty() && !metafile.IsEmpty()) {
        (metafile.IsEnhanced() ? PlayEnhancedMetafile : PlayWindowsMetafile)(metafile, *this, ordered);
    }
}

}  // namespace qv
