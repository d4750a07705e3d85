// The three ways in which layouts round. Each saturates at the limits of int and takes NaN as 0, so that no value
// from a file or a script leads to an undefined conversion.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

/// Toward zero.
inline int Truncate(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// To the nearest integer, ties to the even neighbour.
inline int RoundEven(double value) {
    return Truncate(std::rint(value));
}

/// To the nearest integer, ties upward.
inline int RoundHalfUp(double value) {
    return Truncate(std::floor(value + 0.5));
}

}  // namespace qv
