#include "model/styles/group_run.h"

#include <utility>

#include "platform/application.h"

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
    if (FWalk.DataSet().RecordCount() > kRecordsWithoutProgress) {
        FStyle.BeginProgress();
    }
    MeasureBands();

    const TScopedRecNo groupNumber(FExpression);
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

bool TGroupRun::RecordOverflows() const {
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
    if ((HasNoRoomForGroup() && CanGainRoom()) || (FStyle.GroupStartNewPage && !isFirstGroup)) {
        if (!NewGroupPage(false)) {
            return false;
        }
    } else {
        FPage.OpenGroup();
    }
    FDetailHeight = FPage.Height(OpenDetail);
    FPage.Calc(OpenHead);

    FWalk.Counter().Reset();
    for (FWalk.Item().First(); !FWalk.Item().Eof(); FWalk.Item().Next()) {
        if (!PlaceRecord(FWalk.Item().RowIndex() == 0) || FStyle.IsStopped()) {
            return false;
        }
        FWalk.Counter().Inc();
        ProcessMessagesNowAndThen();
    }
    FinishGroup();
    return true;
}

bool TGroupRun::PlaceRecord(bool isFirstOfGroup) {
    const int row = FWalk.Item().RowIndex();
    for (;;) {
        FPage.CopyAsNewest(OpenDetail);
        FPage.Calc(Newest);
        FPage.FitToRoom(Newest, FPage.RecordRoom({PageHead, GroupHead, GroupFoot, PageFoot}));
        FWalk.Item().GotoRow(row);
        if (!RecordOverflows() || !CanGainRoom()) {
            FPageRecords.Add(FWalk.DataSet().GetBookmark());
            return true;
        }
        if (!BreakInsideGroup(isFirstOfGroup)) {
            return false;
        }
        FWalk.Item().GotoRow(row);
    }
}

bool TGroupRun::BreakInsideGroup(bool atFirstRecord) {
    FPage.Delete(Newest);
    FPage.Delete(OpenDetail);
    // A foot sums the records above it: a group that has none on this page leaves no foot here.
    if (atFirstRecord || !FStyle.HasOption(kGroupFootOnEveryPage)) {
        FPage.Delete(OpenFoot);
    }
    FPage.Calc(OpenFoot);
    return NewGroupPage(atFirstRecord && FStyle.GroupHeadOnNewPage);
}

bool TGroupRun::NewGroupPage(bool dropGroupHead) {
    DeleteGroupBands();
    CalcPageFootOverPage();
    FWalk.Item().SavePosition();
    FPage.Page().CalcObjects();
    FillAboveFeet();
    if (dropGroupHead) {
        FPage.Delete(OpenHead);
    }
    FStyle.AddPage(FPage.Page());
    if (FStyle.IsStopped()) {
        return false;
    }

    FPage.OpenNextPage();
    FPage.OpenGroup();
    if (!FStyle.GroupHeadOnNewPage) {
        FPage.Delete(OpenHead);
    }
    FPage.Calc(OpenHead);
    FPage.Calc(PageHead);
    return true;
}

void TGroupRun::FinishGroup() {
    if (FStyle.GroupStartNewPage && FStyle.HasOption(kGroupFillEmptyRows)) {
        FPage.MakeFiller(OpenDetail);
        FPage.AddFillers(OpenDetail, Newest,
                         [this] { return FPage.Bottom() - FBlockHeight + kFillerSlack <= FPage.Limit(); });
    }
    FPage.Delete(OpenDetail);
    FPage.Calc(OpenFoot);
}

void TGroupRun::DeleteGroupBands() {
    FPage.Cut(FPage.First(GroupHead), FPage.First(PageFoot));
}

void TGroupRun::CalcPageFootOverPage() {
    // An empty row list would stand for all records.
    FWalk.Item().PageIsEmpty = FPageRecords.IsEmpty();
    TBookmarkList groupRecords = FWalk.Item().SwapRowList(std::exchange(FPageRecords, {}));
    FPage.Calc(PageFoot);
    TQvDataItem& item = FWalk.Item();
    item.PageIsEmpty = false;
    item.SwapRowList(std::move(groupRecords));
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
    FWalk.Item().FreePosition();

    // The foot's height counts twice, once with its closing line.
    const bool needsFootPage =
        FPage.HoldsReportFoot() && FPage.Bottom() + 2 * FPage.HeldFootHeight() - 1 > FPage.Limit();
    if (!needsFootPage) {
        FPage.PlaceReportFoot();
        FPage.Calc(ReportFoot);
    }
    FPage.Page().CalcObjects();
    if (!FillAboveFeet()) {
        FPage.FillPageBottom(ReportFoot);
    }
    FStyle.AddPage(FPage.Page());

    if (needsFootPage) {
        FPage.OpenReportFootPage(true);
        FPage.Calc(ReportFoot);
        FPage.Page().CalcObjects();
        FStyle.AddPage(FPage.Page());
    }
}

}  // namespace qv
