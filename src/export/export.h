// TQvExport: the base of every export filter. It owns the loop over the prepared pages of a report, which it does not
// own, and calls the filter's hooks per export, page and cell. A filter is made for one export and then freed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "platform/geometry.h"
#include "platform/text.h"

namespace qv {

class TQvExportProgrForm;
class TQvPreparedPage;
class TQvReport;
class TQvReportCell;
class TQvReportLine;

/// The cell's text as the page shows it, in its display format and without trailing blanks.
QString ShownText(const TQvReportCell& cell);

/// Whether the cell is too low for its text, so that the page shows only the first lines of it: a text that its cell
/// cuts, or one that grew its row only as far as the page had room.
bool PageCutsText(const TQvReportCell& cell);

/// The rows that the page shows, in order: a script can hide a row, which then is in no export either.
std::vector<const TQvReportLine*> ShownRows(const TQvReport& page);
/// The shown rows below a merged cell's own row that it covers.
int ShownCoveredRows(const TQvReportCell& cell);

class TQvExport {
public:
    explicit TQvExport(TQvReport& report);
    virtual ~TQvExport();
    TQvExport(const TQvExport&) = delete;
    TQvExport& operator=(const TQvExport&) = delete;

    /// With its dot.
    virtual QString GetDefaultExt() const { return ".qvr"; }
    /// Runs the page loop; a filter with options overrides it to show its dialog first. Cancelling is no error and
    /// leaves the pages done so far. Of several errors the caller gets the first. Raises before anything is written
    /// when no page is selected: the report has none, or none lies in the range.
    virtual void Export(const QString& fileName);

    /// Pages count from 1, and both ends belong to the range. A first page below 1 selects every page; the last page
    /// is held within the prepared pages.
    void SetPageRange(int fromPage, int toPage);
    void SetShowProgress(bool show) { FShowProgress = show; }
    /// The number of selected pages.
    int GetPageCount() const;

protected:
    virtual void BeginExport() {}
    /// Runs whatever happened before, also when BeginExport raised: see HasFailed.
    virtual void EndExport() {}
    /// `page` is a scratch report that holds the current page until the next one is loaded.
    virtual void BeginPage(TQvReport& /*page*/) {}
    virtual void EndPage(TQvReport& /*page*/) {}
    /// Called for every cell of a shown row that no merged cell covers; `rowIndex` counts the shown rows of the page.
    virtual void ExportCell(int /*rowIndex*/, TQvReportCell& /*cell*/) {}
    /// Follows ExportCell with the shown text; `x` is its left edge as the cell's alignment places it.
    virtual void ExportText(const TRect& /*textRect*/, int /*x*/, int /*top*/, const TText& /*text*/,
                            TQvReportCell& /*cell*/) {}

    /// True in an EndExport that follows an error: the filter should let go of what it holds and write nothing more.
    bool HasFailed() const { return FFailed; }
    /// The prepared page, with its header and footer, that the page hooks are working on.
    const TQvPreparedPage& CurrentPreparedPage() const;
    /// Loads each selected page into a scratch report and hands it to `visit`, until the user cancels.
    void ForEachSelectedPage(const std::function<void(TQvReport& page)>& visit);

    // These do nothing without a progress window.
    void SetProgressPage(int pageNo, int rowCount);
    void SetProgressRow(int row);
    void AddProgressObjects(int count);

    TQvReport& FReport;
    QString FFileName;
    QString FCaption;   ///< Of the progress window; empty keeps its own.
    int FPageNo = 0;    ///< The pages handed to the hooks so far: 1 during the first selected page.
    int FRowCount = 0;  ///< The shown rows finished so far, over all pages; counted by the cell walk only.
    int FFromPage = -1;
    int FToPage = -1;
    bool FCancelled = false;
    bool FShowProgress = true;
    bool FExportCells = true;  ///< Off for a filter that draws whole pages: no ExportCell and no ExportText.
    bool FExportTexts = true;  ///< Off for a filter that has no use for ExportText, which measures every text.

private:
    int FirstPageIndex() const;
    int EndPageIndex() const;
    void RequireSelectedPages() const;
    void ExportPages();
    void ExportPage(TQvReport& page);
    void ExportRows(TQvReport& page);
    void ExportCellText(TQvReportCell& cell);
    void BeginProgress(int pageCount);
    void EndProgress();

    std::unique_ptr<TQvExportProgrForm> FProgressForm;
    bool FFailed = false;
};

}  // namespace qv
