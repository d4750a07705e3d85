// One preparation of a master-detail report.
#pragma once

#include <optional>
#include <vector>

#include "model/styles/record_walk.h"
#include "model/styles/style_master_detail.h"
#include "model/styles/work_page.h"

namespace qv {

/// Gives a data set its filter back, as the host had set it, at the end of the scope.
class TFilterGuard {
public:
    explicit TFilterGuard(TDataSet& dataSet);
    ~TFilterGuard();
    TFilterGuard(const TFilterGuard&) = delete;
    TFilterGuard& operator=(const TFilterGuard&) = delete;

private:
    TWeakRef<TDataSet> FDataSet;
    TText FFilter;
    bool FFiltered;
};

class TMasterDetailRun {
public:
    explicit TMasterDetailRun(TQVStylerMD& style);

    void Run();

private:
    // These answer false when the user has stopped the run.
    bool PlaceMasters();
    bool PlaceDetails();
    void PlaceDetail();
    bool TurnPageInsideMaster();
    bool TurnPage();

    void SelectDetails();
    bool DetailsOverflow(int feetGrowth = 0) const;
    /// What the detail total and the page foot grow by once calculated, as far as the bands may grow.
    int FeetGrowth(int detailsEnd);
    bool CanGainRoom() const;
    /// The foot of the page whose last detail comes before the one at the index.
    void CalcPageFoot(int detailsEnd);
    void FitBands();
    /// The most that the rows of a detail record may grow to on the page.
    int DetailRoom() const;
    void SelectPrintedDetails();
    void StoreLastPages();

    TQVStylerMD& FStyle;
    TRecordWalk FDetails;
    TRecordWalk FMasters;
    TWorkPage FPage;
    std::optional<TFilterGuard> FHostFilter;
    /// Every detail record as it was placed, under whichever master.
    std::vector<TBookmark> FPrintedDetails;
};

}  // namespace qv
