// The drawings behind the icons, in a small text notation on a grid of 16 by 16 pixels.
//
// A drawing is a list of shapes, separated by ";" and painted in order. Coordinates name pixel centres.
//
//   STYLE rect LEFT TOP RIGHT BOTTOM       STYLE line X Y X Y ...      an open run of straight pieces
//   STYLE oval LEFT TOP RIGHT BOTTOM       STYLE poly X Y X Y ...      the same, closed
//   STYLE dot X Y X Y ...                  STYLE curve X Y (3 points)...  cubic pieces
//   use PART [flip] [turn]                 a shared part, mirrored left to right and/or about its diagonal
//
// STYLE is the colour of the outline, then optionally "*" and its width, then optionally "/" and the colour of the
// fill.
#pragma once

#include <string_view>

#include "widgets/icons.h"

namespace qv {

std::string_view IconDrawing(TIcon icon);
/// Empty for an unknown part.
std::string_view IconPartDrawing(std::string_view name);

}  // namespace qv
