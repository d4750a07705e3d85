// The viewer of a cell's change history, which the host supplies.
#pragma once

#include <optional>

#include "platform/text.h"

namespace qv {

class TQvReport;
class TQvReportCell;

/// The text that the user wants back in the cell, if any. The cell is one of the page's grid.
std::optional<TText> ShowModifyLog(TQvReport& page, const TQvReportCell& cell);

}  // namespace qv
