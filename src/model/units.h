// Lengths: page pixels at 96 per inch against physical units.
#pragma once

#include <algorithm>

#include "platform/geometry.h"

namespace qv {

enum class TQvUnit { Pixels = 0, Inches = 1, Millimetres = 2, Micrometres = 3 };

/// Papers and margins are kept in tenths of a millimetre.
constexpr double kTenthsPerMM = 10;

/// Thousandths of a millimetre in `unit`; pixels are rounded.
double UnitsToValue(int micrometres, TQvUnit unit);
/// A length in `unit` as thousandths of a millimetre.
int ValueToUnits(TQvUnit unit, double length);
double ConvertPixels(int pixels, TQvUnit unit);

// Sizes and positions from outside are held within these, so that layout sums cannot overflow.
constexpr int kMaxExtent = 1 << 20;
constexpr int kMaxCoordinate = 1 << 28;

constexpr int LimitExtent(int pixels) {
    return std::clamp(pixels, -kMaxExtent, kMaxExtent);
}
constexpr int LimitCoordinate(int pixels) {
    return std::clamp(pixels, -kMaxCoordinate, kMaxCoordinate);
}

constexpr TRect LimitRect(const TRect& rect, int (*limit)(int)) {
    return {limit(rect.Left), limit(rect.Top), limit(rect.Right), limit(rect.Bottom)};
}

}  // namespace qv
