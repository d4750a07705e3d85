// The changes that are made on the page in a preview and then carried to the other prepared pages.
// Each answers whether `page` took the change.
#pragma once

namespace qv {

class TQvReport;

/// Finds the first column edge that lies elsewhere on `shown`, and moves it in every row of `page` that has it.
bool CopyColumnEdge(const TQvReport& shown, TQvReport& page);
/// Paper, orientation and margins, which every page takes.
bool CopyPaper(const TQvReport& shown, TQvReport& page);

}  // namespace qv
