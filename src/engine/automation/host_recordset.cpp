/*
 * Turns a host's recordset, reached through late-bound calls, into an in-memory data set whose
 * edits are written back to the host. Fetch() rebuilds the columns and copies records, and
 * StoreChanges() puts the host's cursor on the right record before it writes. One kind copies the
 * whole recordset and finds a record by its position; the other copies a single field of the
 * current record and finds it again by bookmark. Both share the host's cursor, so each cursor move
 * here is visible to the host.
 */
#include "engine/automation/host_recordset.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/automation/status.h"
#include "platform/data/memory_table.h"

namespace qv {
namespace {

using enum TFieldType;

// Both flags are given because a late-bound server may implement a member as a method or as a
// property.
constexpr std::uint16_t kRead = DISPATCH_METHOD | DISPATCH_PROPERTYGET;
constexpr int kStateClosed = 0;

/// The recordset's type codes. Decimal numbers arrive as floating-point values.
constexpr std::pair<int, TFieldType> kFieldTypes[] = {
    {2, ftSmallint},   {3, ftInteger},      {4, ftFloat},     {5, ftFloat},        {6, ftCurrency}, {7, ftDateTime},
    {8, ftWideString}, {11, ftBoolean},     {14, ftFloat},    {16, ftSmallint},    {17, ftWord},    {18, ftWord},
    {19, ftLargeint},  {20, ftLargeint},    {21, ftLargeint}, {64, ftDateTime},    {72, ftGuid},    {128, ftBlob},
    {129, ftString},   {130, ftWideString}, {131, ftFloat},   {133, ftDate},       {134, ftTime},   {135, ftDateTime},
    {139, ftFloat},    {200, ftString},     {201, ftMemo},    {202, ftWideString}, {203, ftMemo},   {204, ftBlob},
    {205, ftBlob},
};

/// A property that not every recordset has, or has in every state.
std::optional<TOleVariant> OptionalProperty(const TDispatch& object, const char* name) {
    // A failed read and an empty value both end as "none", so callers have one case to handle.
    try {
        TOleVariant value = object.Get(name);
        return value.IsEmpty() ? std::nullopt : std::optional(std::move(value));
    } catch (const EAutomationError&) {
        return std::nullopt;
    }
}

TFieldType TypeOf(const TDispatch& field) {
    const std::optional<TOleVariant> code = OptionalProperty(field, "Type");
    // A missing code counts as 0, which is not in the table and so gives ftVariant, as does any
    // other unlisted code. Code 200 gives ftString.
    const auto* known =
        std::ranges::find(kFieldTypes, code ? code->ToInteger() : 0, &std::pair<int, TFieldType>::first);
    return known == std::end(kFieldTypes) ? ftVariant : known->second;
}

/// What both kinds of data set share: the recordset's fields, and writing a record back.
class TRecordsetTable : public TMemoryTable {
public:
    explicit TRecordsetTable(TDispatch recordset) : FRecordset(std::move(recordset)) {}

protected:
    const TDispatch& Recordset() const { return FRecordset; }
    bool Is(const char* flag) const { return FRecordset.Get(flag).ToBoolean(); }
    // Only an empty recordset is at both ends at once. A cursor that has run past the last record
    // has EOF set but not BOF, and still counts as having records.
    bool HasRecords() const { return !Is("EOF") || !Is("BOF"); }

    /// Opens the recordset if need be and gives its fields.
    std::vector<TDispatch> HostFields() const {
        // A recordset that offers no State is taken to be open.
        if (const auto state = OptionalProperty(FRecordset, "State"); state && state->ToInteger() == kStateClosed) {
            FRecordset.Call("Open");
        }
        const TDispatch fields = FRecordset.Object("Fields");
        // Without a member called Item, the collection's default member is used.
        const DISPID item = fields.FindMember("Item").value_or(DISPID_VALUE);
        std::vector<TDispatch> result;
        for (int index = 0, count = fields.Get("Count").ToInteger(); index < count; ++index) {
            result.emplace_back(fields.Invoke(item, kRead, {index}).ToDispatch());
        }
        return result;
    }

    // FieldDefs and FColumns grow together, so one column index serves both. The identifier of
    // Value is looked up once here and reused for each record.
    void AddColumn(const TDispatch& field, TFieldType type) {
        FieldDefs.push_back({field.Get("Name").Value().ToText(), type});
        FColumns.push_back({field, field.MemberId("Value")});
    }

    void FetchCurrentRecord() {
        TRecord record;
        for (const TColumn& column : FColumns) {
            record.push_back(column.Field.Invoke(column.Value, kRead, {}).Value());
        }
        AddFetchedRecord(std::move(record));
    }

    virtual void FetchRecords() = 0;
    /// Puts the host's cursor on a record that it has.
    virtual void MoveHostTo(TBookmark mark) = 0;
    virtual void RecordAdded() {}

private:
    struct TColumn {
        TDispatch Field;
        DISPID Value;
    };

    // Clearing first keeps a repeated fetch from adding the columns twice.
    void Fetch() final {
        FieldDefs.clear();
        FColumns.clear();
        FetchRecords();
    }

    // AddNew or the cursor move must come before the fields are set, and Update after them.
    // RecordAdded() waits for Update, when the new record exists and can be marked.
    void StoreChanges(TBookmark mark, const TRecord& values, const std::vector<int>& columns) final {
        const bool isNew = State() == TDataSetState::Insert;
        if (isNew) {
            FRecordset.Call("AddNew");
        } else {
            MoveHostTo(mark);
        }
        for (const int column : columns) {
            FColumns[column].Field.Put("Value", HostValue(values[column], column));
        }
        FRecordset.Call("Update");
        if (isNew) {
            RecordAdded();
        }
    }

    // Blob contents are held as text and go to the host as a byte array. A blob value that is not
    // text is passed on unchanged.
    TOleVariant HostValue(const TVariant& value, int column) const {
        const TText* bytes = Columns()[column].DataType == ftBlob ? value.TextIf() : nullptr;
        return bytes ? TOleVariant::ByteArray(bytes->Bytes()) : TOleVariant(value);
    }

    TDispatch FRecordset;
    std::vector<TColumn> FColumns;
};

class TWholeRecordset final : public TRecordsetTable {
public:
    using TRecordsetTable::TRecordsetTable;

private:
    void FetchRecords() override {
        for (const TDispatch& field : HostFields()) {
            AddColumn(field, TypeOf(field));
        }
        if (!HasRecords()) {
            return;
        }

        // The position is taken before the walk, which ends past the last record, and is restored
        // afterwards. Without a bookmark the host is left on its first record.
        const std::optional<TOleVariant> start = OptionalProperty(Recordset(), "Bookmark");
        const DISPID eof = Recordset().MemberId("EOF");
        const DISPID moveNext = Recordset().MemberId("MoveNext");
        for (Recordset().Call("MoveFirst"); !Recordset().Invoke(eof, kRead, {}).ToBoolean();
             Recordset().Invoke(moveNext, DISPATCH_METHOD, {})) {
            FetchCurrentRecord();
        }
        if (start) {
            Recordset().Put("Bookmark", *start);
        } else {
            Recordset().Call("MoveFirst");
        }
    }

    // Record counts from zero: for 2, the cursor goes to the first record and then moves on twice.
    // This relies on the host keeping the order in which the records were fetched.
    void MoveHostTo(TBookmark mark) override {
        Recordset().Call("MoveFirst");
        for (int skipped = 0; skipped < mark.Record; ++skipped) {
            Recordset().Call("MoveNext");
        }
    }
};

class TBlobOfCurrentRecord final : public TRecordsetTable {
public:
    TBlobOfCurrentRecord(TDispatch recordset, TText fieldName)
        : TRecordsetTable(std::move(recordset)), FFieldName(std::move(fieldName)) {}

private:
    void FetchRecords() override {
        const std::vector<TDispatch> fields = HostFields();
        const auto field = std::ranges::find_if(
            fields, [this](const TDispatch& f) { return SameText(f.Get("Name").Value().ToText(), FFieldName); });
        if (field == fields.end()) {
            throw EDatabaseError("字段'" + FFieldName + "'不存在");
        }
        // The column is a blob whatever type the host reports, so that HostValue() writes its text
        // back as bytes.
        AddColumn(*field, ftBlob);
        if (!HasRecords()) {
            return;
        }

        // The host's current record is the one wanted, so the cursor moves only if it stands on no
        // record.
        if (Is("BOF") || Is("EOF")) {
            Recordset().Call("MoveFirst");
        }
        FetchCurrentRecord();
        RecordAdded();
    }

    // The designer saves much later, when the host may have moved on to the record of another template.
    void RecordAdded() override { FHostMark = OptionalProperty(Recordset(), "Bookmark"); }
    void MoveHostTo(TBookmark /*mark*/) override {
        if (FHostMark) {
            Recordset().Put("Bookmark", *FHostMark);
        }
    }

    TText FFieldName;
    std::optional<TOleVariant> FHostMark;
};

// Opens the data set before handing it over. If that throws, the pointer frees it.
std::unique_ptr<TDataSet> Opened(std::unique_ptr<TDataSet> dataSet) {
    dataSet->Open();
    return dataSet;
}

}  // namespace

// An empty variant is refused here, before the conversion to an object.
TDispatch RecordsetIn(const VARIANT& value) {
    const TOleVariant given = TOleVariant::CopyOf(value);
    if (given.IsEmpty()) {
        throw EAutomationError(DISP_E_TYPEMISMATCH, "无效的变体类型转换");
    }
    return TDispatch(given.ToDispatch());
}

std::unique_ptr<TDataSet> OpenRecordset(const TDispatch& recordset) {
    return Opened(std::make_unique<TWholeRecordset>(recordset));
}

std::unique_ptr<TDataSet> OpenBlobField(const TDispatch& recordset, const TText& fieldName) {
    return Opened(std::make_unique<TBlobOfCurrentRecord>(recordset, fieldName));
}

}  // namespace qv
