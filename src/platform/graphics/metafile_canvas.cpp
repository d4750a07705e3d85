/*
 * Records canvas drawing as an enhanced metafile. The Paint methods fetch the writer through
 * Writer(), which first passes on the current clip and mapping, then select pens, brushes or fonts
 * and append records. Coordinates in the records are logical, while the bounds in front of them
 * are device pixels. Finish turns the collected records into a TMetafile and leaves the canvas
 * with an empty writer.
 */
#include "platform/graphics/metafile_canvas.h"

#include <algorithm>
#include <bit>

#include <QImage>

#include "platform/graphics/dib.h"
#include "platform/graphics/drawing_limits.h"
#include "platform/graphics/emf_writer.h"
#include "platform/graphics/font_resolver.h"
#include "platform/graphics/picture_drawing.h"

namespace qv {
namespace {

// Records are built from 32-bit integers, so a float field is passed as its bit pattern.
constexpr std::int32_t kOne = std::bit_cast<std::int32_t>(1.0F);

/// The inclusive device rectangle with which drawing records begin.
TRect BoundsOf(const TMapping& mapping, const TRect& rect) {
    const TRect device = mapping.ToDevice(rect);
    // A rectangle from 0 to 10 becomes 0 to 9; an empty one keeps its left and top instead of
    // turning inside out.
    return {device.Left, device.Top, std::max(device.Left, device.Right - 1), std::max(device.Top, device.Bottom - 1)};
}

// Includes the control points of curves, which is enough because a Bézier curve stays within the
// hull of its points.
TRect BoundsOf(const TMapping& mapping, const TPath& path) {
    TRect bounds;
    for (const TPathPoint& point : path.Points()) {
        const TPoint device = mapping.ToDevice(point.Point);
        bounds = bounds.United(TRect::FromBounds(device.X, device.Y, 1, 1));
    }
    // The points are already in device pixels, so a default mapping is passed; the call takes off
    // the extra pixel that the 1 by 1 rectangles added.
    return BoundsOf({}, bounds);
}

// Drops the verbs and leaves the bare coordinates next to each other, as the point records store
// them.
std::vector<TPoint> PointsOf(std::span<const TPathPoint> points) {
    std::vector<TPoint> result(points.size());
    std::ranges::transform(points, result.begin(), &TPathPoint::Point);
    return result;
}

void WritePoints(TEmfWriter& writer, TEmfRecordType type, const TRect& bounds, std::span<const TPathPoint> points) {
    writer.Record(type,
                  {bounds.Left, bounds.Top, bounds.Right, bounds.Bottom, static_cast<std::int32_t>(points.size())},
                  BytesOf(PointsOf(points)));
}

/// Whether the path is one figure of straight lines, which a single record can hold.
bool IsSimple(const TPath& path) {
    const std::span<const TPathPoint> points = path.Points();
    // Skips the first point, so the path must not be empty. A curve, a second move, or a close
    // before the last point rules out the single record.
    return std::ranges::all_of(points.subspan(1), [&](const TPathPoint& point) {
        return point.Verb == TPathVerb::Line && (!point.Closes || &point == &points.back());
    });
}

// Writes the figures between BeginPath and EndPath without painting them; the caller follows with
// the record that strokes or fills.
void WritePathBracket(TEmfWriter& writer, const TPath& path, const TRect& bounds) {
    const std::span<const TPathPoint> points = path.Points();
    writer.Record(TEmfRecordType::BeginPath, {});
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TPoint point = points[i].Point;
        if (points[i].Verb == TPathVerb::Curve) {
            // A curve takes three entries, two control points and the end. Starting at index 1 it
            // writes 1 to 3 and moves i to 3, so the closing test below looks at the end point and
            // the loop goes on at 4.
            WritePoints(writer, TEmfRecordType::PolyBezierTo, bounds, points.subspan(i, 3));
            i += 2;
        } else {
            writer.Record(points[i].Verb == TPathVerb::Move ? TEmfRecordType::MoveToEx : TEmfRecordType::LineTo,
                          {point.X, point.Y});
        }
        if (points[i].Closes) {
            writer.Record(TEmfRecordType::CloseFigure, {});
        }
    }
    writer.Record(TEmfRecordType::EndPath, {});
    // The records above moved the current position without going through writer.MoveTo, so a
    // position remembered by the writer no longer holds.
    writer.ForgetPosition();
}

/// A BitBlt without a source bitmap.
void WritePatternBlit(TEmfWriter& writer, const TRect& bounds, const TRect& rect, std::int32_t operation) {
    // clang-format off
    writer.Record(TEmfRecordType::BitBlt,
                  {bounds.Left, bounds.Top, bounds.Right, bounds.Bottom,
                   rect.Left, rect.Top, rect.Width(), rect.Height(), operation,
                   0, 0, kOne, 0, 0, kOne, 0, 0, 0, 0,  // the source's origin, transform, background and usage
                   0, 0, 0, 0});
    // clang-format on
}

void WriteOpaqueImage(TEmfWriter& writer, const TRect& bounds, const TRect& rect, const QImage& image) {
    // Offsets count from the start of the record: 8 bytes of type and size plus 18 fields of 4
    // bytes. Adding or removing a field changes this number.
    constexpr std::int32_t kInfoOffset = 80;
    const TDib dib = ImageToDib(image);
    // The bitmap bits follow the padded header, so their offset needs the padded size.
    const std::int32_t infoSize = PaddedSize(dib.Info.size());
    // clang-format off
    writer.Record(TEmfRecordType::StretchDIBits,
                  {bounds.Left, bounds.Top, bounds.Right, bounds.Bottom, rect.Left, rect.Top,
                   0, 0, image.width(), image.height(),
                   kInfoOffset, infoSize, kInfoOffset + infoSize, PaddedSize(dib.Bits.size()),
                   0, emf::kRopSrcCopy, rect.Width(), rect.Height()},
                  dib.Info, dib.Bits);
    // clang-format on
}

void WriteBlendedImage(TEmfWriter& writer, const TRect& bounds, const TRect& rect, const QImage& image) {
    // As for the opaque image, but with 25 fields: 8 + 100 = 108.
    constexpr std::int32_t kInfoOffset = 108;
    // Full constant opacity, so that the alpha of the pixels alone decides.
    constexpr std::int32_t kBlend = emf::kBlendSourceAlpha | 0xFF << emf::kBlendOpacityShift;
    // Asks for 32 bits per pixel, which leaves room for the alpha channel.
    const TDib dib = ImageToDib(image, 32);
    const std::int32_t infoSize = PaddedSize(dib.Info.size());
    // clang-format off
    writer.Record(TEmfRecordType::AlphaBlend,
                  {bounds.Left, bounds.Top, bounds.Right, bounds.Bottom,
                   rect.Left, rect.Top, rect.Width(), rect.Height(), kBlend,
                   0, 0, kOne, 0, 0, kOne, 0, 0, 0, 0,  // the source's origin, transform, background and usage
                   kInfoOffset, infoSize, kInfoOffset + infoSize, PaddedSize(dib.Bits.size()),
                   image.width(), image.height()},
                  dib.Info, dib.Bits);
    // clang-format on
}

}  // namespace

TMetafileCanvas::TMetafileCanvas(int width, int height)
    : FSize{LimitCoordinate(width), LimitCoordinate(height)}, FWriter(std::make_unique<TEmfWriter>()) {}

// Defined here, where TEmfWriter is complete, because the unique_ptr has to delete it.
TMetafileCanvas::~TMetafileCanvas() = default;

bool TMetafileCanvas::IsBlank() const {
    // Asks the writer directly, as Writer() would pass on clip and mapping just for a question.
    return FWriter->IsBlank();
}

TMetafile TMetafileCanvas::Finish() {
    // The old writer is swapped for a fresh one before it is finished, so the canvas can go on to
    // record another drawing of the same size.
    return TMetafile(std::exchange(FWriter, std::make_unique<TEmfWriter>())->Finish(FSize));
}

// Clip and mapping may change between two drawing calls, so a method that wrote to FWriter
// directly could record under an outdated state.
TEmfWriter& TMetafileCanvas::Writer() {
    FWriter->SetClip(FClip);
    FWriter->SetMapping(FMapping);
    return *FWriter;
}

void TMetafileCanvas::PaintLine(TPoint from, TPoint to) {
    TEmfWriter& writer = Writer();
    writer.SelectPen(Pen);
    writer.MoveTo(from);
    writer.LineTo(to);
}

void TMetafileCanvas::PaintFill(const TRect& rect, TColor color) {
    TEmfWriter& writer = Writer();
    // The pattern copy paints with the selected brush, so this has to precede the blit.
    writer.SelectBrush({color});
    WritePatternBlit(writer, BoundsOf(FMapping, rect), rect, emf::kRopPatCopy);
}

void TMetafileCanvas::PaintInversion(const TRect& rect) {
    // Selects no brush, since inverting depends on the destination alone.
    WritePatternBlit(Writer(), BoundsOf(FMapping, rect), rect, emf::kRopDstInvert);
}

void TMetafileCanvas::PaintFigure(const TFigure& figure) {
    TEmfWriter& writer = Writer();
    writer.SelectPen(Pen);
    writer.SelectBrush(Brush);
    // The box of a record includes its right and bottom edges.
    const TRect box{figure.Box.Left, figure.Box.Top, figure.Box.Right - 1, figure.Box.Bottom - 1};
    const auto write = [&](TEmfRecordType type, TEmfWriter::TFields rest) {
        writer.Record(type, {box.Left, box.Top, box.Right, box.Bottom}, BytesOf(rest));
    };
    // The points that fix where an arc, chord or pie starts and ends; the other figures leave them
    // out.
    const TEmfWriter::TFields rays = {figure.Start.X, figure.Start.Y, figure.End.X, figure.End.Y};
    switch (figure.Kind) {
        case TFigureKind::Rectangle: return write(TEmfRecordType::Rectangle, {});
        case TFigureKind::RoundRect:
            return write(TEmfRecordType::RoundRect, {figure.Corner.Width, figure.Corner.Height});
        case TFigureKind::Ellipse: return write(TEmfRecordType::Ellipse, {});
        case TFigureKind::Arc: return write(TEmfRecordType::Arc, rays);
        case TFigureKind::Chord: return write(TEmfRecordType::Chord, rays);
        case TFigureKind::Pie: return write(TEmfRecordType::Pie, rays);
    }
}

// Expects at least one point. A single closed or stroked straight figure becomes one polygon or
// polyline record; curves, several figures and open figures to be filled take the path bracket.
void TMetafileCanvas::PaintPath(const TPath& path, TPathPaint paint) {
    TEmfWriter& writer = Writer();
    // Fill and stroke share records that can do both, so the unwanted half is switched off by an
    // empty pen or brush. A closed outline, for example, is a Polygon with no brush.
    writer.SelectPen(paint == TPathPaint::Fill ? kNoPen : Pen);
    writer.SelectBrush(paint == TPathPaint::Stroke ? kNoBrush : Brush);
    writer.SetFillRule(path.FillRule);

    const TRect bounds = BoundsOf(FMapping, path);
    const bool closed = path.Points().back().Closes;
    if (IsSimple(path) && (closed || paint == TPathPaint::Stroke)) {
        WritePoints(writer, closed ? TEmfRecordType::Polygon : TEmfRecordType::Polyline, bounds, path.Points());
        return;
    }
    WritePathBracket(writer, path, bounds);
    writer.Record(paint == TPathPaint::Stroke ? TEmfRecordType::StrokePath : TEmfRecordType::StrokeAndFillPath,
                  {bounds.Left, bounds.Top, bounds.Right, bounds.Bottom});
}

void TMetafileCanvas::PaintText(const TTextRun& run) {
    TEmfWriter& writer = Writer();
    writer.SelectFont(FLogFont);
    writer.SetTextColor(TextColor);

    // The 8 bytes of type and size plus 17 fields of 4 bytes.
    constexpr std::int32_t kTextOffset = 76;
    constexpr std::int32_t kCompatibleMode = 1;
    const TTextMetrics& metrics = ScaledFont().Metrics();
    // The origin lies on the baseline, so the box reaches from the ascent above it to the descent
    // below. Rotation can put the second corner left of or above the first, hence the Normalized
    // below.
    const TPoint first = OffsetAlongText(run.Origin, FLogFont, 0, -metrics.Ascent);
    const TPoint last = OffsetAlongText(run.Origin, FLogFont, run.Width, metrics.Descent);
    const TRect bounds = BoundsOf(FMapping, TRect{first.X, first.Y, last.X, last.Y}.Normalized());
    // The advances follow the padded text: three UTF-16 units take 6 bytes, padded to 8, so the
    // advances start at 76 + 8 = 84. They must number one per unit, as the record has a single
    // count for both.
    const QByteArrayView text = BytesOf(run.Text);
    // clang-format off
    writer.Record(TEmfRecordType::ExtTextOutW,
                  {bounds.Left, bounds.Top, bounds.Right, bounds.Bottom, kCompatibleMode, kOne, kOne,
                   run.Origin.X, run.Origin.Y, static_cast<std::int32_t>(run.Text.size()), kTextOffset,
                   0, 0, 0, -1, -1,  // no options, no rectangle
                   kTextOffset + PaddedSize(text.size())},
                  text, BytesOf(run.Advances));
    // clang-format on
}

void TMetafileCanvas::PaintImage(const TRect& rect, const QImage& image, TRasterOp op) {
    // The raster operation is worked into the pixels beforehand. Whether the result has an alpha
    // channel, not the original image, decides between the blended and the opaque record.
    const QImage drawn = EmulateRasterOp(image, op);
    (drawn.hasAlphaChannel() ? WriteBlendedImage : WriteOpaqueImage)(Writer(), BoundsOf(FMapping, rect), rect, drawn);
}

}  // namespace qv
