// One preparation of a list report.
//
// The uncalculated detail band stays on the page below the records, so the page is full when that placeholder no
// longer fits. A record that grew beyond it moves to the next page, whole or row by row.
#pragma once

#include <vector>

#include "model/styles/record_walk.h"
#include "model/styles/style_list.h"
#include "model/styles/work_page.h"

namespace qv {

class TListRun {
public:
    explicit TListRun(TQVStylerList& style);

    void Run();

private:
    /// A detail line on the page: where its rows begin, counted from the first row of the records, and its first
    /// record.
    struct TLine {
        int Offset;
        int Record;
    };
    struct TOverflow {
        TQvRowList Rows;
        bool HasWholeRecord = false;
        /// With HasWholeRecord, the first record of the next page: it and those after it are placed there again.
        int NextRecord = 0;
    };

    // These answer false when the user has stopped the run.
    bool PlaceRecords();
    bool BreakAfterLastRecord();
    bool BreakPage();

    void CalcPageHead();
    void CalcPageFoot(int end);
    void FitBands();
    /// What calculating the page foot of a page that ends before the record at the index would add to it.
    int PageFootGrowth(int end);
    /// A page foot that grows with its texts takes the lines above it to the next page, but for the page's first;
    /// the page ends before the record at the index.
    TOverflow MoveLinesBeforeFoot(int next);
    void RepeatColumnTitles();
    bool IsFull(int freedHeight = 0) const;
    bool LastRecordsOverflow(int footGrowth) const;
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
    std::vector<TLine> FLines;
};

}  // namespace qv
