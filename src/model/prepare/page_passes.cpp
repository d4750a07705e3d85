/*
 * Changes pages that are already stored: a pass loads one into a scratch TQvReport, works on it
 * there and stores it back, while headers and footers go straight onto the stored page. Formulas
 * read the page number and the total from GlobalVar(), which SecondPass and NumberSheets fill
 * before they calculate. Merging has to come before both, since it lowers the number of pages.
 * While pages are still being made, one static flag, set by TSecondPassScope, tells whether their
 * numbers will be calculated again.
 */
#include "model/prepare/page_passes.h"

#include <algorithm>
#include <utility>

#include "model/print/papers.h"
#include "model/report.h"
#include "model/styles/filler_rows.h"
#include "model/styles/work_page.h"
#include "platform/graphics/screen_units.h"
#include "platform/rounding.h"
#include "platform/scope_guard.h"
#include "script/counters.h"

namespace qv {

namespace {

/// Left below the last row of a page that is cut to its content, beside the margin.
constexpr int kCutAllowance = 10;

/// The width of the page's widest row, where the next column starts.
int ColumnWidth(const TQvReport& page) {
    int width = 0;
    for (const auto& row : page.Rows) {
        width = std::max(width, RowWidth(*row));
    }
    return width;
}

/// Every row of the page gets empty cells up to the widest, so that the next column starts straight beside it; the
/// other page's rows keep their heights where they are the taller.
void AppendColumnPage(TQvReport& page, TQvReport& other) {
    const int width = ColumnWidth(page);
    TQvRowList added;
    for (int i = page.RowCount(); i < other.RowCount(); ++i) {
        auto& row = added.emplace_back(std::make_unique<TQvReportLine>(&page));
        row->Height = other.GetRow(i)->Height;
        row->Flags = other.GetRow(i)->Flags;
    }
    page.AppendRows(added);
    for (int i = 0; i < other.RowCount(); ++i) {
        TQvReportLine& row = *page.GetRow(i);
        TQvReportLine& beside = *other.GetRow(i);
        // With a widest row of 300 and this one at 220, one empty cell of 80 goes in at the left
        // margin plus 220. Rows below the other page's last row stay short; a later, longer column
        // fills them, because the gap is measured anew each time.
        if (const int gap = width - RowWidth(row); gap > 0) {
            row.AddCells(page.MarginPx.Left + width - gap, 1, gap);
        }
        row.SetHeight(std::max(row.Height, beside.Height));
        row.AppendCellsOf(beside);
    }
    other.ClearRows();
    page.UpdateAllRows();
}

bool& SecondPassFollowsFlag() {
    static bool follows = false;
    return follows;
}

// Only formulas count: "=页码#" matches, the same text without the equals sign does not.
bool ShowsPageNumbers(const TQvReportCell& cell) {
    static const TText kPageNumber = "页码#";
    static const TText kTotalPages = "总页数#";
    const TText text = cell.GetText();
    return text.StartsWith('=') && (text.Contains(kPageNumber) || text.Contains(kTotalPages));
}

void CalcPageNumberCells(TQvReport& page) {
    CalcPageNumberRows(page);
    page.CalcObjects(true);
}

// A skipped page gets an empty, default-made part. Macros are replaced in the copy, so the source
// keeps them for the next page.
TQvPgHeadFoot CopyForPage(const TQvPgHeadFoot& source, int pageNumber, int pageCount) {
    if ((source.SkipFirstPage && pageNumber == 1) || (source.SkipLastPage && pageNumber == pageCount)) {
        return {};
    }
    TQvPgHeadFoot copy = source;
    copy.ReplaceMacros(pageNumber, pageCount);
    copy.Visible = true;
    return copy;
}

}  // namespace

bool SecondPassFollows() {
    return SecondPassFollowsFlag();
}

bool PageNumbersCalculatedAgain(const TQvReport& page) {
    return SecondPassFollows() || (page.TemplateReport && page.TemplateReport->GetFlag(IfCalcAfterPage));
}

// The old value is kept and put back at the end, so scopes can nest: a sub-page's preparation
// leaves its parent's answer unchanged.
TSecondPassScope::TSecondPassScope(bool follows) : FPrevious(std::exchange(SecondPassFollowsFlag(), follows)) {}

TSecondPassScope::~TSecondPassScope() {
    SecondPassFollowsFlag() = FPrevious;
}

void CalcPageNumberRows(TQvReport& page) {
    for (const auto& row : page.Rows) {
        for (const auto& cell : row->Cells) {
            if (!cell->ReplacesRow() && ShowsPageNumbers(*cell)) {
                cell->Calculate();
            }
        }
    }
}

// The tests here match the cells that FreezePageNumbers calculates, grid cells by their text and
// objects by AwaitsSecondPass; a change to one belongs in the other too.
bool AwaitsPageNumbers(const TQvReport& page) {
    const auto awaits = [](const TQvReportCell* cell) {
        return cell && !cell->AnchorCell() && cell->AwaitsSecondPass();
    };
    return std::ranges::any_of(page.Rows,
                               [](const auto& row) {
                                   return std::ranges::any_of(row->Cells, [](const auto& cell) {
                                       return !cell->ReplacesRow() && ShowsPageNumbers(*cell);
                                   });
                               }) ||
           std::ranges::any_of(page.Objects,
                               [&](const auto& object) { return awaits(dynamic_cast<TQvReportCell*>(object.get())); });
}

// The numbers come from GlobalVar(), so the caller sets PageNo and TotalPages first, as
// NumberSheets does.
void FreezePageNumbers(TQvPreparedPage& stored, const TQvReport& report) {
    TQvReport page;
    stored.LoadInto(page);
    page.SetState(kStatePreparing | kStateSecondPass);
    page.ShareDataOf(report);
    CalcPageNumberRows(page);
    for (const auto& object : page.Objects) {
        auto* cell = dynamic_cast<TQvReportCell*>(object.get());
        if (cell && !cell->AnchorCell() && cell->AwaitsSecondPass()) {
            cell->Calculate();
        }
    }
    stored.Store(page, true);
}

// A page that would make the sheet end below the printable bottom starts the next sheet: rows side by side are as tall
// as the tallest of them. So a page that ends below it on its own, with a record taller than a page, stays alone.
int MergeColumnPages(TQvReport& report, int ownPages) {
    TQvPreparedPages& pages = report.PreparedPages;
    const std::size_t columns = report.Columns;
    TQvReport sheet;
    TQvReport column;
    const auto loadSheet = [&](std::size_t first, std::size_t end) {
        pages[first].LoadInto(sheet);
        for (std::size_t i = first + 1; i < end; ++i) {
            pages[i].LoadInto(column);
            AppendColumnPage(sheet, column);
        }
    };
    TQvPreparedPages sheets;
    int ownSheets = 0;
    // The step makes the first page not yet taken the start of the next sheet. Five pages in two
    // columns that all fit give sheets starting at 0, 2 and 4; with three own pages, the starts 0
    // and 2 are below 3, so two sheets are own.
    for (std::size_t first = 0, end = 1; first < pages.size(); first = end++) {
        ownSheets += std::cmp_less(first, ownPages) ? 1 : 0;
        pages[first].LoadInto(sheet);
        for (; end < std::min(first + columns, pages.size()); ++end) {
            pages[end].LoadInto(column);
            AppendColumnPage(sheet, column);
            if (ContentBottom(sheet) > PrintableBottom(sheet)) {
                // The page that proved too tall is already in the sheet, so the sheet is built
                // again from the stored pages before it. They are still intact, as nothing is
                // stored until the sheet is complete. That page then starts the next sheet.
                loadSheet(first, end);
                break;
            }
        }
        pages[first].Store(sheet, true);
        sheets.push_back(std::move(pages[first]));
    }
    pages = std::move(sheets);
    return ownSheets;
}

void SecondPass(TQvReport& report) {
    constexpr std::uint8_t kState = kStatePreparing | kStateSecondPass;
    // The state is captured before it is changed and comes back even when a script throws. The
    // counters are reset, not restored.
    const TScopeExit restore([&report, state = report.State] {
        report.SetState(state);
        GlobalVar().Reset();
    });
    report.SetState(kState);
    GlobalVar().TotalPages = report.PreparedPageCount();
    TQvReport page;
    // A script may let events run, and they may drop the pages.
    for (int i = 0; i < report.PreparedPageCount(); ++i) {
        GlobalVar().PageNo = i + 1;
        report.PreparedPages[i].LoadInto(page);
        page.SetState(kState);
        page.ShareDataOf(report);
        CalcPageNumberCells(page);
        // The page is looked up again, because the calculation may have run a script that dropped
        // it since it was loaded.
        CheckedAt(report.PreparedPages, i).Store(page, true);
    }
}

void NumberSheets(TQvReport& report) {
    // Unlike SecondPass, this gives the counters back the values they had before.
    const TScopeExit restore([page = GlobalVar().PageNo, pages = GlobalVar().TotalPages] {
        GlobalVar().PageNo = page;
        GlobalVar().TotalPages = pages;
    });
    GlobalVar().TotalPages = report.PreparedPageCount();
    for (int i = 0; i < report.PreparedPageCount(); ++i) {
        GlobalVar().PageNo = i + 1;
        FreezePageNumbers(CheckedAt(report.PreparedPages, i), report);
    }
}

void FitLastPageHeight(TQvReport& report) {
    if (!report.PreparedPages.empty()) {
        TQvReport page;
        report.PreparedPages.back().LoadInto(page);
        // Does nothing unless the loaded page itself has AutoPageHeight set and has rows.
        page.FitHeightToContent();
        report.PreparedPages.back().Store(page, true);
    }
}

void AddHeadersAndFooters(TQvReport& report, int ownPages) {
    const int pageCount = report.PreparedPageCount();
    // Numbers count all pages: with three own pages out of five, the copies say 1 to 3 of 5, and
    // SkipLastPage leaves out none of them.
    for (int i = 0; i < std::min(ownPages, pageCount); ++i) {
        TQvPgHeadFoot header = CopyForPage(report.Header, i + 1, pageCount);
        TQvPgHeadFoot footer = CopyForPage(report.Footer, i + 1, pageCount);
        TQvPreparedPage& page = CheckedAt(report.PreparedPages, i);
        page.Header = std::move(header);
        page.Footer = std::move(footer);
    }
}

// The printer learns of the paper when the page is printed; preparing must not wait for the print server.
void TQvReport::FitHeightToContent() {
    if (!AutoPageHeight || Rows.empty()) {
        return;
    }
    UpdatePixelSize();
    const int height = ContentBottom(*this) + MarginPx.Bottom + kCutAllowance;
    // Paper is only ever shortened. Content ending at 500 with a bottom margin of 40 needs 550
    // pixels: a page of 1100 is cut to that, one of 550 or less stays.
    if (height < PageHeightPx) {
        // A custom code is kept; any other becomes the user code, as the new height no longer
        // belongs to that paper. The pixel size is then updated from the new height.
        PaperSize = IsCustomPaperCode(PaperSize) ? PaperSize : kPaperCodeUser;
        PaperHeight = RoundHalfUp(PixelsToTenthMMY(height));
        UpdatePixelSize();
    }
}

}  // namespace qv
