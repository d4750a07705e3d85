// One preparation of a grouped report.
//
// The uncalculated group bands stay on the page below the open group's copy of them. The overflow tests allow for
// that in their own ways, and stored forms are laid out to the breaks that they give.
#pragma once

#include <functional>
#include <vector>

#include "model/script_binding.h"
#include "model/styles/record_walk.h"
#include "model/styles/style_group.h"
#include "model/styles/work_page.h"

namespace qv {

class TGroupRun {
public:
    explicit TGroupRun(TQVStyleGroup& style);

    void Run();

private:
    /// A record on the page, with the counters as they stood at it.
    struct TPlacedRecord {
        int Rows;
        int RecNo;
        int GroupNo;
    };

    // These answer false when the user has stopped the run.
    bool PlaceGroup(const TVariant& value, bool isFirstGroup);
    bool NewGroupPage(bool headOnNextPage);
    // These answer the row of the group to place next, or -1 when the user has stopped the run.
    int PlaceRecord(int row);
    int ClosePageInsideGroup(int row);
    void CalcAtLastRecordBefore(int row, const std::function<void()>& calc);
    int FinishGroup(int count);

    void MeasureBands();
    bool HasNoRoomForGroup() const;
    bool RecordOverflows(bool endsGroup) const;
    bool CanGainRoom() const;
    /// Where the page would end if it were closed now, without the rows that closing takes away.
    int ClosedBottom() const;
    bool CanTakeBack() const;
    /// Takes the open group's last record on the page off it again: it goes on to the next page.
    void TakeBackRecord();
    /// What the page foot grows by, before the bands are fitted to their room.
    int PageFootGrowth();
    void FitBands();
    /// What the bands grow by when they grow by that before they are fitted.
    int BandGrowth(int growth) const;
    void DeleteGroupBands();
    void CalcPageFootOverPage();
    /// Runs the calculation with the detail entry on the page's records and the data set on the last of them.
    void CalcOverPageRecords(const std::function<void()>& calc);
    bool FillAboveFeet();
    void StoreLastPages();
    void StoreViewPages();
    void CalcFootAfterRecords();

    TQVStyleGroup& FStyle;
    TRecordWalk FWalk;
    TWorkPage FPage;
    TParserBindingGuard FBinding;
    const TText FExpression;
    TBookmarkList FPageRecords;
    int FBlockHeight = 0;
    int FDetailHeight = 0;
    int FGroupFootHeight = 0;
    TQVDataRecNoItem* FGroupNumber = nullptr;
    /// Beside FPageRecords.
    std::vector<TPlacedRecord> FPlaced;
    /// How many of FPlaced, from its end, belong to the open group.
    int FOpenOnPage = 0;
};

}  // namespace qv
