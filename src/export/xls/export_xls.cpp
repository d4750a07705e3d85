/*
 * Places the cells of prepared pages on the sheets of a workbook and saves it in the format that
 * the file name asks for. BeginPage must run before the page's ExportCell calls, since it extends
 * the column grid and fills the table of sheet rows from which they take their places. On a sheet
 * shared by all pages a later page can split columns that earlier cells already use, so EndExport
 * first renumbers the columns, then fits the pictures and only then saves.
 */
#include "export/xls/export_xls.h"

#include <algorithm>
#include <limits>

#include <QFileInfo>

#include "export/excel/excel.h"
#include "export/xls/biff_record.h"
#include "export/xls/cell_mapping.h"
#include "export/xls/export_xls_dialog.h"
#include "model/report.h"
#include "model/units.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "platform/rounding.h"

namespace qv {
namespace {

constexpr int kPictureModeSource = 1;
/// From here on, paper codes mean something else to a spreadsheet, or nothing.
constexpr int kFirstForeignPaperCode = 66;

// Expects the dot and ignores case, so ".XLS" passes.
bool IsXlsExtension(const QString& extension) {
    return extension.toLower() == ".xls";
}

// Rounds to hundredths of an inch: 0.7874 becomes 78.74, then 79, then 0.79.
double MarginInches(int pixels) {
    return RoundEven(ConvertPixels(pixels, TQvUnit::Inches) * 100) / 100.0;
}

TQvXLSPageSetup PageSetupOf(const TQvReport& report) {
    TQvXLSPageSetup setup;
    // Any other code leaves the default paper size of the setup in place. The check also ensures
    // that the code fits into a byte.
    if (report.PaperSize >= 0 && report.PaperSize < kFirstForeignPaperCode) {
        setup.PaperSize = static_cast<std::uint8_t>(report.PaperSize);
    }
    setup.LeftMargin = MarginInches(report.MarginPx.Left);
    setup.TopMargin = MarginInches(report.MarginPx.Top);
    setup.RightMargin = MarginInches(report.MarginPx.Right);
    setup.BottomMargin = MarginInches(report.MarginPx.Bottom);
    setup.Landscape = report.Orientation == TPrinterOrientation::poLandscape;
    return setup;
}

}  // namespace

TQVExportXls::TQVExportXls(TQvReport& report) : TQvExport(report) {
    FCaption = "QVReport - 正在导出为Excel文档";
    FExportTexts = false;
}

void TQVExportXls::Export(const QString& fileName) {
    TDlgQVExportXls dialog(fileName, FReport.PreparedPageCount(), FOptions.PictureSource);
    if (!IsXlsExtension(GetDefaultExt())) {
        dialog.OfferHtml();
    }
    if (!dialog.ShowModal()) {
        // Cancelling leaves the options of the filter as they were.
        return;
    }
    FOptions = dialog.Options();
    dialog.ApplyPageRange(*this);
    // The call names the base class because a plain Export would come back to this override and
    // show the dialog again.
    TQvExport::Export(dialog.FileName());
}

void TQVExportXls::ExportTo(const QString& fileName, int fromPage, int toPage, int pictureMode, bool multiSheet,
                            bool reSave, bool showProgress, bool openAfter) {
    FOptions = {.PictureSource = pictureMode == kPictureModeSource,
                .MultiSheet = multiSheet,
                .ReSave = reSave,
                .OpenAfter = openAfter};
    SetPageRange(fromPage, toPage);
    SetShowProgress(showProgress);
    TQvExport::Export(fileName);
}

void TQVExportXls::BeginExport() {
    FFormattedTexts = !IsXlsExtension(FileExtension(FFileName));
    // A table row of the HTML format grows to any height.
    FMaxRowPixels =
        FFormattedTexts ? std::numeric_limits<int>::max() : TQvXLSRow{.Height = kBiffMaxRowHeight}.GetPixelHeight();
    FNextSheetRow = 0;
    FGrid = {};
    FPageColumns.clear();
    FPictureInsets.clear();
    if (!FOptions.MultiSheet) {
        // The grid is still empty, so this sheet gets its column widths only in EndExport.
        AddSheet();
    }
}

void TQVExportXls::BeginPage(TQvReport& page) {
    if (FOptions.MultiSheet) {
        FGrid = {};
    }
    // The edges must be in the grid before AddSheet, which takes the widths of a page's own sheet
    // from it.
    FGrid.AddEdges(page);
    const int top = FOptions.MultiSheet ? 0 : FNextSheetRow;
    if (FOptions.MultiSheet) {
        AddSheet();
    } else {
        // Keeps a copy of the edges, because the column numbers of this page's cells count in the
        // grid as it is now, and later pages add to it.
        FPageColumns.push_back({top, FGrid.Edges()});
    }
    FSheetRows = {top};
    for (const TQvReportLine* row : ShownRows(page)) {
        // The parts share the height evenly, so that none is a sliver.
        const int height = row->GetHeight();
        // Rounds up. With a limit of 500 pixels, a row of 1001 gives 1000 / 500 + 1 = 3 parts of
        // 333, 334 and 334 pixels; the difference of running totals makes them add up to exactly
        // 1001.
        const int parts = height > FMaxRowPixels ? (height - 1) / FMaxRowPixels + 1 : 1;
        for (int part = 0; part < parts; ++part) {
            FSheet->RowByIndex(FSheetRows.back() + part)
                .SetPixelHeight(height * (part + 1) / parts - height * part / parts);
        }
        // Rows of 1, 3 and 1 parts from sheet row 10 on give the entries 10, 11, 14 and 15.
        FSheetRows.push_back(FSheetRows.back() + parts);
    }
    FNextSheetRow = FSheetRows.back();
}

void TQVExportXls::AddSheet() {
    FSheet = &FWorkbook.AddSheet();
    FSheet->PageSetup = PageSetupOf(FReport);
    SetColumnWidths();
}

void TQVExportXls::SetColumnWidths() {
    for (int column = 0; column < FGrid.Count(); ++column) {
        FSheet->ColByIndex(column).SetPixelWidth(FGrid.Width(column));
    }
}

// A page placed with the edges 0, 100 and 300 maps to 0, 2 and 3 when the final edges are 0, 50,
// 100 and 300: its column 1 becomes column 2. The grid is not emptied between pages in this mode,
// and lower_bound needs its edges sorted.
void TQVExportXls::RenumberPageColumns() {
    const std::vector<int>& edges = FGrid.Edges();
    std::vector<int> renumbered;
    const TPageColumns* renumberedPage = nullptr;
    const auto holds = [&](const TPageColumns* page, int row) {
        // The test for the last page comes first, as page[1] would otherwise read past the end of
        // the vector.
        return row >= page->Top && (page == &FPageColumns.back() || row < page[1].Top);
    };
    FSheet->RenumberColumns([&](int row) -> std::span<const int> {
        // The ranges come in order of their rows, so nearly always from the page of the range before.
        if (renumberedPage && holds(renumberedPage, row)) {
            // The caller gets a view of this vector, which is refilled as soon as a row of another
            // page is asked for.
            return renumbered;
        }
        // Finds the last page that starts at or above the row. With tops 0, 40 and 90, row 40
        // belongs to the second page. Of pages with the same top the last is taken; those before
        // it have no rows.
        const auto page = std::ranges::upper_bound(FPageColumns, row, {}, &TPageColumns::Top) - 1;
        if (&*page != renumberedPage) {
            renumberedPage = &*page;
            renumbered.clear();
            for (const int edge : page->Edges) {
                renumbered.push_back(static_cast<int>(std::ranges::lower_bound(edges, edge) - edges.begin()));
            }
        }
        return renumbered;
    });
    SetColumnWidths();
}

void TQVExportXls::ExportCell(int rowIndex, TQvReportCell& cell) {
    const TColumnSpan columns = FGrid.SpanOf(cell);
    if (columns.Count == 0) {
        return;
    }
    // The index of the entry just after the cell's last row, held to the last entry when the cell
    // reaches beyond the page. With the entries 10, 11, 14 and 15, a cell in row 1 that covers one
    // more row gets index 3 and so the sheet rows 11 to 14.
    const int below = std::min(rowIndex + 1 + ShownCoveredRows(cell), static_cast<int>(FSheetRows.size()) - 1);
    const TXLSPlace place{columns.First, FSheetRows[rowIndex], columns.First + columns.Count - 1,
                          FSheetRows[below] - 1};
    TQvXLSRange& range = FSheet->AddRange(place);
    // A cell in the place of an earlier one changes only what it has of its own.
    TQvXLSLook look = range.Look();
    CopyCellLook(cell, look);
    const bool asPicture = cell.ExportsAsPicture();
    if (!asPicture) {
        CopyCellText(cell, range, look, FFormattedTexts);
    }
    // The look was changed in a copy, so it takes effect only through this call.
    FSheet->SetLook(range, look);
    if (!asPicture) {
        return;
    }
    if (TPicture picture = PictureOfCell(cell, FOptions.PictureSource); picture.Width() > 0) {
        // The corner given for the end lies one column and one row past the range, so that the
        // picture covers its last cells.
        TQvImage& image = FSheet->AddImage({place.FirstCol, place.FirstRow, place.LastCol + 1, place.LastRow + 1},
                                           std::move(picture));
        FPictureInsets.push_back({FSheet, &image, BorderInsets(cell)});
    }
}

void TQVExportXls::EndExport() {
    if (HasFailed() || FFileName.isEmpty()) {
        return;
    }
    if (!FOptions.MultiSheet) {
        RenumberPageColumns();
    }
    // The pictures move in by their cells' borders only now that the columns have their final widths.
    for (const auto& [sheet, image, insets] : FPictureInsets) {
        FitInsideBorders(insets, *sheet, *image);
    }
    if (!IsXlsExtension(FileExtension(FFileName))) {
        FWorkbook.SaveAsHTML(FFileName);
        return;
    }
    FWorkbook.SaveAsXLS(FFileName);
    if (FOptions.ReSave || FOptions.OpenAfter) {
        PassToApplication();
    }
}

void TQVExportXls::PassToApplication() const {
    // Another process may have a different current directory, so it gets the full path.
    const QString path = QFileInfo(FFileName).absoluteFilePath();
    // Only builds the error. The message says that the export itself is complete, since the file
    // is already saved here.
    const auto failed = [&](const QString& reason) {
        return EError("文件\"" + FFileName + "\"已完整导出,只是未能用Excel转换或打开: " + reason);
    };
    std::optional<QString> notStarted;
    try {
        notStarted = ReSaveInExcel(path, FOptions.OpenAfter);
    } catch (const EError& error) {
        throw failed(MessageOf(error));
    }
    // Without the application the file stays as written, which is already in the format, and opens as any document;
    // only the re-save that was asked for is missing, and the caller hears of it.
    if (notStarted && FOptions.OpenAfter) {
        // Opening comes before the error below, so with both options set the user still sees the
        // file although the re-save is missing.
        OpenDocument(path);
    }
    if (notStarted && FOptions.ReSave) {
        throw failed(*notStarted);
    }
}

}  // namespace qv
