/*
 * Runs the functions that decide for themselves whether and how often an argument is evaluated.
 * CallSpecial looks the name up in a table and hands the context, both arguments as written and
 * the result to the function as one TCall. That object holds only references, so it is good for
 * the duration of the call.
 */
#include "script/special_functions.h"

#include <algorithm>
#include <unordered_map>

#include "platform/prompts.h"
#include "script/counters.h"
#include "script/function_context.h"
#include "script/parser.h"

namespace qv {
namespace {

struct TCall {
    TFunctionContext& Context;
    const TVariant& P1;
    const TVariant& P2;
    TVariant& Result;

    TVariant Evaluate(const TVariant& argument) const { return Context.Parser().EvaluateArgument(argument); }
    /// The argument gives the text of an expression; this is the value of that.
    TVariant EvaluateTwice(const TVariant& argument) const { return Evaluate(Evaluate(argument)); }
    QString Message() const { return Evaluate(P1).ToText().Wide(); }
};

/// A row or column number is taken as written, not evaluated, and counts from 1.
int IndexAsWritten(const TVariant& argument) {
    // 1 becomes 0, while 0 and every negative number become -1. Raising negative numbers to 0
    // first also keeps the subtraction from overflowing.
    return std::max(argument.ToInteger(), 0) - 1;
}

void Cell(const TCall& call) {
    // Without a value for this place the result stays as the caller set it.
    if (std::optional<TVariant> value = call.Context.CellValue(IndexAsWritten(call.P1), IndexAsWritten(call.P2))) {
        call.Result = std::move(*value);
    }
}

void LineNo(const TCall& call) {
    const TText written = call.P1.ToText();
    // A known data name may stand without quotes; anything else is evaluated, and its value is the
    // name.
    call.Result = DataRecNo().GetRecNo(call.Context.IsDataName(written) ? written : call.Evaluate(call.P1).ToText());
}

void Set(const TCall& call) {
    // The value is evaluated before the name, so effects of the second argument come first.
    // Set('x', 1+2) gives x the value 3 and returns 0.
    const TVariant value = call.Evaluate(call.P2);
    call.Context.AssignVariable(call.Evaluate(call.P1).ToText(), value);
    call.Result = 0;
}

void SetLineVisibleByIndex(const TCall& call) {
    const int row = IndexAsWritten(call.P1);
    // For a row that does not exist the second argument is not evaluated at all.
    if (call.Context.HasRow(row)) {
        call.Context.SetRowVisible(row, call.EvaluateTwice(call.P2).ToBoolean());
    }
}

}  // namespace

bool CallSpecial(TFunctionContext& context, const TText& name, const TVariant& p1, const TVariant& p2,
                 TVariant& result) {
    // Built at the first call and then kept. The lookup ignores case, so msgbox finds MsgBox.
    static const std::unordered_map<TText, void (*)(const TCall&), TCaselessHash, TCaselessEqual> kFunctions = {
        {"Cell", Cell},
        {"LineNo", LineNo},
        {"ShowMessage", [](const TCall& call) { ShowInfo(call.Message()); }},
        {"MsgBox", [](const TCall& call) { ShowWarning(call.Message()); }},
        {"MsgBoxInfo", [](const TCall& call) { ShowInfo(call.Message()); }},
        {"MsgBoxSel", [](const TCall& call) { call.Result = AskYesNoDefaultNo(call.Message()); }},
        {"Set", Set},
        {"Expr", [](const TCall& call) { call.Result = call.EvaluateTwice(call.P1); }},
        {"SetLineVisibleByIndex", SetLineVisibleByIndex},
    };
    const auto found = kFunctions.find(name);
    if (found != kFunctions.end()) {
        found->second({context, p1, p2, result});
    }
    return found != kFunctions.end();
}

}  // namespace qv
