// Sample drawings, and ways to look at the pixels that they leave.
#pragma once

#include <string>

#include <QImage>

#include "platform/graphics/canvas.h"

namespace qv::test {

constexpr TSize kSampleSize{420, 300};

/// Rules, fills, figures, wrapped Chinese and Latin text in several styles, and a picture.
void DrawSampleForm(TCanvas& canvas);

/// Red, green, blue and white quarters, from the top left.
QImage QuarteredImage(int size = 16);

/// A row of pixels: "." for white, "#" for anything else.
std::string RowOf(const QImage& image, int y);
TColor ColorAt(const QImage& image, int x, int y);
/// The smallest rectangle around everything that is not white.
TRect InkBounds(const QImage& image);
/// How dark the image is in all, in black pixels.
int InkAmount(const QImage& image);
int DifferingPixels(const QImage& first, const QImage& second);

/// Calls `use` with many copies of the bytes, each cut short or with a few bytes changed; always the same copies.
void ForEachDamagedCopy(const QByteArray& bytes, const std::function<void(const QByteArray&)>& use);

}  // namespace qv::test
