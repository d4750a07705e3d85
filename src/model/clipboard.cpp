/*
 * Fills the clipboard with detached copies of cells, each with the row index of its source.
 */
#include "model/clipboard.h"

#include "model/line.h"

namespace qv {

void TQvGlobalClipBoard::Copy(const TQvCellList& cells) {
    std::vector<TItem> items;
    for (const TQvReportCell* source : cells) {
        std::unique_ptr<TQvReportCell> copy = source->Class().CreateCell();
        copy->AssignCell(*source, {.WithText = true, .InsertIntoMerge = true});
        copy->SetOwnerCell(nullptr);
        items.push_back({std::move(copy), source->Line ? source->Line->Index : 0});
    }
    // Swapped in only when complete, so an exception while copying leaves the old content.
    FItems = std::move(items);
}

TQvGlobalClipBoard& GlobalClipBoard() {
    static TQvGlobalClipBoard clipboard;
    return clipboard;
}

}  // namespace qv
