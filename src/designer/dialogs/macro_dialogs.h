// The list of a page's macros, and the editor of one macro.
#pragma once

#include "platform/text.h"

namespace qv {

class TQvReport;

/// "&" and the chosen macro's name; empty when cancelled. Changes to the macros stay either way.
TText PickMacro(TQvReport& page);

}  // namespace qv
