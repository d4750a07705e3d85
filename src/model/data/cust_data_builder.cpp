/*
 * Keeps a list of named in-memory tables with calls to define, fill, walk and read them. The
 * field, record and cursor calls find their table through FindTableOrCurrent, where an empty name
 * means the one chosen by SetCurrentTable. GetFieldValue and SetFieldValue also take positions in
 * place of names. EnterCustomTables passes the tables of a builder, followed by those of the
 * process-wide one, to a data list.
 */
#include "model/data/cust_data_builder.h"

#include <algorithm>
#include <utility>

#include "model/data/data_list.h"

namespace qv {
namespace {

// Goes by the kind of the value, not its look: the integer 2 is a position, the text "2" is a
// name.
bool IsIndex(const TVariant& selector) {
    return selector.Kind() == TVariantKind::Integer;
}

TField& SelectField(const TDataSet& table, const TVariant& selector) {
    return IsIndex(selector) ? table.Field(selector.ToInteger()) : table.FieldByName(selector.ToText());
}

// Sets fields by position and stops at the shorter side. With 3 fields and 5 values the last 2
// values are ignored; with 3 fields and 2 values the third field is not touched.
void Fill(TDataSet& table, std::span<const TVariant> values) {
    for (int i = 0; i < table.FieldCount() && i < std::ssize(values); ++i) {
        table.Field(i).SetValue(values[i]);
    }
}

}  // namespace

// Throws if the name is in use. The new table has no fields yet and does not become the current
// one.
TMemoryTable& TQvCustDataBuilder::CreateTable(const TText& name) {
    if (TableExists(name)) {
        throw EError("表" + name + "已经存在");
    }
    FTables.push_back({name, std::make_unique<TMemoryTable>()});
    // The entry holds the table by pointer, so this reference stays valid when FTables grows and
    // moves its entries.
    return *FTables.back().Table;
}

// Destroys the table with its entry and throws if there is none of that name. Later tables move
// down one position: after deleting position 0, the table at 2 is found at 1.
void TQvCustDataBuilder::DeleteTable(const TText& name) {
    const int index = IndexOfTable(name);
    if (index < 0) {
        throw EError("表名" + name + "不存在");
    }
    FTables.erase(FTables.begin() + index);
}

void TQvCustDataBuilder::ClearTables() {
    FTables.clear();
}

const TText& TQvCustDataBuilder::GetTableName(int index) const {
    return CheckedAt(FTables, index).Name;
}

// The builder keeps ownership. A const builder still gives out a table that can be changed, as
// constness does not pass through the pointer.
TMemoryTable& TQvCustDataBuilder::GetTable(int index) const {
    return *CheckedAt(FTables, index).Table;
}

// Gives the position of the first table whose name SameText accepts, or -1.
int TQvCustDataBuilder::IndexOfTable(const TText& name) const {
    const auto found = std::ranges::find_if(FTables, [&](const TEntry& entry) { return SameText(entry.Name, name); });
    return found != FTables.end() ? static_cast<int>(found - FTables.begin()) : -1;
}

// Returns null for an unknown name, for callers that can go on without the table; TableByName
// throws instead.
TMemoryTable* TQvCustDataBuilder::FindTable(const TText& name) const {
    const int index = IndexOfTable(name);
    return index >= 0 ? &GetTable(index) : nullptr;
}

TMemoryTable& TQvCustDataBuilder::TableByName(const TText& name) const {
    TMemoryTable* table = FindTable(name);
    if (!table) {
        throw EError("自定义表" + name + "不存在!");
    }
    return *table;
}

// The common way in for calls that take a table name. A name that is given must exist, and does
// not change the current table. Empty text needs an earlier SetCurrentTable, or this throws.
TMemoryTable& TQvCustDataBuilder::FindTableOrCurrent(const TText& table) const {
    if (!table.IsEmpty()) {
        return TableByName(table);
    }
    if (!FCurrentTable) {
        throw EError("默认表操作名时请先调用SetCurrentTable()");
    }
    return *FCurrentTable;
}

int TQvCustDataBuilder::SetCurrentTable(const TText& name) {
    // An unknown name throws before the assignment, so the former choice stays in force.
    FCurrentTable = &TableByName(name);
    return IndexOfTable(name);
}

void TQvCustDataBuilder::OpenTable(const TText& table) {
    FindTableOrCurrent(table).Open();
}

void TQvCustDataBuilder::CloseTable(const TText& table) {
    FindTableOrCurrent(table).Close();
}

// Only adds a definition to the table's FieldDefs; it does not open the table. The typed variants
// below all end here, and those without a size leave it to the default.
void TQvCustDataBuilder::AddField(const TText& table, const TText& field, TFieldType type, int size) {
    FindTableOrCurrent(table).FieldDefs.push_back({field, type, size});
}

void TQvCustDataBuilder::AddStringField(const TText& table, const TText& field, int size) {
    AddField(table, field, TFieldType::ftString, size);
}

void TQvCustDataBuilder::AddWideStringField(const TText& table, const TText& field, int size) {
    AddField(table, field, TFieldType::ftWideString, size);
}

void TQvCustDataBuilder::AddIntegerField(const TText& table, const TText& field) {
    AddField(table, field, TFieldType::ftInteger);
}

void TQvCustDataBuilder::AddFloatField(const TText& table, const TText& field) {
    AddField(table, field, TFieldType::ftFloat);
}

void TQvCustDataBuilder::AddDateTimeField(const TText& table, const TText& field) {
    AddField(table, field, TFieldType::ftDateTime);
}

void TQvCustDataBuilder::AddBooleanField(const TText& table, const TText& field) {
    AddField(table, field, TFieldType::ftBoolean);
}

void TQvCustDataBuilder::AddBlobField(const TText& table, const TText& field) {
    AddField(table, field, TFieldType::ftBlob);
}

void TQvCustDataBuilder::AddVariantField(const TText& table, const TText& field) {
    AddField(table, field, TFieldType::ftVariant);
}

void TQvCustDataBuilder::Append(const TText& table) {
    FindTableOrCurrent(table).Append();
}

// Opens the table itself, so no OpenTable call is needed before it, unlike with Append. Values go
// to the fields in their order, as Fill describes.
void TQvCustDataBuilder::AppendRecord(const TText& table, std::span<const TVariant> values) {
    TMemoryTable& target = FindTableOrCurrent(table);
    target.Open();
    target.Append();
    Fill(target, values);
}

// Overwrites the record that the cursor is on. Fields beyond the given values keep their content.
void TQvCustDataBuilder::SetRecord(const TText& table, std::span<const TVariant> values) {
    TMemoryTable& target = FindTableOrCurrent(table);
    target.Open();
    target.Edit();
    Fill(target, values);
}

void TQvCustDataBuilder::LoadBlobFromStream(const TText& table, const TText& field, TStream& stream) {
    TMemoryTable& target = FindTableOrCurrent(table);
    // Looked up before Edit, so a lookup that throws has not yet put the table into edit mode.
    TField& blob = target.FieldByName(field);
    target.Edit();
    blob.LoadFromStream(stream);
}

void TQvCustDataBuilder::SaveBlobToStream(const TText& table, const TText& field, TStream& stream) const {
    FindTableOrCurrent(table).FieldByName(field).SaveToStream(stream);
}

void TQvCustDataBuilder::Delete(const TText& table) {
    TMemoryTable& target = FindTableOrCurrent(table);
    // On an empty table the call does nothing.
    if (!target.IsEmpty()) {
        target.Delete();
    }
}

void TQvCustDataBuilder::First(const TText& table) {
    FindTableOrCurrent(table).First();
}

void TQvCustDataBuilder::Last(const TText& table) {
    FindTableOrCurrent(table).Last();
}

void TQvCustDataBuilder::Next(const TText& table) {
    FindTableOrCurrent(table).Next();
}

void TQvCustDataBuilder::Prior(const TText& table) {
    FindTableOrCurrent(table).Prior();
}

bool TQvCustDataBuilder::Bof(const TText& table) const {
    return FindTableOrCurrent(table).Bof();
}

bool TQvCustDataBuilder::Eof(const TText& table) const {
    return FindTableOrCurrent(table).Eof();
}

int TQvCustDataBuilder::GetRecordCount(const TText& table) const {
    return FindTableOrCurrent(table).RecordCount();
}

// The caller decides whether the selector is a position. A position goes straight to the list,
// while text takes the usual path, so empty text means the current table.
TMemoryTable& TQvCustDataBuilder::SelectTable(const TVariant& selector, bool isIndex) const {
    return isIndex ? GetTable(selector.ToInteger()) : FindTableOrCurrent(selector.ToText());
}

// Positions count from 0: the selectors 0 and "Name" read the field Name of the first table, and
// empty text with 1 reads the second field of the current table. The value comes from the record
// under the cursor.
TVariant TQvCustDataBuilder::GetFieldValue(const TVariant& tableSelector, const TVariant& fieldSelector) const {
    return SelectField(SelectTable(tableSelector, IsIndex(tableSelector)), fieldSelector).Value();
}

void TQvCustDataBuilder::SetFieldValue(const TVariant& tableSelector, const TVariant& fieldSelector,
                                       const TVariant& value) {
    SelectField(SelectTable(tableSelector, tableSelector.IsNumber()), fieldSelector).SetValue(value);
}

// The text is passed on as a variant; any conversion to the field's type is left to the field.
void TQvCustDataBuilder::SetFieldAsString(const TVariant& tableSelector, const TVariant& fieldSelector,
                                          const TText& text) {
    SetFieldValue(tableSelector, fieldSelector, text);
}

TQvCustDataBuilder& GetGlobalCustDataBuilder() {
    // Created at the first call and then shared by the whole process.
    static TQvCustDataBuilder builder;
    return builder;
}

void EnterCustomTables(const TQvCustDataBuilder& builder, TQvDataList& dataSets) {
    if (builder.GetTableCount() == 0) {
        return;
    }
    std::vector<TNamedDataSet> tables;
    // The given builder's tables come before the shared ones, so a name found in both is entered
    // twice, its own table first. Without as_const the two pointers would differ in type and the
    // braced list would not compile.
    for (const TQvCustDataBuilder* source : {&builder, &std::as_const(GetGlobalCustDataBuilder())}) {
        for (int i = 0; i < source->GetTableCount(); ++i) {
            // Only a pointer is entered here; the table still belongs to its builder.
            tables.push_back({source->GetTableName(i), &source->GetTable(i)});
        }
    }
    dataSets.ReplaceTempDataSets(tables);
}

}  // namespace qv
