/*
 * Converts between pixels and tenths of a millimetre at kScreenDpi, with one resolution for both
 * axes.
 */
#include "platform/graphics/screen_units.h"

#include "platform/graphics/drawing_limits.h"
#include "platform/graphics/font.h"

namespace qv {
namespace {

constexpr double kTenthMMPerInch = 254;

}  // namespace

double PixelsToTenthMMX(int pixels) {
    return pixels * kTenthMMPerInch / kScreenDpi;
}

double PixelsToTenthMMY(int pixels) {
    return PixelsToTenthMMX(pixels);
}

int TenthMMToPixelsX(double tenthMM) {
    // 254 tenths, one inch, give exactly kScreenDpi pixels.
    return ToCoordinate(tenthMM * kScreenDpi / kTenthMMPerInch);
}

int TenthMMToPixelsY(double tenthMM) {
    return TenthMMToPixelsX(tenthMM);
}

}  // namespace qv
