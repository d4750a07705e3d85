// One preparation of a list report.
//
// The uncalculated detail band stays on the page below the records, so the page is full when that placeholder no
// longer fits. A record that grew beyond it moves to the next page, whole or row by row.
#pragma once

#include "model/styles/record_walk.h"
#include "model/styles/style_list.h"
#include "model/styles/work_page.h"

namespace qv {

class TListRun {
public:
    explicit TListRun(TQVStylerList& style);

    void Run();

private:
    struct TOverflow {
        TQvRowList Rows;
        bool HasWholeRecord = false;
    };

    // These answer false when the user has stopped the run.
    bool PlaceRecords();
    bool BreakAfterLastRecord();
    bool BreakPage();

    void CalcPageHead();
    void RepeatColumnTitles();
    bool IsFull(int freedHeight = 0) const;
    bool LastRecordsOverflow() const;
    bool FootGivesWayToReportFoot(int freedHeight = 0) const;
    bool NeedsBreak() const;
    bool IsLineComplete() const;
    void PlaceRecord();
    void PlaceAgain(int from, int end);
    void MergeColumnRecord(int lineRows);
    int FirstMovableRow() const;
    TOverflow MoveOverflowRows(int firstMovable, int end);
    void FillLastPage();
    void StoreClosingPages();
    void StoreViewPages();

    TQVStylerList& FStyle;
    TRecordWalk FWalk;
    TWorkPage FPage;
    int FRecordsOnPage = 0;
    /// The first record of the newest detail line.
    int FLineStart = 0;
    /// The first record that is not on the page yet.
    int FNextRecord = 0;
};

}  // namespace qv
