// One preparation of a grouped report.
//
// The uncalculated group bands stay on the page below the open group's copy of them. The overflow tests allow for
// that in their own ways, and stored forms are laid out to the breaks that they give.
#pragma once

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
    // These answer false when the user has stopped the run.
    bool PlaceGroup(const TVariant& value, bool isFirstGroup);
    bool PlaceRecord(bool isFirstOfGroup);
    bool BreakInsideGroup(bool atFirstRecord);
    bool NewGroupPage(bool headOnNextPage);

    void MeasureBands();
    bool HasNoRoomForGroup() const;
    bool RecordOverflows() const;
    bool CanGainRoom() const;
    void FinishGroup();
    void DeleteGroupBands();
    void CalcPageFootOverPage();
    bool FillAboveFeet();
    void StoreLastPages();
    void StoreViewPages();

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
    // The counters as they stood at the page's last record.
    int FLastRecNo = 1;
    int FLastGroupNo = 1;
};

}  // namespace qv
