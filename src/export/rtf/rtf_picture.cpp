/*
 * Builds the text of an RTF picture group around a small metafile written out as hexadecimal
 * digits. RtfPicture limits the image's sides and states the size to show it at; MetafileOf joins
 * a header, set-up records, one record that stretches the bitmap over the whole window, and an end
 * record. Sizes stand ahead of the data they count, so the bitmap is converted before any text is
 * put together.
 */
#include "export/rtf/rtf_picture.h"

#include <cstdint>
#include <limits>

#include <QImage>

#include "platform/graphics/dib.h"
#include "platform/richtext/rtf_text.h"
#include "platform/rounding.h"

namespace qv {
namespace {

constexpr double kHundredthMMPerPixel = 26.46875;
constexpr int kBytesPerLine = 64;
constexpr int kBitCount = 24;
constexpr int kMaxSide = std::numeric_limits<std::int16_t>::max();

// Sizes in the metafile count 16-bit words.
constexpr int kStretchRecordWords = 14;  // without its bitmap
// In words: 9 for the header, 5 + 5 + 10 + 4 for the set-up records and 3 for the end. A longer or
// shorter part needs a new sum here.
constexpr int kOtherWords = 36;          // the header and every other record

// The fixed parts of the metafile, in the order of their use.
constexpr char kHeaderStart[] = "010009000003";
constexpr char kSetWindowOrigin[] = "050000000b0200000000";
constexpr char kSetWindowExtent[] = "050000000c02";
constexpr char kBlackOnWhite[] = "05000000090200000000050000000102ffffff00";
constexpr char kSetStretchMode[] = "0400000007010300";
constexpr char kStretchCopy[] = "430f2000cc000000";
constexpr char kOrigin[] = "00000000";
constexpr char kEnd[] = "030000000000";

// Emits the value's bytes in memory order, low byte first on a little-endian host:
// Hex<std::int16_t>(300) gives 2C01.
template <class T>
QByteArray Hex(qsizetype value) {
    const auto stored = static_cast<T>(value);
    return QByteArray(reinterpret_cast<const char*>(&stored), sizeof stored).toHex().toUpper();
}

QByteArray HexLines(const QByteArray& bytes) {
    QByteArray text;
    for (qsizetype start = 0; start < bytes.size(); start += kBytesPerLine) {
        const QByteArray line = bytes.mid(start, kBytesPerLine);
        text += line.toHex().toUpper() + (line.size() == kBytesPerLine ? "\r\n" : "");
    }
    return text;
}

QByteArray MetafileOf(const QImage& image) {
    const TDib dib = ImageToDib(image, kBitCount);
    const QByteArray bitmap = dib.Info + dib.Bits;
    const qsizetype words = kStretchRecordWords + bitmap.size() / 2;
    const QByteArray recordSize = Hex<std::uint32_t>(words);
    const QByteArray extent = Hex<std::int16_t>(image.height()) + Hex<std::int16_t>(image.width());

    const QByteArray header = kHeaderStart + Hex<std::uint32_t>(words + kOtherWords) + "0000" + recordSize + "0000";
    const QByteArray setUp = QByteArray(kSetWindowOrigin) + kSetWindowExtent + extent + kBlackOnWhite + kSetStretchMode;
    const QByteArray stretch = recordSize + kStretchCopy + extent + kOrigin + extent + kOrigin;
    return header + setUp + stretch + "\r\n" + HexLines(bitmap) + kEnd;
}

}  // namespace

QByteArray RtfPicture(const QImage& image, TSize size) {
    // Each side is limited on its own, because the extents are signed 16-bit fields: 40000 x 100
    // becomes 32767 x 100. The proportions shown still come from `size`.
    const QImage fitting = image.scaled(image.size().boundedTo({kMaxSide, kMaxSide}));
    return "{\\pict\\wmetafile8" + RtfWord("\\picw", RoundEven(size.Width * kHundredthMMPerPixel)) +
           RtfWord("\\pich", RoundEven(size.Height * kHundredthMMPerPixel)) + " \\picbmp\\picbpp4\r\n" +
           MetafileOf(fitting) + '}';
}

}  // namespace qv
