/*
 * Prints prepared pages one by one through the shared spooler. The constructor opens a job on the
 * report's paper; PrintPage then loads each page into one reused object, reopens the job if the
 * paper rule asks for it, starts a sheet and draws. Finish has to be called at the end, because
 * the destructor aborts.
 */
#include "model/print/print_job.h"

#include <utility>

#include <QFileInfo>

#include "model/print/papers.h"
#include "model/report_context.h"
#include "platform/application.h"
#include "platform/graphics/canvas.h"
#include "platform/print/spooler.h"

namespace qv {

namespace {

QString JobTitle(const TQvReport& report) {
    return report.FileName.isEmpty() ? QString("QVReport") : QFileInfo(report.FileName).completeBaseName();
}

}  // namespace

TPrintJob::TPrintJob(TQvReport& report) : FReport(report) {
    Begin(report);
    SetRunMode(true);
}

TPrintJob::~TPrintJob() {
    Spooler().Abort();
    SetRunMode(false);
}

TPrintJob::TPaper TPrintJob::PaperOf(const TQvReport& page) {
    const bool isCustom = IsCustomPaperCode(page.PaperSize);
    // Only custom codes bring a size into the comparison: two A4 pages of equal orientation match
    // whatever their PaperWidth and PaperHeight say.
    return {page.PaperSize, page.Orientation, isCustom ? TSize{page.PaperWidth, page.PaperHeight} : TSize{}};
}

void TPrintJob::Begin(TQvReport& paperSource) {
    paperSource.ApplyPrinterSettings();
    Spooler().BeginDoc(JobTitle(FReport));
    FPaper = PaperOf(paperSource);
    FHasSheets = false;
}

void TPrintJob::RestartOnPagePaper() {
    // Sheets already started are ended so that they still print. If the very first page needs
    // other paper, the job is still empty and is dropped.
    if (FHasSheets) {
        Spooler().EndDoc();
    } else {
        Spooler().Abort();
    }
    // A page record does not carry the bin. The page keeps the printer it was prepared for, but the job goes where the
    // report was sent since.
    FPage.PaperBin = FReport.PaperBin;
    FPage.PrinterName = FReport.PrinterName;
    FPage.UseDefaultPrinter = FPage.UseDefaultPrinter || FReport.UseDefaultPrinter;
    FPage.HostPrinter = FReport.HostPrinter;
    Begin(FPage);
}

void TPrintJob::StartSheet() {
    // A new job already has its first sheet, so three pages call NewPage twice.
    if (std::exchange(FHasSheets, true)) {
        Spooler().NewPage();
    }
}

bool TPrintJob::PrintPage(int index, TPaperRule rule) {
    // Reading the flag also resets it, so one cancellation does not stop a later print run as
    // well.
    if (std::exchange(FReport.PrintCancelled, false)) {
        return false;
    }
    FReport.LoadPreparedPage(index, FPage);
    if (rule == TPaperRule::AlwaysNew || (rule == TPaperRule::FollowPage && PaperOf(FPage) != FPaper)) {
        RestartOnPagePaper();
    }
    StartSheet();
    {
        TCanvas& canvas = Spooler().Canvas();
        const TCanvasStateGuard state(canvas);
        const TSize printable = Spooler().Geometry().Printable;
        FPage.FillPrinting = FReport.FillPrinting;
        FPage.SetupCanvasScale(canvas, printable.Width, printable.Height);
        FPage.DrawPage(canvas, true);
    }
    ProcessMessages();
    return true;
}

void TPrintJob::PrintBlankPage() {
    StartSheet();
}

void TPrintJob::Finish() {
    // A job without pages would still feed a sheet.
    if (FHasSheets) {
        Spooler().EndDoc();
    }
}

}  // namespace qv
