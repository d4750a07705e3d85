// Connects the expression language to the report model: the process-wide parser and interpreter through which every
// report computes, and the report against whose data, variables and objects they resolve names and calls.
#pragma once

#include "platform/weak_ref.h"
#include "script/interpreter.h"
#include "script/variables.h"

namespace qv {

class TQvReport;

/// Reads and calls like an expression of the bound report. An assignment goes to the first of these that has the
/// name: a script variable, a report or system variable, a property; else it makes a script variable.
class TInterpretator final : public TQvInterpretator {
public:
    void GetValue(const TText& name, TVariant& value) override;
    void SetValue(const TText& name, const TVariant& value) override;
    void DoFunction(const TText& name, const TVariant& p1, const TVariant& p2, const TVariant& p3,
                    TVariant& result) override;
};

/// Its callbacks never change: they serve whichever report is bound.
TQVParser& ReportParser();
TInterpretator& ReportInterpreter();
/// Script variables and array elements, shared by all scripts of the process and never cleared.
TQVVariables& ScriptVariables();
const TQVVariables& ScriptConstants();
/// Receives the compile errors of report scripts.
TStringList& ScriptErrors();

/// The report that TQvReport::BindParser bound last; the current report when that one is gone.
TQvReport* BoundReport();

/// Puts the parser's binding back at the end of the scope.
class [[nodiscard]] TParserBindingGuard {
public:
    TParserBindingGuard();
    /// Also binds the report.
    explicit TParserBindingGuard(TQvReport& report);
    ~TParserBindingGuard();
    TParserBindingGuard(const TParserBindingGuard&) = delete;
    TParserBindingGuard& operator=(const TParserBindingGuard&) = delete;

private:
    TWeakRef<TQvReport> FPrevious;
};

}  // namespace qv
