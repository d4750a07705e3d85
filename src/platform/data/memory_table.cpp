/*
 * Keeps the records in memory and finds them by their position among the visible ones. A record's
 * number is its index in FRecords and serves as its bookmark; deletion empties the slot, so the
 * other numbers hold until the table closes. FVisible lists the selected numbers in ascending
 * order. Selecting and finding both build a condition, narrow the candidates by an index on its
 * key columns and test what is left.
 */
#include "platform/data/memory_table.h"

#include <algorithm>

#include "platform/data/record_filter.h"

namespace qv {
namespace {

/// Equal values give equal keys. The reverse need not hold: whatever an index finds is tested again.
void AppendToKey(std::string& key, const TVariant& value) {
    key += value.ToText().Bytes();
    // Keeps neighbouring values apart: "ab", "c" and "a", "bc" would otherwise give the same key.
    key += '\0';
}

}  // namespace

TMemoryTable::TMemoryTable() = default;

TMemoryTable::~TMemoryTable() = default;

void TMemoryTable::OpenRecords() {
    Fetch();
    // Runs after Fetch, so that definitions which Fetch has changed are checked as well.
    for (const TFieldDef& def : FieldDefs) {
        def.Validate();
    }
}

void TMemoryTable::CloseRecords() {
    FRecords.clear();
    FVisible.clear();
    FCondition.reset();
    FIndexes.clear();
    FWrittenColumns.clear();
}

void TMemoryTable::AddFetchedRecord(TRecord values) {
    // A record that is too short is filled up, and surplus values are dropped.
    values.resize(FieldDefs.size());
    for (std::size_t column = 0; column < values.size(); ++column) {
        values[column] = FieldDefs[column].Stored(values[column]);
    }
    FRecords.emplace_back(std::move(values));
}

TMemoryTable::TRecordNumbers TMemoryTable::AllRecords() const {
    TRecordNumbers numbers;
    for (int number = 0; number < std::ssize(FRecords); ++number) {
        // The slot of a deleted record is empty.
        if (FRecords[number]) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

const TMemoryTable::TIndex& TMemoryTable::IndexOn(const std::vector<int>& columns) {
    const auto [entry, isNew] = FIndexes.try_emplace(columns);
    if (isNew) {
        for (const int number : AllRecords()) {
            std::string key;
            for (const int column : columns) {
                AppendToKey(key, (*FRecords[number])[column]);
            }
            // Numbers arrive in ascending order, and SelectRecords relies on that for FVisible.
            entry->second[key].push_back(number);
        }
    }
    return entry->second;
}

TMemoryTable::TRecordNumbers TMemoryTable::RecordsPassing(const TRecordFilter& condition) {
    std::vector<int> columns;
    std::string key;
    for (const TRecordFilter::TKey& part : condition.Keys()) {
        columns.push_back(part.Column);
        AppendToKey(key, part.Value);
    }
    TRecordNumbers numbers;
    if (columns.empty()) {
        numbers = AllRecords();
    } else if (const TIndex& index = IndexOn(columns); index.contains(key)) {
        numbers = index.at(key);
    }
    // Needed after an index hit too, since different values can share a key and the condition may
    // ask for more than its keys.
    std::erase_if(numbers, [&](int number) { return !condition.Passes(*FRecords[number]); });
    return numbers;
}

void TMemoryTable::SelectRecords(const TSelection& selection) {
    auto condition = std::make_unique<TRecordFilter>(selection.Filter, Columns());
    condition->Require(Columns(), selection.KeyColumns, selection.KeyValues);
    // Whatever raises does so before either member is assigned, so the old selection survives. The
    // condition is kept for PostRecord.
    FVisible = RecordsPassing(*condition);
    FCondition = std::move(condition);
}

std::optional<int> TMemoryTable::FindRecord(const std::vector<int>& columns, std::span<const TVariant> values) {
    TRecordFilter condition({}, Columns());
    condition.Require(Columns(), columns, values);
    // The search covers hidden records too, and VisibleIndexOf skips them. Both lists ascend, so
    // the first hit is the first visible match.
    for (const int number : RecordsPassing(condition)) {
        if (const std::optional<int> index = VisibleIndexOf({number})) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<int> TMemoryTable::VisibleIndexOf(TBookmark mark) const {
    // A shortcut for when no earlier record is hidden. With 0, 1 and 4 visible, record 1 is found
    // here, while 4 needs the binary search, which gives position 2.
    if (mark.Record >= 0 && mark.Record < VisibleCount() && FVisible[mark.Record] == mark.Record) {
        return mark.Record;
    }
    const auto found = std::ranges::lower_bound(FVisible, mark.Record);
    if (found == FVisible.end() || *found != mark.Record) {
        return std::nullopt;
    }
    return static_cast<int>(found - FVisible.begin());
}

void TMemoryTable::WriteValue(int index, int column, TVariant value) {
    RecordAt(index)[column] = std::move(value);
    if (std::ranges::find(FWrittenColumns, column) == FWrittenColumns.end()) {
        FWrittenColumns.push_back(column);
    }
}

void TMemoryTable::AppendRecord() {
    // Taken before the record is added, so the size is its number. As the highest number, it keeps
    // FVisible sorted.
    FVisible.push_back(static_cast<int>(FRecords.size()));
    FRecords.emplace_back(TRecord(Columns().size(), TVariant::Null()));
}

void TMemoryTable::PostRecord(int index) {
    // Comes first: if it raises, the written columns and the visible records are still as they
    // were.
    StoreChanges(BookmarkAt(index), RecordAt(index), FWrittenColumns);
    FWrittenColumns.clear();
    // The indexes were built from the old values; the next search builds what it needs again.
    FIndexes.clear();
    if (!FCondition->Passes(RecordAt(index))) {
        FVisible.erase(FVisible.begin() + index);
    }
}

void TMemoryTable::DeleteRecord(int index) {
    // Must precede the erase, which removes the number that leads to the slot.
    FRecords[FVisible[index]].reset();
    FVisible.erase(FVisible.begin() + index);
    FWrittenColumns.clear();
    FIndexes.clear();
}

}  // namespace qv
