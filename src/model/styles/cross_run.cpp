#include "model/styles/cross_run.h"

#include <algorithm>
#include <utility>

#include "model/data/data_list.h"
#include "model/prepare/page_passes.h"
#include "platform/application.h"

namespace qv {

namespace {

/// The room that the last row needs below it.
constexpr int kRowSlack = 1;
constexpr const char* kBadCrossData = "报表样式中\"行数据集\"或\"列数据集\"设置错误!";

}  // namespace

using enum TSection;

TCrossRun::TCrossRun(TQVStyleCross& style)
    : FStyle(style),
      FRows(style.DataSets(), style.DataListRow, kBadCrossData),
      FColumns(style.DataSets(), style.DataListCol, kBadCrossData),
      FArea(FindArea(style)),
      FNumbersParts(style.NumbersFinalPages, FArea.has_value()),
      FPage(style) {}

std::optional<TCrossRun::TArea> TCrossRun::FindArea(const TQVStyleCross& style) {
    const std::optional<TRect> range = style.GetCrossArea();
    const TQvReportCell* first = range ? style.Report.GetCell(range->Top, range->Left) : nullptr;
    const TQvReportCell* last = range ? style.Report.GetCell(range->Bottom, range->Right) : nullptr;
    if (!first || !last) {
        return std::nullopt;
    }
    return TArea{{range->Top, range->Bottom}, first->CellLeft, last->CellLeft + last->CellWidth};
}

void TCrossRun::Run() {
    if (!FPage.Has(Detail)) {
        return;
    }
    FStyle.DataSets().ResetAll();
    // The parts of wide pages calculate their page numbers once the records have gone by, as a second pass does: the
    // cells keep what they read of their records.
    const bool secondPassFollows = SecondPassFollows();
    const TSecondPassScope partsCalculatedAgain(secondPassFollows || FArea.has_value());
    // The heads of the first page read the first row record.
    FRows.MoveToFirst();
    ExpandAndCalc(ReportHead);
    ExpandAndCalc(PageHead);
    FitBands();
    if (PlaceRecords()) {
        StoreLastPages();
        SplitAllWidePages(secondPassFollows);
    }
}

/// Also notes the section's rows that lie in the area.
TQvCellList TCrossRun::CollectCrossCells(TSection section) {
    const int firstInTemplate = FPage.TemplateRows(section == Newest ? Detail : section).First;
    TQvCellList cells;
    for (int i = 0; i < FPage.Count(section); ++i) {
        const int rowInArea = firstInTemplate + i - FArea->Rows.First;
        if (rowInArea < 0 || rowInArea >= FArea->Rows.Count()) {
            continue;
        }
        TQvReportLine* row = FPage.Page().GetRow(FPage.First(section) + i);
        FExpandedRows.push_back({row, section != Newest && rowInArea < FStyle.MergeTitleRows});
        for (const auto& cell : row->Cells) {
            if (!cell->OwnerCell() && cell->CellLeft >= FArea->Left &&
                cell->CellLeft + cell->CellWidth <= FArea->Right) {
                cells.push_back(cell.get());
            }
        }
    }
    return cells;
}

void TCrossRun::ExpandColumns(TSection section) {
    const TQvCellList cells = FArea ? CollectCrossCells(section) : TQvCellList();
    if (cells.empty()) {
        return;
    }
    TQvReport& page = FPage.Page();
    FPage.Edit(section, [&] {
        // Totals over the columns take all of them, so this is no style walk.
        for (FColumns.MoveToFirst(); !FColumns.Eof(); FColumns.Next()) {
            page.CalcCellList(page.CloneCells(cells, true, TQvRelayout::Later));
        }
        page.DeleteCells(cells, TQvRelayout::Later);
    });
}

void TCrossRun::ExpandAndCalc(TSection section) {
    ExpandColumns(section);
    FPage.Calc(section);
}

void TCrossRun::FitBands() {
    FPage.FitBands({ReportHead, PageHead, PageFoot});
}

/// Measured without its cross columns, which its rows' other cells mostly outgrow.
int TCrossRun::PageFootGrowth(int end) {
    if (!FPage.Has(PageFoot)) {
        return 0;
    }
    int height = 0;
    FRows.CalcOnPage(end, [&] { height = FPage.CalculatedRowsHeight(PageFoot); });
    return FPage.BandGrowth({ReportHead, PageHead, PageFoot}, height - FPage.RowsHeight(PageFoot));
}

bool TCrossRun::IsFull(int freedHeight) const {
    return FPage.Bottom() - freedHeight + kRowSlack >= FPage.Limit();
}

bool TCrossRun::PlaceRecords() {
    FRows.First();
    FStyle.BeginProgress();
    while (!FRows.Eof()) {
        if (IsFull() && (!FRecordRows.empty() || FPage.NextPageHasMoreRoom()) && !BreakPage(FRows.Index())) {
            return false;
        }
        FRecordRows.push_back(FPage.First(Detail));
        FPage.CopyAsNewest(Detail);
        ExpandAndCalc(Newest);
        FPage.FitToRoom(Newest, FPage.RecordRoom({PageHead, PageFoot}));
        ProcessMessagesNowAndThen();
        FRows.Next();
        // Nothing after the last record tests the bottom: records that pass it are placed again on a new page.
        const int count = FRows.DataSet().RecordCount();
        if (FRows.Eof() && LastRecordsOverflow(PageFootGrowth(count)) && !BreakPage(count)) {
            return false;
        }
    }
    return true;
}

bool TCrossRun::LastRecordsOverflow(int footGrowth) const {
    return FRecordRows.size() > KeptRecords() && IsFull(FPage.Height(Detail) - footGrowth);
}

/// A record that would fit no better on the next page stays.
std::size_t TCrossRun::KeptRecords() const {
    return FPage.NextPageHasMoreRoom() ? 0 : 1;
}

/// Takes the records that pass the bottom, with the page foot as it grows, off the page; `next` follows them.
int TCrossRun::TakeBackRecords(int next) {
    int count = 0;
    for (; LastRecordsOverflow(PageFootGrowth(next - count)); ++count) {
        FPage.Cut(FRecordRows.back(), FPage.First(Detail));
        FRecordRows.pop_back();
    }
    return count;
}

/// `next` is the first record that is not on the page; those that are taken back follow it again.
bool TCrossRun::BreakPage(int next) {
    FStyle.StepProgress();
    const int first = next - TakeBackRecords(next);
    if (first < next) {
        FRows.MoveTo(first);
    }
    FPage.Delete(Detail);
    FRows.EndPageBefore(first, [this] { ExpandAndCalc(PageFoot); });
    FitBands();
    FPage.Page().CalcObjects();
    FPage.KeepAboveBottom();
    StorePage();
    if (FStyle.IsStopped()) {
        return false;
    }
    FPage.OpenNextPage();
    ExpandAndCalc(PageHead);
    FitBands();
    return true;
}

void TCrossRun::StorePage() {
    std::vector<TCrossRow>& rows = FStoredRows.emplace_back();
    for (const TExpandedRow& expanded : std::exchange(FExpandedRows, {})) {
        if (expanded.Row) {
            rows.push_back({expanded.Row->Index, expanded.IsTitle});
        }
    }
    FRecordRows.clear();
    FPage.StoreUnprocessed();
}

void TCrossRun::StoreLastPages() {
    FPage.Delete(Detail);
    FRows.CalcPageFoot(FRows.DataSet().RecordCount(), [this] { ExpandAndCalc(PageFoot); });
    FitBands();
    FRows.Item().FreePosition();

    bool needsFootPage = FPage.HoldsReportFoot() && FPage.Bottom() + FPage.HeldFootHeight() > FPage.Limit();
    if (!needsFootPage) {
        FPage.PlaceReportFoot();
        ExpandAndCalc(ReportFoot);
        // One that grows with its texts past the bottom has a page of its own too.
        needsFootPage = FPage.Has(ReportFoot) && FPage.First(ReportFoot) > 0 && FPage.Bottom() > FPage.Limit();
        if (needsFootPage) {
            FPage.Delete(ReportFoot);
        }
    }
    FPage.Page().CalcObjects();
    FPage.KeepAboveBottom();
    StorePage();

    if (needsFootPage) {
        FPage.OpenReportFootPage(false);
        ExpandAndCalc(ReportFoot);
        FPage.FitToRoom(ReportFoot, FPage.RecordRoom({}));
        StorePage();
    }
}

void TCrossRun::SplitAllWidePages(bool secondPassFollows) {
    TQvPreparedPages& stored = FStyle.Report.PreparedPages;
    // A preview that was closed meanwhile has dropped pages.
    if (!FArea || stored.size() != FStoredRows.size()) {
        return;
    }
    TQvPreparedPages sheets;
    TQvReport page;
    // Each part is a page: it has the next number, which its number cells show and the host hears of, in order.
    const auto store = [&] {
        FStyle.Report.NumberPage(static_cast<int>(sheets.size()) + 1);
        page.SetState(kStatePreparing);
        page.ShareDataOf(FStyle.Report);
        CalcPageNumberRows(page);
        page.CalcObjects(true);
        sheets.emplace_back(page, true);
        // Without a second pass to come, the numbers are final: the part keeps them as values, while the next part,
        // which repeats cells of this one, calculates its own.
        if (!secondPassFollows && AwaitsPageNumbers(page)) {
            FreezePageNumbers(sheets.back(), FStyle.Report);
        }
    };
    for (std::size_t i = 0; i < stored.size(); ++i) {
        stored[i].LoadInto(page);
        SplitWidePage(page, FStoredRows[i], FArea->Left, store);
    }
    stored = std::move(sheets);
}

}  // namespace qv
