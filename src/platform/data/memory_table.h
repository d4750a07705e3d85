// TMemoryTable is a data set whose records lie in memory while it is open; closing it drops them.
//
// Fill FieldDefs, open it and append records. A data set over an outside source derives from it: Fetch brings the
// records in, and StoreChanges carries an edit back. Equality filters, master links and look-ups use a hash index, so
// selecting costs as much as the records that match.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/data_set.h"

namespace qv {

class TRecordFilter;

class TMemoryTable : public TDataSet {
public:
    TMemoryTable();
    ~TMemoryTable() override;

protected:
    /// A value per field definition.
    using TRecord = std::vector<TVariant>;

    /// Called on opening: sets FieldDefs and calls AddFetchedRecord for each record of the source.
    virtual void Fetch() {}
    /// Stores the values in the kinds of FieldDefs; missing ones are Null. Records get the bookmarks 0, 1, 2...
    void AddFetchedRecord(TRecord values);
    /// Called before an edit or a new record is posted, with the columns that were written.
    virtual void StoreChanges(TBookmark /*mark*/, const TRecord& /*values*/, const std::vector<int>& /*columns*/) {}

private:
    /// The numbers of records, ascending.
    using TRecordNumbers = std::vector<int>;
    using TIndex = std::unordered_map<std::string, TRecordNumbers>;

    void OpenRecords() final;
    void CloseRecords() final;
    void SelectRecords(const TSelection& selection) final;
    std::optional<int> FindRecord(const std::vector<int>& columns, std::span<const TVariant> values) final;
    int VisibleCount() const final { return static_cast<int>(FVisible.size()); }
    TBookmark BookmarkAt(int index) const final { return {FVisible[index]}; }
    std::optional<int> VisibleIndexOf(TBookmark mark) const final;
    TVariant ReadValue(int index, int column) const final { return (*FRecords[FVisible[index]])[column]; }
    void WriteValue(int index, int column, TVariant value) final;
    void AppendRecord() final;
    void PostRecord(int index) final;
    void DeleteRecord(int index) final;

    TRecordNumbers AllRecords() const;
    const TIndex& IndexOn(const std::vector<int>& columns);
    TRecordNumbers RecordsPassing(const TRecordFilter& condition);
    TRecord& RecordAt(int index) { return *FRecords[FVisible[index]]; }

    /// A deleted record leaves its place empty, so that bookmarks keep their meaning.
    std::vector<std::optional<TRecord>> FRecords;
    TRecordNumbers FVisible;
    std::unique_ptr<TRecordFilter> FCondition;
    std::map<std::vector<int>, TIndex> FIndexes;
    std::vector<int> FWrittenColumns;
};

}  // namespace qv
