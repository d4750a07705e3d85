// Drawing pictures with effects and onto printers, and the designer's selection mark.
#pragma once

#include "platform/graphics/canvas.h"

namespace qv {

struct TPictureOptions {
    bool Transparent = false;  ///< see TPicture::TransparentImage
    bool Inverted = false;     ///< works on every device, unlike TCanvas::InvertRect
};

/// The largest size of the same proportions inside `room`, rounded down. `size` must not be empty.
TSize ScaledToFit(TSize size, TSize room);

/// Stretches the picture over the rectangle.
void DrawPicture(TCanvas& canvas, const TRect& rect, const TPicture& picture, TPictureOptions options = {});

/// A copy of the image in which one colour is transparent.
QImage WithTransparentColor(const QImage& image, TColor color);
/// The same with the colour of its bottom left pixel.
QImage WithTransparentBackground(const QImage& image);

/// For devices that cannot combine an image with the page: a copy in which the colour that `op` would leave without
/// effect (white for And, else black) is transparent.
QImage EmulateRasterOp(const QImage& image, TRasterOp op);

/// With `deviceIndependent` a raster picture reaches the device as a plain opaque bitmap, at a lower resolution when
/// it is too large to decode whole. `stretchMonochrome` exempts monochrome bitmaps and the other raster kinds.
void DrawGraphicToDevice(TCanvas& canvas, const TRect& rect, const TPicture& picture, bool transparent,
                         bool stretchMonochrome, bool deviceIndependent);

constexpr unsigned kSelectionLeft = 1;
constexpr unsigned kSelectionTop = 2;
constexpr unsigned kSelectionRight = 4;
constexpr unsigned kSelectionBottom = 8;

/// Tints the area when `filled` and outlines it, `whole` or on the given kSelection... sides; what is underneath
/// stays legible.
void DrawSelectionFrameRect(TCanvas& canvas, const TRect& rect, unsigned sides, bool filled, bool whole);
void DrawSelectionFrame(TCanvas& canvas, int x, int y, unsigned sides, bool filled, bool whole, int height, int width);

}  // namespace qv
