/*
 * Steps through one data set for a style and keeps three things together: the data set's position,
 * a record counter and the index at which the current page's totals begin. Foot calculations move
 * to the page's records, run the caller's callback there and bring the walk back. CalcOnPage does
 * that work; CalcPageFoot and EndPageBefore build on it and also move the page start on.
 */
#include "model/styles/record_walk.h"

#include <algorithm>

#include "model/data/data_list.h"
#include "platform/scope_guard.h"

namespace qv {

namespace {

TQvDataItem* FindEntry(TQvDataList& dataSets, const TText& name) {
    const auto& items = dataSets.Items();
    const auto found = std::ranges::find_if(
        items, [&](const auto& item) { return SameText(item->DispName().Trimmed(), name.Trimmed()); });
    return found == items.end() ? nullptr : found->get();
}

}  // namespace

TRecordWalk::TRecordWalk(TQvDataList& dataSets, const TText& name, const char* notFoundMessage)
    : FItem(FindEntry(dataSets, name)), FNotFoundMessage(notFoundMessage), FCounter(name) {
    // Raises when the name matched no entry or the entry has no data set; the destructor does not
    // run then.
    Item().Reset();
}

TRecordWalk::~TRecordWalk() {
    if (FItem) {
        FItem->FreePosition();
        FItem->ClearRowList();
        FItem->SetWalkOrder({});
        FItem->ClearFilterCache();
        FItem->PageIsEmpty = false;
    }
}

TQvDataItem& TRecordWalk::Item() const {
    if (!FItem || !FItem->DataSet()) {
        throw EError(FNotFoundMessage);
    }
    return *FItem;
}

TDataSet& TRecordWalk::DataSet() const {
    return *Item().DataSet();
}

void TRecordWalk::MoveToFirst() {
    DataSet().Open();
    DataSet().First();
    FCounter->Reset();
}

void TRecordWalk::First() {
    MoveToFirst();
    Item().InStyleWalk = true;
    FPageStart = 0;
}

void TRecordWalk::Next() {
    DataSet().Next();
    FCounter->Inc();
}

void TRecordWalk::MoveTo(int index) {
    DataSet().GotoRecord(index);
    // The index counts from 0 and the counter from 1, so index 4 is record 5.
    FCounter->SetRecNo(index + 1);
}

void TRecordWalk::CalcAt(int index, const std::function<void()>& calc) {
    if (index < 0 || index >= DataSet().RecordCount() || index == Index()) {
        calc();
        return;
    }
    const int recNo = FCounter->RecNo;
    {
        const TPositionGuard position(DataSet());
        MoveTo(index);
        calc();
    }
    FCounter->SetRecNo(recNo);
}

void TRecordWalk::CalcPageFoot(int end, const std::function<void()>& calcFoot) {
    CalcOnPage(end, calcFoot);
    FPageStart = end;
}

void TRecordWalk::CalcOnPage(int end, const std::function<void()>& calcFoot) {
    TQvDataItem& item = Item();
    const int recNo = FCounter->RecNo;
    const std::optional<TBookmark> mark = item.PageStartMark;
    {
        const TPositionGuard position(DataSet());
        // Totals of the page run from its first record to its last, running totals to the last record placed.
        if (end > 0) {
            // With FPageStart 4 and end 7 the mark goes to index 4 and the walk to 6. With end 4
            // the page is empty, and min keeps the mark on index 3.
            MoveTo(std::min(FPageStart, end - 1));
            item.SavePosition();
            MoveTo(end - 1);
        }
        item.PageIsEmpty = end <= FPageStart;
        const TScopeExit restore([&] {
            item.PageIsEmpty = false;
            item.PageStartMark = mark;
        });
        calcFoot();
    }
    FCounter->SetRecNo(recNo);
}

void TRecordWalk::EndPageBefore(int index, const std::function<void()>& calcFoot) {
    CalcPageFoot(index, calcFoot);
    // CalcOnPage has put the old mark back, so the next page's mark is set only now; at the record
    // count there is none to set.
    if (index > 0 && index < DataSet().RecordCount()) {
        const TPositionGuard position(DataSet());
        DataSet().GotoRecord(index);
        Item().SavePosition();
    }
}

void TRecordWalk::CalcFootAfterRecords(const std::function<void()>& calcFoot) {
    FPageStart = DataSet().RecordCount();
    CalcPageFoot(FPageStart, calcFoot);
}

}  // namespace qv
