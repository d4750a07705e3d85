// What the names of expressions and scripts stand for. A null report has no data, variables or events.
#pragma once

#include "platform/variant.h"

namespace qv {

class TField;
class TQvReport;

struct TFieldReference {
    const TField* Field = nullptr;
    /// The name ends in "$".
    bool AsDisplayText = false;
};

/// "Orders.Amount": a field of the data set of that display name.
TFieldReference FindFieldReference(const TQvReport* report, const TText& name);

/// Tries data fields, the report's variables and the system variables; then page sizes, script variables, properties
/// and constants, after which the report's OnGetValue has the last word. An unknown name leaves the value alone.
void ParserGetValue(TQvReport* report, const TText& name, TVariant& value);

/// See TInterpretator.
void AssignName(const TText& name, const TVariant& value);

}  // namespace qv
