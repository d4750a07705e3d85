/*
 * Turns the bytes of an enhanced metafile into records and plain structures. The walker cuts the
 * buffer into records; the text and blit parsers then open their own cursor on a record, while the
 * font and region parsers advance the caller's. Offsets inside a record count from its first byte,
 * not from the cursor. Records and blits keep views into the metafile, so its bytes must outlive
 * them, whereas texts, fonts and regions are copies.
 */
#include "platform/graphics/emf_records.h"

#include <cstddef>
#include <cstring>

#include <QImage>

#include "platform/graphics/dib.h"
#include "platform/graphics/drawing_limits.h"
#include "platform/graphics/graphic_error.h"
#include "platform/graphics/unicode.h"

namespace qv {
namespace {

constexpr qsizetype kFaceNameUnits = 32;
constexpr qsizetype kTextScalesSize = 12;  // graphics mode and two scales
constexpr qsizetype kTransformSize = 24;
constexpr qsizetype kRectSize = 16;

TSize ReadSize(TByteReader& fields) {
    return {fields.Int32(), fields.Int32()};
}

QString ToUtf16(QByteArrayView bytes) {
    // Left uninitialized because the copy fills every unit. Copying as bytes puts no demand on the
    // alignment of the source. An odd last byte is dropped, so 5 bytes give 2 units.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    std::copy_n(bytes.data(), text.size() * 2, reinterpret_cast<char*>(text.data()));
    return text;
}

std::vector<int> ReadAdvances(const TEmfRecord& record, qsizetype offset, qsizetype count, std::uint32_t options) {
    if (offset == 0) {
        return {};
    }
    // With vertical advances the numbers come in pairs, and the first of each pair is kept. Three
    // characters then take 24 bytes, read at 0, 8 and 16.
    const qsizetype step = (options & emf::kOptionVerticalAdvances) != 0 ? 8 : 4;
    const QByteArrayView bytes = record.Fields().Slice(offset, count * step);
    std::vector<int> advances(count);
    for (qsizetype i = 0; i < count; ++i) {
        advances[i] = LimitCoordinate(qFromLittleEndian<std::int32_t>(bytes.data() + i * step));
    }
    return advances;
}

TEmfText ReadSmallText(TByteReader fields, std::uint8_t charset) {
    TEmfText text;
    text.Reference = fields.Point();
    const qsizetype count = fields.UInt32();
    text.Options = fields.UInt32();
    fields.Skip(kTextScalesSize);
    // With this option the rectangle is absent from the record, not just unused. Reading it anyway
    // would start the text 16 bytes too late.
    if ((text.Options & emf::kOptionNoRect) == 0) {
        text.Rect = fields.Rect();
    }
    if ((text.Options & emf::kOptionSmallChars) != 0) {
        text.SetAnsiText(fields.Bytes(count), charset, {});
    } else {
        text.Text = ToUtf16(fields.Bytes(count * 2));
    }
    return text;
}

/// StretchDIBits and SetDIBitsToDevice.
void ReadDibBlit(TByteReader& fields, bool stretches, TEmfBlit& blit) {
    blit.SourceOrigin = fields.Point();
    blit.SourceSize = ReadSize(fields);
    blit.SourceFromBottom = true;
    blit.Info = fields.OffsetRange();
    blit.Bits = fields.OffsetRange();
    fields.Skip(4);  // usage of the colour table
    if (stretches) {
        blit.Operation = fields.UInt32();
    }
    // SetDIBitsToDevice stores neither an operation nor a destination size, so it keeps the
    // default kRopSrcCopy and draws at the size of its source.
    blit.DestSize = stretches ? ReadSize(fields) : blit.SourceSize;
}

/// The blits whose source was a device context.
void ReadDeviceBlit(TByteReader& fields, bool stretches, TEmfBlit& blit) {
    blit.DestSize = ReadSize(fields);
    blit.Operation = fields.UInt32();
    blit.SourceOrigin = fields.Point();
    fields.Skip(kTransformSize + 8);  // the source's transform, background colour and colour table usage
    blit.Info = fields.OffsetRange();
    blit.Bits = fields.OffsetRange();
    blit.SourceSize = stretches ? ReadSize(fields) : blit.DestSize;
}

}  // namespace

std::optional<TEmfRecord> TEmfWalker::Next() {
    if (FRest.size() < emf::kRecordHeaderSize) {
        return std::nullopt;
    }
    const auto type = static_cast<TEmfRecordType>(qFromLittleEndian<std::uint32_t>(FRest.data()));
    const qsizetype size = qFromLittleEndian<std::uint32_t>(FRest.data() + 4);
    // A size below 8 could not cover the record's own header, and 0 would repeat the same record
    // for ever. FRest stays where it is at the end, so later calls return nothing too.
    if (type == TEmfRecordType::Eof || size < emf::kRecordHeaderSize || size > FRest.size()) {
        return std::nullopt;
    }
    const TEmfRecord record{type, FRest.first(size)};
    FRest = FRest.sliced(size);
    return record;
}

TEmfHeader ReadEmfHeader(QByteArrayView metafile) {
    TByteReader fields(metafile, emf::kRecordHeaderSize);
    TEmfHeader header;
    header.Bounds = fields.Rect();
    header.Frame = fields.Rect();
    fields.Skip(16);  // signature, version, size, record count
    header.HandleCount = fields.UInt16();
    fields.Skip(14);  // description and palette
    header.DevicePixels = ReadSize(fields);
    header.DeviceMillimeters = ReadSize(fields);
    return header;
}

TLogFont ReadEmfLogFont(TByteReader& fields) {
    TLogFont font;
    constexpr qsizetype kFixedSize = offsetof(TLogFont, FaceName);
    // Copies the fields before the face name in one piece, so that part of TLogFont must keep the
    // layout of the record. The name ends at its first null, or after 32 units.
    std::memcpy(static_cast<void*>(&font), fields.Bytes(kFixedSize).data(), kFixedSize);
    const QString name = ToUtf16(fields.Bytes(kFaceNameUnits * 2));
    font.SetName(TText(name.section(QChar(0), 0, 0)));
    return font;
}

std::vector<TRect> ReadEmfRegion(TByteReader& fields) {
    fields.Skip(8);  // size and type of the header
    const qsizetype count = fields.UInt32();
    fields.Skip(4 + kRectSize);  // size of the data, bounds
    // The bytes are taken before the vector is allocated, so a count that the record cannot hold
    // fails first.
    TByteReader data(fields.Bytes(count * kRectSize));
    std::vector<TRect> rects(count);
    for (TRect& rect : rects) {
        rect = data.Rect();
    }
    return rects;
}

void TEmfText::SetAnsiText(QByteArrayView bytes, std::uint8_t charset, const std::vector<int>& byteAdvances) {
    Text = DecodeCharsetText(bytes, charset);
    Advances.clear();
    if (std::ssize(byteAdvances) != bytes.size()) {
        return;
    }
    // Fewer units than bytes means that some characters took two bytes, whose advances are added
    // up. A lead byte, its trail byte and a single byte with advances 6, 6 and 7 give 12 and 7. If
    // the totals still differ from the text, the advances are dropped.
    const bool doubleByte = Text.size() < bytes.size();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        Advances.push_back(byteAdvances[i]);
        if (doubleByte && IsLeadByte(bytes[i]) && i + 1 < bytes.size()) {
            Advances.back() += byteAdvances[++i];
        }
    }
    if (std::ssize(Advances) != Text.size()) {
        Advances.clear();
    }
}

TEmfText ReadEmfText(const TEmfRecord& record, std::uint8_t charset) {
    TByteReader fields = record.Fields();
    if (record.Type == TEmfRecordType::SmallTextOut) {
        return ReadSmallText(fields, charset);
    }
    TEmfText text;
    fields.Skip(kRectSize + kTextScalesSize);
    text.Reference = fields.Point();
    const qsizetype count = fields.UInt32();
    const qsizetype textOffset = fields.UInt32();
    text.Options = fields.UInt32();
    if ((text.Options & emf::kOptionNoRect) == 0) {
        text.Rect = fields.Rect();
    }
    // Without characters the offsets are not followed, but the reference point, options and
    // rectangle still reach the caller.
    if (count == 0) {
        return text;
    }
    std::vector<int> advances = ReadAdvances(record, fields.UInt32(), count, text.Options);
    if (record.Type == TEmfRecordType::ExtTextOutA) {
        text.SetAnsiText(fields.Slice(textOffset, count), charset, advances);
    } else {
        text.Text = ToUtf16(fields.Slice(textOffset, count * 2));
        text.Advances = std::move(advances);
    }
    return text;
}

QImage TEmfBlit::SourceImage(bool withAlpha) const {
    const QImage image = DibToImage(Info, Bits, withAlpha);
    // The limits keep the sum of origin and size within an int. A negative size extends back from
    // the origin: 50 with width -20 covers 30 to 50, and the result is mirrored below.
    TRect part = TRect::FromBounds(LimitCoordinate(SourceOrigin.X), LimitCoordinate(SourceOrigin.Y),
                                   LimitCoordinate(SourceSize.Width), LimitCoordinate(SourceSize.Height))
                     .Normalized();
    if (SourceFromBottom && !IsTopDownDib(Info)) {
        // Turns rows counted from the bottom into rows from the top. In an image 100 high, 10 to
        // 30 becomes 70 to 90.
        part = {part.Left, image.height() - part.Bottom, part.Right, image.height() - part.Top};
    }
    const TRect whole = TRect::FromQt(image.rect());
    part = part.Intersected(whole);
    return (part.IsEmpty() || part == whole ? image : image.copy(part.ToQt()))
        .mirrored(SourceSize.Width < 0, SourceSize.Height < 0);
}

TEmfBlit ReadEmfBlit(const TEmfRecord& record) {
    TByteReader fields = record.Fields();
    TEmfBlit blit;
    blit.Bounds = fields.Rect();
    blit.DestOrigin = fields.Point();
    switch (record.Type) {
        case TEmfRecordType::StretchDIBits:
        case TEmfRecordType::SetDIBitsToDevice:
            ReadDibBlit(fields, record.Type == TEmfRecordType::StretchDIBits, blit);
            break;
        case TEmfRecordType::BitBlt:
        case TEmfRecordType::MaskBlt: ReadDeviceBlit(fields, false, blit); break;
        // StretchBlt, AlphaBlend and TransparentBlt come here; their records end with a source
        // size, which BitBlt and MaskBlt take from the destination.
        default: ReadDeviceBlit(fields, true, blit); break;
    }
    return blit;
}

}  // namespace qv
