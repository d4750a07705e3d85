/*
 * Keeps the entries in the order they were added and finds them by a linear search in which the
 * first match wins. New data sets go through Bind, which reuses the entry of that name or appends
 * one, and the callers then set the flags by which the Remove methods later pick their entries.
 * Real data first drops the schema placeholders that LoadFromStream made. Pointers to an entry
 * hold until it is erased.
 */
#include "model/data/data_list.h"

#include <algorithm>

#include "platform/stream.h"

namespace qv {
namespace {

template <class Items, class Test>
TQvDataItem* FirstItem(const Items& items, Test test) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return test(*item); });
    return found != items.end() ? found->get() : nullptr;
}

bool HasSchema(const std::unique_ptr<TQvDataItem>& item) {
    return item->DataSet() && item->DataSet()->FieldCount() > 0;
}

}  // namespace

TQvDataItem& TQvDataList::GetItem(int index) const {
    return *CheckedAt(FItems, index);
}

// May return an entry whose data set has been freed; FindBound passes over such entries, so they
// cannot hide a later one of the same name.
TQvDataItem* TQvDataList::FindDataSet(const TText& name) const {
    return FirstItem(FItems, [&](const TQvDataItem& item) { return item.IsNamed(name); });
}

TQvDataItem& TQvDataList::DataSetByName(const TText& name) const {
    return RequireEntry(FindDataSet(name));
}

TQvDataItem* TQvDataList::FindByDispName(const TText& name) const {
    return FirstItem(FItems,
                     [&](const TQvDataItem& item) { return SameText(item.DispName(), name) && item.DataSet(); });
}

TQvDataItem* TQvDataList::FindBound(const TText& name) const {
    return FirstItem(FItems, [&](const TQvDataItem& item) { return item.DataSet() && item.IsNamed(name); });
}

// "Orders.Amount" has its point at 6, giving the entry "Orders" and the field "Amount". Just the
// field part is trimmed. Without a point, or without a bound entry, the result is null.
TField* TQvDataList::FindField(const TText& text) const {
    const std::size_t point = text.Find('.');
    const TQvDataItem* item = point != TText::npos ? FindBound(text.Sub(0, point)) : nullptr;
    return item ? item->DataSet()->FindFieldByAnyName(text.Sub(point + 1).Trimmed()) : nullptr;
}

void TQvDataList::GetNames(TStringList& names) const {
    names.Clear();
    for (const auto& item : FItems) {
        names.Add(item->DispName());
    }
}

void TQvDataList::GetFieldNames(const TText& name, TStringList& names) const {
    if (const TQvDataItem* item = FindBound(name)) {
        names.Clear();
        for (const auto& field : item->DataSet()->Fields()) {
            names.Add(field->DisplayName());
        }
    }
}

// An entry that was found by its component name takes the requested name as its display name.
// Since the object is reused, pointers to it stay valid.
TQvDataItem& TQvDataList::Bind(const TText& name, TDataSet* dataSet) {
    TQvDataItem* found = FindDataSet(name);
    TQvDataItem& item = found ? *found : *FItems.emplace_back(std::make_unique<TQvDataItem>());
    // In this order, so that the data set's component name does not replace the name that was asked for.
    item.SetDataSet(dataSet);
    item.SetDispName(name);
    return item;
}

TQvDataItem& TQvDataList::SetDataSet(const TText& name, TDataSet* dataSet) {
    FreeOwnedDataSets();
    return Bind(name, dataSet);
}

void TQvDataList::AddEngineDataSet(const TText& name, TDataSet* dataSet) {
    TQvDataItem& item = SetDataSet(name, dataSet);
    item.FromEngine = true;
    // The entry may have served a builder or a dialog page, whose clean-up must not take the host's data with it.
    item.Temporary = false;
    item.FromDialogPage = false;
}

void TQvDataList::AddTempDataSet(const TText& name, TDataSet* dataSet) {
    SetDataSet(name, dataSet).Temporary = true;
}

void TQvDataList::AddDialogDataSet(const TText& name, TDataSet* dataSet) {
    Bind(name, dataSet).FromDialogPage = true;
}

void TQvDataList::ReplaceTempDataSets(std::span<const TNamedDataSet> dataSets) {
    // Of two data sets under one name the later one wins.
    const auto lastNamed = [&](const TText& name) {
        return std::find_if(dataSets.rbegin(), dataSets.rend(),
                            [&](const auto& entry) { return SameText(entry.Name, name); });
    };
    std::erase_if(FItems,
                  [&](const auto& item) { return item->Temporary && lastNamed(item->DispName()) == dataSets.rend(); });
    // Each name gets its final data set at once. For A with T1 and then "a" with T3, both rounds
    // bind T3; going through T1 would make the entry change its data set and lose its navigation
    // state.
    for (const TNamedDataSet& entry : dataSets) {
        AddTempDataSet(entry.Name, lastNamed(entry.Name)->DataSet);
    }
}

void TQvDataList::AddItem(std::unique_ptr<TQvDataItem> item) {
    DataNamesChanged();  // The entry comes from elsewhere, named already.
    FItems.push_back(std::move(item));
}

void TQvDataList::Assign(const TQvDataList& source) {
    // SetDataSet erases and appends entries, which would invalidate the loop over the same vector.
    // Flags are not copied, and a source placeholder's table remains the property of the source.
    if (&source != this) {
        for (const auto& item : source.FItems) {
            SetDataSet(item->DispName(), item->DataSet());
        }
    }
}

void TQvDataList::FreeOwnedDataSets() {
    std::erase_if(FItems, [](const auto& item) { return item->FromSchema(); });
}

void TQvDataList::RemoveDialogDataSets() {
    std::erase_if(FItems, [](const auto& item) { return item->FromDialogPage; });
}

void TQvDataList::RemoveTempDataSets() {
    std::erase_if(FItems, [](const auto& item) { return item->Temporary; });
}

void TQvDataList::ResetAll() {
    for (const auto& item : FItems) {
        item->Reset();
    }
}

void TQvDataList::LoadFromStream(TStream& stream) {
    constexpr int kMinSchemaSize = 2 * sizeof(std::int32_t);
    for (int left = stream.ReadCount(kMinSchemaSize); left > 0; --left) {
        auto item = std::make_unique<TQvDataItem>();
        // The record is read in full even if its name turns out to be taken, so that the stream
        // stands at the next one. Of two stored records with one name the first stays.
        item->LoadSchema(stream);
        if (!FindDataSet(item->DispName())) {
            AddItem(std::move(item));
        }
    }
}

void TQvDataList::SaveToStream(TStream& stream) const {
    // The count uses the same test as the loop below; LoadFromStream relies on it to know how many
    // records follow.
    stream.WriteInteger(static_cast<std::int32_t>(std::ranges::count_if(FItems, HasSchema)));
    for (const auto& item : FItems) {
        if (HasSchema(item)) {
            item->SaveSchema(stream);
        }
    }
}

}  // namespace qv
