// The engine's members that evaluate expressions and add to their language.
#include "engine/automation/rpt_engine.h"
#include "model/report_context.h"
#include "model/script_binding.h"

namespace qv {
namespace {

TVariant Compute(TEngineCore& core, TVariant (TQVParser::*evaluate)(const TText&), BSTR text) {
    // A host function evaluates its arguments this way, and the calculation that called it goes on afterwards.
    const TParserBindingGuard binding(core.Report);
    const TCurReportGuard current(&core.Report);
    return (ReportParser().*evaluate)(TextOf(text));
}

}  // namespace

HRESULT TQVRptEngineVCL::Calc(BSTR expression, VARIANT* value) {
    return Give(value, Compute, &TQVParser::Evaluate, expression);
}

HRESULT TQVRptEngineVCL::CalcCode(BSTR code, VARIANT* value) {
    return Give(value, Compute, &TQVParser::CalcPostfix, code);
}

HRESULT TQVRptEngineVCL::AddFunction(std::int32_t category, BSTR name, BSTR paramHint, BSTR description) {
    return Do([&](TEngineCore&) { RegisterHostFunction(category, name, paramHint, description); });
}

HRESULT TQVRptEngineVCL::AddFunctionLib(IQvFunctionLib* lib, std::int32_t key) {
    return Do([&](TEngineCore& core) { core.FunctionLibraries.Add(lib, key); });
}

HRESULT TQVRptEngineVCL::RemoveFunctionLib(IQvFunctionLib* lib) {
    return Do([&](TEngineCore& core) { core.FunctionLibraries.Remove(lib); });
}

HRESULT TQVRptEngineVCL::RemoveFunctionLibByKey(std::int32_t key) {
    return Do([&](TEngineCore& core) { core.FunctionLibraries.RemoveByKey(key); });
}

}  // namespace qv
