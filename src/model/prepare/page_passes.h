// The passes over a report's prepared pages after its style has made them, in the order in which they run.
#pragma once

namespace qv {

class TQvReport;

/// Calculates the grid cells that show the page number or the number of pages again.
void CalcPageNumberRows(TQvReport& page);

/// Puts up to `Columns` pages side by side on the first of them, as many as fit; returns how many of the merged pages
/// begin with one of the first `ownPages`.
int MergeColumnPages(TQvReport& report, int ownPages);

/// Calculates the cells that show the page number or the number of pages again, now that both are known.
void SecondPass(TQvReport& report);

/// Cuts the last page's paper to its content.
void FitLastPageHeight(TQvReport& report);

/// Gives the first pages their copies of the report's header and footer; the others have their sub-page's.
void AddHeadersAndFooters(TQvReport& report, int ownPages);

}  // namespace qv
