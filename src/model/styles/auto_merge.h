// Merges runs of equal values down the columns whose cells ask for it, once a page is finished.
#pragma once

namespace qv {

class TQvReport;

bool HasAutoMergeCells(const TQvReport& page);

/// The first row that has auto-merge cells names the columns. The rows keep their heights.
void MergeEqualCells(TQvReport& page);

}  // namespace qv
