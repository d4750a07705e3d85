// The lines that one command puts around, between and across the selected cells.
#pragma once

#include <cstdint>

#include "platform/graphics/line_drawer.h"

namespace qv {

struct TQvBorderSet {
    TQvCellBorder Left;
    TQvCellBorder Top;
    TQvCellBorder InnerHorizontal;
    TQvCellBorder InnerVertical;
    TQvCellBorder Right;
    TQvCellBorder Bottom;
    std::int32_t DiagonalLines = 0;  ///< TQvDiagonal bits
    TQvCellBorder Diagonal;
};

/// Which lines of a set apply.
enum TQvBorderPart : unsigned {
    kBorderWholeSet = 0,  ///< every line of the grid cells, but none of the free cells
    kBorderLeft = 1,
    kBorderTop = 2,
    kBorderInnerHorizontal = 4,
    kBorderInnerVertical = 8,
    kBorderRight = 0x10,
    kBorderBottom = 0x20,
    kBorderDiagonal = 0x40,
    kBorderOutline = kBorderLeft | kBorderTop | kBorderRight | kBorderBottom,
    kBorderInside = kBorderInnerHorizontal | kBorderInnerVertical,
};

}  // namespace qv
