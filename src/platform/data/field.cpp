/*
 * Converts values to the kind and size that a field type calls for, and gives a field access to
 * the current record. One table maps field types to kinds of storage; validation, conversion,
 * cutting and the blob and string tests all go by it. A field keeps no value of its own: it reads
 * and writes through its data set, and with a lookup it reads from another data set by key
 * instead. Creating or destroying a field moves a global stamp, which tells holders of a name that
 * it may now find another field.
 */
#include "platform/data/field.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "platform/data/data_set.h"
#include "platform/number_format.h"
#include "platform/scope_guard.h"
#include "platform/stream.h"

namespace qv {
namespace {

/// How the values of a field type are kept.
enum class TStorage {
    None,
    // HoldsText tests the range from here to Bytes, so the kinds that are kept as text must stay
    // next to each other.
    String,
    WideString,
    Memo,
    Blob,
    Bytes,
    Integer,
    LargeInteger,
    Float,
    Boolean,
    DateTime,
    Any
};

struct TTypeFacts {
    TStorage Storage;
    // Without it, Validate accepts no size but 0.
    bool HasSize = false;
};

// Indexed by the number of the field type, so the rows must keep the order of TFieldType.
constexpr TTypeFacts kTypeFacts[] = {
    {TStorage::None},              // ftUnknown
    {TStorage::String, true},      // ftString
    {TStorage::Integer},           // ftSmallint
    {TStorage::Integer},           // ftInteger
    {TStorage::Integer},           // ftWord
    {TStorage::Boolean},           // ftBoolean
    {TStorage::Float},             // ftFloat
    {TStorage::Float},             // ftCurrency
    {TStorage::Float, true},       // ftBCD
    {TStorage::DateTime},          // ftDate
    {TStorage::DateTime},          // ftTime
    {TStorage::DateTime},          // ftDateTime
    {TStorage::Bytes, true},       // ftBytes
    {TStorage::Bytes, true},       // ftVarBytes
    {TStorage::Integer},           // ftAutoInc
    {TStorage::Blob, true},        // ftBlob
    {TStorage::Memo, true},        // ftMemo
    {TStorage::Blob, true},        // ftGraphic
    {TStorage::Memo, true},        // ftFmtMemo
    {TStorage::Blob, true},        // ftParadoxOle
    {TStorage::Blob, true},        // ftDBaseOle
    {TStorage::Blob, true},        // ftTypedBinary
    {TStorage::None},              // ftCursor
    {TStorage::String, true},      // ftFixedChar
    {TStorage::WideString, true},  // ftWideString
    {TStorage::LargeInteger},      // ftLargeint
    {TStorage::None},              // ftADT
    {TStorage::None},              // ftArray
    {TStorage::None},              // ftReference
    {TStorage::None},              // ftDataSet
    {TStorage::Blob, true},        // ftOraBlob
    {TStorage::Memo, true},        // ftOraClob
    {TStorage::Any},               // ftVariant
    {TStorage::None},              // ftInterface
    {TStorage::None},              // ftIDispatch
    {TStorage::Bytes, true},       // ftGuid
    {TStorage::DateTime},          // ftTimeStamp
    {TStorage::Float, true},       // ftFMTBcd
};
// Notices a missing or surplus row, but not two rows that have changed places. A type added after
// ftFMTBcd must take its place here as well, or FactsOf treats it as unknown.
static_assert(std::size(kTypeFacts) == static_cast<std::size_t>(TFieldType::ftFMTBcd) + 1);

// A number outside the table gets the row of ftUnknown, so Validate rejects it.
TTypeFacts FactsOf(TFieldType type) {
    const auto code = static_cast<std::size_t>(type);
    return kTypeFacts[code < std::size(kTypeFacts) ? code : 0];
}

bool HoldsText(TStorage storage) {
    return storage >= TStorage::String && storage <= TStorage::Bytes;
}

/// Digits beyond the precision of a double stay text: such numbers are identifiers, and every digit counts.
TVariant LargeInteger(const TVariant& value) {
    // Below 2^53, about 9.007e15, a double holds each whole number exactly, and this limit stays
    // under that.
    constexpr double kExactLimit = 1e15;
    const double number = std::rint(value.ToDouble());
    if (std::abs(number) < kExactLimit) {
        return static_cast<std::int64_t>(number);
    }
    // The text " 1234567890123456 " stays text and loses only its outer blanks; a number of that
    // magnitude becomes text without decimals. Callers must therefore expect either an integer or
    // a text from a large integer field.
    return value.IsText() ? value.ToText().Trimmed() : FloatToFixed(number, 0);
}

// Steps by whole characters, so no multi-byte character is split: with a count of 2, three
// characters of two bytes each give the first 4 bytes. A shorter text comes back whole.
TText FirstCharacters(const TText& text, int count) {
    std::size_t end = 0;
    for (int taken = 0; taken < count && end < text.Size(); ++taken) {
        end += text.CharSize(end);
    }
    return text.Sub(0, end);
}

}  // namespace

void TFieldDef::Validate() const {
    const TTypeFacts facts = FactsOf(DataType);
    if (facts.Storage == TStorage::None) {
        throw EDatabaseError("字段'" + Name + "'的类型不受支持");
    }
    if (Size < 0 || (Size != 0 && !facts.HasSize)) {
        throw EDatabaseError("Invalid field size");
    }
}

// ftLargeint does not count, as its converted value can be a text.
bool TFieldDef::IsNumeric() const {
    const TStorage storage = FactsOf(DataType).Storage;
    return storage == TStorage::Integer || storage == TStorage::Float;
}

TVariant TFieldDef::Converted(const TVariant& value) const {
    const TStorage storage = FactsOf(DataType).Storage;
    if (!value.HasValue()) {
        return TVariant::Null();
    }
    if (storage == TStorage::Any) {
        return value;
    }
    // Comes before the blank test, so a text of spaces remains a value here, while a number or
    // date field turns it into Null.
    if (HoldsText(storage)) {
        return value.ToText();
    }
    const TText* text = value.TextIf();
    if (text && text->IsBlank()) {
        return TVariant::Null();
    }
    switch (storage) {
        case TStorage::Integer: return text ? StrToInt(*text) : value.ToInteger();
        case TStorage::LargeInteger: return LargeInteger(value);
        case TStorage::Boolean: return value.ToBoolean();
        case TStorage::DateTime: return text ? StrToDateTime(*text) : value.ToDateTime();
        default: return text ? StrToFloat(*text) : value.ToDouble();
    }
}

TVariant TFieldDef::Stored(const TVariant& value) const {
    TVariant converted = Converted(value);
    const TText* text = converted.TextIf();
    // Size is compared with the bytes even for a wide string. That is only a shortcut: a text has
    // no more characters than bytes, so one that fits by bytes also fits by characters. A longer
    // one, say 6 bytes for 2 characters with a Size of 4, goes on to FirstCharacters, which
    // returns it whole.
    if (!text || Size <= 0 || std::cmp_less_equal(text->Size(), Size)) {
        return converted;
    }
    switch (FactsOf(DataType).Storage) {
        case TStorage::String: return text->Truncated(Size);
        case TStorage::WideString: return FirstCharacters(*text, Size);
        // Memos, blobs and byte fields keep their full length, whatever their Size.
        default: return converted;
    }
}

int ColumnByName(std::span<const TFieldDef> defs, const TText& name) {
    const auto found = std::ranges::find_if(defs, [&](const TFieldDef& def) { return SameText(def.Name, name); });
    if (found == defs.end()) {
        throw EFieldNotFound(name);
    }
    return static_cast<int>(found - defs.begin());
}

namespace {

std::uint64_t& DataNames() {
    // A local static is ready at the first call, even when that call comes from the initialization
    // of another static object.
    static std::uint64_t stamp = 0;
    return stamp;
}

}  // namespace

std::uint64_t DataNamesStamp() {
    return DataNames();
}

void DataNamesChanged() {
    ++DataNames();
}

TField::TField(TDataSet& dataSet, TFieldDef def, bool persistent)
    : FDataSet(dataSet), FDef(std::move(def)), FPersistent(persistent) {
    DataNamesChanged();
}

TField::~TField() {
    DataNamesChanged();
}

bool TField::IsBlob() const {
    const TStorage storage = FactsOf(DataType()).Storage;
    return storage == TStorage::Blob || storage == TStorage::Memo;
}

bool TField::IsString() const {
    const TStorage storage = FactsOf(DataType()).Storage;
    return storage == TStorage::String || storage == TStorage::WideString;
}

// The lookup takes precedence over the field's own column; SetValue does not consult it.
TVariant TField::Value() const {
    return Lookup ? LookedUpValue() : FDataSet.CurrentValue(*this);
}

TVariant TField::LookedUpValue() const {
    // A field that is, however indirectly, its own key has no value.
    if (!Lookup->DataSet || FDataSet.IsEmpty() || FLookingUp) {
        return TVariant::Null();
    }
    // While this is set, a nested call for the same field ends at the test above with Null instead
    // of recursing without end.
    const TScopedValue lookingUp(FLookingUp, true);
    std::vector<TVariant> key;
    for (const TText& name : SplitFieldNames(Lookup->KeyFields)) {
        // Read through Value, so a key field may itself be a lookup field.
        key.push_back(FDataSet.FieldByName(name).Value());
    }
    // Reading a value can thus open another data set; one that is already open is left as it is.
    Lookup->DataSet->Open();
    // The result takes the type and size of this field: "ABCDEF" shows as "ABC" in a string field
    // of size 3.
    return FDef.Stored(Lookup->DataSet->Lookup(Lookup->LookupKeyFields, key, Lookup->ResultField));
}

// Pure date and time fields get their own formats; other types, ftDateTime included, use the
// general text of the value.
TText TField::AsString() const {
    const TVariant value = Value();
    if (value.HasValue() && DataType() == TFieldType::ftDate) {
        return DateToStr(value.ToDateTime());
    }
    if (value.HasValue() && DataType() == TFieldType::ftTime) {
        return TimeToStr(value.ToDateTime());
    }
    return value.ToText();
}

TText TField::DisplayText() const {
    if (IsNull()) {
        return {};
    }
    // Narrower than IsBlob: a memo is shown as its text. An amount of 1234.5 appears as ￥1,234.50.
    if (FactsOf(DataType()).Storage == TStorage::Blob) {
        return "(BLOB)";
    }
    return DataType() == TFieldType::ftCurrency ? FormatFloat("￥#,##0.00", Value().ToDouble()) : AsString();
}

QByteArray TField::AsBytes() const {
    return QByteArray::fromStdString(AsString().Bytes());
}

void TField::SaveToStream(TStream& stream) const {
    RequireBlob();
    stream.WriteBytes(AsBytes());
}

void TField::SetValue(const TVariant& value) {
    FDataSet.SetCurrentValue(*this, value);
}

void TField::SetBytes(QByteArrayView bytes) {
    // The length is passed along, so zero bytes within the data do not end it.
    const std::string_view view(bytes.data(), bytes.size());
    SetValue(view.empty() ? TVariant::Null() : TVariant(TText::FromBytes(view)));
}

void TField::LoadFromStream(TStream& stream) {
    // Checked before the stream is touched, so a field of the wrong type leaves its position
    // alone.
    RequireBlob();
    stream.Seek(0);
    SetBytes(stream.ReadToEnd());
}

// Only the stream methods ask for this; AsBytes and SetBytes work on other types too.
void TField::RequireBlob() const {
    if (!IsBlob()) {
        throw EDatabaseError("字段'" + FieldName() + "'不是二进制字段");
    }
}

}  // namespace qv
