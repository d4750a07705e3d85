#include "pdf/emf/blit_bitmap.h"

#include <QImage>

#include "platform/graphics/canvas.h"
#include "platform/graphics/metafile_styles.h"
#include "platform/graphics/picture_drawing.h"

namespace qv {
namespace {

/// Paints the brush through a mask; taken for a plain copy.
constexpr std::uint32_t kRopMaskedPattern = 0x00B8074A;
constexpr qsizetype kMaskFieldsOffset = 100;

/// The third byte of a raster operation: its result for each combination of pattern, source and destination bits.
using TTruthTable = std::uint8_t;
constexpr TTruthTable kKeepsDestination = 0xAA;

constexpr TTruthTable TruthTableOf(std::uint32_t operation) {
    return static_cast<TTruthTable>(operation >> 16);
}

/// The result where pattern and destination are white.
QRgb CombineOnWhite(QRgb source, TTruthTable table) {
    constexpr TTruthTable kForSetBit = 0x80;
    constexpr TTruthTable kForClearBit = 0x20;
    return (table & kForSetBit ? source : 0) | (table & kForClearBit ? ~source : 0) | ~RGB_MASK;
}

/// Passes every pixel, with its position, through `change`.
template <typename TChange>
QImage Changed(const QImage& source, QImage::Format format, TChange change) {
    QImage image = source.convertToFormat(format);
    for (int y = 0; y < image.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            pixels[x] = change(pixels[x], QPoint(x, y));
        }
    }
    return image;
}

QImage WithRasterOp(QImage image, std::uint32_t operation) {
    if (operation == emf::kRopSrcCopy || operation == kRopMaskedPattern) {
        return image;
    }
    // These three make up the pairs of blits with which shapes are cut out.
    for (const TRasterOp op : {TRasterOp::And, TRasterOp::Or, TRasterOp::Xor}) {
        if (operation == static_cast<std::uint32_t>(op)) {
            return EmulateRasterOp(image, op);
        }
    }
    const auto combine = [table = TruthTableOf(operation)](QRgb pixel, QPoint) { return CombineOnWhite(pixel, table); };
    if (image.depth() != 1) {
        return Changed(image, QImage::Format_RGB32, combine);
    }
    for (int i = 0; i < image.colorCount(); ++i) {
        image.setColor(i, combine(image.color(i), {}));
    }
    return image;
}

QImage WithTransparentColor(const QImage& image, std::uint32_t stored) {
    const QRgb hidden = ToQColor(emf::ColorOf(stored)).rgb();
    return Changed(image, QImage::Format_ARGB32, [hidden](QRgb pixel, QPoint) { return pixel == hidden ? 0 : pixel; });
}

QImage WithBlend(const TEmfBlit& blit) {
    const int opacity = blit.Operation >> emf::kBlendOpacityShift & 0xFF;
    return Changed(blit.SourceImage((blit.Operation & emf::kBlendSourceAlpha) != 0), QImage::Format_ARGB32,
                   [opacity](QRgb pixel, QPoint) {
                       return qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), qAlpha(pixel) * opacity / 0xFF);
                   });
}

// The operation has two truth tables: the usual one where the mask is white, the top byte where it is black.
QImage WithMask(const TEmfRecord& record, const TEmfBlit& blit) {
    TByteReader fields(record.Bytes, kMaskFieldsOffset);
    TEmfBlit maskBlit = blit;
    maskBlit.SourceOrigin = fields.Point();
    fields.Skip(4);  // usage of the colour table
    maskBlit.Info = fields.OffsetRange();
    maskBlit.Bits = fields.OffsetRange();
    if (maskBlit.Info.isEmpty()) {
        return WithRasterOp(blit.SourceImage(), blit.Operation & RGB_MASK);
    }
    const QImage mask = maskBlit.SourceImage();
    return Changed(blit.SourceImage(), QImage::Format_ARGB32, [&](QRgb pixel, QPoint at) {
        const bool set = !mask.valid(at) || qGray(mask.pixel(at)) != 0;
        const TTruthTable table = TruthTableOf(set ? blit.Operation : blit.Operation >> 8);
        return table == kKeepsDestination ? 0 : CombineOnWhite(pixel, table);
    });
}

}  // namespace

QImage BlitBitmap(const TEmfRecord& record, const TEmfBlit& blit) {
    switch (record.Type) {
        case TEmfRecordType::TransparentBlt: return WithTransparentColor(blit.SourceImage(), blit.Operation);
        case TEmfRecordType::AlphaBlend: return WithBlend(blit);
        case TEmfRecordType::MaskBlt: return WithMask(record, blit);
        default: return WithRasterOp(blit.SourceImage(), blit.Operation);
    }
}

}  // namespace qv
