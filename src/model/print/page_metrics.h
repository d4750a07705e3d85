// The sheet and its printable area on the printer that a report is bound to.
#pragma once

#include "platform/geometry.h"

namespace qv {

inline constexpr double kPrintUnitsPerInch = 93 / 1.015;

/// The members named Device... are in the printer's pixels, the others in print units.
struct TPageMetrics {
    TSize DevicePhysical;
    TSize Physical;
    TPoint DeviceOffset;
    TPoint Offset;
    TSize DevicePrintable;
    TSize Printable;
};

}  // namespace qv
