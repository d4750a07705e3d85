// The expression builder: a memo with buttons that insert operators and picked names.
#pragma once

#include "platform/text.h"

namespace qv {

class TQvReport;

/// Empty when cancelled. Without a page it offers the names of the current report.
TText BuildExpression(const TText& expression, TQvReport* page);

}  // namespace qv
