/*
 * Writes a sheet's pictures into the workbook stream, each as an Obj record that places and frames
 * it, followed by an ImData record with its pixels. WriteImages walks the pictures by position,
 * which selects both the image in the worksheet and its colours in the tables. The end anchor is
 * either the stored one or, for a scaled picture, found by walking column widths and row heights.
 */
#include <algorithm>
#include <cstdint>

#include <QImage>

#include "export/xls/biff_sheet.h"
#include "export/xls/worksheet.h"
#include "platform/errors.h"
#include "platform/graphics/dib.h"

namespace qv {
namespace {

constexpr int kPictureObject = 8;
constexpr int kObjectOptions = 0x0614;
constexpr std::size_t kObjectSize = 60;
constexpr int kSolidFill = 1;
constexpr int kBitmapFormat = 9;
constexpr int kDesktopEnvironment = 1;
constexpr int kCoreHeaderSize = 12;
constexpr int kBitsPerPixel = 24;
constexpr int kMaxBitmapSide = 0xFFFF;

// Lets one walk serve both directions: the member pointer selects whether widths or heights are
// measured.
struct TAxis {
    int Count;
    int OffsetUnits;  ///< The offsets that make up one column or row.
    int (TQvXLSWorksheet::*PixelSize)(int) const;
};

constexpr TAxis kColumns{kBiffMaxColumns, kXLSColumnOffsets, &TQvXLSWorksheet::ColPixelWidth};
constexpr TAxis kRows{kBiffMaxRows, kXLSRowOffsets, &TQvXLSWorksheet::RowPixelHeight};

/// Walks the columns or rows until a picture of this size is used up.
TXLSAnchor ScaledEnd(const TQvXLSWorksheet& sheet, const TAxis& axis, const TXLSImageSpan& span, int pixels) {
    const auto sizeOf = [&](int index) { return std::int64_t{(sheet.*axis.PixelSize)(index)}; };
    int index = span.First.Index;
    // Measured from the start of the first cell, so the part in front of the picture is added. A
    // 100-pixel picture at 150 % that starts halfway into a 64-pixel column gives 150 + 32 = 182;
    // two such columns use up 128, and it ends 54/64 into the third. The 64-bit type keeps the
    // products from overflowing an int.
    std::int64_t rest = std::int64_t{pixels} * span.Scale / 100 + sizeOf(index) * span.First.Offset / axis.OffsetUnits;
    for (; rest > 0 && index < axis.Count && sizeOf(index) > 0; ++index) {
        // Strictly less: a picture that ends exactly on a border is anchored to the next cell at
        // offset 0.
        if (rest < sizeOf(index)) {
            return {index, static_cast<int>(rest * axis.OffsetUnits / sizeOf(index))};
        }
        rest -= sizeOf(index);
    }
    return {index, 0};
}

TXLSAnchor EndOf(const TQvXLSWorksheet& sheet, const TAxis& axis, const TXLSImageSpan& span, int pixels) {
    const TXLSAnchor end = span.IsScaled() ? ScaledEnd(sheet, axis, span, pixels) : span.Last;
    // The far edge of the sheet has no cell behind it to anchor to.
    return end.Index < axis.Count ? end : TXLSAnchor{axis.Count - 1, axis.OffsetUnits - 1};
}

TBiffBytes ObjectBody(const TBiffSheet& tables, std::size_t position, QSize size) {
    const TQvXLSWorksheet& sheet = tables.Sheet;
    const TQvImage& image = sheet.Images()[position];
    const TBiffImageColors& colors = tables.Images[position];

    TBiffBytes body;
    // Object numbers start at 1, hence position + 1.
    body.Long(sheet.Images().size()).Word(kPictureObject).Word(position + 1).Word(kObjectOptions);
    for (const TXLSAnchor& anchor :
         {image.Cols.First, image.Rows.First, EndOf(sheet, kColumns, image.Cols, size.width()),
          EndOf(sheet, kRows, image.Rows, size.height())}) {
        body.Word(anchor.Index).Word(anchor.Offset);
    }
    body.Fill(8);  // no macro, no name
    body.Byte(colors.Fill).Byte(colors.Fill).Byte(kSolidFill).Byte(0);
    body.Byte(colors.Line).Byte(static_cast<int>(image.BorderStyle)).Byte(static_cast<int>(image.BorderWeight)).Byte(0);
    body.Word(0).Word(kBitmapFormat);
    // The fields above take 46 bytes, which leaves 14 to fill. They must not grow past
    // kObjectSize, since the unsigned difference would wrap to a huge count.
    return body.Fill(kObjectSize - body.Size());
}

/// The one bitmap form that the record allows: a core header, then padded 24-bit rows from the bottom up.
TBiffBytes BitmapBody(const QImage& picture) {
    // Both sides are stored as 16-bit words, which would silently turn 65536 into 0.
    if (std::max(picture.width(), picture.height()) > kMaxBitmapSide) {
        throw EError("图片的尺寸超过了xls文件的上限");
    }
    const QByteArray rows = ImageToDib(picture, kBitsPerPixel).Bits;
    TBiffBytes body;
    // The length covers the core header and the rows, but not the 8 bytes up to and including
    // itself: 10 x 10 pixels make rows of 32 bytes, so 12 + 320 = 332.
    body.Word(kBitmapFormat).Word(kDesktopEnvironment).Long(kCoreHeaderSize + rows.size());
    body.Long(kCoreHeaderSize).Word(picture.width()).Word(picture.height()).Word(1).Word(kBitsPerPixel);
    body.Raw({rows.begin(), rows.end()});
    return body;
}

}  // namespace

void WriteImages(TBiffBytes& stream, const TBiffSheet& sheet) {
    for (std::size_t position = 0; position < sheet.Images.size(); ++position) {
        const QImage& picture = sheet.Sheet.Images()[position].Picture.Image();
        if (picture.isNull()) {
            // A skipped picture still counts in the total and keeps its number, so object numbers
            // may have gaps.
            continue;
        }
        WriteBiffRecord(stream, TBiffId::Obj, ObjectBody(sheet, position, picture.size()));
        WriteBiffRecord(stream, TBiffId::ImData, BitmapBody(picture));
    }
}

}  // namespace qv
