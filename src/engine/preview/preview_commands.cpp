// What a preview does with its pages as a whole: opening, saving, exporting, printing and changing them.
#include <algorithm>

#include "engine/preview/page_changes.h"
#include "engine/preview/preview.h"
#include "export/excel/export_excel.h"
#include "export/export_manager.h"
#include "export/pdf/export_pdf.h"
#include "export/xls/export_xls.h"
#include "model/designer_link.h"
#include "model/grid/report_ctrl.h"
#include "model/print/printer.h"
#include "model/report.h"
#include "model/report_context.h"
#include "platform/print/spooler.h"
#include "platform/rounding.h"

namespace qv {
namespace {

constexpr int kTenthsPerMillimetre = 10;
/// Wider than any paper; it keeps a host's number from overflowing.
constexpr int kMaxMarginMillimetres = 100'000;

// SaveDocument turns a position in this list back into a format, so the document format must stay
// first and the export items must keep the manager's order. Sorting or filtering the list here
// would save in a format other than the one picked.
std::vector<TFileFilter> SaveFilters() {
    std::vector<TFileFilter> filters{{"Zorvane报表文档(*.qvr)", "*.qvr"}};
    for (const TQVExportItem& item : ExportManager().Items()) {
        filters.push_back({item.Expla, item.ExtName});
    }
    return filters;
}

/// Shows a progress bar, if there is one, for as long as it lives.
class TProgressDisplay {
public:
    // The bar is borrowed and may be null, in which case each method does nothing. Copying is
    // ruled out below because the copy that died first would hide the bar while the work still
    // runs.
    TProgressDisplay(QProgressBar* bar, int steps) : FBar(bar) {
        if (FBar) {
            FBar->setRange(0, steps);
            FBar->setValue(0);
            FBar->show();
        }
    }
    ~TProgressDisplay() {
        if (FBar) {
            FBar->hide();
            FBar->setValue(0);
        }
    }
    TProgressDisplay(const TProgressDisplay&) = delete;
    TProgressDisplay& operator=(const TProgressDisplay&) = delete;

    void Step() const {
        if (FBar) {
            FBar->setValue(FBar->value() + 1);
        }
    }

private:
    QProgressBar* FBar;
};

}  // namespace

// The idle check comes before WriteBack and before Busy is set, so a claim that the check refuses
// changes neither. Callers must keep the result in a named local: it holds Busy for as long as it
// lives, and FreeWhenIdle polls that flag before it lets the preview window go.
TScopedValue<bool> TQvPreview::ClaimPages() {
    Report().RequireIdle();
    WriteBack();
    return {Report().Busy, true};
}

// ---- Documents and exports ----

void TQvPreview::OpenDocumentDialog() {
    TFileRequest request;
    request.Filters = {{"报表文件(*.qvr)", "*.qvr"}, {"所有文件 (*.*)", "*"}};
    if (const std::optional<TFileChoice> choice = Prompts().ChooseFileToOpen(request)) {
        OpenDocument(choice->FileName);
    }
}

bool TQvPreview::OpenDocument(const QString& fileName) {
    return Open([&] { return TQVQvrRW(Report()).LoadFromFile(fileName); }, "打开文件失败!");
}

bool TQvPreview::LoadFromStream(TStream& stream) {
    const auto read = [&] {
        try {
            return TQVQvrRW(Report()).LoadFromStream(stream);
        } catch (const EError&) {
            // An EError becomes false here, so a stream that cannot be read ends in the same
            // warning as one that read as false. OpenDocument has no such catch and lets an
            // exception from its reader through.
            return false;
        }
    };
    return Open(read, "打开流失败!");
}

// The reader runs inside the claim, and the page on view is hidden once it has succeeded. After a
// false result the preview is neither hidden nor shown anew.
bool TQvPreview::Open(const std::function<bool()>& read, const QString& failure) {
    const auto claim = ClaimPages();
    if (!read()) {
        ShowWarning(failure);
        return false;
    }
    HidePage();
    ShowReport(Report());
    return true;
}

void TQvPreview::SaveDocument(int filterIndex) {
    // Taken before the file dialog, so the report stays claimed while the user is still choosing.
    const auto claim = ClaimPages();
    TQvReport& report = Report();
    TFileRequest request;
    request.Filters = SaveFilters();
    request.FilterIndex = filterIndex - kDocumentFilter;
    const std::optional<TFileChoice> choice = Prompts().ChooseFileToSave(request);
    if (!choice) {
        return;
    }
    // Adds back the offset taken off for the request. The two numberings line up while
    // kFirstExportFilter is kDocumentFilter + 1: list index 0 is then the document format, and
    // list index 1 gives export item 0.
    if (const int chosen = choice->FilterIndex + kDocumentFilter; chosen >= kFirstExportFilter) {
        ExportManager().GetItem(chosen - kFirstExportFilter).ExportClass(report)->Export(choice->FileName);
    } else if (!TQVQvrRW(report).SaveToFile(choice->FileName)) {
        ShowWarning("保存文件失败!");
    }
}

void TQvPreview::ExportToXls() {
    const auto claim = ClaimPages();
    TQVExportXls(Report()).Export({});
}

void TQvPreview::ExportToExcel() {
    const auto claim = ClaimPages();
    TQVExportExcel(Report()).Export({});
}

void TQvPreview::ExportToPDF() {
    const auto claim = ClaimPages();
    TQVExportPDF(Report()).Export({});
}

// ---- Printing ----

TScopedValue<bool> TQvPreview::ClaimPagesForPrinting() {
    // ClaimPages checks this again, but the flag below must not be cleared before a first check:
    // that would undo the cancelling of a job that is still running.
    Report().RequireIdle();
    // Left over from stopping a preparation, it would silently drop the job.
    Report().PrintCancelled = false;
    return ClaimPages();
}

void TQvPreview::PrintAllPages() {
    const auto claim = ClaimPagesForPrinting();
    // Page indexes count from 0 and include both ends: five pages print as 0 to 4.
    Report().PrintPages(0, PageCount() - 1, 1);
}

void TQvPreview::PrintCurrentPage() {
    const auto claim = ClaimPagesForPrinting();
    // FCurrentPage counts from 1 and PrintPages from 0, so page 3 is index 2. A value below 1
    // falls back to index 0, the first page.
    const int index = std::max(FCurrentPage, 1) - 1;
    Report().PrintPages(index, index, 1);
}

void TQvPreview::PrintWithDialog(const std::function<void(bool printing)>& onPrinting) {
    const auto claim = ClaimPagesForPrinting();
    TQvReport& report = Report();
    if (!CheckForPrinter()) {
        return;
    }
    if (const std::optional<TPrintRange> range = report.AskPrintRange()) {
        onPrinting(true);
        // Reports the end of printing on an exception too. It is destroyed before the claim, so
        // the callback still runs while the report is busy.
        const TScopeExit done([&onPrinting] { onPrinting(false); });
        report.PrintChosenRange(*range);
    }
}

void TQvPreview::PrintDoubleSided() {
    const auto claim = ClaimPagesForPrinting();
    Report().ShowDoubleSidePrint();
}

// ---- Changing the pages ----

void TQvPreview::PageSetup() {
    const auto claim = ClaimPages();
    // A copy, because the dialog edits this same report in place and the old name is needed for
    // the comparison afterwards.
    const TText printerBefore = PageControl().Report().PrinterName;
    if (DesignerLink().EditPageOptions(PageControl().Report(), /*inPreview=*/true)) {
        // A page record keeps no bin, and its printer gives way to the report's: the report takes the choices.
        const TQvReport& shown = PageControl().Report();
        // A printer picked here takes the place of the one that the host named.
        if (Report().HostPrinter && shown.PrinterName != printerBefore) {
            Report().HostPrinter = shown.PrinterName;
        }
        Report().PaperBin = shown.PaperBin;
        Report().PrinterName = shown.PrinterName;
        Report().UseDefaultPrinter = shown.UseDefaultPrinter;
        PageControl().AdjustSize();
        RewritePages(CopyPaper);
    }
}

void TQvPreview::EditPage() {
    if (!Report().IfCanModify) {
        ShowWarning("该报表属性为只读，不允许在预览时修改页面内容!");
        return;
    }
    const auto claim = ClaimPages();
    if (FCurrentPage == kNoPage) {
        return;
    }
    // Kept in a local so that the record loaded, the record stored and the page shown again are
    // the same one, whatever happens to FCurrentPage while the editor is open.
    const int number = FCurrentPage;
    TQvPage page;
    // The guard holds the address of the page, so the page must be declared before it and outlive
    // it.
    const TCurReportGuard currentReport(&page);
    const TScopeExit backToRunMode([] { SetRunMode(true); });
    // The editor works on a loaded copy. If it returns false, nothing is stored and the prepared
    // record stays as it was. Page 3 is record 2.
    CheckedAt(Report().PreparedPages, number - 1).LoadInto(page);
    if (DesignerLink().EditPreparedPage(page)) {
        CheckedAt(Report().PreparedPages, number - 1).Store(page, true);
        GotoPage(number);
    }
}

int TQvPreview::GetMargin(int TRect::*side) const {
    // The divisor is a double so that the fraction reaches the rounding: 254 tenths are 25.4,
    // which gives 25 mm.
    return RoundEven(PageControl().Report().Margin.*side / double{kTenthsPerMillimetre});
}

void TQvPreview::SetMargin(int TRect::*side, int millimetres) {
    const auto claim = ClaimPages();
    if (FCurrentPage == kNoPage) {
        GotoPage(1);  // the other settings of the page on view go to every page too
    }
    TQvReport& page = PageControl().Report();
    TRect margins = page.Margin;
    // Clamping before multiplying keeps the product within 1,000,000 either way, which fits an
    // int. 20 mm becomes 200; the other three sides keep their values from the copy.
    margins.*side = std::clamp(millimetres, -kMaxMarginMillimetres, kMaxMarginMillimetres) * kTenthsPerMillimetre;
    page.SetMargins(margins);
    PageControl().AdjustSize();
    RewritePages(CopyPaper);
}

/// Stops at the first page that does not take the change.
void TQvPreview::RewritePages(TPageChange change) {
    // Declared first, so it runs last, after the run mode guard and the progress bar are done, and
    // on an early return or an exception as well. RunReportingErrors stands between GotoPage and
    // the destructor, which an exception must not leave.
    const TScopeExit showAgain([this] { RunReportingErrors([this] { GotoPage(FCurrentPage); }); });
    const TProgressDisplay progress(ProgressBar, PageCount());
    const TRunModeGuard runMode(true);
    TQvReport scratch;
    for (TQvPreparedPage& page : Report().PreparedPages) {
        page.LoadInto(scratch);
        // Pages before the refusing one are already stored and keep the change; this one and those
        // after it stay as they were.
        if (!change(PageControl().Report(), scratch)) {
            return;
        }
        page.Store(scratch, true);
        progress.Step();
    }
}

}  // namespace qv
