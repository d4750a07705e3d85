#include "export/excel/export_excel.h"

#include <algorithm>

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
    const QStringView start = QStringView(text).trimmed().left(1);
    const bool isSpecial = !start.isEmpty() && QStringView(u"=+-@'").contains(start);
    return isSpecial && !TryStrToFloat(TText(QString(text).remove(u','))) ? "'" + text : text;
}

}  // namespace

TQVExportExcel::TQVExportExcel(TQvReport& report) : TQvExport(report) {
    FCaption = "QVReport - 正在导出为Excel文档";
    FShowProgress = false;
    FExportTexts = false;
}

void TQVExportExcel::Export(const QString& fileName) {
    TDlgQVExportExcel dialog(FReport.PreparedPageCount());
    if (!dialog.ShowModal()) {
        return;
    }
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
    BuildColumnGrid();
}

void TQVExportExcel::BuildColumnGrid() {
    FGrid = {};
    ForEachSelectedPage([this](TQvReport& page) { FGrid.AddEdges(page); });
    for (int column = 0; column < FGrid.Count(); ++column) {
        // A column is as wide as the mean of itself and the one before it.
        const double pixels = (FGrid.Width(column) + FGrid.Width(std::max(column - 1, 0))) / 2.0;
        FExcel.SetColumnWidth(column + 1, pixels / kColumnPixelsPerCharacter);
    }
}

void TQVExportExcel::BeginPage(TQvReport& page) {
    FRowsBefore = FRowCount;
    FValues = TOleVariant::Matrix(static_cast<int>(ShownRows(page).size()), FGrid.Count());
}

void TQVExportExcel::ExportCell(int rowIndex, TQvReportCell& cell) {
    const TColumnSpan columns = FGrid.SpanOf(cell);
    if (columns.Count == 0) {
        return;
    }
    if (cell.ExportsAsPicture()) {
        PasteCell(cell, columns);
    } else {
        FValues.SetElement(rowIndex, columns.First, AsLiteralEntry(cell.GetValueText()));
    }
}

void TQVExportExcel::PasteCell(TQvReportCell& cell, TColumnSpan columns) {
    const TSize size = cell.CellRect.Size();
    const TPicture* source = cell.SourcePicture();
    const QImage image = source ? source->Image() : DrawCellImage(cell, size);
    // Pasting nothing would paste whatever the clipboard held before.
    if (image.isNull()) {
        return;
    }
    FExcel.SelectRange(columns.First + 1, FRowCount + 1, columns.Count, ShownCoveredRows(cell) + 1);
    FExcel.PastePicture(image, size.Width / kPicturePixelsPerPoint, (size.Height + 1) / kPicturePixelsPerPoint);
}

void TQVExportExcel::EndPage(TQvReport& page) {
    if (!FOptions.OnlyData) {
        FormatPage(page);
    }
    if (FExcel.SelectRange(1, FRowsBefore + 1, FGrid.Count(), static_cast<int>(ShownRows(page).size()))) {
        FExcel.SetValues(FValues);
    }
    FValues = {};
    // The application takes no break above the first row.
    if (FPageNo < GetPageCount() && FRowCount > 0 && !FCancelled) {
        FExcel.SetPageBreak(FRowCount + 1);
    }
}

void TQVExportExcel::FormatPage(const TQvReport& page) {
    const std::vector<const TQvReportLine*> rows = ShownRows(page);
    TFormatPainter painter(FExcel, FOptions.Formats, FGrid.Count(), FRowsBefore + static_cast<int>(rows.size()));
    for (int index = 0; index < std::ssize(rows) && !FCancelled; ++index) {
        const TQvReportLine& line = *rows[index];
        const int row = FRowsBefore + index + 1;
        for (const auto& cell : line.Cells) {
            if (!cell->OwnerCell()) {
                painter.FormatExcelCell(*cell, FGrid.SpanOf(*cell), row);
            }
        }
        painter.FormatRow(row, line.GetHeight());
        AddProgressObjects(line.CellCount());
        SetProgressRow(index + 1);
    }
}

void TQVExportExcel::EndExport() {
    try {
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
    if (FOptions.OpenAfter || FOptions.ShowDuring || FFileName.isEmpty()) {
        FExcel.LeaveOpen();
    } else {
        FExcel.Quit();
    }
}

}  // namespace qv
