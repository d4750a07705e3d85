// The rows without content that fill up a page.
#pragma once

#include <memory>

namespace qv {

class TQvReport;
class TQvReportLine;

/// Empties a detail row of a page, and takes away the lines that the kFiller... flags do not ask for.
void MakeFillerRow(TQvReportLine& row, int styleFlags);

/// A row of one cell, as wide as the page's last row, whose only lines are the outer ones of `framedRow`, if any.
std::unique_ptr<TQvReportLine> MakeBlankRow(TQvReport& page, int height, const TQvReportLine* framedRow);

/// The sum of the cells' widths.
int RowWidth(const TQvReportLine& row);

}  // namespace qv
