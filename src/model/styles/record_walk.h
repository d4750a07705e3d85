// A style's walk over one data set, with the marks by which totals know the records of the page.
#pragma once

#include <functional>

#include "model/data/data_item.h"
#include "script/counters.h"

namespace qv {

class TQvDataList;

inline constexpr const char* kBadDetailData = "报表样式中\"明细数据\"设置错误!";

class TRecordWalk {
public:
    /// Resets the entry of that display name; raises the message when it has no data set.
    TRecordWalk(TQvDataList& dataSets, const TText& name, const char* notFoundMessage);
    /// Drops the page mark and the row list.
    ~TRecordWalk();
    TRecordWalk(const TRecordWalk&) = delete;
    TRecordWalk& operator=(const TRecordWalk&) = delete;

    // Both raise when the host has taken the data away while events ran.
    TQvDataItem& Item() const;
    TDataSet& DataSet() const;

    /// What LineNo answers; First, Next and EndPageBefore keep it in step.
    TQVDataRecNoItem& Counter() const { return *FCounter; }

    /// Opens the data set.
    void MoveToFirst();
    /// The same; and from here on totals stop at the current record.
    void First();
    void Next();
    bool Eof() const { return DataSet().Eof(); }
    /// Counted from 0.
    int Index() const { return DataSet().RecordIndex(); }
    void MoveTo(int index);

    /// Calculates with the walk at the record of that index, when there is one, and goes back.
    void CalcAt(int index, const std::function<void()>& calc);

    /// Calculates the foot of the page that holds the records from its first up to, not including, the one at the
    /// index, which may be the record count; the next page starts there. The walk stays where it is.
    void CalcPageFoot(int end, const std::function<void()>& calcFoot);
    /// The same, for a page that may yet end elsewhere: the next page's totals still start where they did.
    void CalcOnPage(int end, const std::function<void()>& calcFoot);
    /// The same, and totals from here on start at the next page's first record.
    void EndPageBefore(int index, const std::function<void()>& calcFoot);
    /// Calculates the foot of a page that follows the last record's: its totals see no record, its running totals
    /// every record, and it reads the last record.
    void CalcFootAfterRecords(const std::function<void()>& calcFoot);

private:
    TWeakRef<TQvDataItem> FItem;
    const char* FNotFoundMessage;
    TScopedRecNo FCounter;
    int FPageStart = 0;
};

}  // namespace qv
