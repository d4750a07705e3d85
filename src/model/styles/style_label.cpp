#include "model/styles/style_label.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

#include "model/prepare/page_passes.h"
#include "model/report.h"
#include "model/styles/work_page.h"

namespace qv {

namespace {

/// The room that a row needs below it.
constexpr int kRowSlack = 2;

using TRowSpan = std::span<std::unique_ptr<TQvReportLine>>;

bool IsInMergeFromAbove(const TQvReportLine& row, const TQvReport& page) {
    return page.MergeTop(row.Index) < row.Index;
}

/// Where a page that the row at the index does not fit breaks: above the merge that the row lies in, which its text was
/// measured to fit on a page. A merge that opens the page stays whole on it when it fits there, and else is cut.
std::size_t BreakBesideMerges(TRowSpan rows, std::size_t index, int bottom, const TQvReport& page) {
    if (!IsInMergeFromAbove(*rows[index], page)) {
        return index;
    }
    if (const int top = page.MergeTop(rows[index]->Index) - rows.front()->Index; top > 0) {
        return top;
    }
    std::size_t end = index + 1;
    for (; end < rows.size() && IsInMergeFromAbove(*rows[end], page); ++end) {
        bottom += VisibleHeight(*rows[end]);
    }
    return bottom <= PrintableBottom(page) ? end : index;
}

/// How many of the rows go on the next page: at least one. The last row is tested like the others, so that a table
/// never ends below the bottom but for a row that is taller than a page by itself.
std::size_t RowsOfNextPage(TRowSpan rows, const TQvReport& page) {
    int bottom = page.MarginPx.Top;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        bottom += VisibleHeight(*rows[index]);
        if (rows[index]->IsVisible() && bottom + kRowSlack > PrintableBottom(page)) {
            return std::max<std::size_t>(BreakBesideMerges(rows, index, bottom, page), 1);
        }
    }
    return rows.size();
}

/// The part of a merge that a page break cuts off becomes a merge of its own.
void SplitMergesAbove(TQvReportLine& row) {
    for (const auto& cell : row.Cells) {
        const TQvReportCell* master = cell->OwnerCell();
        if (!master) {
            continue;
        }
        cell->SetOwnerCell(nullptr);
        for (TQvReportCell* covered : TQvCellList(master->CoveredCells())) {
            if (covered->Line->Index > row.Index) {
                covered->SetOwnerCell(cell.get());
            }
        }
    }
}

/// The indexes of the rows that open the second and later pages.
std::vector<int> BreakIntoPages(TQvReport& page) {
    std::vector<int> breaks;
    TRowSpan rest(page.Rows);
    while (!(rest = rest.subspan(RowsOfNextPage(rest, page))).empty()) {
        SplitMergesAbove(*rest.front());
        breaks.push_back(rest.front()->Index);
    }
    return breaks;
}

}  // namespace

std::vector<TQvStyle::TBandField> TQVStyleLabel::BandFields() {
    return {{"样式", &FStyleRow}};
}

void TQVStyleLabel::RebuildBands() {
    FStyleRow = 0;
    TQvStyle::RebuildBands();
}

void TQVStyleLabel::CheckBands() {
    if (Bands().empty() || Bands().front().Row != Report.GetRow(0)) {
        RebuildBands();
    }
    Invalidate();
}

void TQVStyleLabel::Execute() {
    // The whole table is calculated on the first page's number; the pages after it show their own.
    BeginPage();
    TQvReport work;
    CopyTemplate(work, Report);
    work.CalcAll();
    work.UpdateAllRows();
    auto numberPage = [this, isFirst = true](TQvReport& page) mutable {
        if (!std::exchange(isFirst, false)) {
            BeginPage();
            CalcPageNumberRows(page);
        }
    };

    if (const std::vector<int> breaks = BreakIntoPages(work); !breaks.empty()) {
        TQvRowList cutRows;
        work.CutRows(0, breaks.back() - 1, cutRows);
        TQvReport cutPage;
        cutPage.AssignReport(Report, false);
        cutPage.ShareDataOf(Report);
        auto first = std::make_move_iterator(cutRows.begin());
        for (const int next : breaks) {
            const auto end = std::make_move_iterator(cutRows.begin() + next);
            TQvRowList rows(std::exchange(first, end), end);
            cutPage.ClearRows();
            cutPage.AppendRows(rows);
            numberPage(cutPage);
            AddPage(cutPage);
            if (IsStopped()) {
                return;
            }
        }
    }
    if (!work.IsEmpty()) {
        work.State = 0;
        numberPage(work);
        AddPage(work);
    }
}

}  // namespace qv
