#include "model/styles/master_detail_run.h"

#include <algorithm>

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
    FPage.Calc(ReportHead);
    FPage.Calc(PageHead);
    if (FPage.Has(Master) && FPage.Has(Detail) && PlaceMasters()) {
        StoreLastPages();
    }
}

bool TMasterDetailRun::PlaceMasters() {
    FMasters.First();
    FDetails.DataSet().Open();
    if (FMasters.DataSet().RecordCount() > kMastersWithoutProgress) {
        FStyle.BeginProgress();
    }
    while (!FMasters.Eof()) {
        SelectDetails();
        FPage.Calc(Master);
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
        FPage.Calc(PageHead);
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
    for (FDetails.First(); !FDetails.Eof(); FDetails.Next()) {
        if (FPage.Bottom() + FPage.Height(Detail) <= FPage.Limit()) {
            FPage.CopyAsNewest(Detail);
            FPage.Calc(Newest);
            continue;
        }
        // The page's last record takes the place of the band itself.
        FPage.Calc(Detail);
        if (!TurnPage()) {
            return false;
        }
        FPage.Delete(Master);
        FPage.Calc(PageHead);
    }
    FPage.Calc(DetailFoot);
    FPage.Delete(Detail);
    return true;
}

void TMasterDetailRun::CalcPageEnd() {
    FPage.Calc(PageFoot);
    FPage.Page().CalcObjects();
}

bool TMasterDetailRun::TurnPage() {
    FStyle.StepProgress();
    CalcPageEnd();
    FPage.StoreUnprocessed();
    if (FStyle.IsStopped()) {
        return false;
    }
    FPage.OpenNextPage();
    return true;
}

void TMasterDetailRun::StoreLastPages() {
    CalcPageEnd();
    FMasters.Item().FreePosition();
    FMasters.Next();
    // The report foot totals the details of all masters.
    FHostFilter.reset();
    FDetails.DataSet().Last();

    if (FPage.HoldsReportFoot() && FPage.Bottom() + FPage.HeldFootHeight() > FPage.Limit()) {
        FPage.StoreUnprocessed();
        FPage.OpenReportFootPage(false);
    } else {
        FPage.PlaceReportFoot();
    }
    FPage.Calc(ReportFoot);
    FPage.StoreUnprocessed();
}

}  // namespace qv
