#include "model/styles/record_walk.h"

#include <algorithm>

#include "model/data/data_list.h"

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
    Item().Reset();
}

TRecordWalk::~TRecordWalk() {
    if (FItem) {
        FItem->FreePosition();
        FItem->ClearRowList();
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
    FCounter->SetRecNo(index + 1);
}

void TRecordWalk::EndPageBefore(int index, const std::function<void()>& calcFoot) {
    const int current = Index();
    MoveTo(std::max(index - 1, 0));
    Item().PageIsEmpty = index == FPageStart;
    calcFoot();
    Item().PageIsEmpty = false;
    if (index > 0) {
        MoveTo(index);
        Item().SavePosition();
    }
    FPageStart = index;
    MoveTo(current);
}

}  // namespace qv
