/*
 * Replays the records of a Windows metafile onto a canvas, scaled into a rectangle.
 * PlayWindowsMetafile walks the records and hands the body of each to TWmfPlayer, which decodes
 * the fields and passes the result to TPlayback or changes its State. The player itself keeps just
 * the current record and the numbering of handles, which records never state and which must be
 * rebuilt from the order of creations and deletions. A record that cannot be read is dropped and
 * the walk goes on with the next one.
 */
#include <algorithm>
#include <set>

#include <QImage>

#include "platform/graphics/dib.h"
#include "platform/graphics/graphic_error.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_player.h"
#include "platform/graphics/metafile_styles.h"
#include "platform/graphics/playback.h"
#include "platform/graphics/qt_geometry.h"
#include "platform/graphics/wmf_records.h"

namespace qv {
namespace {

using enum TWmfRecordType;

/// Each Play... member handles one family of records, and tells whether the record was of that family. Most records
/// hold their arguments last first.
class TWmfPlayer {
public:
    explicit TWmfPlayer(TPlayback& playback) : FPlayback(playback), FState(playback.State) {}

    // Tries the families in turn until one takes the record. A family that does not know the type
    // returns before reading a field, so the next one still finds the reader at the start. The
    // result is false for an unknown type, which is thereby skipped.
    bool Play(TWmfRecordType type, QByteArrayView fields) {
        FType = type;
        FFields = TByteReader(fields);
        return PlayAttributes() || PlayObjects() || PlayShapes() || PlayContent();
    }

private:
    bool PlayAttributes() {
        switch (FType) {
            // Every mode other than transparent counts as opaque.
            case SetBkMode: FState.OpaqueText = FFields.UInt16() != emf::kTransparent; break;
            case SetBkColor: FState.BackColor = ReadColor(); break;
            case SetTextColor: FState.TextColor = ReadColor(); break;
            case SetTextAlign: FState.TextAlign = FFields.UInt16(); break;
            case SetTextCharExtra: FState.CharExtra = FFields.Int16(); break;
            case SetPolyFillMode: FState.FillRule = emf::FillRuleOf(FFields.UInt16()); break;
            case SetRop2: FState.Pen.Mode = static_cast<TPenMode>(FFields.UInt8()); break;
            case SetWindowOrg: FState.WindowOrigin = ToPointF(ReadPoint()); break;
            case OffsetWindowOrg: FState.WindowOrigin += ToPointF(ReadPoint()); break;
            case SetWindowExt: SetWindowExtent(ReadSize()); break;
            case IntersectClipRect: FPlayback.IntersectClip(ReadRect()); break;
            case ExcludeClipRect: FPlayback.ExcludeClip(ReadRect()); break;
            case SelectClipRegion: FPlayback.ResetClip(); break;
            case SaveDC: FPlayback.Save(); break;
            case RestoreDC: FPlayback.Restore(FFields.Int16()); break;
            default: return false;
        }
        return true;
    }

    bool PlayObjects() {
        switch (FType) {
            case SelectObject: FPlayback.SelectObject(FFields.UInt16()); break;
            case DeleteObject: Delete(FFields.UInt16()); break;
            case CreatePenIndirect: Create(&TWmfPlayer::ReadPen); break;
            case CreateBrushIndirect: Create(&TWmfPlayer::ReadBrush); break;
            case DibCreatePatternBrush: Create(&TWmfPlayer::ReadPatternBrush); break;
            case CreateFontIndirect: Create(&TWmfPlayer::ReadFont); break;
            // The record's own pattern is not read; a gray brush stands in for it. The object has
            // to exist all the same, because it takes up a handle.
            case CreatePatternBrush: FPlayback.CreateObject(TakeHandle(), TBrush{kColorGray}); break;
            case CreatePalette:
            // Palettes and regions become empty objects that just occupy their handles. Without
            // them each later creation could get a number too low, and SelectObject would pick the
            // wrong pen or brush.
            case CreateRegion: FPlayback.CreateObject(TakeHandle(), {}); break;
            default: return false;
        }
        return true;
    }

    bool PlayShapes() {
        switch (FType) {
            case MoveTo: FPlayback.MoveTo(ReadPoint()); break;
            case LineTo: FPlayback.LineTo(ReadPoint()); break;
            case Polyline: DrawPolylines(1, false); break;
            case Polygon: DrawPolylines(1, true); break;
            case PolyPolygon: DrawPolylines(FFields.UInt16(), true); break;
            case Rectangle: FPlayback.DrawFigure({TFigureKind::Rectangle, ReadRect()}); break;
            case Ellipse: FPlayback.DrawFigure({TFigureKind::Ellipse, ReadRect()}); break;
            case RoundRect: DrawRoundRect(); break;
            case Arc: DrawArc(TFigureKind::Arc); break;
            case Chord: DrawArc(TFigureKind::Chord); break;
            case Pie: DrawArc(TFigureKind::Pie); break;
            case SetPixel: DrawPixel(); break;
            default: return false;
        }
        return true;
    }

    bool PlayContent() {
        switch (FType) {
            case TextOut: DrawPlainText(); break;
            case ExtTextOut: DrawExtendedText(); break;
            case PatBlt:
            case DibBitBlt:
            case DibStretchBlt:
            case StretchDib: FPlayback.Blit(ReadBlit()); break;
            default: return false;
        }
        return true;
    }

    TColor ReadColor() { return emf::ColorOf(FFields.UInt32()); }

    // The first word in the record is y, which Point16 delivers as X, so the two are swapped back.
    TPoint ReadPoint() {
        const TPoint reversed = FFields.Point16();
        return {reversed.Y, reversed.X};
    }

    // Sizes are stored height first, so after ReadPoint's swap X is the width.
    TSize ReadSize() {
        const TPoint size = ReadPoint();
        return {size.X, size.Y};
    }

    // The words come as bottom, right, top, left. Both points are read into locals first because
    // the result needs them in the opposite order.
    TRect ReadRect() {
        const TPoint bottomRight = ReadPoint();
        const TPoint topLeft = ReadPoint();
        return {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
    }

    void SetWindowExtent(TSize extent) { FState.WindowExtent = QSizeF(extent.Width, extent.Height); }

    // Objects

    /// A new object takes the lowest free handle.
    std::uint32_t TakeHandle() {
        // FHandleCount is one more than the highest handle ever given out, and the ordered set has
        // the lowest freed one at its front. After creating 0, 1 and 2 and deleting 1, the next
        // two creations get 1 and 3.
        return FFreeHandles.empty() ? FHandleCount++ : FFreeHandles.extract(FFreeHandles.begin()).value();
    }

    void Create(TPlaybackObject (TWmfPlayer::*read)()) {
        // The handle is taken before the fields are read. If reading raises an error the object is
        // missing, but its number stays used and the objects after it keep theirs.
        const std::uint32_t handle = TakeHandle();
        FPlayback.CreateObject(handle, (this->*read)());
    }

    void Delete(std::uint32_t handle) {
        // A handle that was never given out is ignored. In the free set it would be issued once
        // from there and again when the count reached it. Deleting a handle twice leaves a single
        // entry in the set.
        if (handle < FHandleCount) {
            FPlayback.DeleteObject(handle);
            FFreeHandles.insert(handle);
        }
    }

    TPlaybackObject ReadPen() {
        const TPenStyle style = emf::PenStyleOf(FFields.UInt16());
        // The width is stored as a point of which x alone matters; reading the whole point also
        // moves the reader on to the colour.
        const int width = FFields.Point16().X;
        return TPen{ReadColor(), width, style};
    }

    TPlaybackObject ReadBrush() {
        const std::uint32_t kind = FFields.UInt16();
        // Braces evaluate their items from left to right, so the colour is read before the hatch,
        // as the record has them. Parentheses would not promise that order.
        return TBrush{ReadColor(), emf::BrushStyleOf(kind, FFields.UInt16())};
    }

    TPlaybackObject ReadPatternBrush() {
        FFields.Skip(4);  // kind, and usage of the colour table
        TEmfBlit pattern;
        ReadBitmap(pattern);
        return PatternBrush(DibToImage(pattern.Info, pattern.Bits));
    }

    TPlaybackObject ReadFont() {
        // The braces fix the order of the reads: five words, then eight single bytes, as in the
        // record.
        TLogFont font{FFields.Int16(), FFields.Int16(), FFields.Int16(), FFields.Int16(), FFields.Int16(),
                      FFields.UInt8(), FFields.UInt8(), FFields.UInt8(), FFields.UInt8(), FFields.UInt8(),
                      FFields.UInt8(), FFields.UInt8(), FFields.UInt8()};
        // The stored name may be shorter than FaceName, so no more is taken than the record still
        // has. Copying ends at the first zero byte, or at the end of the bytes when there is none.
        const QByteArrayView name = FFields.Bytes(std::min(FFields.Remaining(), qsizetype{sizeof font.FaceName}));
        std::copy(name.begin(), std::ranges::find(name, '\0'), font.FaceName.begin());
        return font;
    }

    // Shapes

    void DrawPolylines(qsizetype figureCount, bool closed) {
        QPainterPath outline;
        // All counts are taken off before the first point is read. With two figures of 4 and 3
        // points, the first 4 bytes are counts, then come 4 points and 3 points. A simple polyline
        // has the same layout with one count.
        for (TByteReader counts(FFields.Bytes(figureCount * 2)); counts.Remaining() > 0;) {
            AddPolyline(outline, FFields.Points(counts.UInt16(), true), closed);
        }
        // The figures are drawn as one outline, so the fill rule applies to them together and
        // overlaps can leave holes.
        FPlayback.Draw(outline, closed ? TPathPaint::StrokeAndFill : TPathPaint::Stroke);
    }

    void DrawRoundRect() {
        const TSize corner = ReadSize();
        FPlayback.DrawFigure({TFigureKind::RoundRect, ReadRect(), {}, {}, corner});
    }

    void DrawArc(TFigureKind kind) {
        // The end point stands before the start point, and the box comes last.
        const TPoint end = ReadPoint();
        const TPoint start = ReadPoint();
        FPlayback.DrawFigure({kind, ReadRect(), start, end});
    }

    void DrawPixel() {
        // The colour comes first in the record. Reading it in a statement of its own fixes the
        // order, which the arguments of one call would leave open.
        const TColor color = ReadColor();
        FPlayback.SetPixel(ReadPoint(), color);
    }

    // Text and bitmaps

    QByteArrayView ReadPaddedBytes(qsizetype count) {
        const QByteArrayView bytes = FFields.Bytes(count);
        // Strings are padded to a whole word: 3 bytes are followed by one filler, 4 by none.
        FFields.Skip(count % 2);
        return bytes;
    }

    void DrawPlainText() {
        TEmfText text;
        text.SetAnsiText(ReadPaddedBytes(FFields.UInt16()), FState.Font.CharSet, {});
        // In this record the position follows the string, so the text has to be read first to find
        // it.
        text.Reference = ReadPoint();
        FPlayback.DrawText(text);
    }

    void DrawExtendedText() {
        TEmfText text;
        text.Reference = ReadPoint();
        const qsizetype count = FFields.UInt16();
        text.Options = FFields.UInt16() & (emf::kOptionOpaque | emf::kOptionClipped);
        if (text.Options != 0) {
            // The rectangle is present just when one of these options is set. It is an exception
            // to the reversed order: left, top, right, bottom.
            text.Rect = {FFields.Int16(), FFields.Int16(), FFields.Int16(), FFields.Int16()};
        }
        const QByteArrayView bytes = ReadPaddedBytes(count);
        // Advances are optional and count one word for each byte of text. If fewer than that
        // remain, the list stays empty; for 5 bytes of text at least 10 bytes must be left.
        std::vector<int> advances(FFields.Remaining() >= count * 2 ? count : 0);
        std::ranges::generate(advances, [this] { return FFields.Int16(); });
        text.SetAnsiText(bytes, FState.Font.CharSet, advances);
        FPlayback.DrawText(text);
    }

    void ReadBitmap(TEmfBlit& blit) {
        // The size of the header and colour table is worked out from a slice of what remains, and
        // only then are those bytes taken. Everything after them counts as pixels, so a bitmap
        // must be the last thing read from a record.
        blit.Info = FFields.Bytes(DibInfoSize(FFields.Slice(FFields.Position(), FFields.Remaining())));
        blit.Bits = FFields.Bytes(FFields.Remaining());
    }

    // Reads the four kinds of blit in the order of their fields: operation, source, destination,
    // bitmap. PatBlt has just the operation and the destination.
    TEmfBlit ReadBlit() {
        // Without a bitmap a record has just the number of words that the high byte of its type gives.
        const bool hasBitmap = FFields.Remaining() > 2 * (static_cast<int>(FType) >> 8) && FType != PatBlt;
        const bool stretches = FType == DibStretchBlt || FType == StretchDib;
        TEmfBlit blit;
        blit.Operation = FFields.UInt32();
        blit.SourceFromBottom = FType == StretchDib;
        if (FType != PatBlt) {
            FFields.Skip(FType == StretchDib ? 2 : 0);  // usage of the colour table
            blit.SourceSize = stretches ? ReadSize() : TSize{};
            blit.SourceOrigin = ReadPoint();
            // The reserved word exists only where the bitmap is absent. A DibBitBlt without one
            // has 18 bytes: operation 4, source origin 4, reserved 2, size 4 and destination
            // origin 4.
            FFields.Skip(hasBitmap ? 0 : 2);  // reserved
        }
        blit.DestSize = ReadSize();
        blit.DestOrigin = ReadPoint();
        if (!stretches) {
            // Without stretching, one size serves for both source and destination.
            blit.SourceSize = blit.DestSize;
        }
        if (hasBitmap) {
            ReadBitmap(blit);
        }
        return blit;
    }

    TPlayback& FPlayback;
    TPlaybackState& FState;
    TWmfRecordType FType = Eof;
    TByteReader FFields{{}};
    std::uint32_t FHandleCount = 0;
    std::set<std::uint32_t> FFreeHandles;
};

}  // namespace

void PlayWindowsMetafile(const TMetafile& metafile, TCanvas& canvas, const TRect& rect) {
    // Whatever window the records set, it fills the rectangle; until they set one it is the placeable header's box.
    const QRectF viewport(0, 0, rect.Width(), rect.Height());
    TPlayback playback(canvas, viewport, rect, 1);
    playback.State.MapMode = emf::kMapAnisotropic;
    // The viewport is the whole target rectangle, and the anisotropic mode lets width and height
    // scale independently to fill it.
    playback.State.ViewportExtent = viewport.size();
    playback.State.WindowOrigin = metafile.Frame().topLeft();
    playback.State.WindowExtent = metafile.Frame().size();

    TWmfPlayer player(playback);
    TByteReader records(metafile.Bytes(), wmf::kPlaceableHeaderSize + wmf::kHeaderSize);
    while (records.Remaining() >= wmf::kRecordHeaderSize) {
        // The stored size is in words and includes the 6 bytes just being read: 5 words leave a
        // body of 4 bytes. It is widened before doubling so that a huge value cannot wrap round;
        // one below 3 words gives a negative size and ends the walk.
        const qsizetype size = qsizetype{records.UInt32()} * 2 - wmf::kRecordHeaderSize;
        const auto type = static_cast<TWmfRecordType>(records.UInt16());
        if (type == Eof || size < 0 || size > records.Remaining()) {
            break;
        }
        try {
            // The body is cut out before it is played, so the walk stands at the next record
            // however much of this one was read, even after an error.
            player.Play(type, records.Bytes(size));
        } catch (const EInvalidGraphic&) {
            // The other records may still make a picture.
        }
    }
}

}  // namespace qv
