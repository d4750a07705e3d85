// Bounds that keep drawing arithmetic safe whatever numbers a template or a metafile holds.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qv {

/// A few coordinates of this size can be added without overflow.
constexpr int kMaxCoordinate = 1 << 27;
/// Painting devices compute in fixed point and take less.
constexpr int kMaxDeviceCoordinate = 1 << 20;
/// The most pixels that a bitmap may have.
constexpr std::int64_t kMaxImagePixels = std::int64_t{1} << 27;

/// Whether that many bytes could hold an image of that many pixels, packed as tightly as a GIF or a bitmap can be.
inline bool IsPlausibleImage(std::int64_t pixels, std::int64_t bytes) {
    constexpr std::int64_t kMaxPixelsPerByte = 4096;
    return pixels <= std::min(kMaxImagePixels, bytes * kMaxPixelsPerByte);
}

inline int LimitCoordinate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, -kMaxCoordinate, kMaxCoordinate));
}

/// Rounded half up and limited; 0 for what is not a number.
inline int ToCoordinate(double value, int limit = kMaxCoordinate) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(std::floor(value + 0.5), -limit, limit));
}

}  // namespace qv
