// Blit records: fills without a source, and images.
#include <algorithm>

#include <QImage>
#include <QPainter>

#include "pdf/document.h"
#include "pdf/emf/blit_bitmap.h"
#include "pdf/emf/parser.h"
#include "pdf/images.h"

namespace qv {
namespace {

/// The raster operations that have names; a BitBlt with any other is ignored.
constexpr std::uint32_t kNamedOperations[] = {
    0x00000042, 0x001100A6, 0x00330008, 0x00440328, 0x00550009, 0x005A0049, 0x00660046, 0x008800C6,
    0x00BB0226, 0x00C000CA, 0x00CC0020, 0x00EE0086, 0x00F00021, 0x00FB0A09, 0x00FF0062,
};

// True for a two-entry colour table that holds exactly black and white, in either order. The XOR
// demands that the entries are complements, and the grey test that the first is 0 or 255. The pair
// 0x808080 and 0x7F7F7F passes the XOR but fails the last test, as 128 % 255 is 128.
bool IsBlackAndWhite(const QImage& bitmap) {
    return bitmap.depth() == 1 && bitmap.colorCount() == 2 &&
           ((bitmap.color(0) ^ bitmap.color(1)) & RGB_MASK) == RGB_MASK && qIsGray(bitmap.color(0)) &&
           qGray(bitmap.color(0)) % 0xFF == 0;
}

// Transparent pixels come out white and the result has no alpha channel. The painter is a
// temporary, so it has finished with `result` before the return.
QImage BlendedOnWhite(const QImage& bitmap) {
    QImage result(bitmap.size(), QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter(&result).drawImage(0, 0, bitmap);
    return result;
}

/// The mask of the wholly transparent pixels, if there are any.
std::optional<int> AddMask(TPDFDocument& document, const QImage& bitmap) {
    // The callback sets this flag while the mask is being built, so it may be read only after
    // MonochromeImage has returned.
    bool needed = false;
    const QImage mask = MonochromeImage(bitmap, [&needed](QRgb pixel) {
        needed = needed || qAlpha(pixel) == 0;
        return qAlpha(pixel) == 0;
    });
    if (!needed) {
        return std::nullopt;
    }
    return document.AddImage(mask, {.IsMask = true, .TransparentColor = kColorWhite});
}

// Wholly clear and wholly opaque pixels do not count: 0 % 255 and 255 % 255 are both 0, while an
// alpha of 1 to 254 leaves a remainder. The conversion to ARGB32 is what allows a scan line to be
// read as QRgb values.
bool IsPartlyTransparent(const QImage& bitmap) {
    const QImage argb = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        if (std::any_of(pixels, pixels + argb.width(), [](QRgb pixel) { return qAlpha(pixel) % 0xFF != 0; })) {
            return true;
        }
    }
    return false;
}

// What is partly transparent is blended with the page under it, as on the screen; wholly transparent pixels alone
// can be left out with a plain mask.
int AddBitmap(TPDFDocument& document, const QImage& bitmap) {
    const auto compression = document.EMFImageAsJpeg ? TPDFImageCompression::Jpeg : TPDFImageCompression::Flate;
    if (bitmap.hasAlphaChannel() && IsPartlyTransparent(bitmap)) {
        // The soft mask goes into the document first, because the image refers to it by index.
        const int softMask = document.AddImage(bitmap, {.IsSoftMask = true});
        return document.AddImage(bitmap, {.Compression = compression, .SoftMaskIndex = softMask});
    }
    if (bitmap.hasAlphaChannel()) {
        const std::optional<int> mask = AddMask(document, bitmap);
        return document.AddImage(BlendedOnWhite(bitmap), {.Compression = compression, .MaskIndex = mask});
    }
    // Only a bitmap without an alpha channel gets this far. Black and white takes CCITT even when
    // JPEG is asked for.
    return document.AddImage(bitmap, {IsBlackAndWhite(bitmap) ? TPDFImageCompression::CcittGroup4 : compression});
}

}  // namespace

void TEMWParser::Blit(const TEmfRecord& record) {
    const TEmfBlit blit = ReadEmfBlit(record);
    // Only BitBlt is held to the list of operations; the other blit types pass with whatever value
    // they carry.
    const bool unknownOperation = record.Type == TEmfRecordType::BitBlt &&
                                  std::ranges::find(kNamedOperations, blit.Operation) == std::end(kNamedOperations);
    if (unknownOperation || blit.DestSize.Width == 0 || blit.DestSize.Height == 0) {
        return;
    }
    const TPDFPoint origin = TPDFPoint::From(blit.DestOrigin);
    // The corners are left unsorted on purpose of mirroring: an origin of 100 with a width of -40
    // maps 100 to X1 and 60 to X2, and the sign survives into ShowImage.
    const TPDFBox target =
        Map(TPDFBox{origin.X, origin.Y, origin.X + blit.DestSize.Width, origin.Y + blit.DestSize.Height});
    if (blit.Info.isEmpty() || blit.Bits.isEmpty()) {
        PatternBlit(record.Type, target, blit.Operation);
        return;
    }
    const int image = AddBitmap(FPage.Document(), BlitBitmap(record, blit));
    // Lines still held in the batch were drawn earlier, so they must reach the page before the
    // image covers them.
    PrepareToPaint();
    // A negative width or height mirrors the image.
    FPage.ShowImage(image, {target.X1, target.Y1}, target.X2 - target.X1, target.Y2 - target.Y1);
}

void TEMWParser::PatternBlit(TEmfRecordType type, const TPDFBox& target, std::uint32_t operation) {
    using enum TEmfRecordType;
    // Without a bitmap these types paint nothing, whatever their operation is.
    if (type == MaskBlt || type == StretchDIBits || type == SetDIBitsToDevice) {
        return;
    }
    // Blackness and whiteness bring their own colour and ignore the brush. Any other operation
    // becomes a plain fill with the brush, and a null brush leaves the page as it is.
    if (operation == emf::kRopBlackness || operation == emf::kRopWhiteness) {
        FillBox(target, operation == emf::kRopBlackness ? kColorBlack : kColorWhite);
    } else if (!FDC.Brush.IsNull) {
        FillBox(target, FDC.Brush.Color);
    }
}

}  // namespace qv
