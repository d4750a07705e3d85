// TQvCustDataBuilder keeps the named in-memory tables that a host fills call by call or from JSON. Every report has
// one, and one more serves the whole process. It owns its tables; data lists only refer to them.
//
// Table names compare without regard to case, and an empty `table` argument means the current table.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/data/memory_table.h"

namespace qv {

class TQvDataList;
class TStream;

class TQvCustDataBuilder {
public:
    TMemoryTable& CreateTable(const TText& name);
    void DeleteTable(const TText& name);
    void ClearTables();

    int GetTableCount() const { return static_cast<int>(FTables.size()); }
    const TText& GetTableName(int index) const;
    TMemoryTable& GetTable(int index) const;
    int IndexOfTable(const TText& name) const;
    bool TableExists(const TText& name) const { return IndexOfTable(name) >= 0; }
    TMemoryTable* FindTable(const TText& name) const;
    TMemoryTable& FindTableOrCurrent(const TText& table) const;
    /// Returns the index of the table.
    int SetCurrentTable(const TText& name);

    void OpenTable(const TText& table);
    void CloseTable(const TText& table);
    void AddStringField(const TText& table, const TText& field, int size);
    void AddWideStringField(const TText& table, const TText& field, int size);
    void AddIntegerField(const TText& table, const TText& field);
    void AddFloatField(const TText& table, const TText& field);
    void AddDateTimeField(const TText& table, const TText& field);
    void AddBooleanField(const TText& table, const TText& field);
    void AddBlobField(const TText& table, const TText& field);
    void AddVariantField(const TText& table, const TText& field);

    // These leave the record pending until the cursor moves. Surplus values are ignored.
    void Append(const TText& table);
    void AppendRecord(const TText& table, std::span<const TVariant> values);
    /// Changes the current record, or appends one to an empty table.
    void SetRecord(const TText& table, std::span<const TVariant> values);
    void LoadBlobFromStream(const TText& table, const TText& field, TStream& stream);

    void SaveBlobToStream(const TText& table, const TText& field, TStream& stream) const;
    /// Leaves an empty table alone.
    void Delete(const TText& table);
    void First(const TText& table);
    void Last(const TText& table);
    void Next(const TText& table);
    void Prior(const TText& table);
    bool Bof(const TText& table) const;
    bool Eof(const TText& table) const;
    int GetRecordCount(const TText& table) const;

    // An integer selector is an index and any other a name; the two setters also take a double as a table index.
    // They need a pending record.
    TVariant GetFieldValue(const TVariant& tableSelector, const TVariant& fieldSelector) const;
    void SetFieldValue(const TVariant& tableSelector, const TVariant& fieldSelector, const TVariant& value);
    void SetFieldAsString(const TVariant& tableSelector, const TVariant& fieldSelector, const TText& text);

private:
    struct TEntry {
        TText Name;
        std::unique_ptr<TMemoryTable> Table;
    };

    TMemoryTable& TableByName(const TText& name) const;
    TMemoryTable& SelectTable(const TVariant& selector, bool isIndex) const;
    void AddField(const TText& table, const TText& field, TFieldType type, int size = 0);

    std::vector<TEntry> FTables;
    TWeakRef<TMemoryTable> FCurrentTable;
};

TQvCustDataBuilder& GetGlobalCustDataBuilder();

/// Makes the tables of a report's builder, and then those of the process-wide one, the temporary entries of its data
/// list. Does nothing while the report's builder has no table.
void EnterCustomTables(const TQvCustDataBuilder& builder, TQvDataList& dataSets);

}  // namespace qv
