// What the text of a cell means: plain text, or an expression and what that depends on.
#pragma once

#include "platform/text.h"
#include "script/expression_fold.h"

namespace qv {

class TQvDataList;

/// Whether the text begins like an expression or a field reference, with "=" or "'".
inline bool HasFormulaMark(const TText& text) {
    return text.StartsWith('=') || text.StartsWith('\'');
}

/// Whether the text is evaluated: "=" and at least two more characters, or "'Set.Field".
bool IsExpressionText(const TText& text);
/// Whether the expression reads the page number or the page total, which only the second pass knows.
bool UsesPageNumbers(const TText& expression);
/// Whether the expression has "cell" in a name other than a data field's.
bool RefersToCells(const TText& expression, const TQvDataList& dataSets);

/// For the second pass, which calculates the page numbers once the records have gone by: every other value that the
/// expression reads is read now, on its own record and page, and written into it. Other cells are read when it is
/// calculated, as the page shows them then.
TFoldedExpression FoldAllButPageNumbers(const TText& expression, const TQvDataList& dataSets);

}  // namespace qv
