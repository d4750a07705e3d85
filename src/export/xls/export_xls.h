// The filter that turns prepared pages into a workbook, on one sheet or a sheet per page, and saves it as .xls or as
// Office HTML. The extension of the file name, not the filter's class, picks the format.
#pragma once

#include "export/column_grid.h"
#include "export/export.h"
#include "export/xls/workbook.h"

namespace qv {

struct TXlsExportOptions {
    bool PictureSource = false;  ///< A picture cell gives its own picture instead of a drawing of the cell.
    bool MultiSheet = false;     ///< One sheet per page.
    // These two apply to .xls files only, and are done by the spreadsheet application where one is registered.
    bool ReSave = false;     ///< It opens and saves the file once, which converts it to its own version of the format.
    bool OpenAfter = false;  ///< The same, and it stays open for the user; without it the file opens as any document.
};

class TQVExportXls : public TQvExport {
public:
    explicit TQVExportXls(TQvReport& report);

    QString GetDefaultExt() const override { return ".xls"; }
    /// Asks for the options and the file name first.
    void Export(const QString& fileName) override;
    /// Exports without a dialog. The range is as for SetPageRange; picture mode 1 stands for PictureSource.
    void ExportTo(const QString& fileName, int fromPage, int toPage, int pictureMode, bool multiSheet, bool reSave,
                  bool showProgress, bool openAfter);

protected:
    void BeginExport() override;
    void BeginPage(TQvReport& page) override;
    void ExportCell(int rowIndex, TQvReportCell& cell) override;
    void EndExport() override;

private:
    /// The columns that a page's cells were placed in, on one sheet for all pages.
    struct TPageColumns {
        int Top = 0;             ///< The sheet row of the page's first row.
        std::vector<int> Edges;  ///< The edges known when the page was placed.
    };

    void AddSheet();
    void SetColumnWidths();
    /// One sheet is placed in a single walk over the pages, each with the columns known so far; once all are known,
    /// the cells move to their final columns.
    void RenumberPageColumns();
    void PassToApplication() const;

    TXlsExportOptions FOptions;
    TQvXLSWorkbook FWorkbook;
    TQvXLSWorksheet* FSheet = nullptr;  ///< The sheet that cells go to.
    TColumnGrid FGrid;
    /// The sheet row at which each shown row of the current page starts, and the one after its last row. A row that is
    /// taller than the format lets a sheet row be takes several, over which its cells are merged.
    std::vector<int> FSheetRows;
    int FNextSheetRow = 0;  ///< On one sheet for all pages, the first row that the next page can take.
    int FMaxRowPixels = 0;  ///< The tallest sheet row that the format holds.
    std::vector<TPageColumns> FPageColumns;
    bool FFormattedTexts = false;  ///< Only the HTML format needs the texts of numbers as the report shows them.
    /// A picture's cell keeps its borders in sight around it; the sheets keep their pictures in place.
    struct TPictureInsets {
        const TQvXLSWorksheet* Sheet = nullptr;
        TQvImage* Image = nullptr;
        TRect Insets;
    };
    std::vector<TPictureInsets> FPictureInsets;
};

/// The same filter, whose dialog offers the HTML variant.
class TQVExportHtml2 : public TQVExportXls {
public:
    using TQVExportXls::TQVExportXls;

    QString GetDefaultExt() const override { return ".html"; }
};

}  // namespace qv
