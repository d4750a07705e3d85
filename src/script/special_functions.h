// The functions that have no routine because they need the report or their arguments as written: Cell, LineNo, Set and
// the message boxes, and Expr and SetLineVisibleByIndex for a host that registers those names.
#pragma once

#include "platform/variant.h"

namespace qv {

class TFunctionContext;

/// False for any other name. A function without a result leaves `result` alone.
bool CallSpecial(TFunctionContext& context, const TText& name, const TVariant& p1, const TVariant& p2,
                 TVariant& result);

}  // namespace qv
