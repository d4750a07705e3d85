// Conversions between layout pixels and the 0.1 mm of paper sizes and margins.
#pragma once

namespace qv {

double PixelsToTenthMMX(int pixels);
double PixelsToTenthMMY(int pixels);

/// Rounded half up.
int TenthMMToPixelsX(double tenthMM);
int TenthMMToPixelsY(double tenthMM);

}  // namespace qv
