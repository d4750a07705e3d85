// TEngineCore is an engine as its control owns it: the report, the data and function libraries that the host has
// given it, and its automation faces. The control holds the only lasting pointer; when that goes, the references
// that hosts still have to the faces stop working.
#pragma once

#include <memory>
#include <vector>

#include "engine/automation/function_libraries.h"
#include "model/report.h"
#include "qvreport/engine.h"
#include "qvreport/ref.h"

namespace qv {

class TDataSet;
class TQVRptEngineVCL;

class TEngineCore : public std::enable_shared_from_this<TEngineCore> {
    struct TKey {};

public:
    static std::shared_ptr<TEngineCore> Create();
    explicit TEngineCore(TKey key);
    ~TEngineCore();

    /// What `ReportEngine` hands out; the same object for the core's whole life.
    TRef<IQvRptEngine> Interface() const;

    /// The report, for an operation that prepares it. Raises as ReportToReplace does, and also from the
    /// BeforePrepare event of a preparation: the one under way would go on as if nothing had happened.
    TQvReport& ReportToPrepare();
    /// The report, for an operation that replaces its rows and cells. Raises while the host computes a value for one
    /// of those cells, which would be freed in the middle of its calculation, while a preparation makes pages
    /// (ReportToChange), and while the report is Busy.
    TQvReport& ReportToReplace();
    /// The report, for an edit of its template or its data. Raises while a preparation makes pages, from its start
    /// to its end but for its BeforePrepare event: the reload of the template at its end would undo the edit, and the
    /// style would lose the data it walks. `sharedData` is for the process-wide tables, which every report reads.
    TQvReport& ReportToChange(bool sharedData = false);
    /// The report, for an operation that writes or prints its prepared pages. Raises while the report is Busy, as it
    /// is while those pages are being made.
    TQvReport& ReportToOutput();

    TQvReport Report;
    TFunctionLibraries FunctionLibraries;
    /// The data sets over host recordsets; the report's data list only refers to them.
    std::vector<std::unique_ptr<TDataSet>> Recordsets;
    /// Has the field that the template was loaded from.
    std::unique_ptr<TDataSet> BlobTable;

    TRef<IQvDataBuilder> DataBuilder;
    TRef<IQvDataBuilder> GlobalDataBuilder;
    TRef<IQvEnginePreviewOptions> PreviewOptions;

private:
    // engine_events.cpp
    void BindEvents();
    void CallFunction(const TText& name, const TFunctionArguments& arguments, TVariant& result);
    void AskValue(const TText& name, TVariant& value);

    /// Why a call was refused: the host's handlers are told that the report computes, others that it is busy.
    [[noreturn]] void Refuse() const;

    TRef<TQVRptEngineVCL> FEngine;
    bool FHostIsComputing = false;
    bool FInHostEvent = false;
};

}  // namespace qv
