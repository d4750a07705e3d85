/*
 * Fills the first sheet of a new workbook from the selected pages, driven by the hooks that
 * TQvExport calls. A first pass over the pages builds one column grid for the whole sheet. After
 * that each page turns its shown rows into sheet rows, pastes its pictures at once and gathers its
 * texts in a matrix. The end of the page formats the rows and writes the matrix in one call.
 * FSheetRows ties a page's rows to sheet rows, and its last entry carries over to the next page,
 * so pages must be handled in order.
 */
#include "export/excel/export_excel.h"

#include <algorithm>
#include <limits>

#include "export/cell_picture.h"
#include "export/excel/export_excel_dialog.h"
#include "model/report.h"
#include "platform/number_format.h"

namespace qv {
namespace {

constexpr double kColumnPixelsPerCharacter = 8;
constexpr double kMarginPixelsPerPoint = 2;
constexpr double kPicturePixelsPerPoint = 1.5;

/// The application reads an assigned text as if it were typed, where a leading apostrophe marks the rest as text.
QString AsLiteralEntry(const QString& text) {
    // Looks at the first character that is not blank. "=A1" becomes "'=A1", while "-1,234" stays
    // as it is, because it reads as a number once its commas are removed. A text with its own
    // apostrophe gets a second one, as the application swallows the first.
    const QStringView start = QStringView(text).trimmed().left(1);
    const bool isSpecial = !start.isEmpty() && QStringView(u"=+-@'").contains(start);
    return isSpecial && !TryStrToFloat(TText(QString(text).remove(u','))) ? "'" + text : text;
}

}  // namespace

// The base class must not export texts itself, as ExportCell already puts them in the matrix.
TQVExportExcel::TQVExportExcel(TQvReport& report) : TQvExport(report) {
    FCaption = "QVReport - 正在导出为Excel文档";
    FShowProgress = false;
    FExportTexts = false;
}

void TQVExportExcel::Export(const QString& fileName) {
    // A cancelled dialog returns before the base class runs, so no application is started and
    // nothing is raised.
    TDlgQVExportExcel dialog(FReport.PreparedPageCount());
    if (!dialog.ShowModal()) {
        return;
    }
    // Must be set before the base class's Export, whose hooks read the options from BeginExport
    // on.
    FOptions = dialog.Options();
    dialog.ApplyPageRange(*this);
    SetShowProgress(FOptions.OnlyData);
    TQvExport::Export(fileName);
}

void TQVExportExcel::BeginExport() {
    FExcel.Start();
    if (FOptions.ShowDuring) {
        FExcel.SetVisible(true);
    }
    const bool landscape = FReport.Orientation == TPrinterOrientation::poLandscape;
    const TRect& margin = FReport.MarginPx;
    FExcel.SetPageSetup(landscape ? TExcelOrientation::Landscape : TExcelOrientation::Portrait,
                        margin.Left / kMarginPixelsPerPoint, margin.Right / kMarginPixelsPerPoint,
                        margin.Top / kMarginPixelsPerPoint, margin.Bottom / kMarginPixelsPerPoint);
    // BeginPage takes the last entry as the number of rows already filled, so one left from an
    // earlier export would push the first page down.
    FSheetRows.clear();
    BuildColumnGrid();
}

void TQVExportExcel::BuildColumnGrid() {
    FGrid = {};
    // All pages share the columns of one sheet, so the edges of every selected page must be known
    // before the first cell is placed. Each page is therefore loaded twice in an export.
    ForEachSelectedPage([this](TQvReport& page) { FGrid.AddEdges(page); });
    for (int column = 0; column < FGrid.Count(); ++column) {
        // A column is as wide as the mean of itself and the one before it.
        const double pixels = (FGrid.Width(column) + FGrid.Width(std::max(column - 1, 0))) / 2.0;
        // Columns of 40 and 80 pixels become 5 and 7.5 characters wide: (40 + 40) / 2 / 8 and (80
        // + 40) / 2 / 8.
        FExcel.SetColumnWidth(column + 1, pixels / kColumnPixelsPerCharacter);
    }
}

void TQVExportExcel::BeginPage(TQvReport& page) {
    // After a page with the entries 0, 1, 2, 3 the next one starts at 3.
    FRowsBefore = FSheetRows.empty() ? 0 : FSheetRows.back();
    FSheetRows = {FRowsBefore};
    // Without row heights a row needs no more than one.
    const int tallest = FOptions.OnlyData ? std::numeric_limits<int>::max() : TFormatPainter::MaxRowPixels();
    for (const TQvReportLine* row : ShownRows(page)) {
        const int height = row->GetHeight();
        // The division rounds up: with a limit of 532 pixels, a row of 532 takes one sheet row and
        // one of 1000 takes 999 / 532 + 1 = 2.
        FSheetRows.push_back(FSheetRows.back() + (height > tallest ? (height - 1) / tallest + 1 : 1));
    }
    FValues = TOleVariant::Matrix(FSheetRows.back() - FRowsBefore, FGrid.Count());
}

int TQVExportExcel::RowCountOf(int rowIndex, const TQvReportCell& cell) const {
    // Finds the entry after the last shown row that the cell covers; the limit keeps a cell from
    // reaching past the page. With the entries 0, 1, 3, 4, a cell in row 0 that covers one more
    // shown row takes 3 - 0 = 3 sheet rows.
    const int below = std::min(rowIndex + 1 + ShownCoveredRows(cell), static_cast<int>(FSheetRows.size()) - 1);
    return FSheetRows[below] - FSheetRows[rowIndex];
}

void TQVExportExcel::ExportCell(int rowIndex, TQvReportCell& cell) {
    const TColumnSpan columns = FGrid.SpanOf(cell);
    if (columns.Count == 0) {
        return;
    }
    if (cell.ExportsAsPicture()) {
        PasteCell(cell, columns, rowIndex);
    } else {
        // The matrix holds just this page, hence the subtraction. The text goes to the cell's
        // first row and column, and the rest of its span stays empty.
        FValues.SetElement(FSheetRows[rowIndex] - FRowsBefore, columns.First, AsLiteralEntry(cell.GetValueText()));
    }
}

void TQVExportExcel::PasteCell(TQvReportCell& cell, TColumnSpan columns, int rowIndex) {
    const TSize size = cell.CellRect.Size();
    const TPicture* source = cell.SourcePicture();
    const QImage image = source ? source->Image() : DrawCellImage(cell, size);
    // Pasting nothing would paste whatever the clipboard held before.
    if (image.isNull()) {
        return;
    }
    FExcel.SelectRange(columns.First + 1, FSheetRows[rowIndex] + 1, columns.Count, RowCountOf(rowIndex, cell));
    // The size comes from the cell, even for a source picture of other dimensions: 300 by 149
    // pixels give 200 by 100 points.
    FExcel.PastePicture(image, size.Width / kPicturePixelsPerPoint, (size.Height + 1) / kPicturePixelsPerPoint);
}

void TQVExportExcel::EndPage(TQvReport& page) {
    if (!FOptions.OnlyData) {
        FormatPage(page);
    }
    // A page without shown rows or columns makes SelectRange return false, so its empty matrix is
    // not written.
    if (FExcel.SelectRange(1, FRowsBefore + 1, FGrid.Count(), FSheetRows.back() - FRowsBefore)) {
        FExcel.SetValues(FValues);
    }
    FValues = {};
    // The application takes no break above the first row.
    if (FPageNo < GetPageCount() && FSheetRows.back() > 0 && !FCancelled) {
        FExcel.SetPageBreak(FSheetRows.back() + 1);
    }
}

void TQVExportExcel::FormatPage(const TQvReport& page) {
    const std::vector<const TQvReportLine*> rows = ShownRows(page);
    // A new painter for each page may assume an untouched sheet, since the one before formatted no
    // further than its own last row.
    TFormatPainter painter(FExcel, FOptions.Formats, FGrid.Count(), FSheetRows.back());
    for (int index = 0; index < std::ssize(rows) && !FCancelled; ++index) {
        const TQvReportLine& line = *rows[index];
        const int row = FSheetRows[index] + 1;
        for (const auto& cell : line.Cells) {
            if (!cell->OwnerCell()) {
                painter.FormatExcelCell(*cell, FGrid.SpanOf(*cell), row, RowCountOf(index, *cell));
            }
        }
        // The parts share the height evenly, so that none is a sliver.
        const int height = line.GetHeight();
        // The same split as in BeginPage. A height of 1001 over two parts gives 500 and 501, so
        // rounding loses no pixel.
        const int parts = FSheetRows[index + 1] - FSheetRows[index];
        for (int part = 0; part < parts; ++part) {
            painter.FormatRow(row + part, height * (part + 1) / parts - height * part / parts);
        }
        AddProgressObjects(line.CellCount());
        SetProgressRow(index + 1);
    }
}

void TQVExportExcel::EndExport() {
    try {
        // The base class also calls this after an error; then nothing is saved, but the
        // application must still be let go.
        if (!HasFailed() && !FFileName.isEmpty()) {
            FExcel.SaveAs(FFileName);
        }
    } catch (...) {
        // A workbook that the user asked to see can still be saved by hand.
        ReleaseApplication();
        throw;
    }
    ReleaseApplication();
}

void TQVExportExcel::ReleaseApplication() {
    // Without a file name the workbook exists nowhere else, so quitting would lose it.
    if (FOptions.OpenAfter || FOptions.ShowDuring || FFileName.isEmpty()) {
        FExcel.LeaveOpen();
    } else {
        FExcel.Quit();
    }
}

}  // namespace qv
