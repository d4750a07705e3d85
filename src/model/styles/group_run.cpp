#include "model/styles/group_run.h"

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
    if (FWalk.DataSet().RecordCount() > kRecordsWithoutProgress) {
        FStyle.BeginProgress();
    }
    MeasureBands();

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

bool TGroupRun::RecordOverflows() const {
    // The page must also be able to end below this record, with the group's foot and the page foot: the stored tests
    // alone let them run past the bottom. Heights count both outer lines, so the rows of the placeholder and of the
    // template block take up 2 less.
    const int closedBottom = FPage.Bottom() - FDetailHeight - FBlockHeight + 2;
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
    }
    FDetailHeight = FPage.Height(OpenDetail);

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
            FLastRecNo = FWalk.Counter().RecNo;
            FLastGroupNo = FGroupNumber->RecNo;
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
    // A group that has no record on this page leaves neither its head nor its foot here: it starts on the next.
    if (atFirstRecord) {
        FPage.Delete(OpenHead);
    }
    // A foot sums the records above it.
    if (atFirstRecord || !FStyle.HasOption(kGroupFootOnEveryPage)) {
        FPage.Delete(OpenFoot);
    }
    FPage.Calc(OpenFoot);
    return NewGroupPage(atFirstRecord || FStyle.GroupHeadOnNewPage);
}

bool TGroupRun::NewGroupPage(bool headOnNextPage) {
    DeleteGroupBands();
    CalcPageFootOverPage();
    FWalk.Item().SavePosition();
    FPage.Page().CalcObjects();
    FillAboveFeet();
    FStyle.AddPage(FPage.Page());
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
            FWalk.Counter().RecNo = FLastRecNo;
            FGroupNumber->RecNo = FLastGroupNo;
        }
        FPage.Calc(PageFoot);
    }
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
    StoreViewPages();
}

/// The further pages of a view's source, which the report's own pages do not reach, follow them without records.
void TGroupRun::StoreViewPages() {
    for (int missing = FPage.MissingViewPages(); missing > 0 && !FStyle.IsStopped(); --missing) {
        FPage.OpenViewPage();
        FPage.Calc(PageHead);
        FWalk.Item().PageIsEmpty = true;
        {
            const TScopeExit restore([this] { FWalk.Item().PageIsEmpty = false; });
            FPage.Calc(PageFoot);
        }
        FPage.Page().CalcObjects();
        FPage.FillPageBottom(PageFoot);
        FStyle.AddPage(FPage.Page());
    }
}

}  // namespace qv
