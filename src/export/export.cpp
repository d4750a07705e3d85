/*
 * Runs an export from start to end and leaves the output to hooks that a derived class fills in.
 * Export checks the page range, then ExportPages opens the progress window, calls BeginExport and
 * loads the prepared pages one by one, each going through BeginPage, its cells and EndPage.
 * EndExport follows on success and on failure alike. The page and row loops stop once FCancelled
 * is set. The free functions settle for all exports which rows and texts a page shows.
 */
#include "export/export.h"

#include <algorithm>
#include <exception>

#include "export/progress_form.h"
#include "model/cell_text.h"
#include "model/report.h"
#include "platform/application.h"
#include "platform/errors.h"
#include "platform/graphics/font_resolver.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

int TextLeft(const TQvReportCell& cell) {
    if (cell.HAlign == TQvHAlign::Left) {
        return cell.TextRect.Left;
    }
    // Right-aligned text ends where the page draws it, inside the cell's padding rather than on its right line.
    if (cell.HAlign == TQvHAlign::Right) {
        return cell.TextRect.Right - cell.GetTextWidth();
    }
    // Centers on the cell's rectangle, not the text's: with a left of 10, a width of 100 and a
    // text of 41 the result is 10 + (101 - 41) / 2 = 40.
    return cell.CellRect.Left + (cell.CellRect.Width() + 1 - cell.GetTextWidth()) / 2;
}

}  // namespace

QString ShownText(const TQvReportCell& cell) {
    return WithoutTrailingBlanks(cell.GetDisplayText()).toString();
}

bool PageCutsText(const TQvReportCell& cell) {
    if (cell.WrapMode == TQvWrapMode::Shrink) {
        return false;
    }
    const int width = cell.TextRect.Width();
    if (cell.WrapMode != TQvWrapMode::Clip) {
        // A row that grew holds its text's first line: a text that stays on one line even in characters an em wide
        // each needs no measuring, and most do.
        const QString text = cell.GetDisplayText();
        // The 64-bit type keeps the product below from overflowing on a long text. Ten characters
        // of at most 20 pixels fit a width of 200 and return early; a Clip cell skips this
        // shortcut and is measured.
        const std::int64_t widest = ResolveFont(cell.LogFont)->EmSize() + cell.CharExtra;
        if (!text.contains(u'\n') && !text.contains(u'\r') && text.size() * widest <= width) {
            return false;
        }
    }
    return MeasureCellText(cell, width) > cell.TextRect.Height();
}

// The position in this list is the row index that ExportCell gets. The pointers belong to the page
// and must not be kept after it is loaded anew.
std::vector<const TQvReportLine*> ShownRows(const TQvReport& page) {
    std::vector<const TQvReportLine*> rows;
    rows.reserve(page.Rows.size());
    for (const auto& row : page.Rows) {
        if (row->IsVisible()) {
            rows.push_back(row.get());
        }
    }
    return rows;
}

int ShownCoveredRows(const TQvReportCell& cell) {
    return static_cast<int>(std::ranges::count_if(cell.CoveredCells(), [](const TQvReportCell* covered) {
        // A covered cell without a line counts as shown.
        return !covered->Line || covered->Line->IsVisible();
    }));
}

TQvExport::TQvExport(TQvReport& report) : FReport(report) {}

TQvExport::~TQvExport() = default;

void TQvExport::SetPageRange(int fromPage, int toPage) {
    // A start below 1 stands for all pages. In a report of 10 pages, 3 to 20 becomes 3 to 10,
    // while 5 to 3 is kept and later refused as an empty selection.
    FFromPage = fromPage < 1 ? -1 : fromPage;
    FToPage = fromPage < 1 ? -1 : std::min(toPage, FReport.PreparedPageCount());
}

int TQvExport::FirstPageIndex() const {
    return std::max(FFromPage, 1) - 1;
}

int TQvExport::EndPageIndex() const {
    // One past the last index, so pages 3 to 5 give 2 and 5. The limit is applied again here
    // because the number of pages may have changed since the range was set.
    return FFromPage > 0 ? std::clamp(FToPage, 0, FReport.PreparedPageCount()) : FReport.PreparedPageCount();
}

int TQvExport::GetPageCount() const {
    return std::max(EndPageIndex() - FirstPageIndex(), 0);
}

const TQvPreparedPage& TQvExport::CurrentPreparedPage() const {
    // FPageNo counts from 1 within the selection, so this holds from the moment ExportPage has
    // raised it: with a range from page 3, the first page has index 2 + 1 - 1 = 2.
    return CheckedAt(FReport.PreparedPages, FirstPageIndex() + FPageNo - 1);
}

void TQvExport::Export(const QString& fileName) {
    // Stands outside the try block, so a refused selection reaches no hook, not even EndExport.
    RequireSelectedPages();
    FFileName = fileName;
    FFailed = false;
    try {
        ExportPages();
    } catch (...) {
        // Set before EndExport, which must be able to tell a failed export from a finished one.
        FFailed = true;
        EndProgress();
        try {
            EndExport();
        } catch (const std::exception&) {
            // The first error is the one that explains the failure.
        }
        throw;
    }
    EndProgress();
    // Outside the try block as well, so an error while finishing does not call EndExport a second
    // time.
    EndExport();
}

// A file without the pages that were asked for would pass for a good one.
void TQvExport::RequireSelectedPages() const {
    const int count = FReport.PreparedPageCount();
    if (count == 0) {
        throw EError("没有报表数据,无法导出");
    }
    if (GetPageCount() == 0) {
        throw EError(QString("选定的页面范围内没有页面(报表共%1页)").arg(count));
    }
}

void TQvExport::ExportPages() {
    const TScopedValue busy(FReport.Busy, true);
    FReport.CollectPreviewEdits();
    // Resets what an earlier run of the same object left behind. FCancelled has to be cleared
    // before the progress window receives it.
    FRowCount = 0;
    FPageNo = 0;
    FCancelled = false;
    // Comes before BeginExport, which may itself walk through the pages and can then be cancelled
    // too.
    BeginProgress(GetPageCount());
    BeginExport();
    ForEachSelectedPage([this](TQvReport& page) { ExportPage(page); });
}

void TQvExport::ForEachSelectedPage(const std::function<void(TQvReport&)>& visit) {
    // One object is loaded again for every page, so a visitor must not keep pointers into it.
    TQvReport page;
    // The end is asked for each time: the pages can change while the progress window lets events run.
    for (int index = FirstPageIndex(); index < EndPageIndex() && !FCancelled; ++index) {
        FReport.PreparedPages[index].LoadInto(page);
        visit(page);
        // Without a progress window no events are run here.
        if (FProgressForm) {
            ProcessMessages();
        }
    }
}

void TQvExport::ExportPage(TQvReport& page) {
    SetProgressPage(++FPageNo, static_cast<int>(ShownRows(page).size()));
    BeginPage(page);
    if (FExportCells) {
        ExportRows(page);
    }
    // Also runs when the rows were cut short by a cancel, so an override must cope with a page
    // that is partly filled.
    EndPage(page);
}

void TQvExport::ExportRows(TQvReport& page) {
    const std::vector<const TQvReportLine*> rows = ShownRows(page);
    for (int row = 0; row < std::ssize(rows); ++row) {
        const TQvReportLine& line = *rows[row];
        for (const auto& cell : line.Cells) {
            // The owner exports the whole merged area, so its covered cells are passed over.
            if (cell->OwnerCell()) {
                continue;
            }
            ExportCell(row, *cell);
            if (FExportTexts) {
                ExportCellText(*cell);
            }
        }
        AddProgressObjects(line.CellCount());
        ++FRowCount;
        SetProgressRow(row + 1);
        // Tested after the row is complete, so a cancel does not leave a row half exported.
        if (FCancelled) {
            break;
        }
    }
}

void TQvExport::ExportCellText(TQvReportCell& cell) {
    ExportText(cell.TextRect, TextLeft(cell), cell.TextRect.Top, TText(ShownText(cell)), cell);
}

void TQvExport::BeginProgress(int pageCount) {
    // A window that is already open is kept.
    if (!FShowProgress || FProgressForm) {
        return;
    }
    FProgressForm = std::make_unique<TQvExportProgrForm>();
    if (!FCaption.isEmpty()) {
        FProgressForm->setWindowTitle(FCaption);
    }
    if (!FExportCells) {
        FProgressForm->SetCompact();
    }
    FProgressForm->Start(pageCount, FCancelled);
}

void TQvExport::EndProgress() {
    // From here on the progress calls below do nothing, as each of them tests the pointer first.
    FProgressForm.reset();
}

void TQvExport::SetProgressPage(int pageNo, int rowCount) {
    if (FProgressForm) {
        FProgressForm->BeginPage(pageNo, rowCount);
    }
}

void TQvExport::SetProgressRow(int row) {
    if (FProgressForm) {
        FProgressForm->SetPageProgress(row);
    }
}

void TQvExport::AddProgressObjects(int count) {
    if (FProgressForm) {
        FProgressForm->AddObjects(count);
    }
}

}  // namespace qv
