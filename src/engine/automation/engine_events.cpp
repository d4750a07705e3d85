// Passes the report's events on to the host's sinks and function libraries.
#include <utility>

#include "engine/automation/engine_core.h"
#include "engine/automation/facades.h"
#include "engine/automation/rpt_engine.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

using TEvent = IQvRptEngineEvent;

// Each row pairs an event member of the report with the dispatch id fired for it. An event that
// passes just the report needs no more than a row here; those with further arguments are bound one
// by one in BindEvents.
constexpr std::pair<TQvReport::TNotifyEvent TQvReport::*, DISPID> kNotifications[] = {
    {&TQvReport::AfterPrint, TEvent::AfterPrint},       {&TQvReport::BeforePrint, TEvent::BeforePrint},
    {&TQvReport::BeforeDesign, TEvent::BeforeDesign},   {&TQvReport::AfterDesign, TEvent::AfterDesign},
    {&TQvReport::BeforePrepare, TEvent::BeforePrepare}, {&TQvReport::AfterPrepare, TEvent::AfterPrepare},
    {&TQvReport::BeforePreview, TEvent::BeforePreview},
};

/// Fires an event whose last argument is a "var" variant. A sink that leaves it empty has not answered.
template <class... Arguments>
void AskForValue(const TConnectionPoint& point, DISPID event, TVariant& value, const Arguments&... arguments) {
    // With no sink connected the value stays as the caller set it, just as it does after an empty
    // answer.
    if (!point.IsConnected()) {
        return;
    }
    TOleVariant answer;
    point.Fire(event, {arguments..., TOleVariant::ReferenceTo(answer)});
    if (!answer.IsEmpty()) {
        value = answer.Value();
    }
}

/// Fires an event whose last argument is a "var" boolean.
template <class... Arguments>
void AskForFlag(const TConnectionPoint& point, DISPID event, bool& flag, const Arguments&... arguments) {
    if (!point.IsConnected()) {
        return;
    }
    // The answer starts as false, not as the caller's flag. A connected sink that doesn't touch it
    // therefore sets the flag to false, while without a sink the flag is kept.
    VARIANT_BOOL answer = VARIANT_FALSE;
    point.Fire(event, {arguments..., TOleVariant::ReferenceTo(answer)});
    flag = answer != VARIANT_FALSE;
}

}  // namespace

void TEngineCore::BindEvents() {
    // The handlers below capture plain pointers and references. They are stored in Report, and the
    // core that has Report as a member also holds FEngine.
    IQvRptEngine* const engine = FEngine.Get();
    const TConnectionPoint& sink = FEngine->EventSink;

    for (const auto& notification : kNotifications) {
        Report.*notification.first = [this, &sink, engine, event = notification.second](TQvReport&) {
            // While the handler runs, Refuse uses this flag to choose the message about computing.
            const TScopedValue inEvent(FInHostEvent, true);
            sink.Fire(event, {engine});
        };
    }
    Report.OnFunction = [this](const TText& name, const TVariant& p1, const TVariant& p2, const TVariant& p3,
                               TVariant& result) {
        CallFunction(name, {p1, p2, p3}, result);
    };
    Report.OnGetValue = [this](const TText& name, TVariant& value) { AskValue(name, value); };
    Report.OnModify = [&sink, engine](TQvReport&, int row, int column, const TText& snapshot, const TText& current) {
        sink.Fire(TEvent::OnModify, {engine, row, column, snapshot, current});
    };
    // The facade for the log gets a weak pointer to the core, so it doesn't keep the core alive.
    // weak_from_this gives a usable pointer here because Create calls BindEvents after the shared
    // pointer exists.
    Report.OnGetModifyLog = [&sink, engine, life = weak_from_this()](TQvReport&, int row, int column,
                                                                     TQvModifyLogList& log) {
        sink.Fire(TEvent::OnGetModifyLog, {engine, row, column, MakeFacade(life, log).Get()});
    };
    Report.OnMeasureCellModiLog = [&sink, engine](int row, int column, bool& hasLog) {
        AskForFlag(sink, TEvent::OnMeasureCellModiLog, hasLog, engine, row, column);
    };
    Report.OnReportSave = [&sink, engine](TQvReport&, bool& handled) {
        AskForFlag(sink, TEvent::OnReportSave, handled, engine);
    };
}

void TEngineCore::CallFunction(const TText& name, const TFunctionArguments& arguments, TVariant& result) {
    // The flag covers the libraries as well as the sinks, so ReportToReplace refuses in both
    // cases.
    const TScopedValue computing(FHostIsComputing, true);
    IQvRptEngine* const engine = FEngine.Get();
    // Libraries come first; the events are fired only when Call returns false.
    if (FunctionLibraries.Call(*engine, name, arguments, result)) {
        return;
    }

    const auto& [p1, p2, p3] = arguments;
    // The choice depends on the connection, not on the answer: if EventSink is connected but
    // leaves the result empty, FunctionSinks isn't asked. FunctionSinks also gets no engine
    // argument, so the two argument lists differ.
    if (FEngine->EventSink.IsConnected()) {
        AskForValue(FEngine->EventSink, TEvent::OnFunction, result, engine, name, p1, p2, p3);
    } else {
        AskForValue(FEngine->FunctionSinks, IQvRptEngineFuncEvent::OnFunction, result, name, p1, p2, p3);
    }
}

void TEngineCore::AskValue(const TText& name, TVariant& value) {
    const TScopedValue computing(FHostIsComputing, true);
    AskForValue(FEngine->EventSink, TEvent::OnGetValue, value, name);
}

}  // namespace qv
