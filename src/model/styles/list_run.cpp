#include "model/styles/list_run.h"

#include <algorithm>

#include "platform/application.h"

namespace qv {

namespace {

/// The room that the last row needs below it.
constexpr int kRowSlack = 2;
constexpr int kRecordsWithoutProgress = 250;

/// Far beyond what a sheet holds; it keeps a damaged template from filling the memory.
constexpr int kMaxTitleColumns = 1000;

}  // namespace

using enum TSection;

TListRun::TListRun(TQVStylerList& style)
    : FStyle(style), FWalk(style.DataSets(), style.DataListDt, kBadDetailData), FPage(style) {}

void TListRun::Run() {
    // The heads of the first page read its first record.
    FWalk.MoveToFirst();
    FPage.Calc(ReportHead);
    CalcPageHead();
    const bool walksRecords = FPage.Has(Detail);
    if (walksRecords && !(PlaceRecords() && BreakAfterLastRecord())) {
        return;
    }
    FillLastPage();
    if (walksRecords) {
        CalcPageFoot(FNextRecord);
    } else {
        FPage.Calc(PageFoot);
        FitBands();
    }
    FWalk.Item().FreePosition();
    // Whether the report foot begins on this page is known once it has grown with its texts. It goes on to bare
    // pages row by row.
    FPage.PlaceReportFoot();
    FPage.Calc(ReportFoot);
    FPage.FitEachRow(ReportFoot, FPage.RecordRoom({}));
    if (FStyle.DisableFootAtLast && FootGivesWayToReportFoot()) {
        FPage.Delete(PageFoot);
    }
    StoreClosingPages();
    StoreViewPages();
}

void TListRun::CalcPageHead() {
    FPage.Calc(PageHead);
    if (FStyle.Cols > 1 && FStyle.ColTitleCount > 0) {
        FPage.Edit(PageHead, [this] { RepeatColumnTitles(); });
    }
    FitBands();
}

/// The foot of the page that ends before the record at the index.
void TListRun::CalcPageFoot(int end) {
    FWalk.CalcPageFoot(end, [this] { FPage.Calc(PageFoot); });
    FitBands();
}

void TListRun::FitBands() {
    FPage.FitBands({ReportHead, PageHead, PageFoot});
}

int TListRun::PageFootGrowth(int end) {
    if (!FPage.Has(PageFoot)) {
        return 0;
    }
    int height = 0;
    FWalk.CalcOnPage(end, [&] { height = FPage.CalculatedRowsHeight(PageFoot); });
    return FPage.BandGrowth({ReportHead, PageHead, PageFoot}, height - FPage.RowsHeight(PageFoot));
}

void TListRun::RepeatColumnTitles() {
    TQvReport& page = FPage.Page();
    const int end = FPage.First(PageHead) + FPage.Count(PageHead);
    TQvCellList titles;
    for (int row = end - std::min(FStyle.ColTitleCount, FPage.Count(PageHead)); row < end; ++row) {
        for (const auto& cell : page.GetRow(row)->Cells) {
            titles.push_back(cell.get());
        }
    }
    for (int column = 1; column < std::min(FStyle.Cols, kMaxTitleColumns); ++column) {
        page.CloneCells(titles, false, TQvRelayout::Later);
    }
}

bool TListRun::PlaceRecords() {
    FWalk.First();
    const TQvReport& report = FStyle.Report;
    if ((FWalk.DataSet().RecordCount() > kRecordsWithoutProgress || report.PageCount() > 0) && !report.ParentReport) {
        FStyle.BeginProgress();
    }
    for (; !FWalk.Eof(); FWalk.Next()) {
        FNextRecord = FWalk.Index();
        if (NeedsBreak() && !BreakPage()) {
            return false;
        }
        PlaceRecord();
        ProcessMessagesNowAndThen();
    }
    FNextRecord = FWalk.DataSet().RecordCount();
    return true;
}

/// Nothing after the last record tests the bottom: records that pass it with the page foot move on as at any break.
bool TListRun::BreakAfterLastRecord() {
    while (LastRecordsOverflow(PageFootGrowth(FNextRecord))) {
        if (!BreakPage()) {
            return false;
        }
    }
    return true;
}

/// The records need room for the page foot, or, where the report foot takes its place, for that.
bool TListRun::LastRecordsOverflow(int footGrowth) const {
    const int placeholder = FPage.RowsHeight(Detail);
    return IsFull(placeholder - footGrowth) && !(FStyle.DisableFootAtLast && FootGivesWayToReportFoot(placeholder)) &&
           FirstMovableRow() < FPage.First(Detail);
}

/// A page foot that the last page is to lose goes from the page that the report foot begins on, and only from that.
bool TListRun::FootGivesWayToReportFoot(int freedHeight) const {
    if (FPage.HoldsReportFoot()) {
        return !IsFull(freedHeight + FPage.RowsHeight(PageFoot) - FPage.HeldFootFirstRowHeight());
    }
    // Placed: its rows but the first take no room on this page.
    const int firstRow = FPage.Has(ReportFoot) ? VisibleHeight(*FPage.Page().GetRow(FPage.First(ReportFoot))) : 0;
    return !IsFull(freedHeight + FPage.RowsHeight(PageFoot) + FPage.RowsHeight(ReportFoot) - firstRow);
}

bool TListRun::IsFull(int freedHeight) const {
    return FPage.Bottom() - freedHeight + kRowSlack >= FPage.Limit();
}

bool TListRun::IsLineComplete() const {
    return FStyle.Cols <= 1 || FRecordsOnPage % FStyle.Cols == 0;
}

bool TListRun::NeedsBreak() const {
    if (!IsFull()) {
        return FStyle.DtCount > 0 && FRecordsOnPage >= FStyle.DtCount;
    }
    return IsLineComplete() && (FRecordsOnPage > 0 || FPage.NextPageHasMoreRoom());
}

void TListRun::PlaceRecord() {
    const int lineRows = FPage.Count(Newest);
    FPage.CopyAsNewest(Detail);
    FPage.Calc(Newest);
    if (IsLineComplete()) {
        FLineStart = FWalk.Index();
        FLines.push_back({FPage.First(Newest) - FPage.First(Records), FLineStart});
    } else {
        MergeColumnRecord(lineRows);
    }
    FPage.FitToRoom(Newest, FPage.RecordRoom({PageHead, PageFoot}));
    ++FRecordsOnPage;
}

/// Places the records from one index up to, not including, another on the page as if they opened it: a detail line
/// that moves on to the next page reads that page. The walk ends where it stood, at the other index.
void TListRun::PlaceAgain(int from, int end) {
    FWalk.MoveTo(from);
    for (int index = from; index < end; ++index) {
        PlaceRecord();
        FWalk.Next();
    }
}

void TListRun::MergeColumnRecord(int lineRows) {
    TQvReport& page = FPage.Page();
    const int record = FPage.First(Newest);
    const int joined = std::min(lineRows, FPage.Count(Newest));
    FPage.ExtendNewest(lineRows);
    FPage.Edit(Newest, [&] {
        for (int i = 0; i < joined; ++i) {
            page.GetRow(record - lineRows + i)->AppendCellsOf(*page.GetRow(record + i));
        }
        page.DeleteRowRange(record, record + joined - 1);
    });
}

bool TListRun::BreakPage() {
    for (;;) {
        FPage.Delete(Detail);
        TOverflow overflow = MoveLinesBeforeFoot(FNextRecord);
        if (!overflow.HasWholeRecord) {
            overflow = MoveOverflowRows(FirstMovableRow(), FPage.First(PageFoot));
        }
        if (overflow.HasWholeRecord) {
            // The foot now reads another record, and may grow with it.
            if (const TOverflow before = MoveLinesBeforeFoot(overflow.NextRecord); before.HasWholeRecord) {
                overflow.NextRecord = before.NextRecord;
            }
        }
        const int firstRecord = overflow.HasWholeRecord ? overflow.NextRecord : FNextRecord;
        FWalk.EndPageBefore(firstRecord, [this] { FPage.Calc(PageFoot); });
        FitBands();
        FPage.KeepAboveBottom();
        FPage.FillPageBottom(PageFoot);
        FPage.Page().CalcObjects();
        FStyle.AddPage(FPage.Page());
        if (FStyle.IsStopped()) {
            return false;
        }

        FPage.OpenNextPage();
        FRecordsOnPage = 0;
        FLines.clear();
        // The page head reads the page's first record, which may be one that moved here.
        FWalk.CalcAt(firstRecord, [this] { CalcPageHead(); });
        if (overflow.Rows.empty()) {
            return true;
        }
        if (overflow.HasWholeRecord) {
            // Its totals, page number and the like were calculated for the page before, and its rows grew to the room
            // that page left.
            PlaceAgain(firstRecord, FNextRecord);
        } else {
            FPage.Append(Records, overflow.Rows);
        }
        FWalk.CalcAt(firstRecord, [this] {
            FPage.Calc(PageHead);
            FitBands();
        });
        // A record that is taller than a page stays on the page that it fills.
        if (overflow.HasWholeRecord || !IsFull() || FirstMovableRow() >= FPage.First(Detail)) {
            return true;
        }
    }
}

/// Every page keeps a row that no other page has, so that the run ends whatever the heights are. The heads stay
/// where they are: the next page has a page head of its own, which reads that page.
int TListRun::FirstMovableRow() const {
    if (FPage.Has(Newest) && (FPage.Has(Records) || FPage.NextPageHasMoreRoom())) {
        return FPage.First(Newest);
    }
    const bool hasRecords = FPage.Has(Records) || FPage.Has(Newest);
    return hasRecords ? FPage.First(Records) + 1 : std::max(FPage.Count(Lead) + 1, FPage.First(Records));
}

/// Takes out as many of the rows from `firstMovable` up to `end` as make the page fit.
TListRun::TOverflow TListRun::MoveOverflowRows(int firstMovable, int end) {
    int from = end;
    for (int freed = 0; from > firstMovable && IsFull(freed);) {
        freed += VisibleHeight(*FPage.Page().GetRow(--from));
    }
    // A merge stays whole on one page, which its text was measured for: its upper rows go along, or, where they may
    // not, its lower rows stay.
    const TQvReport& page = FPage.Page();
    if (const int top = page.MergeTop(from); top < from && top >= firstMovable) {
        from = top;
    }
    while (from < end && page.MergeTop(from) < from) {
        ++from;
    }
    if (FPage.Has(Newest) && from == FPage.First(Newest)) {
        if (!FLines.empty()) {
            FLines.pop_back();
        }
        return {FPage.Cut(from, end), true, FLineStart};
    }
    return {FPage.Cut(from, end)};
}

/// Only whole lines move so, while the page with the grown foot would pass the bottom.
TListRun::TOverflow TListRun::MoveLinesBeforeFoot(int next) {
    const int end = FPage.First(PageFoot);
    const std::size_t keep = FPage.NextPageHasMoreRoom() ? 0 : 1;
    std::size_t kept = FLines.size();
    int growth = PageFootGrowth(next);
    int freed = 0;
    while (kept > keep && growth > 0 && IsFull(freed - growth)) {
        const int from = FPage.First(Records) + FLines[--kept].Offset;
        next = FLines[kept].Record;
        freed = 0;
        for (int row = from; row < end; ++row) {
            freed += VisibleHeight(*FPage.Page().GetRow(row));
        }
        growth = PageFootGrowth(next);
    }
    if (kept == FLines.size()) {
        return {};
    }
    const TLine first = FLines[kept];
    FLines.resize(kept);
    return {FPage.Cut(FPage.First(Records) + first.Offset, end), true, first.Record};
}

void TListRun::FillLastPage() {
    const bool isCounted = FStyle.DtCount > 0;
    // The fillers leave room for what the page foot grows by.
    const bool fills = FStyle.AutoFillEmpty && FPage.Has(Detail) && !(isCounted && FRecordsOnPage >= FStyle.DtCount);
    const int footGrowth = fills ? PageFootGrowth(FNextRecord) : 0;
    // A full page has no room for the emptied band either, which would push the page foot over.
    if (!fills || IsFull(-footGrowth)) {
        FPage.Delete(Detail);
        return;
    }
    const int fillerHeight = FPage.Height(Detail) - 1;
    const int neededHeight = FPage.Height(Detail) + FPage.HeldFootHeight();
    FPage.MakeFiller(Detail);
    // The emptied band itself is the last filler.
    FPage.AddFillers(Detail, OpenDetail, [&] {
        // Counted fillers also stop where records would: none of them pushes the page foot over.
        const bool wantsMore = isCounted ? FRecordsOnPage + 1 < FStyle.DtCount && !IsFull(-fillerHeight - footGrowth)
                                         : FPage.Bottom() + neededHeight + footGrowth <= FPage.Limit();
        if (wantsMore) {
            ++FRecordsOnPage;
            FWalk.Counter().Inc();
        }
        return wantsMore;
    });
}

void TListRun::StoreClosingPages() {
    // The page foot sums the records above it, so it stays with them, and without records on the page that it was
    // calculated for: only the report foot continues on a bare page.
    int firstMovable = FirstMovableRow();
    if (FPage.Has(Records) || FPage.Has(Newest) || FPage.Has(PageFoot)) {
        firstMovable = std::max(firstMovable, FPage.First(ReportFoot));
    }
    while (FPage.Page().RowCount() > 0) {
        TOverflow overflow = MoveOverflowRows(firstMovable, FPage.Page().RowCount());
        FPage.Page().CalcObjects();
        FPage.KeepAboveBottom();
        if (!FPage.FillPageBottom(PageFoot)) {
            FPage.FillPageBottom(ReportFoot);
        }
        FStyle.AddPage(FPage.Page());
        if (overflow.Rows.empty() || FStyle.IsStopped()) {
            return;
        }

        FPage.OpenBarePage();
        if (!FWalk.DataSet().IsEmpty()) {
            FWalk.DataSet().Last();
            FWalk.Item().SavePosition();
        }
        FPage.Append(Records, overflow.Rows);
        firstMovable = FirstMovableRow();
    }
}

/// The further pages of a view's source, which the report's own pages do not reach, follow them without records.
void TListRun::StoreViewPages() {
    for (int missing = FPage.MissingViewPages(); missing > 0 && !FStyle.IsStopped(); --missing) {
        FPage.OpenViewPage();
        FWalk.CalcAt(FWalk.DataSet().RecordCount() - 1, [this] {
            CalcPageHead();
            FWalk.CalcFootAfterRecords([this] { FPage.Calc(PageFoot); });
            FitBands();
        });
        FPage.Page().CalcObjects();
        FPage.FillPageBottom(PageFoot);
        FStyle.AddPage(FPage.Page());
    }
}

}  // namespace qv
