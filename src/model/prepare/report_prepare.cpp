// The preparation driver: it runs a page's style between the dialog pages before it and the finishing passes after
// it, and leaves the template as it found it.
#include <algorithm>
#include <iterator>

#include "model/control.h"
#include "model/data/data_list.h"
#include "model/prepare/dialog_pages.h"
#include "model/prepare/page_passes.h"
#include "model/report.h"
#include "model/report_context.h"
#include "model/script_binding.h"
#include "model/styles/style.h"
#include "platform/scope_guard.h"
#include "script/counters.h"

namespace qv {

namespace {

/// Keeps the controls that show the report's data still while the records are walked.
class TDataControlsLock {
public:
    explicit TDataControlsLock(const TQvDataList& dataSets) {
        for (const auto& item : dataSets.Items()) {
            if (TDataSet* dataSet = item->DataSet()) {
                FDataSets.emplace_back(dataSet)->DisableControls();
            }
        }
    }
    ~TDataControlsLock() {
        for (const TWeakRef<TDataSet>& dataSet : FDataSets) {
            if (dataSet) {
                dataSet->EnableControls();
            }
        }
    }
    TDataControlsLock(const TDataControlsLock&) = delete;
    TDataControlsLock& operator=(const TDataControlsLock&) = delete;

private:
    std::vector<TWeakRef<TDataSet>> FDataSets;
};

void CompileScript(TQvView& view) {
    if (view.Script.IsBlank()) {
        return;
    }
    ReportInterpreter().PrepareScript(view.Script, view.CompiledScript, ScriptErrors());
    if (!ScriptErrors().IsEmpty()) {
        throw EError(ScriptErrors().Text());
    }
}

void CompileObjectScripts(TQvReport& page) {
    ScriptErrors().Clear();
    for (const auto& view : page.Objects) {
        CompileScript(*view);
    }
    for (const auto& row : page.Rows) {
        for (const auto& cell : row->Cells) {
            if (!cell->OwnerCell()) {
                CompileScript(*cell);
            }
        }
    }
}

/// True when a cell of the report brings the sub-page into the output.
bool IsEmbedded(const TQvReport& report, const TQvReport& subPage) {
    const auto names = [&](const TQvReportCell& cell) {
        const TText name = cell.EmbeddedPageName();
        return !name.IsEmpty() && SameText(name, subPage.PageName);
    };
    const auto isNamingView = [&](const auto& view) {
        const auto* cell = dynamic_cast<const TQvReportCell*>(view.get());
        return cell && !cell->ReplacesRow() && names(*cell);
    };
    const auto hasNamingCell = [&](const auto& row) {
        return std::ranges::any_of(row->Cells, [&](const auto& cell) { return names(*cell); });
    };
    return std::ranges::any_of(report.Objects, isNamingView) || std::ranges::any_of(report.Rows, hasNamingCell);
}

void PrepareIndependentPages(TQvReport& report) {
    for (int i = 0; i < report.PageCount(); ++i) {
        TQvReport& subPage = report.GetPage(i);
        if (!subPage.IsDialog() && !IsEmbedded(report, subPage)) {
            subPage.Prepare();
            std::ranges::move(subPage.PreparedPages, std::back_inserter(report.PreparedPages));
            subPage.PreparedPages.clear();
        }
    }
}

/// Bands out of order in the page or in a sub-page, which its own or a cell's preparation makes, stop the preparation
/// before it has made a page.
void RequireValidBands(TQvReport& report) {
    report.Styler->RequireValidBands();
    for (int i = 0; i < report.PageCount(); ++i) {
        if (TQvReport& subPage = report.GetPage(i); !subPage.IsDialog()) {
            RequireValidBands(subPage);
        }
    }
}

/// Returns how many of the pages are the style's own; those of the independent sub-pages follow.
int RunStyle(TQvReport& report) {
    const TScopeExit endProgress([&report] { report.Styler->EndProgress(); });
    SetCurrentObject(nullptr);
    RequireValidBands(report);
    report.Styler->StartPrepare();
    const int ownPages = report.PreparedPageCount();
    PrepareIndependentPages(report);
    return ownPages;
}

void BuildPages(TQvReport& report) {
    const TScopedValue busy(report.Busy, true);
    int ownPages = 0;
    {
        const TDataControlsLock lock(*report.DataSets);
        // Pages set side by side take the numbers of their sheets, which are known once the sheets are made.
        const bool numbersSheets = report.Columns > 1 && !report.ParentReport;
        {
            // A sub-page's pages, and the rows it lends a cell, go into its parent's pages.
            const TSecondPassScope secondPass((report.ParentReport && SecondPassFollows()) || report.IfTwicePrepare ||
                                              numbersSheets);
            ownPages = RunStyle(report);
        }
        if (report.Columns > 1) {
            ownPages = MergeColumnPages(report, ownPages);
        }
        if (report.IfTwicePrepare) {
            SecondPass(report);
        } else if (numbersSheets) {
            NumberSheets(report);
        }
        if (report.AutoPageHeight) {
            FitLastPageHeight(report);
        }
    }
    AddHeadersAndFooters(report, ownPages);
}

/// The data sets of dialog pages belong to the whole document: a sub-page leaves their entries alone.
void RunDialogsAndPrepare(TQvReport& report) {
    if (!report.ParentReport) {
        if (!RunDialogPages(report)) {
            return;
        }
        RegisterDialogDataSets();
    }
    report.PrepareObjects();
    report.PrepareReport();
}

void RestoreTemplate(TQvReport& report, TStream& saved) {
    // The template comes back as it was; the printer that the host chose is none of its parts.
    const TScopedValue hostPrinter(report.HostPrinter);
    saved.Seek(0);
    if (report.ParentReport) {
        report.LoadFromStream(saved);
        return;
    }
    report.DataSets->RemoveDialogDataSets();
    report.LoadFromStream(saved);
    SetCurReport(&report);
    RegisterDialogDataSets();
}

/// How many reports of the process make pages now.
int& PagesUnderWay() {
    static int count = 0;
    return count;
}

/// Changes that count for as long as it lives.
class TPagesUnderWay {
public:
    explicit TPagesUnderWay(int change) : FChange(change) { PagesUnderWay() += FChange; }
    ~TPagesUnderWay() { PagesUnderWay() -= FChange; }
    TPagesUnderWay(const TPagesUnderWay&) = delete;
    TPagesUnderWay& operator=(const TPagesUnderWay&) = delete;

private:
    int FChange;
};

}  // namespace

bool TQvReport::AnyMakesPages() {
    return PagesUnderWay() > 0;
}

void TQvReport::Prepare() {
    // Events run while a report is prepared, and one of them may ask for it again.
    if (FInPrepare) {
        return;
    }
    const TScopedValue inPrepare(FInPrepare, true);
    const TPagesUnderWay underWay(ParentReport ? 0 : 1);
    Styler->ShowProgress = PreviewOptions.ShowProgress;
    const TScopeExit restoreState([this, state = State] { SetState(state); });
    const TDialogPageGuard dialogPage(CurrentDialogPage());
    const TCurReportGuard currentReport(this);
    const TParserBindingGuard binding(TopReport());
    // The styles number the pages as they make them; outside a preparation there is no page.
    const TScopedValue pageNumber(GlobalVar().PageNo);
    SetState(kStatePreparing);
    SetRunMode(true);
    ClearPrepared();

    TMemoryStream saved;
    WriteToStream(saved, true);
    try {
        RunDialogsAndPrepare(*this);
    } catch (...) {
        RestoreTemplate(*this, saved);
        throw;
    }
    RestoreTemplate(*this, saved);
}

void TQvReport::PrepareReport() {
    if (IsDialog()) {
        return;
    }
    CompileObjectScripts(*this);
    BuildCustomData();
    for (const auto& subPage : Pages) {
        if (!subPage->IsDialog()) {
            CompileObjectScripts(*subPage);
        }
    }
    {
        const TScopedValue beforePrepare(FInBeforePrepare, true);
        const TPagesUnderWay paused(FInPrepare && !ParentReport ? -1 : 0);
        Notify(BeforePrepare);
    }
    ClearPrepared();
    Stopped = false;
    PrintCancelled = false;
    BuildPages(*this);
    Notify(AfterPrepare);
}

int TQvReport::NextPageNumber(bool tellHost) {
    const int number = PreparedPageCount() + 1;
    if (tellHost) {
        return NumberPage(number);
    }
    if (!ParentReport) {
        GlobalVar().PageNo = number;
    }
    return number;
}

int TQvReport::NumberPage(int number) {
    if (OnNewPage) {
        OnNewPage(*this, number);
    }
    if (!ParentReport) {
        GlobalVar().PageNo = number;
    }
    return number;
}

void TQvReport::RunPageScript(const TStringList& script) {
    if (script.IsBlank()) {
        return;
    }
    SetCurrentObject(nullptr);
    TStringList compiled;
    TStringList ignoredErrors;
    ReportInterpreter().PrepareScript(script, compiled, ignoredErrors);
    ReportInterpreter().DoScript(std::move(compiled));
}

void TQvReport::Notify(const TNotifyEvent& event) {
    // A copy, because the handler may replace itself.
    if (const TNotifyEvent handler = event) {
        handler(*this);
    }
}

}  // namespace qv
