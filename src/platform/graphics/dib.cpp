/*
 * Converts between QImage and device-independent bitmaps by building or reading the header, the
 * colour table and the padded rows. Writing first brings the image into a pixel format whose bytes
 * match the wanted depth, then copies the rows bottom-up and describes them in a 40-byte header.
 * Reading checks the header against the amount of data before any pixels are decoded.
 * Premultiplied 32-bit pixels are copied directly on request; other bitmaps get a file header put
 * in front and go through Qt's BMP reader.
 */
#include "platform/graphics/dib.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <QImage>
#include <QPainter>

#include "platform/graphics/byte_reader.h"
#include "platform/graphics/drawing_limits.h"
#include "platform/graphics/graphic_error.h"
#include "platform/stream.h"

namespace qv {
namespace {

constexpr int kFileHeaderSize = 14;
// The field follows the two-byte signature, the file size and four reserved bytes.
constexpr int kFileBitsOffsetPosition = 10;
constexpr int kCoreHeaderSize = 12;
constexpr int kInfoHeaderSize = 40;
constexpr int kMasksSize = 12;
// 96 / 0.0254 is 3779.5, rounded up.
constexpr int kPixelsPerMeter = 3780;  // 96 dpi

// The order matters: the values 0 to 3 are the codes stored in the header.
enum TCompression : std::uint32_t { kUncompressed, kRle8, kRle4, kBitFields };

constexpr QRgb kSixteenColors[] = {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
                                   0xFF008080, 0xFF808080, 0xFFC0C0C0, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                                   0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};

// The 64-bit fields hold any stored 32-bit value and let sizes be multiplied or negated without
// overflow; the absolute value of INT32_MIN would not fit an int.
struct TDibHeader {
    std::int64_t Size = 0;
    std::int64_t Width = 0;
    std::int64_t Height = 0;  // negative when the rows run from the top
    int BitCount = 0;
    std::uint32_t Compression = kUncompressed;
    std::int64_t ColorsUsed = 0;
};

[[noreturn]] void RaiseInvalidBitmap() {
    throw EInvalidGraphic("位图无效");
}

TDibHeader ReadHeader(QByteArrayView info) {
    TByteReader reader(info);
    TDibHeader header;
    header.Size = reader.UInt32();
    // The 12-byte header has 16-bit unsigned dimensions and ends after the bit count. Compression
    // and ColorsUsed then keep their defaults, and the height cannot be negative.
    const bool core = header.Size == kCoreHeaderSize;
    header.Width = core ? reader.UInt16() : reader.Int32();
    header.Height = core ? reader.UInt16() : reader.Int32();
    reader.Skip(2);  // planes
    header.BitCount = reader.UInt16();
    if (!core) {
        header.Compression = reader.UInt32();
        reader.Skip(12);  // size and resolution
        header.ColorsUsed = reader.UInt32();
    }
    return header;
}

// Rounds a row up to whole groups of four bytes. Five pixels of 24 bits are 120 bits: (120 + 31) /
// 32 is 4, which makes 16 bytes for 15 bytes of pixels.
std::int64_t RowSize(std::int64_t width, int bitCount) {
    return (width * bitCount + 31) / 32 * 4;
}

/// Refuses, before anything is allocated, a size that the bits cannot fill.
void CheckSize(const TDibHeader& header, qsizetype bitsSize) {
    const std::int64_t rows = std::abs(header.Height);
    if (header.Width <= 0 || rows == 0 || header.BitCount == 0 || !IsPlausibleImage(header.Width * rows, bitsSize)) {
        RaiseInvalidBitmap();
    }
    // Run-length coded rows can be shorter than their pixels, so the exact comparison holds only
    // for the other kinds. For 100 x 10 pixels of 24 bits it asks for 300 * 10 = 3000 bytes.
    const bool packed = header.Compression == kRle8 || header.Compression == kRle4;
    if (!packed && RowSize(header.Width, header.BitCount) * rows > bitsSize) {
        RaiseInvalidBitmap();
    }
}

// Call only after CheckSize, which guarantees that the bits fill the image. One copy is enough
// because 32-bit rows have no padding in either layout. A positive height means bottom-up rows, so
// those are flipped.
QImage DecodeWithAlpha(const TDibHeader& header, QByteArrayView bits) {
    QImage image(static_cast<int>(header.Width), static_cast<int>(std::abs(header.Height)),
                 QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull()) {
        std::memcpy(image.bits(), bits.data(), image.sizeInBytes());
    }
    return std::move(image).mirrored(false, header.Height > 0);
}

// Puts the 14-byte file header before the two parts. With 40 bytes of info and 3000 of bits, the
// stored file size is 3054 and the bits start at 54.
QByteArray BmpFile(QByteArrayView info, QByteArrayView bits) {
    TMemoryStream header;
    header.WriteBytes("BM");
    header.WriteInteger(static_cast<std::int32_t>(kFileHeaderSize + info.size() + bits.size()));
    header.WriteInteger(0);
    header.WriteInteger(static_cast<std::int32_t>(kFileHeaderSize + info.size()));
    return header.Bytes().append(info).append(bits);
}

int NaturalBitCount(const QImage& image) {
    // Tested first, since an indexed image with transparent colours is flattened on white and can
    // then hold colours outside its table.
    if (image.hasAlphaChannel()) {
        return 24;
    }
    return image.depth() == 1 ? 1 : image.format() == QImage::Format_Indexed8 ? 8 : 24;
}

/// In the format whose rows are those of the bitmap; four-bit pixels still take a byte each.
QImage WithDibPixels(const QImage& source, int bitCount) {
    // Must return before the flattening below, which would lose the alpha channel.
    if (bitCount == 32) {
        return source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    const QImage image = FlattenOnWhite(source);
    switch (bitCount) {
        case 1: return image.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
        case 4:
            // The fixed table limits the indices to 0 to 15, so that DibBits can pack each into
            // four bits.
            return image.convertToFormat(QImage::Format_RGB32)
                .convertToFormat(QImage::Format_Indexed8,
                                 QList<QRgb>(std::begin(kSixteenColors), std::end(kSixteenColors)));
        case 8: return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        case 15: return image.convertToFormat(QImage::Format_RGB555);
        case 16: return image.convertToFormat(QImage::Format_RGB16);
        case 24: return image.convertToFormat(QImage::Format_BGR888);
        default: RaiseInvalidBitmap();
    }
}

QByteArray DibBits(const QImage& image, int depth) {
    const qsizetype rowSize = RowSize(image.width(), depth);
    // The zeros matter twice: they are the padding at the end of each row, and the four-bit case
    // merges its pixels into them.
    QByteArray bits(rowSize * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y) {
        const uchar* source = image.constScanLine(image.height() - 1 - y);
        char* row = bits.data() + y * rowSize;
        if (depth != 4) {
            // Copies only the bytes that hold pixels, rounded up: ten 1-bit pixels take (10 + 7) /
            // 8 = 2 bytes.
            std::memcpy(row, source, (qsizetype{image.width()} * depth + 7) / 8);
            continue;
        }
        for (int x = 0; x < image.width(); ++x) {
            // The left pixel of a pair goes into the high half of the byte: indices 3 and 10 give
            // 0x3A.
            row[x / 2] = static_cast<char>(row[x / 2] | source[x] << (x % 2 == 0 ? 4 : 0));
        }
    }
    return bits;
}

QByteArray DibInfo(const QImage& image, int depth, qsizetype bitsSize, TSize pixelsPerMeter) {
    // A 16-bit bitmap without masks is read as 5-5-5, so only the 5-6-5 format has to state its
    // masks.
    const bool masked = image.format() == QImage::Format_RGB16;
    QList<QRgb> colors = image.colorTable();
    if (depth <= 8) {
        // Fills the table up to its full length, 16 entries at four bits; the added ones are zero,
        // which is black.
        colors.resize(1 << depth);
    }
    TMemoryStream info;
    info.WriteInteger(kInfoHeaderSize);
    info.WriteValue(TSize{image.width(), image.height()});
    info.WriteWord(1);  // planes
    info.WriteWord(static_cast<std::uint16_t>(depth));
    info.WriteValue(masked ? kBitFields : kUncompressed);
    info.WriteInteger(static_cast<std::int32_t>(bitsSize));
    info.WriteValue(pixelsPerMeter);
    info.WriteInteger(static_cast<std::int32_t>(colors.size()));
    info.WriteInteger(0);  // all colours are important
    if (masked) {
        info.WriteValue(std::array<std::uint32_t, 3>{0xF800, 0x07E0, 0x001F});
    }
    for (const QRgb color : colors) {
        // Clears the alpha byte, as the fourth byte of a table entry is reserved.
        info.WriteValue(color & RGB_MASK);
    }
    return info.Bytes();
}

TDib MakeDib(const QImage& image, int bitCount, TSize pixelsPerMeter) {
    const QImage pixels = WithDibPixels(image, bitCount != 0 ? bitCount : NaturalBitCount(image));
    // Four-bit pixels are still held as Indexed8, whose depth is 8. For 15 bits the image reports
    // 16, which is the depth that the header must carry.
    const int depth = bitCount == 4 ? 4 : pixels.depth();
    QByteArray bits = DibBits(pixels, depth);
    // The braces evaluate from left to right, so bits.size() is read before the array is moved
    // away.
    return {DibInfo(pixels, depth, bits.size(), pixelsPerMeter), std::move(bits)};
}

}  // namespace

QImage FlattenOnWhite(const QImage& image) {
    if (!image.hasAlphaChannel()) {
        return image;
    }
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    // The temporary painter ends with this statement, so painting is finished before `flat` is
    // returned.
    QPainter(&flat).drawImage(flat.rect(), image);
    return flat;
}

TDib ImageToDib(const QImage& image, int bitCount) {
    return MakeDib(image, bitCount, {kPixelsPerMeter, kPixelsPerMeter});
}

QByteArray ImageToBmpFile(const QImage& image, int bitCount, QSizeF dotsPerInch) {
    constexpr double kInchesPerMeter = 1 / 0.0254;
    const auto perMeter = [](double perInch) {
        // Clamped while still a double, because converting an out-of-range value to int is
        // undefined. A resolution of zero becomes 1.
        return static_cast<int>(std::clamp<double>(std::round(perInch * kInchesPerMeter), 1, INT32_MAX));
    };
    const TDib dib = MakeDib(image, bitCount, {perMeter(dotsPerInch.width()), perMeter(dotsPerInch.height())});
    return BmpFile(dib.Info, dib.Bits);
}

QImage DibToImage(QByteArrayView info, QByteArrayView bits, bool withAlpha) {
    const TDibHeader header = ReadHeader(info);
    CheckSize(header, bits.size());
    const bool plain32 =
        header.BitCount == 32 && (header.Compression == kUncompressed || header.Compression == kBitFields);
    QImage image = withAlpha && plain32 ? DecodeWithAlpha(header, bits) : QImage::fromData(BmpFile(info, bits), "BMP");
    if (image.isNull()) {
        RaiseInvalidBitmap();
    }
    if (image.depth() <= 8) {
        // Pixels may lie beyond a short colour table.
        QList<QRgb> colors = image.colorTable();
        // An 8-bit image with ten colours gets 256 entries, the added ones black, so that any
        // index finds a colour.
        colors.resize(1 << image.depth(), qRgb(0, 0, 0));
        image.setColorTable(colors);
    }
    return image;
}

QImage BmpFileToImage(QByteArrayView file) {
    if (!file.startsWith("BM")) {
        RaiseInvalidBitmap();
    }
    TByteReader reader(file, kFileBitsOffsetPosition);
    // Reading the offset leaves the reader at byte 14, where the info begins. An offset of 54
    // gives 40 bytes of info; one of 14 or less tells nothing, and the size is worked out from the
    // header instead.
    const qsizetype storedInfoSize = qsizetype{reader.UInt32()} - kFileHeaderSize;
    const QByteArrayView packed = file.sliced(kFileHeaderSize);
    const QByteArrayView info = reader.Bytes(storedInfoSize > 0 ? storedInfoSize : DibInfoSize(packed));
    return DibToImage(info, reader.Bytes(reader.Remaining()));
}

qsizetype DibInfoSize(QByteArrayView packed) {
    const TDibHeader header = ReadHeader(packed);
    // With no count stored, up to 8 bits mean a full table: at 8 bits 256 entries, so 40 + 256 * 4
    // = 1064 bytes. At higher depths only a stored count adds entries.
    const std::int64_t colors =
        header.ColorsUsed != 0 || header.BitCount > 8 ? header.ColorsUsed : 1 << header.BitCount;
    // Masks follow only the 40-byte header as a separate part; longer headers contain them. Table
    // entries take three bytes after the 12-byte header and four otherwise.
    const bool masked = header.Compression == kBitFields && header.Size == kInfoHeaderSize;
    const qsizetype size = header.Size + (masked ? kMasksSize : 0) + colors * (header.Size == kCoreHeaderSize ? 3 : 4);
    if (size > packed.size()) {
        RaiseInvalidBitmap();
    }
    return size;
}

bool IsTopDownDib(QByteArrayView info) {
    return ReadHeader(info).Height < 0;
}

}  // namespace qv
