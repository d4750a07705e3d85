// The small questions of the grid commands. Each answers nothing when it is cancelled.
#pragma once

#include <optional>

namespace qv {

struct TTableSize {
    int Columns;
    int Rows;
};

struct TCellSpacing {
    int CharExtra;
    int LineExtra;
    bool KeepWords;
};

std::optional<TTableSize> AskTableSize();
/// Into how many parts a cell is split.
std::optional<int> AskSplitCount();
// In pixels, both ways.
std::optional<int> AskRowHeight(int height);
std::optional<int> AskCellWidth(int width);
std::optional<TCellSpacing> AskCellSpacing(TCellSpacing spacing);

}  // namespace qv
