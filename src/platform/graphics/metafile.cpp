/*
 * Recognizes a stored metafile by its leading bytes and derives its natural size and frame. The
 * constructor tells the enhanced kind from the placeable one and calls the matching header reader;
 * non-empty bytes of neither kind raise EInvalidGraphic. Bare Windows records go through
 * FromBareWmf, which puts a generated placeable header in front and then takes the same path.
 */
#include "platform/graphics/metafile.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/graphics/emf_records.h"
#include "platform/graphics/graphic_error.h"
#include "platform/graphics/qt_geometry.h"
#include "platform/graphics/wmf_records.h"

namespace qv {
namespace {

constexpr qsizetype kSignaturePosition = 40;
/// An enhanced metafile holds at least its header and its end record.
constexpr qsizetype kMinEnhancedSize = 101;
constexpr double kHundredthMMPerInch = 2540;

// The size test comes first so that both reads stay inside the bytes.
bool IsEnhancedMetafile(QByteArrayView bytes) {
    return bytes.size() >= kMinEnhancedSize &&
           TByteReader(bytes).UInt32() == static_cast<std::uint32_t>(TEmfRecordType::Header) &&
           TByteReader(bytes, kSignaturePosition).UInt32() == emf::kSignature;
}

bool IsPlaceableMetafile(QByteArrayView bytes) {
    return bytes.size() >= wmf::kPlaceableHeaderSize + wmf::kHeaderSize &&
           TByteReader(bytes).UInt32() == wmf::kPlaceableKey;
}

// A span of 2540 units at 2540 units per inch gives kScreenDpi pixels. Mirrored frames have
// negative spans, hence the absolute values.
QSize PixelSize(QSizeF units, double unitsPerInch) {
    const QSizeF pixels = units * (kScreenDpi / unitsPerInch);
    return {ToCoordinate(std::abs(pixels.width()), kMaxDeviceCoordinate),
            ToCoordinate(std::abs(pixels.height()), kMaxDeviceCoordinate)};
}

}  // namespace

QByteArray PlaceableHeader(TSize size) {
    const auto extent = [](int pixels) {
        // The bounding box holds signed 16-bit numbers, so 40000 is stored as 32767.
        return static_cast<std::uint16_t>(std::clamp<int>(pixels, 0, std::numeric_limits<std::int16_t>::max()));
    };
    // Key, handle, bounding box, units per inch, two reserved words, checksum.
    std::array<std::uint16_t, wmf::kPlaceableHeaderSize / 2> words = {
        wmf::kPlaceableKey & 0xFFFF, wmf::kPlaceableKey >> 16, 0,         0, 0,
        extent(size.Width),          extent(size.Height),      kScreenDpi};
    // The checksum is the XOR of the words before it; the last word starts at zero because the
    // initializer leaves it out. With kScreenDpi units per inch, one unit is one logical pixel, so
    // the size reads back unchanged.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        words.back() ^= words[i];
    }
    return {reinterpret_cast<const char*>(words.data()), sizeof words};
}

// FEnhanced is computed from FBytes and must therefore stay declared after it in the class.
TMetafile::TMetafile(QByteArray bytes) : FBytes(std::move(bytes)), FEnhanced(IsEnhancedMetafile(FBytes)) {
    if (FEnhanced) {
        ReadEnhancedHeader();
    } else if (IsPlaceableMetafile(FBytes)) {
        ReadPlaceableHeader();
    } else if (!FBytes.isEmpty()) {
        throw EInvalidGraphic("图元文件无效");
    }
}

TMetafile TMetafile::FromBareWmf(const QByteArray& records, int width, int height) {
    return TMetafile(PlaceableHeader({width, height}) + records);
}

void TMetafile::ReadEnhancedHeader() {
    const TEmfHeader header = ReadEmfHeader(FBytes);
    const QRectF frame = ToRectF(header.Frame);
    // Device pixels per hundredth of a millimetre: 1000 pixels over 250 mm give 0.04, so a frame
    // 5000 wide covers 200 pixels. Missing or negative device sizes fall back to the screen's
    // resolution instead of dividing by zero.
    const auto toDevice = [](int pixels, int millimeters) {
        return pixels > 0 && millimeters > 0 ? pixels / (100.0 * millimeters) : kScreenDpi / kHundredthMMPerInch;
    };
    const double x = toDevice(header.DevicePixels.Width, header.DeviceMillimeters.Width);
    const double y = toDevice(header.DevicePixels.Height, header.DeviceMillimeters.Height);
    FFrame = RoundRectEdges({frame.x() * x, frame.y() * y, frame.width() * x, frame.height() * y}).ToQt();
    // Taken from the physical frame, so the natural size does not depend on the device on which
    // the drawing was recorded.
    FSize = PixelSize(frame.size(), kHundredthMMPerInch);
}

void TMetafile::ReadPlaceableHeader() {
    TByteReader fields(FBytes, 6);  // after the key and the handle
    // Braces guarantee that the reads run from left to right: left, top, right, bottom.
    // Parentheses would not.
    FFrame = TRect{fields.Int16(), fields.Int16(), fields.Int16(), fields.Int16()}.ToQt();
    const int unitsPerInch = fields.UInt16();
    // A zero resolution counts as the screen's, which makes one unit one pixel.
    FSize = PixelSize(FFrame.size(), unitsPerInch != 0 ? unitsPerInch : kScreenDpi);
}

}  // namespace qv
