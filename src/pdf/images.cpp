#include "pdf/images.h"

#include <utility>

#include <QBuffer>
#include <QHashFunctions>
#include <QImage>

#include "pdf/ccitt.h"
#include "pdf/deflate.h"
#include "pdf/document.h"
#include "pdf/object_writer.h"
#include "pdf/pdf_error.h"
#include "platform/graphics/picture.h"

namespace qv {
namespace {

struct TFaxScheme {
    TCCITTMode Mode;
    int K;
};

std::optional<TFaxScheme> FaxSchemeOf(TPDFImageCompression compression) {
    switch (compression) {
        case TPDFImageCompression::CcittGroup3: return TFaxScheme{TCCITTMode::Group3OneDimensional, 0};
        case TPDFImageCompression::CcittGroup3TwoDimensional: return TFaxScheme{TCCITTMode::Group3TwoDimensional, 1};
        case TPDFImageCompression::CcittGroup4: return TFaxScheme{TCCITTMode::Group4, -1};
        default: return std::nullopt;
    }
}

/// Without the padding, whose bytes mean nothing.
std::size_t RowSize(const QImage& image) {
    return (static_cast<std::size_t>(image.width()) * image.depth() + 7) / 8;
}

std::string RgbSamples(const QImage& bitmap) {
    const QImage rgb = bitmap.convertToFormat(QImage::Format_RGB888);
    std::string samples;
    samples.reserve(RowSize(rgb) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        samples.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), RowSize(rgb));
    }
    return samples;
}

std::string AlphaSamples(const QImage& bitmap) {
    const QImage argb = bitmap.convertToFormat(QImage::Format_ARGB32);
    std::string samples;
    samples.reserve(static_cast<std::size_t>(argb.width()) * argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            samples += static_cast<char>(qAlpha(pixels[x]));
        }
    }
    return samples;
}

QImage MaskOf(const QImage& bitmap, std::optional<TColor> transparent) {
    const QRgb hidden = transparent ? ToQColor(*transparent).rgb() : bitmap.pixel(0, bitmap.height() - 1);
    return MonochromeImage(bitmap, [hidden](QRgb pixel) { return ((pixel ^ hidden) & RGB_MASK) == 0; });
}

}  // namespace

QImage MonochromeImage(const QImage& image, const std::function<bool(QRgb)>& isWhite) {
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_Mono);
    if (result.isNull()) {
        throw std::bad_alloc();
    }
    result.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    result.fill(0);
    for (int y = 0; y < source.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* bits = result.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            bits[x / 8] |= isWhite(pixels[x]) ? 0x80 >> x % 8 : 0;
        }
    }
    return result;
}

TPDFImage::TPDFImage(std::string resourceName, const QImage& bitmap, const TPDFImageOptions& options, int jpegQuality,
                     TPDFImage* mask, TPDFImage* softMask)
    : FResourceName(std::move(resourceName)),
      FCompression(options.IsMask       ? TPDFImageCompression::CcittGroup4
                   : options.IsSoftMask ? TPDFImageCompression::Flate
                                        : options.Compression),
      FWidth(bitmap.width()),
      FHeight(bitmap.height()),
      FIsMask(options.IsMask),
      FIsSoftMask(options.IsSoftMask),
      FMask(mask),
      FSoftMask(softMask) {
    if (FIsSoftMask) {
        FGray = true;
        FData = Deflate(AlphaSamples(bitmap));
    } else if (IsFax()) {
        EncodeFax(FIsMask ? MaskOf(bitmap, options.TransparentColor) : bitmap);
    } else if (FCompression == TPDFImageCompression::Jpeg) {
        EncodeJpeg(bitmap, jpegQuality);
    } else {
        FData = Deflate(RgbSamples(bitmap));
    }
}

bool TPDFImage::IsFax() const {
    return FaxSchemeOf(FCompression).has_value();
}

void TPDFImage::EncodeFax(const QImage& bitmap) {
    if (bitmap.depth() != 1) {
        throw TPDFException(pdf_message::kCcittNeedsMonochrome);
    }
    FGray = true;
    FBlackIs1 = bitmap.colorCount() == 2 && qGray(bitmap.color(1)) < qGray(bitmap.color(0));
    FData = CCITTCompressBitmap(bitmap, FaxSchemeOf(FCompression)->Mode);
}

void TPDFImage::EncodeJpeg(const QImage& bitmap, int quality) {
    FGray = bitmap.format() == QImage::Format_Grayscale8;
    QBuffer file;
    if (!(FGray ? bitmap : bitmap.convertToFormat(QImage::Format_RGB32)).save(&file, "JPEG", quality)) {
        throw TPDFException(pdf_message::kInvalidImage);
    }
    FData = file.data().toStdString();
}

void TPDFImage::Save(TPDFObjectWriter& writer) {
    if (FObjectNumber != 0) {
        return;
    }
    for (TPDFImage* mask : {FMask, FSoftMask}) {
        if (mask) {
            mask->Save(writer);
        }
    }
    FObjectNumber = writer.StartObject();
    writer.WriteLine("/Type /XObject");
    writer.WriteLine("/Subtype /Image");
    if (!FIsMask) {
        writer.WriteLine(FGray ? "/ColorSpace /DeviceGray" : "/ColorSpace /DeviceRGB");
    }
    writer.WriteLine(IsFax() ? "/BitsPerComponent 1" : "/BitsPerComponent 8");
    writer.WriteLine("/Width " + std::to_string(FWidth));
    writer.WriteLine("/Height " + std::to_string(FHeight));
    if (FIsMask) {
        writer.WriteLine("/ImageMask true");
    }
    writer.WriteOptionalReference("/Mask", FMask ? FMask->ObjectNumber() : 0);
    writer.WriteOptionalReference("/SMask", FSoftMask ? FSoftMask->ObjectNumber() : 0);
    SaveFilter(writer);
    writer.CloseStreamObject(FData);
    std::string().swap(FData);
}

void TPDFImage::SaveFilter(TPDFObjectWriter& writer) const {
    const std::optional<TFaxScheme> fax = FaxSchemeOf(FCompression);
    const bool jpeg = FCompression == TPDFImageCompression::Jpeg;
    writer.WriteLine(fax ? "/Filter [/CCITTFaxDecode]" : jpeg ? "/Filter /DCTDecode" : "/Filter /FlateDecode");
    writer.WriteLine("/Length " + std::to_string(FData.size()));
    if (fax) {
        writer.WriteLine("/DecodeParms [<</K " + std::to_string(fax->K) + " /Columns " + std::to_string(FWidth) +
                         " /Rows " + std::to_string(FHeight) + (FBlackIs1 ? "/BlackIs1 true" : "") + ">>]");
    }
}

int TPDFImages::Add(const QImage& bitmap, const TPDFImageOptions& options) {
    TPDFImage* mask = CheckedMask(options);
    TPDFImage* softMask = CheckedSoftMask(options);
    if (bitmap.isNull()) {
        throw TPDFException(pdf_message::kInvalidImage);
    }
    const TFingerprint fingerprint = Fingerprint(bitmap, options);
    if (const auto known = FIndices.find(fingerprint); known != FIndices.end()) {
        return known->second;
    }
    const int index = Count();
    FItems.emplace_back("Im" + std::to_string(index), bitmap, options, FDocument.JPEGQuality, mask, softMask);
    return FIndices[fingerprint] = index;
}

int TPDFImages::Add(const TPicture& picture, const TPDFImageOptions& options) {
    if (picture.Kind() != TGraphicKind::Bitmap) {
        if (options.IsMask) {
            throw TPDFException(pdf_message::kMaskNeedsBitmap);
        }
        if (picture.Kind() != TGraphicKind::Jpeg) {
            throw TPDFException(pdf_message::kInvalidImage);
        }
        if (FaxSchemeOf(options.Compression)) {
            throw TPDFException(pdf_message::kCcittNeedsBitmap);
        }
    }
    return Add(picture.Image(), options);
}

TPDFImage& TPDFImages::Items(int index) {
    if (index < 0 || index >= Count()) {
        throw TPDFException(pdf_message::kOutOfRange);
    }
    return FItems[index];
}

void TPDFImages::Save(TPDFObjectWriter& writer) {
    for (TPDFImage& image : FItems) {
        image.Save(writer);
    }
}

TPDFImages::TFingerprint TPDFImages::Fingerprint(const QImage& bitmap, const TPDFImageOptions& options) {
    TFingerprint hashes = {1, 2};
    for (std::size_t& hash : hashes) {
        hash = qHashMulti(hash, bitmap.width(), bitmap.height(), static_cast<int>(bitmap.format()), bitmap.colorTable(),
                          static_cast<int>(options.Compression), options.IsMask,
                          options.TransparentColor.value_or(kColorNone), options.MaskIndex.value_or(-1),
                          options.IsSoftMask, options.SoftMaskIndex.value_or(-1));
        for (int y = 0; y < bitmap.height(); ++y) {
            hash = qHashBits(bitmap.constScanLine(y), RowSize(bitmap), hash);
        }
    }
    return hashes;
}

TPDFImage* TPDFImages::CheckedMask(const TPDFImageOptions& options) {
    if (!options.MaskIndex) {
        return nullptr;
    }
    if (options.IsMask || options.IsSoftMask) {
        throw TPDFException(pdf_message::kMaskWithMask);
    }
    return &MaskAt(*options.MaskIndex, &TPDFImage::IsMask);
}

TPDFImage* TPDFImages::CheckedSoftMask(const TPDFImageOptions& options) {
    if ((options.IsSoftMask && options.IsMask) || (options.SoftMaskIndex && (options.IsMask || options.IsSoftMask))) {
        throw TPDFException(pdf_message::kMaskWithMask);
    }
    if (!options.SoftMaskIndex) {
        return nullptr;
    }
    return &MaskAt(*options.SoftMaskIndex, &TPDFImage::IsSoftMask);
}

TPDFImage& TPDFImages::MaskAt(int index, bool (TPDFImage::*isKind)() const) {
    if (index < 0 || index >= Count()) {
        throw TPDFException(pdf_message::kUnknownMask);
    }
    TPDFImage& mask = FItems[index];
    if (!(mask.*isKind)()) {
        throw TPDFException(pdf_message::kNotAMask);
    }
    return mask;
}

}  // namespace qv
