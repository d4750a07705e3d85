/*
 * Exports a report as PDF by drawing each page onto a sheet of one document. Both entry points,
 * with and without the dialog, set the page range and then meet in Run, which puts the options on
 * the document before the base class starts the export. From there BeginExport opens the document,
 * BeginPage sizes a sheet, EndPage draws on it, and EndExport finishes or abandons the file.
 */
#include "export/pdf/export_pdf.h"

#include <algorithm>

#include "export/pdf/export_pdf_dialog.h"
#include "model/print/papers.h"
#include "model/report.h"
#include "model/report_context.h"
#include "pdf/page.h"
#include "platform/prompts.h"
#include "platform/rounding.h"

namespace qv {
namespace {

constexpr double kTenthMMPerInch = 254;

int TenthMMToPoints(int length) {
    // A width of 2100 tenths of a millimetre, as for A4, gives 595 points. The lower bound keeps a
    // tiny or zero length from making a sheet without extent.
    return std::max(1, RoundHalfUp(length * kPointsPerInch / kTenthMMPerInch));
}

}  // namespace

TQVExportPDF::TQVExportPDF(TQvReport& report) : TQvExport(report) {
    FExportCells = false;
    FCaption = "QVReport - 报表导出为PDF文档";
}

void TQVExportPDF::Export(const QString& fileName) {
    TDlgQVExportPDF dialog(fileName, FReport.PreparedPageCount());
    if (ShowModal(dialog)) {
        dialog.ApplyPageRange(*this);
        Run(dialog.FileName(), dialog.Compress(), dialog.OpenAfter());
    }
}

void TQVExportPDF::ExportTo(const QString& fileName, int fromPage, int toPage, bool showProgress, bool compress,
                            bool openAfter) {
    SetPageRange(fromPage, toPage);
    SetShowProgress(showProgress);
    Run(fileName, compress, openAfter);
}

void TQVExportPDF::Run(const QString& fileName, bool compress, bool openAfter) {
    FDocument.Compression = compress ? ctFlate : ctNone;
    FDocument.AutoLaunch = openAfter;
    TQvExport::Export(fileName);
}

void TQVExportPDF::BeginExport() {
    FDocument.SetFileName(FFileName);
    FDocument.BeginDoc();
}

void TQVExportPDF::BeginPage(TQvReport& page) {
    // A document begins with one page.
    if (FPageNo > 1) {
        FDocument.NewPage();
    }
    const int width = TenthMMToPoints(page.PaperWidth);
    const int height = TenthMMToPoints(page.PaperHeight);
    TPDFPage& sheet = FDocument.CurrentPage();
    // A turned sheet swaps its sides: A4 becomes 842 by 595 points.
    page.IsSheetTurned() ? sheet.SetSize(height, width) : sheet.SetSize(width, height);
    if (IsCustomPaperCode(page.PaperSize)) {
        page.UpdatePixelSize();
    }
}

void TQVExportPDF::EndPage(TQvReport& page) {
    page.Header = CurrentPreparedPage().Header;
    page.Footer = CurrentPreparedPage().Footer;
    const TRunModeGuard runMode(true);
    TCanvas& canvas = *FDocument.GetCanvas();
    // The background goes first, since the grid drawn after it must lie on top.
    page.DrawBackground(canvas, true);
    page.DrawGrid(canvas);
}

void TQVExportPDF::EndExport() {
    if (!HasFailed()) {
        FDocument.EndDoc();
    } else if (FDocument.IsGenerating()) {
        // An export can fail before BeginDoc has run, and then there is no document to abort.
        FDocument.Abort();
    }
}

}  // namespace qv
