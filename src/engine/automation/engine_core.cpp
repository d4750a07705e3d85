/*
 * Builds an engine with its report and automation faces, and guards the way to that report. The
 * ReportTo methods check the report's state and raise before they hand it out. Their checks build
 * on each other: ReportToPrepare adds one to ReportToReplace, which in turn calls ReportToChange,
 * while ReportToOutput asks just for an idle report. Create is the way in, since the constructor
 * takes a private key type.
 */
#include "engine/automation/engine_core.h"

#include "engine/automation/facades.h"
#include "engine/automation/rpt_engine.h"
#include "model/data/cust_data_builder.h"

namespace qv {

std::shared_ptr<TEngineCore> TEngineCore::Create() {
    auto core = std::make_shared<TEngineCore>(TKey());
    // The faces take a shared pointer to the core, which the constructor can't supply yet.
    // BindEvents has to follow, as it reads FEngine and its sink.
    core->FEngine = MakeObject<TQVRptEngineVCL>(core, *core);
    core->DataBuilder = MakeFacade(core, *core->Report.CustomData);
    core->GlobalDataBuilder = MakeFacade(core, GetGlobalCustDataBuilder());
    core->PreviewOptions = MakeFacade(core, core->Report.PreviewOptions);
    core->BindEvents();
    return core;
}

TEngineCore::TEngineCore(TKey /*key*/) {
    Report.PreviewOptions.Modal = true;
    Report.PreviewOptions.ShowProgress = false;
    Report.PreviewOptions.PreviewFormTitle = "报表预览";
    Report.DesignOptions.DesignFormTitle = "报表设计";
}

TEngineCore::~TEngineCore() {
    // A sink often holds the engine in turn, and neither would ever be freed.
    if (FEngine) {
        FEngine->FunctionSinks.DisconnectAll();
        FEngine->EventSink.DisconnectAll();
    }
}

TRef<IQvRptEngine> TEngineCore::Interface() const {
    return FEngine;
}

TQvReport& TEngineCore::ReportToPrepare() {
    if (Report.InPrepare()) {
        Refuse();
    }
    return ReportToReplace();
}

TQvReport& TEngineCore::ReportToReplace() {
    if (FHostIsComputing) {
        throw EError("报表正在计算,不能执行此操作!");
    }
    ReportToChange();
    Report.RequireIdle();
    return Report;
}

TQvReport& TEngineCore::ReportToChange(bool sharedData) {
    if (Report.MakesPages() || (sharedData && TQvReport::AnyMakesPages())) {
        Refuse();
    }
    return Report;
}

void TEngineCore::Refuse() const {
    throw EError(FHostIsComputing || FInHostEvent ? "报表正在计算,不能执行此操作!" : "报表正在处理,不能执行此操作!");
}

TQvReport& TEngineCore::ReportToOutput() {
    Report.RequireIdle();
    return Report;
}

}  // namespace qv
