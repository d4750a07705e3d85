// Folding an expression: each of its parts that is not live is computed now and written into it as a constant, so that
// computing the folded text later gives what the expression gives now, but for what its live parts read then.
#pragma once

#include <cstddef>
#include <functional>

#include "platform/text.h"

namespace qv {

class TQVParser;

struct TFoldRules {
    /// True for a name, or a call as written, whose value the folded text is to read when it is computed.
    std::function<bool(const TText& part)> IsLive;
    /// How many of its first arguments a call beyond the built-in ones computes as expressions. A live call that
    /// computes none, or whose own name is live, is kept as written.
    std::function<std::size_t(const TText& name)> ExpressionArguments;
    /// True for a function whose call does more than read values, such as showing a message or setting a variable,
    /// which must happen only when the expression computes the call.
    std::function<bool(const TText& name)> HasEffect;
};

struct TFoldedExpression {
    TText Text;
    /// The text reads something when it is computed; otherwise it is a constant.
    bool Live = false;
    /// A value that the expression read is folded in; otherwise the text means what the expression does.
    bool Changed = false;
};

/// Computes the parts on the parser, with its callbacks. Raises as computing the expression would when no part of it
/// is live; a part beside a live one that fails, such as the branch of a condition that is not taken yet, is kept as
/// written. A condition that holds or fails now computes its branch alone; both branches of a condition over a live
/// part are computed now, but for one that calls a function with an effect, which is kept as written.
TFoldedExpression FoldExpression(TQVParser& parser, const TText& expression, const TFoldRules& rules);

}  // namespace qv
