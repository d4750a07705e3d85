#include "model/styles/master_detail_run.h"

#include <algorithm>
#include <utility>

#include "platform/data/record_filter.h"

namespace qv {

namespace {

constexpr int kMastersWithoutProgress = 10;

const TField* FindKeyField(const TDataSet& dataSet, const TText& displayName) {
    const auto& fields = dataSet.Fields();
    const auto found =
        std::ranges::find_if(fields, [&](const auto& field) { return SameText(field->DisplayName(), displayName); });
    return found == fields.end() ? nullptr : found->get();
}

}  // namespace

using enum TSection;

TFilterGuard::TFilterGuard(TDataSet& dataSet)
    : FDataSet(&dataSet), FFilter(dataSet.Filter()), FFiltered(dataSet.Filtered()) {}

TFilterGuard::~TFilterGuard() {
    try {
        if (FDataSet) {
            FDataSet->SetFilter(FFilter, FFiltered);
        }
    } catch (const EError&) {
        // The host has changed the fields meanwhile, so its filter no longer applies.
    }
}

TMasterDetailRun::TMasterDetailRun(TQVStylerMD& style)
    : FStyle(style),
      FDetails(style.DataSets(), style.DataListDt, kBadDetailData),
      FMasters(style.DataSets(), style.DataListMaster, "报表样式中\"主表数据\"设置错误!"),
      FPage(style) {}

void TMasterDetailRun::Run() {
    FDetails.Item().InStyleWalk = true;
    FMasters.Item().InStyleWalk = true;
    // The heads of the first page read the first master; the page head also its first detail (PlaceMasters).
    FMasters.MoveToFirst();
    FPage.Calc(ReportHead);
    if (!FPage.Has(Master) || !FPage.Has(Detail)) {
        FPage.Calc(PageHead);
        return;
    }
    FMasters.First();
    FDetails.DataSet().Open();
    if (FMasters.DataSet().IsEmpty()) {
        // As a list without records: the frame of the report prints, and no empty master.
        FPage.Calc(PageHead);
        FPage.Delete(Master);
        FPage.Delete(Detail);
        FPage.Delete(DetailFoot);
        CalcPageFoot(0);
        StoreLastPages();
    } else if (PlaceMasters()) {
        StoreLastPages();
    }
}

bool TMasterDetailRun::PlaceMasters() {
    if (FMasters.DataSet().RecordCount() > kMastersWithoutProgress) {
        FStyle.BeginProgress();
    }
    while (!FMasters.Eof()) {
        SelectDetails();
        // Each master opens a page, whose head reads the master and its first detail, or no detail when it has none.
        FDetails.MoveToFirst();
        FPage.Calc(PageHead);
        FPage.Calc(Master);
        FitBands();
        if (!PlaceDetails()) {
            return false;
        }
        if (FMasters.Index() + 1 == FMasters.DataSet().RecordCount()) {
            break;
        }
        // The page ends before the master moves on: its foot belongs to this master and these details.
        if (!TurnPage()) {
            return false;
        }
        FMasters.Next();
        FMasters.Item().SavePosition();
    }
    return true;
}

void TMasterDetailRun::SelectDetails() {
    TDataSet& details = FDetails.DataSet();
    const TField* masterKey = FindKeyField(FMasters.DataSet(), FStyle.MasterKey);
    const TField* detailKey = FindKeyField(details, FStyle.DetailKey);
    if (masterKey && detailKey) {
        if (!FHostFilter) {
            FHostFilter.emplace(details);
        }
        details.SetFilter(EqualityFilter(detailKey->FieldName(), masterKey->AsString()), true);
    }
}

bool TMasterDetailRun::PlaceDetails() {
    // The master's first page totals its details from the first.
    FDetails.Item().FreePosition();
    for (FDetails.First(); !FDetails.Eof(); FDetails.Next()) {
        FPrintedDetails.push_back(FDetails.DataSet().GetBookmark());
        PlaceDetail();
        if (DetailsOverflow() && CanGainRoom()) {
            // The record goes on to the next page and reads that page, as if it had been placed there first.
            FPage.Delete(Newest);
            if (!TurnPageInsideMaster()) {
                return false;
            }
            PlaceDetail();
        }
    }
    // The detail total and the page foot are known once the details are placed: where they grow past the bottom, the
    // last detail goes on to the next page with them, and reads that page.
    const int count = FDetails.DataSet().RecordCount();
    if (FPage.Has(Newest) && CanGainRoom() && DetailsOverflow(FeetGrowth(count))) {
        FPage.Delete(Newest);
        FDetails.MoveTo(count - 1);
        if (!TurnPageInsideMaster()) {
            return false;
        }
        PlaceDetail();
        FDetails.Next();
    }
    // The detail total counts all the master's details, whatever page they are on.
    FDetails.Item().FreePosition();
    FPage.Calc(DetailFoot);
    FPage.Delete(Detail);
    CalcPageFoot(count);
    return true;
}

int TMasterDetailRun::FeetGrowth(int detailsEnd) {
    // The detail total counts all the master's details, as it will once calculated.
    TQvDataItem& item = FDetails.Item();
    const std::optional<TBookmark> mark = item.PageStartMark;
    item.FreePosition();
    int growth = FPage.CalculatedRowsHeight(DetailFoot) - FPage.RowsHeight(DetailFoot);
    item.PageStartMark = mark;
    if (FPage.Has(PageFoot)) {
        int height = 0;
        FDetails.CalcOnPage(detailsEnd, [&] { height = FPage.CalculatedRowsHeight(PageFoot); });
        growth += height - FPage.RowsHeight(PageFoot);
    }
    return FPage.BandGrowth({ReportHead, PageHead, Master, DetailFoot, PageFoot}, growth);
}

int TMasterDetailRun::DetailRoom() const {
    return FPage.RecordRoom({PageHead, Master, DetailFoot, PageFoot});
}

void TMasterDetailRun::FitBands() {
    FPage.FitBands({ReportHead, PageHead, Master, DetailFoot, PageFoot});
}

void TMasterDetailRun::PlaceDetail() {
    FPage.CopyAsNewest(Detail);
    FPage.Calc(Newest);
    FPage.FitToRoom(Newest, DetailRoom());
}

/// The detail total and the page foot must fit below the records; the template band above them holds a place only.
bool TMasterDetailRun::DetailsOverflow(int feetGrowth) const {
    return FPage.Bottom() - FPage.RowsHeight(Detail) + 1 + feetGrowth > FPage.Limit();
}

/// What does not fit an otherwise empty page stays there.
bool TMasterDetailRun::CanGainRoom() const {
    return FPage.Has(Records) || FPage.Has(ReportHead) || FPage.Has(Master);
}

bool TMasterDetailRun::TurnPageInsideMaster() {
    FPage.Delete(Detail);
    // The next page's details total from its first.
    FDetails.EndPageBefore(FDetails.Index(), [this] { FPage.Calc(PageFoot); });
    FitBands();
    // The master's total comes on its last page; a number here would read as one.
    FPage.ClearCalculated(DetailFoot);
    if (!TurnPage()) {
        return false;
    }
    FPage.Delete(Master);
    FPage.Calc(PageHead);
    FitBands();
    return true;
}

void TMasterDetailRun::CalcPageFoot(int detailsEnd) {
    FDetails.CalcPageFoot(detailsEnd, [this] { FPage.Calc(PageFoot); });
    FitBands();
}

bool TMasterDetailRun::TurnPage() {
    FStyle.StepProgress();
    FPage.Page().CalcObjects();
    FPage.KeepAboveBottom();
    FPage.StoreUnprocessed();
    if (FStyle.IsStopped()) {
        return false;
    }
    FPage.OpenNextPage();
    return true;
}

/// The report foot totals the details of all masters: the records printed under them, each once, and no other.
void TMasterDetailRun::SelectPrintedDetails() {
    TDataSet& details = FDetails.DataSet();
    std::sort(FPrintedDetails.begin(), FPrintedDetails.end());
    FPrintedDetails.erase(std::unique(FPrintedDetails.begin(), FPrintedDetails.end()), FPrintedDetails.end());
    FHostFilter.emplace(details);
    if (FPrintedDetails.empty()) {
        // An empty row list would stand for every record.
        details.SetFilter("FALSE", true);
        return;
    }
    // Each mark was taken under its master's filter, which the host's own filter may not pass: the list alone selects.
    details.SetFilter(details.Filter(), false);
    TBookmarkList printed;
    for (const TBookmark mark : FPrintedDetails) {
        printed.Add(mark);
    }
    const int count = printed.Count();
    FDetails.Item().SwapRowList(std::move(printed));
    FDetails.Item().GotoRow(count - 1);
}

void TMasterDetailRun::StoreLastPages() {
    FPage.Page().CalcObjects();
    FMasters.Item().FreePosition();
    FMasters.Next();
    FHostFilter.reset();
    SelectPrintedDetails();

    bool needsFootPage = FPage.HoldsReportFoot() && FPage.Bottom() + FPage.HeldFootHeight() > FPage.Limit();
    if (!needsFootPage) {
        FPage.PlaceReportFoot();
        FPage.Calc(ReportFoot);
        // One that grows with its texts past the bottom has a page of its own too.
        needsFootPage = FPage.Has(ReportFoot) && FPage.First(ReportFoot) > 0 && FPage.Bottom() > FPage.Limit();
        if (needsFootPage) {
            FPage.Delete(ReportFoot);
        }
    }
    FPage.KeepAboveBottom();
    FPage.StoreUnprocessed();
    if (needsFootPage) {
        FPage.OpenReportFootPage(false);
        FPage.Calc(ReportFoot);
        FPage.FitToRoom(ReportFoot, FPage.RecordRoom({}));
        FPage.StoreUnprocessed();
    }
}

}  // namespace qv
