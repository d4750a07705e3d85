// The designer's hold on its report: attaching it, listing its pages and showing one of them.
#include <algorithm>

#include <QMainWindow>

#include "designer/design_form.h"
#include "designer/inspector/inspector_form.h"
#include "designer/window/command_bars.h"
#include "designer/window/design_area.h"
#include "designer/window/formula_box.h"
#include "designer/window/tool_windows.h"
#include "designer/workspace/work_space.h"
#include "model/control.h"
#include "model/report.h"
#include "model/report_context.h"
#include "platform/scope_guard.h"

namespace qv {

// Without an attached report, the work space's current page stands in, so callers get a reference
// in either case.
TQvReport& TQvDesignForm::GetReport() const {
    return FAttachedReport ? *FAttachedReport : Page();
}

TQvReport& TQvDesignForm::Page() const {
    return WorkSpace().Report();
}

// A page that is not listed gives FPages.size(), an index that SetPageIndex ignores.
int TQvDesignForm::PageIndex() const {
    return static_cast<int>(std::find(FPages.begin(), FPages.end(), &Page()) - FPages.begin());
}

void TQvDesignForm::AttachReport(TQvReport* report) {
    FAttachedReport = report;
    // Before the window's contents exist, the report is merely remembered.
    if (!FClient) {
        return;
    }
    WorkSpace().SetReport(report);
    WorkSpace().ClearLocalClipboard();
    if (report) {
        if (report->IsEmpty()) {
            // The file name is held over NewTable, so that filling an empty report does not cost
            // it its name.
            const TScopedValue ownFile(report->FileName);
            report->NewTable(8, 6);
        }
        SetCurReport(&report->TopReport());
    }
    ShowPages(GetReport());
}

// Names and FPages are filled in step, which makes a tab's index the page's index. Both must be
// ready before LoadPage, which looks the page up to mark its tab.
void TQvDesignForm::ShowPages(TQvReport& page) {
    QStringList names;
    FPages.clear();
    for (TQvReport* each : GetReport().GetAllPages()) {
        FPages.emplace_back(each);
        names.append(each->PageName.Wide());
    }
    FArea->FillPageTabs(names);
    LoadPage(page);
    FToolWindows->RefreshFields();
}

void TQvDesignForm::SetPageIndex(int index) {
    // The entries are weak references, so one within the range can still be null once its page is
    // gone.
    if (index >= 0 && index < std::ssize(FPages) && FPages[index]) {
        LoadPage(*FPages[index]);
    }
}

void TQvDesignForm::LoadPage(TQvReport& page) {
    // Asked before SetReport, after which Page() is already the new page. The formula box likewise
    // commits while the old page is still in place.
    const bool leavesDialog = Page().IsDialog();
    FFormulaBox->Commit();
    WorkSpace().SetReport(FAttachedReport ? &page : nullptr);
    CurrentPage = &page;
    if (&page != &GetReport()) {
        page.ShareDataOf(GetReport());
    }
    FArea->ShowPage(PageIndex());
    FBars->ShowPage(page);
    FCommands->EnableReportPageCommands(!page.IsDialog());
    if (leavesDialog) {
        RegisterDialogDataSets();
        FToolWindows->RefreshFields();
    }
    // Comes last, so that the tools are refreshed for the new page and its objects start out
    // unselected.
    CancelTool();
}

// The pages are listed again only when their number, order or identity has changed; otherwise the
// page shown and its selection stay as they are.
void TQvDesignForm::FollowReloadedReport() {
    const auto isListed = [](const TWeakRef<TQvReport>& listed, const TQvReport* page) { return listed == page; };
    const std::vector<TQvReport*> pages = GetReport().GetAllPages();
    if (!std::equal(FPages.begin(), FPages.end(), pages.begin(), pages.end(), isListed)) {
        ShowPages(GetReport());
    }
}

void TQvDesignForm::ReplaceDocument(const std::function<void(TQvReport&)>& load) {
    TQvReport& report = GetReport();
    SetPageIndex(0);
    // Set up before loading, so that the report is attached again even when load throws. Errors
    // are reported inside the guard, because an exception must not leave a destructor. After a
    // successful load, Modified is cleared before the guard runs.
    const TScopeExit reattach([&] { RunReportingErrors([&] { AttachReport(&report); }); });
    FHistory.Clear();
    load(report);
    SetModified(false);
}

void TQvDesignForm::RunReport(const std::function<void(TQvReport&)>& run) {
    TQvReport& report = GetReport();
    const int index = PageIndex();
    const TIdentities identities = FHistory.PageIDs.Capture(report);
    SetPageIndex(0);
    // The guards unwind in reverse: input is enabled first, then painting and FRunning are put
    // back, and this one runs last. Attaching the report while FRunning was still set would make
    // UpdateTools return without refreshing anything. A run started from the third page goes
    // through index 0 and comes back to index 2.
    const TScopeExit returnToPage([&] {
        FHistory.PageIDs.Restore(report, identities);
        SetRunMode(false);
        RunReportingErrors([&] {
            AttachReport(&report);
            SetPageIndex(index);
        });
    });
    const TScopedValue running(FRunning, true);
    const TScopedValue suspended(WorkSpace().PaintSuspended, true);
    // Preparing lets events run, and none may reach the template meanwhile.
    FClient->setEnabled(false);
    FToolWindows->Inspector().SetLocked(true);
    const TScopeExit enable([this] {
        FToolWindows->Inspector().SetLocked(false);
        FClient->setEnabled(true);
    });
    run(report);
}

// The form on the screen is the source here and the page's fields follow it; UpdateStatus then
// refills the inspector with the new bounds.
void TQvDesignForm::DialogMoved() {
    const TRect bounds = FArea->PageFormBounds();
    TQvReport& page = Page();
    page.DialogLeft = bounds.Left;
    page.DialogTop = bounds.Top;
    page.DialogWidth = bounds.Width();
    page.DialogHeight = bounds.Height();
    SetModified(true);
    UpdateStatus();
}

}  // namespace qv
