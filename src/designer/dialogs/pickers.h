// The modal pickers of names for expressions. Each answers an empty text when it is cancelled.
#pragma once

#include "platform/text.h"

namespace qv {

class TQvReport;

/// "Set.Field", with the field's display label.
TText PickDataField(TQvReport& page);
TText PickDataTable(TQvReport& page);
/// One of the page's variables or a global one.
TText PickVariable(TQvReport& page);

}  // namespace qv
