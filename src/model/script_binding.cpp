/*
 * Holds the process's one report binding as a weak reference and answers the interpreter through
 * it. Reads and calls ask for the bound report each time they run, so a new binding takes effect
 * at the next name; assignments pass on only the name and value. Guards save the binding and put
 * it back.
 */
#include "model/script_binding.h"

#include "model/binding/call_resolution.h"
#include "model/binding/name_resolution.h"
#include "model/report.h"
#include "model/report_context.h"

namespace qv {
namespace {

TWeakRef<TQvReport>& Binding() {
    static TWeakRef<TQvReport> report;
    return report;
}

}  // namespace

void TInterpretator::GetValue(const TText& name, TVariant& value) {
    ParserGetValue(BoundReport(), name, value);
}

void TInterpretator::SetValue(const TText& name, const TVariant& value) {
    AssignName(name, value);
}

void TInterpretator::DoFunction(const TText& name, const TVariant& p1, const TVariant& p2, const TVariant& p3,
                                TVariant& result) {
    ParserFunction(BoundReport(), name, p1, p2, p3, result);
}

TInterpretator& ReportInterpreter() {
    static TInterpretator interpreter;
    return interpreter;
}

// Expressions and scripts resolve alike, so one parser serves both.
TQVParser& ReportParser() {
    return ReportInterpreter().Parser;
}

TQVVariables& ScriptVariables() {
    static TQVVariables variables;
    return variables;
}

TStringList& ScriptErrors() {
    static TStringList errors;
    return errors;
}

TQvReport* BoundReport() {
    // Empty as well before the first binding.
    return Binding() ? Binding().Get() : CurReport();
}

void TQvReport::BindParser() {
    Binding() = this;
}

TParserBindingGuard::TParserBindingGuard() : FPrevious(Binding()) {}

// The delegated constructor runs first, so FPrevious takes the old binding before BindParser
// overwrites it.
TParserBindingGuard::TParserBindingGuard(TQvReport& report) : TParserBindingGuard() {
    report.BindParser();
}

TParserBindingGuard::~TParserBindingGuard() {
    Binding() = FPrevious;
}

}  // namespace qv
