// Cuts a page of a cross table that is wider than its paper into sheets.
#pragma once

#include <functional>
#include <vector>

namespace qv {

class TQvReport;

/// A row that holds cross columns.
struct TCrossRow {
    int Index;
    /// Equal neighbours become one cell.
    bool IsTitle;
};

/// Makes the page show one sheet after another, and calls `store` for each. The cells of the rows from `areaLeft`
/// (pixels) on are shared out, at least one column to a sheet; everything else is on every sheet.
void SplitWidePage(TQvReport& page, std::vector<TCrossRow> rows, int areaLeft, const std::function<void()>& store);

}  // namespace qv
