/*
 * Draws pictures onto canvases, either by handing the picture over as it is or by turning it into
 * an image first. DrawPicture and DrawGraphicToDevice both get their pixels through
 * WholeOrReduced, which falls back to a smaller decoding when the whole image is null. The
 * colour-keying functions build on WithTransparentColor and return changed copies, never touching
 * their input. The selection mark is put together in memory and then combined with the page in a
 * single And operation.
 */
#include "platform/graphics/picture_drawing.h"

#include <algorithm>

#include <QImage>

#include "platform/graphics/dib.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/graphics/picture.h"

namespace qv {
namespace {

// Both colours reach the page through And: white paper takes them unchanged, while black text
// stays black.
constexpr TColor kSelectionFill = 0xFFD8B0;
constexpr TColor kSelectionLine = 0xFF8000;
constexpr int kSelectionLineWidth = 3;
/// How much smaller a picture is decoded when it is too large to hold whole.
constexpr int kReduction = 4;

/// A white bitmap on which a picture is put together before it goes to a device in one piece.
class TQvDeviceCompatibleCanvas : public TBitmapCanvas {
public:
    explicit TQvDeviceCompatibleCanvas(TSize size) : TBitmapCanvas(size.Width, size.Height) {}

    void StretchDIB(const TPicture& picture) {
        DrawImage(0, 0, picture.ScaledImage(Image().width(), Image().height()));
    }
    void CopyToDevice(TCanvas& device, const TRect& rect, TRasterOp op) const { device.DrawImage(rect, Image(), op); }
};

// A null `whole` stands for a picture that could not be held in full. A picture of 20000 by 12000
// is then decoded at 5000 by 3000, a sixteenth of the pixels.
QImage WholeOrReduced(const TPicture& picture, const QImage& whole) {
    return whole.isNull() ? picture.ScaledImage(picture.Width() / kReduction, picture.Height() / kReduction) : whole;
}

// The depth test applies to bitmaps only; a null image has depth 0 and so does not count as
// monochrome.
bool IsDrawnDirectly(const TPicture& picture, bool stretchMonochrome) {
    switch (picture.Kind()) {
        case TGraphicKind::Metafile:
        case TGraphicKind::Icon: return true;
        case TGraphicKind::Bitmap: return stretchMonochrome && picture.Image().depth() == 1;
        default: return stretchMonochrome;
    }
}

}  // namespace

TSize ScaledToFit(TSize size, TSize room) {
    const std::int64_t width = size.Width;
    const std::int64_t height = size.Height;
    // Cross-multiplying compares the proportions without rounding, in 64 bits so that the products
    // cannot overflow. For 400 by 300 in a room of 300 by 150, 90000 > 60000, so the height limits
    // and the result is 200 by 150.
    if (room.Width * height > room.Height * width) {
        return {static_cast<int>(width * room.Height / height), room.Height};
    }
    return {room.Width, static_cast<int>(height * room.Width / width)};
}

void DrawPicture(TCanvas& canvas, const TRect& rect, const TPicture& picture, TPictureOptions options) {
    // Inverting needs pixels, so an inverted metafile takes the image path below.
    if (picture.Kind() == TGraphicKind::Metafile && !options.Inverted) {
        canvas.StretchDraw(rect, picture.Metafile());
        return;
    }
    QImage image = WholeOrReduced(picture, options.Transparent ? picture.TransparentImage() : picture.Image());
    if (options.Inverted) {
        // The conversion comes first because invertPixels on an indexed image would invert the
        // colour indexes and leave the colour table alone.
        image = FlattenOnWhite(image).convertToFormat(QImage::Format_RGB32);
        image.invertPixels();
    }
    canvas.DrawImage(rect, image);
}

QImage WithTransparentColor(const QImage& image, TColor color) {
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    auto* pixels = reinterpret_cast<QRgb*>(keyed.bits());
    // ARGB32 rows have no padding, so the whole buffer can be treated as one array. The searched
    // value has full alpha, so only opaque pixels of exactly this colour become transparent.
    std::replace(pixels, pixels + keyed.sizeInBytes() / sizeof(QRgb), ToQColor(color).rgb(), QRgb{0});
    return keyed;
}

QImage WithTransparentBackground(const QImage& image) {
    return image.isNull() ? image : WithTransparentColor(image, FromQColor(image.pixelColor(0, image.height() - 1)));
}

QImage EmulateRasterOp(const QImage& image, TRasterOp op) {
    return op == TRasterOp::Copy ? image
                                 : WithTransparentColor(image, op == TRasterOp::And ? kColorWhite : kColorBlack);
}

void DrawGraphicToDevice(TCanvas& canvas, const TRect& rect, const TPicture& picture, bool transparent,
                         bool stretchMonochrome, bool deviceIndependent) {
    if (!deviceIndependent || IsDrawnDirectly(picture, stretchMonochrome)) {
        canvas.StretchDraw(rect, picture);
    } else if (const QImage image = WholeOrReduced(picture, picture.Image()); !image.isNull()) {
        canvas.DrawImage(rect, FlattenOnWhite(image));
    } else if (picture.Width() > 0) {
        // Reached when neither the whole nor the reduced image could be had: the picture is
        // decoded at the size of the rectangle instead. Only here does `transparent` matter, as
        // And lets the page show through white areas.
        TQvDeviceCompatibleCanvas memory(rect.Size());
        memory.StretchDIB(picture);
        memory.CopyToDevice(canvas, rect, transparent ? TRasterOp::And : TRasterOp::Copy);
    }
}

// DrawSelectionFrame takes the height before the width.
void DrawSelectionFrameRect(TCanvas& canvas, const TRect& rect, unsigned sides, bool filled, bool whole) {
    DrawSelectionFrame(canvas, rect.Left, rect.Top, sides, filled, whole, rect.Height(), rect.Width());
}

void DrawSelectionFrame(TCanvas& canvas, int x, int y, unsigned sides, bool filled, bool whole, int height, int width) {
    if (width <= 0 || height <= 0) {
        return;
    }
    const std::pair<unsigned, TRect> bands[] = {
        {kSelectionLeft, {0, 0, kSelectionLineWidth, height}},
        {kSelectionTop, {0, 0, width, kSelectionLineWidth}},
        {kSelectionRight, {width - kSelectionLineWidth, 0, width, height}},
        {kSelectionBottom, {0, height - kSelectionLineWidth, width, height}},
    };
    // Without a fill the mark starts out white, which And leaves without effect on the page.
    TBitmapCanvas mark(width, height, filled ? kSelectionFill : kColorWhite);
    for (const auto& [side, band] : bands) {
        if (whole || (sides & side) != 0) {
            mark.FillRect(band, kSelectionLine);
        }
    }
    canvas.DrawImage(TRect::FromBounds(x, y, width, height), mark.Image(), TRasterOp::And);
}

}  // namespace qv
