// One preparation of a cross table: first pages as wide as the columns make them, then their splitting.
#pragma once

#include <optional>
#include <vector>

#include "model/styles/record_walk.h"
#include "model/styles/style_cross.h"
#include "model/styles/wide_page.h"
#include "model/styles/work_page.h"
#include "platform/scope_guard.h"

namespace qv {

class TCrossRun {
public:
    explicit TCrossRun(TQVStyleCross& style);

    void Run();

private:
    /// Rows of the template, and edges in pixels.
    struct TArea {
        TBandRows Rows;
        int Left;
        int Right;
    };
    struct TExpandedRow {
        TWeakRef<TQvReportLine> Row;
        bool IsTitle;
    };

    // These answer false when the user has stopped the run.
    bool PlaceRecords();
    bool BreakPage(int next);

    static std::optional<TArea> FindArea(const TQVStyleCross& style);
    TQvCellList CollectCrossCells(TSection section);
    void ExpandColumns(TSection section);
    void ExpandAndCalc(TSection section);
    void FitBands();
    /// What calculating the page foot of a page that ends before the record at the index would add to it.
    int PageFootGrowth(int end);
    bool IsFull(int freedHeight = 0) const;
    bool LastRecordsOverflow(int footGrowth) const;
    std::size_t KeptRecords() const;
    int TakeBackRecords(int next);
    void StorePage();
    void StoreLastPages();
    void SplitAllWidePages(bool secondPassFollows);

    TQVStyleCross& FStyle;
    TRecordWalk FRows;
    TRecordWalk FColumns;
    const std::optional<TArea> FArea;
    /// A page that is cut is numbered as its parts are, and the host hears of the parts alone.
    TScopedValue<bool> FNumbersParts;
    TWorkPage FPage;
    /// Where each record on the page begins.
    std::vector<int> FRecordRows;
    std::vector<TExpandedRow> FExpandedRows;
    /// For each stored page, its rows that hold cross columns.
    std::vector<std::vector<TCrossRow>> FStoredRows;
};

}  // namespace qv
