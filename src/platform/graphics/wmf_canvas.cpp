/*
 * Turns canvas drawing calls into the records of a 16-bit Windows metafile held in memory. A
 * Paint... method first brings the recorded clip and the pen, brush or font it needs up to date,
 * then appends its own record through Record, so state stands ahead of the drawing that relies on
 * it. ApplyClip and Select remember what they last wrote and add nothing while it is unchanged.
 * Metafile wraps the records gathered so far in a header and an end record without altering them,
 * so drawing may go on afterwards.
 */
#include "platform/graphics/wmf_canvas.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include <QImage>
#include <QPainterPath>

#include "platform/graphics/dib.h"
#include "platform/graphics/metafile_styles.h"
#include "platform/graphics/qt_geometry.h"

namespace qv {
namespace {

using enum TWmfRecordType;

constexpr int kMaxWord = std::numeric_limits<std::int16_t>::max();

template <class T>
QByteArray RawBytes(T value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

QByteArray Words(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int value : values) {
        // Values that do not fit are clamped, not wrapped: 40000 is written as 32767, so a far
        // point stays on its own side of the picture.
        bytes += RawBytes(static_cast<std::int16_t>(std::clamp(value, -kMaxWord, kMaxWord)));
    }
    return bytes;
}

// Records hold points and rectangles last coordinate first.

QByteArray Reversed(TPoint point) {
    return Words({point.Y, point.X});
}

QByteArray Reversed(const TRect& rect) {
    return Reversed(rect.BottomRight()) + Reversed(rect.TopLeft());
}

QByteArray ReversedBounds(const TRect& rect) {
    return Words({rect.Height(), rect.Width()}) + Reversed(rect.TopLeft());
}

QByteArray PolygonPoints(const QPolygonF& polygon) {
    QByteArray bytes;
    // Cuts the points where Words clamps their count, at 32767, so that a record's count and its
    // points agree.
    for (const QPointF point : polygon.mid(0, kMaxWord)) {
        bytes += Words({ToCoordinate(point.x()), ToCoordinate(point.y())});
    }
    return bytes;
}

int PointCount(const QPolygonF& polygon) {
    return static_cast<int>(polygon.size());
}

}  // namespace

TWmfCanvas::TWmfCanvas(int width, int height) : FSize{width, height} {
    Record(SetWindowOrg, {0, 0});
    Record(SetWindowExt, {height, width});
    Record(SetBkMode, {emf::kTransparent});
    Record(SetTextAlign, {emf::kAlignBaseline});
}

TMetafile TWmfCanvas::Metafile() const {
    constexpr int kInMemory = 1;
    constexpr int kFormatVersion = 0x300;
    const QByteArray end = RawBytes<std::int32_t>(wmf::kRecordHeaderSize / 2) + RawBytes(Eof);
    // The header gives sizes in 16-bit words: its own 18 bytes, the records and the 6 bytes of the
    // end record, halved.
    const auto words = static_cast<std::int32_t>((wmf::kHeaderSize + FRecords.Size() + end.size()) / 2);
    const QByteArray header = Words({kInMemory, wmf::kHeaderSize / 2, kFormatVersion}) + RawBytes(words) +
                              Words({static_cast<int>(FHandleInUse.size())}) + RawBytes(FLargestRecord) + Words({0});
    return TMetafile::FromBareWmf(header + FRecords.Bytes() + end, FSize.Width, FSize.Height);
}

void TWmfCanvas::Record(TWmfRecordType type, std::initializer_list<int> fields, QByteArrayView tail) {
    const QByteArray body = Words(fields).append(tail);
    // The size covers the record header too: a MoveTo has 4 bytes of body and so 5 words. The body
    // must have an even length, or halving loses a byte and a reader starts the next record too
    // early.
    const auto words = static_cast<std::int32_t>((wmf::kRecordHeaderSize + body.size()) / 2);
    FLargestRecord = std::max(FLargestRecord, words);
    FRecords.WriteInteger(words);
    FRecords.WriteValue(type);
    FRecords.WriteBytes(body);
}

void TWmfCanvas::Select(TSelection& selection, TWmfRecordType creation, const QByteArray& fields) {
    if (fields == selection.Fields) {
        return;
    }
    // A player numbers objects by the lowest free handle, and this search predicts that number.
    // Pen, brush and font may take 0, 1 and 2; a changed pen then gets 3 and frees 0 for the next
    // creation. Three kinds hold at most three handles, so one of the four is free here.
    const auto handle = static_cast<int>(std::ranges::find(FHandleInUse, false) - FHandleInUse.begin());
    FHandleInUse[handle] = true;
    Record(creation, {}, fields);
    Record(SelectObject, {handle});
    // The old object goes only after its replacement is selected, so no object is deleted while in
    // use. A handle of -1 means that nothing of this kind exists yet.
    if (selection.Handle >= 0) {
        Record(DeleteObject, {selection.Handle});
        FHandleInUse[selection.Handle] = false;
    }
    selection = {fields, handle};
}

void TWmfCanvas::SelectPen(const TPen& pen) {
    Select(FPen, CreatePenIndirect,
           Words({static_cast<int>(pen.Style), ToCoordinate(pen.Width * FMapping.ScaleX), 0}) +
               RawBytes(ColorToRgb(pen.Color)));
}

void TWmfCanvas::SelectBrush(const TBrush& brush) {
    Select(FBrush, CreateBrushIndirect,
           Words({static_cast<int>(emf::BrushKindOf(brush.Style))}) + RawBytes(ColorToRgb(brush.Color)) +
               Words({emf::HatchOf(brush.Style)}));
}

void TWmfCanvas::SelectFont() {
    TLogFont font = FLogFont;
    // PaintText writes its characters as GB2312 family bytes, so the font must name that character
    // set whatever the caller's font says.
    font.CharSet = kGb2312Charset;
    // The escapement stands twice because the record also has a field for the orientation of the
    // characters. From Italic on, the bytes are copied as they lie in TLogFont, whose members must
    // therefore keep the record's order.
    Select(FFont, CreateFontIndirect,
           Words({ToCoordinate(font.Height * FMapping.ScaleY), ToCoordinate(font.Width * FMapping.ScaleX),
                  font.Escapement, font.Escapement, font.Weight}) +
               RawBytes(font).mid(offsetof(TLogFont, Italic)));
}

void TWmfCanvas::ApplyClip() {
    const std::optional<TRect> clip = FClip ? std::optional(TRect::FromQt(FClip->boundingRect())) : std::nullopt;
    if (clip == FAppliedClip) {
        return;
    }
    // An intersection can only narrow the clip, so an earlier one is lifted first. Going from no
    // clip to A writes one record, from A to B two, and from A to none just the reset.
    if (std::exchange(FAppliedClip, clip)) {
        Record(SelectClipRegion, {0});
    }
    if (clip) {
        Record(TWmfRecordType::IntersectClipRect, {}, Reversed(*clip));
    }
}

void TWmfCanvas::PaintLine(TPoint from, TPoint to) {
    ApplyClip();
    SelectPen(Pen);
    Record(TWmfRecordType::MoveTo, {}, Reversed(FMapping.ToDevice(from)));
    Record(TWmfRecordType::LineTo, {}, Reversed(FMapping.ToDevice(to)));
}

void TWmfCanvas::PatternBlit(const TRect& rect, std::uint32_t operation) {
    ApplyClip();
    Record(PatBlt, {}, RawBytes(operation) + ReversedBounds(FMapping.ToDevice(rect)));
}

void TWmfCanvas::PaintFill(const TRect& rect, TColor color) {
    SelectBrush({color});
    PatternBlit(rect, emf::kRopPatCopy);
}

// Inverting the destination uses no brush, so none is selected.
void TWmfCanvas::PaintInversion(const TRect& rect) {
    PatternBlit(rect, emf::kRopDstInvert);
}

void TWmfCanvas::PaintFigure(const TFigure& figure) {
    ApplyClip();
    SelectPen(Pen);
    SelectBrush(Brush);
    const QByteArray box = Reversed(FMapping.ToDevice(figure.Box));
    // The parameters of an arc run box, start, end; written last first, the end point leads.
    const QByteArray arc = Reversed(FMapping.ToDevice(figure.End)) + Reversed(FMapping.ToDevice(figure.Start)) + box;
    // The corner is a size, so it is scaled but not moved by the origin as ToDevice would do with
    // a point.
    const TPoint corner = RoundPoint({figure.Corner.Width * FMapping.ScaleX, figure.Corner.Height * FMapping.ScaleY});
    switch (figure.Kind) {
        case TFigureKind::Rectangle: return Record(TWmfRecordType::Rectangle, {}, box);
        case TFigureKind::RoundRect: return Record(TWmfRecordType::RoundRect, {}, Reversed(corner) + box);
        case TFigureKind::Ellipse: return Record(TWmfRecordType::Ellipse, {}, box);
        case TFigureKind::Arc: return Record(TWmfRecordType::Arc, {}, arc);
        case TFigureKind::Chord: return Record(Chord, {}, arc);
        case TFigureKind::Pie: return Record(TWmfRecordType::Pie, {}, arc);
    }
}

void TWmfCanvas::PaintPath(const TPath& path, TPathPaint paint) {
    ApplyClip();
    // PolyPolygon also outlines with the selected pen, so a plain fill needs the empty one.
    SelectPen(paint == TPathPaint::Fill ? kNoPen : Pen);
    // Points are mapped before the curves are flattened, which makes the flattening work at device
    // resolution.
    const QList<QPolygonF> figures = path.ToPainterPath([this](TPoint point) { return FMapping.ToDevice(point); })
                                         .toSubpathPolygons()
                                         .mid(0, kMaxWord);
    if (paint == TPathPaint::Stroke) {
        for (const QPolygonF& figure : figures) {
            Record(TWmfRecordType::Polyline, {PointCount(figure)}, PolygonPoints(figure));
        }
        return;
    }
    QByteArray counts;
    QByteArray points;
    for (const QPolygonF& figure : figures) {
        counts += Words({PointCount(figure)});
        points += PolygonPoints(figure);
    }
    SelectBrush(Brush);
    Record(SetPolyFillMode, {static_cast<int>(emf::FillModeOf(path.FillRule))});
    // The record holds the number of figures, then the point count of each, then all the points.
    // One record for all figures lets the fill mode act across them, so that an inner figure can
    // be a hole.
    Record(PolyPolygon, {static_cast<int>(figures.size())}, counts + points);
}

void TWmfCanvas::PaintText(const TTextRun& run) {
    QByteArray text;
    QByteArray advances;
    // Stops while two more bytes still fit, so the byte count stays within a word and no character
    // is cut in half.
    for (qsizetype i = 0; i < run.Text.size() && text.size() + 2 <= kMaxWord; ++i) {
        const std::uint16_t code = EncodeChar(run.Text[i].unicode());
        advances += Words({ToCoordinate(run.Advances[i] * FMapping.ScaleX)});
        if (code > 0xFF) {
            text += static_cast<char>(code >> 8);
            // Advances go with bytes, not characters: a one-byte character 8 wide and a two-byte
            // one 16 wide give 8, 16, 0.
            advances += Words({0});
        }
        text += static_cast<char>(code & 0xFF);
    }
    ApplyClip();
    SelectFont();
    Record(SetTextColor, {}, RawBytes(ColorToRgb(TextColor)));
    const TPoint origin = FMapping.ToDevice(run.Origin);
    // The count is that of the text's bytes without the padding. The zero byte after an odd length
    // puts the advances on a word boundary.
    Record(ExtTextOut, {origin.Y, origin.X, static_cast<int>(text.size()), 0},
           text + QByteArray(text.size() % 2, '\0') + advances);
}

void TWmfCanvas::PaintImage(const TRect& rect, const QImage& image, TRasterOp op) {
    ApplyClip();
    const TDib dib = ImageToDib(image);
    Record(StretchDib, {},
           RawBytes(op) + Words({0}) + ReversedBounds(TRect::FromQt(image.rect())) +
               ReversedBounds(FMapping.ToDevice(rect)) + dib.Info + dib.Bits);
}

}  // namespace qv
