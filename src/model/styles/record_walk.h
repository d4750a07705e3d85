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

    /// Ends the page's records before the one at the index: calculates the foot on the last record that stays, marks
    /// the next page's start, and returns to the current record.
    void EndPageBefore(int index, const std::function<void()>& calcFoot);

private:
    TWeakRef<TQvDataItem> FItem;
    const char* FNotFoundMessage;
    TScopedRecNo FCounter;
    int FPageStart = 0;
};

}  // namespace qv
