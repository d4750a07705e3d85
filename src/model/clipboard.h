// The process-wide cell clipboard. It owns copies, so they outlive the page they came from.
#pragma once

#include <memory>
#include <vector>

#include "model/cell.h"

namespace qv {

class TQvGlobalClipBoard {
public:
    struct TItem {
        std::unique_ptr<TQvReportCell> Cell;  ///< has the ColIndex and width of its source
        int RowIndex;                         ///< of its source
    };

    int Count() const { return static_cast<int>(FItems.size()); }
    const TItem& GetItem(int index) const { return CheckedAt(FItems, index); }
    /// Replaces the content by copies of these grid cells, without merges and anchored views.
    void Copy(const TQvCellList& cells);
    void Clear() { FItems.clear(); }

private:
    std::vector<TItem> FItems;
};

TQvGlobalClipBoard& GlobalClipBoard();

}  // namespace qv
