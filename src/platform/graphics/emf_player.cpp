/*
 * Replays the records of an enhanced metafile on a canvas. A walker cuts the bytes into records,
 * and a single player offers each one to its families in turn until one knows the type. Fields are
 * read through one forward cursor, so the order of the reads must match the order of the fields in
 * the record. Attribute and coordinate records change the state shared with TPlayback, while
 * drawing records build a path, figure, text or image and hand it over. A record therefore depends
 * on the state and objects that earlier records left.
 */
#include <QImage>
#include <QPainter>

#include "platform/graphics/dib.h"
#include "platform/graphics/graphic_error.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_player.h"
#include "platform/graphics/metafile_styles.h"
#include "platform/graphics/picture_drawing.h"
#include "platform/graphics/playback.h"
#include "platform/graphics/qt_geometry.h"

namespace qv {
namespace {

using enum TEmfRecordType;

// Four 32-bit numbers that stand before the other fields in FillRgn and in the records with point
// lists; playback skips them.
constexpr qsizetype kBoundsSize = 16;

QSizeF ReadExtent(TByteReader& fields) {
    const TPoint extent = fields.Point();
    return QSizeF(extent.X, extent.Y);
}

void ScaleExtent(QSizeF& extent, TByteReader& fields) {
    // The record holds a numerator and a denominator for the width, then a pair for the height.
    // Both numbers are read even when the ratio is not used, or the height would take the wrong
    // fields. A width of 1000 with 1 and 2 becomes 500; with 1 and 0 it stays 1000.
    for (qreal* length : {&extent.rwidth(), &extent.rheight()}) {
        const double numerator = fields.Int32();
        if (const double denominator = fields.Int32(); denominator != 0) {
            *length *= numerator / denominator;
        }
    }
}

QTransform ReadTransform(TByteReader& fields) {
    // The braces matter: they evaluate the six reads from left to right, which the arguments of an
    // ordinary call do not promise.
    return {fields.Float(), fields.Float(), fields.Float(), fields.Float(), fields.Float(), fields.Float()};
}

void ModifyTransform(QTransform& world, TByteReader& fields) {
    const QTransform operand = ReadTransform(fields);
    switch (fields.UInt32()) {
        case emf::kIdentity: world.reset(); break;
        // QTransform applies the left factor first. With a world that moves by 10 and an operand
        // that doubles, x = 1 becomes 12 here, but 22 under kRightMultiply.
        case emf::kLeftMultiply: world = operand * world; break;
        case emf::kRightMultiply: world *= operand; break;
        default: world = operand; break;
    }
}

void AddCurves(QPainterPath& outline, std::span<const TPoint> points) {
    // Each curve takes two control points and an end point. Points left over are ignored, so 7
    // points give two curves. Adding to i avoids subtracting from an unsigned size, which would
    // wrap for an empty list.
    for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
        outline.cubicTo(ToPointF(points[i]), ToPointF(points[i + 1]), ToPointF(points[i + 2]));
    }
}

/// Each Play... member handles one family of records, and tells whether the record was of that family.
class TEmfPlayer {
public:
    // FState refers to the state inside the playback, so both objects work on the same one. The
    // playback has to outlive the player.
    explicit TEmfPlayer(TPlayback& playback) : FPlayback(playback), FState(playback.State) {}

    bool Play(const TEmfRecord& record) {
        // Both members must be set before a family runs. A family that does not know the type
        // returns before it reads, so the next one still finds the cursor on the first field. No
        // type belongs to two families.
        FRecord = record;
        FFields = record.Fields();
        return PlayLines() || PlayObjects() || PlayContent() || PlayAttributes() || PlayCoordinates() ||
               PlayFigures() || PlayPaths() || PlayClipping();
    }

private:
    bool PlayAttributes() {
        switch (FRecord.Type) {
            case SetBkMode: FState.OpaqueText = FFields.UInt32() != emf::kTransparent; break;
            case SetBkColor: FState.BackColor = emf::ColorOf(FFields.UInt32()); break;
            case SetTextColor: FState.TextColor = emf::ColorOf(FFields.UInt32()); break;
            case SetTextAlign: FState.TextAlign = FFields.UInt32(); break;
            case SetPolyFillMode: FState.FillRule = emf::FillRuleOf(FFields.UInt32()); break;
            case SetRop2: FState.Pen.Mode = static_cast<TPenMode>(FFields.UInt8()); break;
            case SetArcDirection: FState.Clockwise = FFields.UInt32() == emf::kClockwise; break;
            case SaveDC: FPlayback.Save(); break;
            case RestoreDC: FPlayback.Restore(FFields.Int32()); break;
            default: return false;
        }
        return true;
    }

    bool PlayCoordinates() {
        switch (FRecord.Type) {
            case SetMapMode: FState.MapMode = FFields.UInt32(); break;
            case SetWindowOrgEx: FState.WindowOrigin = ToPointF(FFields.Point()); break;
            case SetViewportOrgEx: FState.ViewportOrigin = ToPointF(FFields.Point()); break;
            case SetWindowExtEx: FState.WindowExtent = ReadExtent(FFields); break;
            case SetViewportExtEx: FState.ViewportExtent = ReadExtent(FFields); break;
            case ScaleWindowExtEx: ScaleExtent(FState.WindowExtent, FFields); break;
            case ScaleViewportExtEx: ScaleExtent(FState.ViewportExtent, FFields); break;
            case SetWorldTransform: FState.World = ReadTransform(FFields); break;
            case ModifyWorldTransform: ModifyTransform(FState.World, FFields); break;
            default: return false;
        }
        return true;
    }

    bool PlayObjects() {
        switch (FRecord.Type) {
            case SelectObject: FPlayback.SelectObject(FFields.UInt32()); break;
            case DeleteObject: FPlayback.DeleteObject(FFields.UInt32()); break;
            case CreatePen: Create(&TEmfPlayer::ReadPen); break;
            case ExtCreatePen: Create(&TEmfPlayer::ReadExtendedPen); break;
            case CreateBrushIndirect: Create(&TEmfPlayer::ReadBrush); break;
            case CreateMonoBrush:
            case CreateDibPatternBrushPt: Create(&TEmfPlayer::ReadPatternBrush); break;
            case ExtCreateFontIndirectW: Create(&TEmfPlayer::ReadFont); break;
            default: return false;
        }
        return true;
    }

    bool PlayLines() {
        switch (FRecord.Type) {
            case MoveToEx: FPlayback.MoveTo(FFields.Point()); break;
            case LineTo: FPlayback.LineTo(FFields.Point()); break;
            case Polyline:
            case Polyline16: DrawPolyline(false); break;
            case Polygon:
            case Polygon16: DrawPolyline(true); break;
            case PolyPolyline:
            case PolyPolyline16: DrawPolylines(false); break;
            case PolyPolygon:
            case PolyPolygon16: DrawPolylines(true); break;
            case PolyBezier:
            case PolyBezier16: DrawCurves(); break;
            case PolylineTo:
            case PolylineTo16: ContinueLines(); break;
            case PolyBezierTo:
            case PolyBezierTo16: ContinueCurves(); break;
            case PolyDraw:
            case PolyDraw16: ContinueMixed(); break;
            default: return false;
        }
        return true;
    }

    bool PlayFigures() {
        switch (FRecord.Type) {
            case Rectangle: FPlayback.DrawFigure({TFigureKind::Rectangle, ReadBox()}); break;
            case Ellipse: FPlayback.DrawFigure({TFigureKind::Ellipse, ReadBox()}); break;
            case RoundRect:
                // The empty braces stand for the start and end points, which a rounded rectangle
                // lacks. The corner size follows the box in the record.
                FPlayback.DrawFigure({TFigureKind::RoundRect, ReadBox(), {}, {}, {FFields.Int32(), FFields.Int32()}});
                break;
            case Arc: FPlayback.DrawFigure(ReadArc(TFigureKind::Arc)); break;
            case Chord: FPlayback.DrawFigure(ReadArc(TFigureKind::Chord)); break;
            case Pie: FPlayback.DrawFigure(ReadArc(TFigureKind::Pie)); break;
            case ArcTo: ContinueArc(); break;
            case AngleArc: ContinueAngleArc(); break;
            case SetPixelV: DrawPixel(); break;
            case FillRgn: FillRegion(); break;
            default: return false;
        }
        return true;
    }

    bool PlayPaths() {
        switch (FRecord.Type) {
            case BeginPath: FPlayback.BeginPath(); break;
            case EndPath:
            case AbortPath: FPlayback.EndPath(); break;
            case CloseFigure: FPlayback.CloseFigure(); break;
            case FillPath: FPlayback.PaintPath(TPathPaint::Fill); break;
            case StrokePath: FPlayback.PaintPath(TPathPaint::Stroke); break;
            case StrokeAndFillPath: FPlayback.PaintPath(TPathPaint::StrokeAndFill); break;
            default: return false;
        }
        return true;
    }

    bool PlayClipping() {
        switch (FRecord.Type) {
            case IntersectClipRect: FPlayback.IntersectClip(FFields.Rect()); break;
            case ExcludeClipRect: FPlayback.ExcludeClip(FFields.Rect()); break;
            case SelectClipPath: FPlayback.ClipToPath(FFields.UInt32()); break;
            case ExtSelectClipRgn: SelectClipRegion(); break;
            default: return false;
        }
        return true;
    }

    bool PlayContent() {
        switch (FRecord.Type) {
            case ExtTextOutA:
            case ExtTextOutW:
            case SmallTextOut: FPlayback.DrawText(ReadEmfText(FRecord, FState.Font.CharSet)); break;
            case BitBlt:
            case StretchBlt:
            case MaskBlt:
            case SetDIBitsToDevice:
            case StretchDIBits: FPlayback.Blit(ReadEmfBlit(FRecord)); break;
            // Operation is a blend function here and a colour in TransparentBlt, not a raster
            // operation, so these two records have handlers of their own.
            case AlphaBlend: BlendImage(ReadEmfBlit(FRecord)); break;
            case TransparentBlt: DrawKeyedImage(ReadEmfBlit(FRecord)); break;
            default: return false;
        }
        return true;
    }

    // Objects

    void Create(TPlaybackObject (TEmfPlayer::*read)()) {
        // The handle needs a statement of its own. As an argument of the call below, it could be
        // read after the fields of the object.
        const std::uint32_t handle = FFields.UInt32();
        FPlayback.CreateObject(handle, (this->*read)());
    }

    TPlaybackObject ReadPen() {
        const TPenStyle style = emf::PenStyleOf(FFields.UInt32());
        const int width = FFields.Point().X;
        return TPen{emf::ColorOf(FFields.UInt32()), width, style};
    }

    TPlaybackObject ReadExtendedPen() {
        FFields.Skip(16);  // the pattern bitmap
        const std::uint32_t style = FFields.UInt32();
        const int width = FFields.Int32();
        const bool hollow = FFields.UInt32() == emf::kBrushNull;
        // A pen that is not geometric gets width 0, whatever the record says. A style of 0x10200
        // has the geometric bit and flat ends, so it keeps its width and sets FlatEnds. A null
        // brush hides the line whatever its dash style.
        return TPen{.Color = emf::ColorOf(FFields.UInt32()),
                    .Width = (style & emf::kPenGeometric) != 0 ? width : 0,
                    .Style = hollow ? TPenStyle::Clear : emf::PenStyleOf(style),
                    .FlatEnds = (style & emf::kPenEndMask) == emf::kPenEndFlat};
    }

    TPlaybackObject ReadBrush() {
        const std::uint32_t kind = FFields.UInt32();
        return TBrush{emf::ColorOf(FFields.UInt32()), emf::BrushStyleOf(kind, FFields.UInt32())};
    }

    TPlaybackObject ReadPatternBrush() {
        FFields.Skip(4);  // usage of the colour table
        // Read apart from the bits, because two reads among the arguments could run in either
        // order.
        const QByteArrayView info = FFields.OffsetRange();
        return PatternBrush(DibToImage(info, FFields.OffsetRange()));
    }

    TPlaybackObject ReadFont() { return ReadEmfLogFont(FFields); }

    // Lines and curves

    bool Has16BitPoints() const { return FRecord.Type >= PolyBezier16; }

    // The type code tells how wide the points are: Polygon is 3 and has 32-bit points, Polygon16
    // is 86 and has 16-bit ones. That test suits point records alone, since brushes, pens and
    // images also have codes above PolyBezier16.
    std::vector<TPoint> ReadPoints() {
        FFields.Skip(kBoundsSize);
        return FFields.Points(FFields.UInt32(), Has16BitPoints());
    }

    QPainterPath OutlineFromPosition() const { return QPainterPath(ToPointF(FState.Position)); }

    void DrawPolyline(bool closed) {
        QPainterPath outline;
        AddPolyline(outline, ReadPoints(), closed);
        FPlayback.Draw(outline, closed ? TPathPaint::StrokeAndFill : TPathPaint::Stroke);
    }

    void DrawPolylines(bool closed) {
        FFields.Skip(kBoundsSize);
        const qsizetype figureCount = FFields.UInt32();
        FFields.Skip(4);  // the total of the counts
        QPainterPath outline;
        // Two cursors run side by side: one over the counts, while FFields already stands on the
        // points behind them. Counts of 4 and 3 take points 0 to 3, then 4 to 6. The figures share
        // one outline, so that the fill rule applies to them together and can leave holes.
        for (TByteReader counts(FFields.Bytes(figureCount * 4)); counts.Remaining() > 0;) {
            AddPolyline(outline, FFields.Points(counts.UInt32(), Has16BitPoints()), closed);
        }
        FPlayback.Draw(outline, closed ? TPathPaint::StrokeAndFill : TPathPaint::Stroke);
    }

    void DrawCurves() {
        const std::vector<TPoint> points = ReadPoints();
        // The first point is the start and the rest go in threes, so 7 points make two joined
        // curves. An empty list has no front() to start from.
        if (!points.empty()) {
            QPainterPath outline(ToPointF(points.front()));
            AddCurves(outline, std::span(points).subspan(1));
            FPlayback.Draw(outline, TPathPaint::Stroke);
        }
    }

    void ContinueLines() {
        QPainterPath outline = OutlineFromPosition();
        for (const TPoint point : ReadPoints()) {
            outline.lineTo(ToPointF(point));
        }
        FPlayback.ContinueWith(outline);
    }

    void ContinueCurves() {
        QPainterPath outline = OutlineFromPosition();
        AddCurves(outline, ReadPoints());
        FPlayback.ContinueWith(outline);
    }

    void ContinueMixed() {
        const std::vector<TPoint> points = ReadPoints();
        const QByteArrayView types = FFields.Bytes(std::ssize(points));
        QPainterPath outline = OutlineFromPosition();
        for (qsizetype i = 0; i < types.size(); ++i) {
            const int type = types[i] & ~emf::kPointCloseFigure;
            if (type == emf::kPointMoveTo) {
                // The figure so far is handed over before the position changes; the next outline
                // then starts from the new position.
                FPlayback.ContinueWith(outline);
                FPlayback.MoveTo(points[i]);
                outline = OutlineFromPosition();
            } else if (type == emf::kPointBezierTo && i + 2 < types.size()) {
                // A curve needs this point and the next two. With 5 points it can start at index
                // 2, but at index 3 the point becomes a line.
                AddCurves(outline, std::span(points).subspan(i, 3));
                // Stops on the last point of the curve, whose type holds the close flag tested
                // below.
                i += 2;
            } else {
                outline.lineTo(ToPointF(points[i]));
            }
            // The flag is the lowest bit, beside the kind: 3 is a line that closes its figure, 5 a
            // curve that does.
            if ((types[i] & emf::kPointCloseFigure) != 0) {
                outline.closeSubpath();
            }
        }
        FPlayback.ContinueWith(outline);
    }

    // Figures

    /// The box of a record includes its right and bottom edges.
    TRect ReadBox() { return RoundRectEdges(ToRectF(FFields.Rect()).normalized().adjusted(0, 0, 1, 1)); }

    TFigure ReadArc(TFigureKind kind) { return {kind, ReadBox(), FFields.Point(), FFields.Point()}; }

    void ContinueArc() {
        TFigure arc = ReadArc(TFigureKind::Arc);
        if (FState.Clockwise) {
            // The swap and the reversal below belong together. With the ends swapped, the curve
            // runs from the recorded end to the recorded start; reversed, it begins at the
            // recorded start again, where the line from the current position has to join it.
            std::swap(arc.Start, arc.End);
        }
        const QPainterPath curve = arc.Outline(ToRectF(arc.Box));
        QPainterPath outline = OutlineFromPosition();
        outline.connectPath(FState.Clockwise ? curve.toReversed() : curve);
        FPlayback.ContinueWith(outline);
    }

    void ContinueAngleArc() {
        const QPointF center = ToPointF(FFields.Point());
        const double radius = FFields.UInt32();
        // Brings the angle within one turn, so 450 becomes 90. An infinite angle becomes NaN here,
        // and the test below then drops the record.
        const double start = std::fmod(FFields.Float(), 360.0);
        const double sweep = FFields.Float();
        if (std::isfinite(start) && std::isfinite(sweep)) {
            QPainterPath outline = OutlineFromPosition();
            outline.arcTo(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius, start, sweep);
            FPlayback.ContinueWith(outline);
        }
    }

    void DrawPixel() {
        const TPoint point = FFields.Point();
        FPlayback.SetPixel(point, emf::ColorOf(FFields.UInt32()));
    }

    void FillRegion() {
        FFields.Skip(kBoundsSize + 4);  // and the size of the region
        const std::uint32_t brush = FFields.UInt32();
        FPlayback.FillRegion(ReadEmfRegion(FFields), brush);
    }

    void SelectClipRegion() {
        // The first field is the size of the region data. Zero means that no region follows, and
        // the clip is reset whatever the mode is.
        const bool hasRegion = FFields.UInt32() != 0;
        const std::uint32_t mode = FFields.UInt32();
        if (hasRegion) {
            FPlayback.SelectClip(ReadEmfRegion(FFields), mode);
        } else {
            FPlayback.ResetClip();
        }
    }

    // Images

    void BlendImage(const TEmfBlit& blit) {
        QImage image = blit.SourceImage((blit.Operation & emf::kBlendSourceAlpha) != 0);
        // The blend function is packed in bytes. In 0x01800000 the source alpha flag is set and
        // the opacity is 0x80, about half; the cast to 8 bits cuts the flag off.
        const auto opacity = static_cast<std::uint8_t>(blit.Operation >> emf::kBlendOpacityShift);
        if (opacity != 0xFF) {
            // The fading needs an alpha channel, which the decoded image may lack. DestinationIn
            // then scales the pixels by the opacity: alpha 200 under opacity 128 ends near 100.
            // The painter's scope closes before the image is drawn.
            image.convertTo(QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.fillRect(image.rect(), QColor(0, 0, 0, opacity));
        }
        FPlayback.DrawImage(blit, image);
    }

    void DrawKeyedImage(const TEmfBlit& blit) {
        FPlayback.DrawImage(blit, WithTransparentColor(blit.SourceImage(), emf::ColorOf(blit.Operation)));
    }

    TPlayback& FPlayback;
    TPlaybackState& FState;
    TEmfRecord FRecord{};
    TByteReader FFields{{}};
};

}  // namespace

void PlayEnhancedMetafile(const TMetafile& metafile, TCanvas& canvas, const TRect& rect) {
    // This is outside the try block, so a header that cannot be read ends the whole call with its
    // exception.
    const TEmfHeader header = ReadEmfHeader(metafile.Bytes());
    // The last argument is the pixels per millimetre of the recording device. The factor 1.0 keeps
    // the fraction: 1024 over 320 gives 3.2, not 3. The lower bound of 1 prevents a division by
    // zero.
    TPlayback playback(canvas, metafile.Frame(), rect,
                       1.0 * header.DevicePixels.Width / std::max(1, header.DeviceMillimeters.Width));
    TEmfPlayer player(playback);
    TEmfWalker walker(metafile.Bytes());
    while (const std::optional<TEmfRecord> record = walker.Next()) {
        // Caught inside the loop, an invalid record costs no more than itself, since Play sets a
        // fresh cursor for the next one. The result is ignored, so types of no family, such as the
        // header, are passed over.
        try {
            player.Play(*record);
        } catch (const EInvalidGraphic&) {
            // The other records may still make a picture.
        }
    }
}

}  // namespace qv
