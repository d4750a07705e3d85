// The filter that fills a workbook of the installed spreadsheet application: all pages on the first sheet, with a page
// break between them. It is not in the registry. Without a file name the workbook stays open, unsaved.
#pragma once

#include <vector>

#include "export/column_grid.h"
#include "export/excel/excel.h"
#include "export/excel/format_painter.h"
#include "export/export.h"

namespace qv {

struct TExcelExportOptions {
    TExcelFormats Formats;
    bool OpenAfter = true;    ///< Show the application when done.
    bool ShowDuring = false;  ///< Show it from the start.
    bool OnlyData = false;    ///< No merges, formats or row heights.
};

class TQVExportExcel : public TQvExport {
public:
    explicit TQVExportExcel(TQvReport& report);

    QString GetDefaultExt() const override { return ".xls"; }
    /// Asks for the options first.
    void Export(const QString& fileName) override;

protected:
    void BeginExport() override;
    void BeginPage(TQvReport& page) override;
    void ExportCell(int rowIndex, TQvReportCell& cell) override;
    void EndPage(TQvReport& page) override;
    void EndExport() override;

private:
    void BuildColumnGrid();
    void PasteCell(TQvReportCell& cell, TColumnSpan columns, int rowIndex);
    /// The sheet rows that a cell of the current page takes.
    int RowCountOf(int rowIndex, const TQvReportCell& cell) const;
    void FormatPage(const TQvReport& page);
    void ReleaseApplication();

    TExcelExportOptions FOptions;
    TQVExcel FExcel;
    TColumnGrid FGrid;
    TOleVariant FValues;  ///< The current page's texts, rows by columns.
    int FRowsBefore = 0;  ///< The sheet rows above the current page.
    /// The sheet row, counted from 0, at which each shown row of the current page starts, and the one after its last
    /// row. A row that is taller than the application lets a sheet row be takes several, over which its cells are
    /// merged.
    std::vector<int> FSheetRows;
};

}  // namespace qv
