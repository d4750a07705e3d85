// What the calls of expressions and scripts do. A null report has no data, rows or events.
#pragma once

#include "platform/variant.h"

namespace qv {

class TQvReport;

/// Tries the function registry. Any other call is Inc, Dec, an array access or the method of an object, after which
/// the report's OnFunction has the last word. The name is upper-cased and the arguments are unevaluated texts.
void ParserFunction(TQvReport* report, const TText& name, const TVariant& p1, const TVariant& p2, const TVariant& p3,
                    TVariant& result);

}  // namespace qv
