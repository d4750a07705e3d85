#include "model/styles/group_run.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/application.h"
#include "platform/scope_guard.h"

namespace qv {

namespace {

constexpr int kFillerSlack = 2;
constexpr int kRecordsWithoutProgress = 250;

}  // namespace

using enum TSection;

TGroupRun::TGroupRun(TQVStyleGroup& style)
    : FStyle(style),
      FWalk(style.DataSets(), style.DataListDt, kBadDetailData),
      FPage(style),
      FBinding(FPage.Page()),
      FExpression(style.GetGroupExpr()) {}

void TGroupRun::Run() {
    // Without these the groups have nowhere to go, which the user must hear of.
    if (FExpression.IsEmpty() || !FPage.Has(GroupHead) || !FPage.Has(Detail)) {
        throw EError(kBadBandsMessage);
    }
    FWalk.DataSet().Open();
    const std::vector<TVariant> values = FWalk.Item().DistinctValues(ReportParser(), FExpression);
    if (values.empty()) {
        return;
    }
    // The heads of the first page read the first record of the first group, and their totals every record.
    FWalk.Item().FilterByExpression(ReportParser(), FExpression, values.front());
    FWalk.Item().ClearRowList();
    FPage.Calc(ReportHead);
    FPage.Calc(PageHead);
    FitBands();
    if (FWalk.DataSet().RecordCount() > kRecordsWithoutProgress) {
        FStyle.BeginProgress();
    }
    MeasureBands();
    // Running totals count the records as they are printed, group after group.
    FWalk.Item().SetWalkOrder(FWalk.Item().GroupedRecords());

    const TScopedRecNo groupNumber(FExpression);
    FGroupNumber = &*groupNumber;
    for (const TVariant& value : values) {
        if (!PlaceGroup(value, &value == &values.front())) {
            return;
        }
        groupNumber->Inc();
    }
    StoreLastPages();
}

void TGroupRun::MeasureBands() {
    FDetailHeight = FPage.Height(Detail);
    FGroupFootHeight = FPage.Height(GroupFoot);
    // Adjacent bands share a line.
    FBlockHeight = FPage.Height(GroupHead) + FDetailHeight - 1 + (FPage.Has(GroupFoot) ? FGroupFootHeight - 1 : 0);
}

bool TGroupRun::HasNoRoomForGroup() const {
    return FPage.Bottom() - FGroupFootHeight - FPage.Height(PageFoot) - FDetailHeight >= FPage.Limit();
}

bool TGroupRun::RecordOverflows(bool endsGroup) const {
    // The page must also be able to end below this record, with the group's foot and the page foot: the stored tests
    // alone let them run past the bottom. Heights count both outer lines, so the rows of the placeholder and of the
    // template block take up 2 less.
    const int closedBottom = FPage.Bottom() - FDetailHeight - FBlockHeight + 2;
    // The stored tests keep room for what a page of records may need besides. A page that has no record yet is not
    // left without one for that: the record stays when the page can end below it, with the foot only where it shows.
    if (FPageRecords.IsEmpty()) {
        const bool footShows = endsGroup || FStyle.HasOption(kGroupFootOnEveryPage);
        return (footShows ? closedBottom : closedBottom - FPage.RowsHeight(OpenFoot)) > FPage.Limit();
    }
    if (closedBottom > FPage.Limit()) {
        return true;
    }
    if (FStyle.HasOption(kGroupFootOnEveryPage)) {
        return FPage.Bottom() - FGroupFootHeight - FPage.Height(PageFoot) - 2 * FDetailHeight > FPage.Limit();
    }
    return FPage.Bottom() - FBlockHeight - FDetailHeight >= FPage.Limit();
}

/// What does not fit an otherwise empty page stays there.
bool TGroupRun::CanGainRoom() const {
    return !FPageRecords.IsEmpty() || FPage.NextPageHasMoreRoom();
}

bool TGroupRun::PlaceGroup(const TVariant& value, bool isFirstGroup) {
    FWalk.Item().FilterByExpression(ReportParser(), FExpression, value);
    if (!FWalk.Item().IsFiltered()) {
        return true;
    }
    // A group that starts on a page has its head there; the new page calculates it.
    if ((HasNoRoomForGroup() && CanGainRoom()) || (FStyle.GroupStartNewPage && !isFirstGroup)) {
        if (!NewGroupPage(true)) {
            return false;
        }
    } else {
        FPage.OpenGroup();
        FPage.Calc(OpenHead);
        FitBands();
    }
    FOpenOnPage = 0;
    FDetailHeight = FPage.Height(OpenDetail);

    // Record numbers restart in every group.
    const int count = FWalk.Item().RowList().Count();
    for (int row = 0; row < count;) {
        while (row < count) {
            FWalk.Item().GotoRow(row);
            FWalk.Counter().SetRecNo(row + 1);
            row = PlaceRecord(row);
            if (row < 0 || FStyle.IsStopped()) {
                return false;
            }
            ProcessMessagesNowAndThen();
        }
        // As after the walk: past the last record, on which the data set stays.
        FWalk.Item().GotoRow(count - 1);
        FWalk.Item().Next();
        FWalk.Counter().SetRecNo(count + 1);
        row = FinishGroup(count);
        if (row < 0) {
            return false;
        }
    }
    return true;
}

int TGroupRun::PlaceRecord(int row) {
    FPage.CopyAsNewest(OpenDetail);
    FPage.Calc(Newest);
    // The page carries the open group's head as it grew, or none on a page that continues the group without it.
    FPage.FitToRoom(Newest, FPage.RecordRoom({PageHead, OpenHead, GroupFoot, PageFoot}));
    FWalk.Item().GotoRow(row);
    if (RecordOverflows(row + 1 == FWalk.Item().RowList().Count()) && CanGainRoom()) {
        FPage.Delete(Newest);
        FPage.Delete(OpenDetail);
        return ClosePageInsideGroup(row);
    }
    FPageRecords.Add(FWalk.DataSet().GetBookmark());
    FPlaced.push_back({FPage.Count(Newest), FWalk.Counter().RecNo, FGroupNumber->RecNo});
    ++FOpenOnPage;
    return row + 1;
}

/// The record at the row opens the next page. The feet are known only once they are calculated: while they would
/// end below the bottom, the group's records before it follow it to the next page, but for the page's only one.
int TGroupRun::ClosePageInsideGroup(int row) {
    const bool footOnEveryPage = FStyle.HasOption(kGroupFootOnEveryPage);
    for (;; --row) {
        FWalk.Item().GotoRow(row);
        FWalk.Counter().SetRecNo(row + 1);
        // A group that has no record on this page leaves neither its head nor its foot here: it starts on the next.
        // A foot sums the records above it.
        const bool keepsFoot = FOpenOnPage > 0 && footOnEveryPage;
        int footGrowth = 0;
        if (keepsFoot) {
            CalcAtLastRecordBefore(
                row, [&] { footGrowth = FPage.CalculatedRowsHeight(OpenFoot) - FPage.RowsHeight(OpenFoot); });
        }
        const int bottom = ClosedBottom() - (FOpenOnPage > 0 ? 0 : FPage.RowsHeight(OpenHead)) -
                           (keepsFoot ? 0 : FPage.RowsHeight(OpenFoot)) + BandGrowth(footGrowth + PageFootGrowth());
        if (bottom <= FPage.Limit() || !CanTakeBack()) {
            break;
        }
        TakeBackRecord();
    }
    if (FOpenOnPage == 0) {
        FPage.Delete(OpenHead);
    }
    if (FOpenOnPage == 0 || !footOnEveryPage) {
        FPage.Delete(OpenFoot);
    } else {
        CalcAtLastRecordBefore(row, [this] { FPage.Calc(OpenFoot); });
    }
    FitBands();
    return NewGroupPage(FOpenOnPage == 0 || FStyle.GroupHeadOnNewPage) ? row : -1;
}

/// A foot that closes a page inside its group reads, and totals up to, the group's last record on that page, as the
/// page foot does: not the record at the row, which opens the next page.
void TGroupRun::CalcAtLastRecordBefore(int row, const std::function<void()>& calc) {
    FWalk.Item().GotoRow(row - 1);
    FWalk.Counter().SetRecNo(row);
    const TScopeExit back([&] {
        FWalk.Item().GotoRow(row);
        FWalk.Counter().SetRecNo(row + 1);
    });
    calc();
}

bool TGroupRun::NewGroupPage(bool headOnNextPage) {
    DeleteGroupBands();
    CalcPageFootOverPage();
    FWalk.Item().SavePosition();
    FPage.Page().CalcObjects();
    FPage.KeepAboveBottom();
    FillAboveFeet();
    FStyle.AddPage(FPage.Page());
    FPageRecords.Clear();
    FPlaced.clear();
    FOpenOnPage = 0;
    if (FStyle.IsStopped()) {
        return false;
    }

    FPage.OpenNextPage();
    FPage.OpenGroup();
    if (!headOnNextPage) {
        FPage.Delete(OpenHead);
    }
    FPage.Calc(OpenHead);
    FPage.Calc(PageHead);
    FitBands();
    return true;
}

/// Answers the count when the page can end with the group's foot, else the row that the next page opens with.
int TGroupRun::FinishGroup(int count) {
    // The feet may grow with their texts. A foot that shows on every page is calculated with another record when the
    // group goes on to the next page, so it is measured on a copy; else it is calculated now.
    const bool footOnEveryPage = FStyle.HasOption(kGroupFootOnEveryPage);
    const int footRows = FPage.RowsHeight(OpenFoot);
    if (!footOnEveryPage) {
        FPage.Calc(OpenFoot);
        FitBands();
    }
    const int shownGrowth = footOnEveryPage ? 0 : FPage.RowsHeight(OpenFoot) - footRows;
    // What the page does not show yet, as far as the bands may grow.
    const int growth =
        BandGrowth((footOnEveryPage ? FPage.CalculatedRowsHeight(OpenFoot) - footRows : 0) + PageFootGrowth());
    const int fullGrowth = shownGrowth + growth;
    int fillers = 0;
    if (FStyle.GroupStartNewPage && FStyle.HasOption(kGroupFillEmptyRows)) {
        FPage.MakeFiller(OpenDetail);
        const int rows = FPage.Count(Newest);
        // As with the feet uncalculated, and then room for what they grow by.
        const int shift = std::max(fullGrowth, 0) - shownGrowth;
        FPage.AddFillers(OpenDetail, Newest, [this, shift] {
            return FPage.Bottom() + shift - FBlockHeight + kFillerSlack <= FPage.Limit();
        });
        fillers = FPage.Count(Newest) - rows;
    }
    FPage.Delete(OpenDetail);
    for (; fillers > 0 && ClosedBottom() + growth > FPage.Limit(); --fillers) {
        const int end = FPage.First(Newest) + FPage.Count(Newest);
        FPage.Cut(end - 1, end);
    }
    if (ClosedBottom() + growth > FPage.Limit() && fillers == 0 && CanTakeBack()) {
        TakeBackRecord();
        return ClosePageInsideGroup(count - 1);
    }
    if (footOnEveryPage) {
        FPage.Calc(OpenFoot);
        FitBands();
    }
    return count;
}

int TGroupRun::ClosedBottom() const {
    return FPage.Bottom() - FPage.RowsHeight(OpenDetail) - FPage.RowsHeight(GroupHead) - FPage.RowsHeight(Detail) -
           FPage.RowsHeight(GroupFoot);
}

/// What calculating the page foot would add to its height on the page as it stands: it reads the page's records.
int TGroupRun::PageFootGrowth() {
    if (!FPage.Has(PageFoot)) {
        return 0;
    }
    int height = 0;
    CalcOverPageRecords([&] { height = FPage.CalculatedRowsHeight(PageFoot); });
    return height - FPage.RowsHeight(PageFoot);
}

bool TGroupRun::CanTakeBack() const {
    return FOpenOnPage > 0 && FPageRecords.Count() > 1;
}

void TGroupRun::TakeBackRecord() {
    const int end = FPage.First(Newest) + FPage.Count(Newest);
    FPage.Cut(end - FPlaced.back().Rows, end);
    FPlaced.pop_back();
    FPageRecords.RemoveLast();
    --FOpenOnPage;
}

void TGroupRun::DeleteGroupBands() {
    FPage.Cut(FPage.First(GroupHead), FPage.First(PageFoot));
}

void TGroupRun::CalcPageFootOverPage() {
    CalcOverPageRecords([this] { FPage.Calc(PageFoot); });
    FitBands();
}

void TGroupRun::FitBands() {
    FPage.FitBands({ReportHead, PageHead, OpenHead, OpenFoot, PageFoot});
}

int TGroupRun::BandGrowth(int growth) const {
    return FPage.BandGrowth({ReportHead, PageHead, OpenHead, OpenFoot, PageFoot}, growth);
}

void TGroupRun::CalcOverPageRecords(const std::function<void()>& calc) {
    TQvDataItem& item = FWalk.Item();
    // An empty row list would stand for all records.
    item.PageIsEmpty = FPageRecords.IsEmpty();
    const std::optional<TBookmark> last =
        FPageRecords.IsEmpty() ? std::nullopt : std::optional(FPageRecords[FPageRecords.Count() - 1]);
    TBookmarkList groupRecords = item.SwapRowList(std::exchange(FPageRecords, {}));
    {
        // The foot reads the last record of its page, as in the other styles, not the one that opens the next.
        const TPositionGuard position(FWalk.DataSet());
        const TScopeExit restore([&, recNo = FWalk.Counter().RecNo, groupNo = FGroupNumber->RecNo] {
            FWalk.Counter().RecNo = recNo;
            FGroupNumber->RecNo = groupNo;
        });
        if (last) {
            FWalk.DataSet().GotoBookmark(*last);
            FWalk.Counter().RecNo = FPlaced.back().RecNo;
            FGroupNumber->RecNo = FPlaced.back().GroupNo;
        }
        calc();
    }
    item.PageIsEmpty = false;
    // The page keeps its records until it is stored: a record may yet go on to the next page.
    FPageRecords = item.SwapRowList(std::move(groupRecords));
    item.GotoRow(item.RowIndex());
}

/// A group that has its pages to itself keeps its foot at the bottom too. False when the page has no such foot.
bool TGroupRun::FillAboveFeet() {
    return (FStyle.GroupStartNewPage && FPage.FillPageBottom(OpenFoot)) || FPage.FillPageBottom(PageFoot);
}

void TGroupRun::StoreLastPages() {
    DeleteGroupBands();
    CalcPageFootOverPage();
    FWalk.Item().ClearRowList();
    FWalk.Item().SetWalkOrder({});
    FWalk.Item().FreePosition();

    // The foot's height counts twice, once with its closing line.
    bool needsFootPage = FPage.HoldsReportFoot() && FPage.Bottom() + 2 * FPage.HeldFootHeight() - 1 > FPage.Limit();
    if (!needsFootPage) {
        FPage.PlaceReportFoot();
        FPage.Calc(ReportFoot);
        // One that grows with its texts past the bottom has a page of its own too.
        needsFootPage = FPage.Has(ReportFoot) && FPage.First(ReportFoot) > 0 && FPage.Bottom() > FPage.Limit();
        if (needsFootPage) {
            FPage.Delete(ReportFoot);
        }
    }
    FPage.Page().CalcObjects();
    FPage.KeepAboveBottom();
    if (!FillAboveFeet()) {
        FPage.FillPageBottom(ReportFoot);
    }
    FStyle.AddPage(FPage.Page());

    if (needsFootPage) {
        FPage.OpenReportFootPage(true);
        FPage.Calc(ReportFoot);
        FPage.FitToRoom(ReportFoot, FPage.RecordRoom({}));
        FPage.Page().CalcObjects();
        FStyle.AddPage(FPage.Page());
    }
    StoreViewPages();
}

/// The further pages of a view's source, which the report's own pages do not reach, follow them without records.
void TGroupRun::StoreViewPages() {
    for (int missing = FPage.MissingViewPages(); missing > 0 && !FStyle.IsStopped(); --missing) {
        FPage.OpenViewPage();
        FPage.Calc(PageHead);
        CalcFootAfterRecords();
        FitBands();
        FPage.Page().CalcObjects();
        FPage.FillPageBottom(PageFoot);
        FStyle.AddPage(FPage.Page());
    }
}

/// A page after the last record's holds none: its totals see no record, its running totals every record printed, and
/// it reads the last of them.
void TGroupRun::CalcFootAfterRecords() {
    TQvDataItem& item = FWalk.Item();
    TBookmarkList printed = item.GroupedRecords();
    const TPositionGuard position(FWalk.DataSet());
    if (!printed.IsEmpty()) {
        FWalk.DataSet().GotoBookmark(printed[printed.Count() - 1]);
    }
    item.SetWalkOrder(std::move(printed));
    item.SavePosition();
    item.PageIsEmpty = true;
    const TScopeExit restore([&item] {
        item.PageIsEmpty = false;
        item.FreePosition();
        item.SetWalkOrder({});
    });
    FPage.Calc(PageFoot);
}

}  // namespace qv
