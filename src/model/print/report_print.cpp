// The ways in which a report is printed.
#include "model/preview_link.h"
#include "model/print/print_job.h"
#include "model/print/printer.h"
#include "model/report.h"
#include "platform/prompts.h"
#include "platform/scope_guard.h"

namespace qv {

namespace {

using TPaperRule = TPrintJob::TPaperRule;

// These answer false when the user has cancelled.

bool PrintRange(TQvReport& report, int from, int to, int copies) {
    const TScopedValue busy(report.Busy, true);
    TPrintJob job(report);
    for (int copy = 0; copy < copies && from <= to; ++copy) {
        for (int index = from; index <= to; ++index) {
            const bool mayBeCutShort = report.AutoPageHeight && index == to && index != from;
            if (!job.PrintPage(index, mayBeCutShort ? TPaperRule::AlwaysNew : TPaperRule::FollowPage)) {
                return false;
            }
        }
    }
    job.Finish();
    return true;
}

/// The turned stack has its last sheet on top, so the backs go in reverse; an odd last page has a blank one.
bool PrintOneSide(TQvReport& report, bool oddPages) {
    const int count = report.PreparedPageCount();
    const int sheets = (count + 1) / 2;
    const TScopedValue busy(report.Busy, true);
    TPrintJob job(report);
    for (int sheet = 0; sheet < sheets; ++sheet) {
        const int index = oddPages ? 2 * sheet : 2 * (sheets - sheet) - 1;
        if (index == count) {
            job.PrintBlankPage();
        } else if (!job.PrintPage(index, TPaperRule::Keep)) {
            return false;
        }
    }
    job.Finish();
    return true;
}

}  // namespace

bool CheckForPrinter() {
    if (Printer().HasSystemPrinters()) {
        return true;
    }
    NoPrinterFlag() = true;
    Prompts().ShowMessage({.Caption = "警告", .Text = "未安装打印机", .Icon = TMessageIcon::Warning});
    return false;
}

void TQvReport::PrintWithDialog() {
    if (!CheckForPrinter()) {
        return;
    }
    Prepare();
    if (const auto range = AskPrintRange()) {
        PrintChosenRange(*range);
    }
}

std::optional<TPrintRange> TQvReport::AskPrintRange() {
    if (PreparedPages.empty()) {
        return std::nullopt;
    }
    ApplyPrinterSettings();  // so that the dialog opens on the report's printer
    return Spooler().AskPrintRange(PreparedPageCount());
}

void TQvReport::PrintChosenRange(const TPrintRange& range) {
    // The printer chosen in the dialog is the current one, and it wins over the one that the host named.
    const TScopedValue chosenPrinter(UseDefaultPrinter, true);
    const TScopedValue namedPrinter(HostPrinter, std::nullopt);
    PrintPages(range.FromPage - 1, range.ToPage - 1, range.Copies);
}

void TQvReport::PrintReport() {
    if (!CheckForPrinter()) {
        return;
    }
    const TScopeExit cleanUp([this] {
        FillPrinting = false;
        ClearPrepared();
    });
    FillPrinting = GetFlag(IfPrintFillRep);
    Prepare();
    if (!Stopped && !PrintCancelled) {
        PrintPages(0, PreparedPageCount() - 1, 1);
    }
}

void TQvReport::PrintPages(int from, int to, int copies) {
    if (PreparedPages.empty()) {
        return;
    }
    if (from <= to && (from < 0 || to >= PreparedPageCount())) {
        throw EListError(from < 0 ? from : to);
    }
    CollectPreviewEdits();
    Notify(BeforePrint);
    if (PrintRange(*this, from, to, copies)) {
        Notify(AfterPrint);
    }
}

void TQvReport::PrintOddEven(bool oddPages) {
    if (PreparedPages.empty()) {
        return;
    }
    CollectPreviewEdits();
    Notify(BeforePrint);
    Spooler().Abort();
    if (PrintOneSide(*this, oddPages)) {
        Notify(AfterPrint);
    }
}

void TQvReport::ShowDoubleSidePrint() {
    if (!PreparedPages.empty()) {
        PreviewLink().ShowDoubleSidePrint(*this);
    }
}

}  // namespace qv
