// The function picker, and the form that asks for the chosen function's arguments.
#pragma once

#include "platform/text.h"

namespace qv {

class TQvReport;

/// A whole call, such as "Copy(a, 1, 2)"; empty when cancelled.
TText PickFunction(TQvReport& page);

}  // namespace qv
