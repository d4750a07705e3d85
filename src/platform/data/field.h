// TField is one column of a data set: it reads and writes that column of the current record.
// The data set owns its fields. Those that are not persistent go when it closes, so keep a TWeakRef, not a pointer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <QByteArray>

#include "platform/errors.h"
#include "platform/variant.h"
#include "platform/weak_ref.h"

namespace qv {

class TDataSet;
class TStream;

class EDatabaseError : public EError {
public:
    using EError::EError;
};

/// Templates store these numbers.
enum class TFieldType : std::uint8_t {
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftWord,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftDate,
    ftTime,
    ftDateTime,
    ftBytes,
    ftVarBytes,
    ftAutoInc,
    ftBlob,
    ftMemo,
    ftGraphic,
    ftFmtMemo,
    ftParadoxOle,
    ftDBaseOle,
    ftTypedBinary,
    ftCursor,
    ftFixedChar,
    ftWideString,
    ftLargeint,
    ftADT,
    ftArray,
    ftReference,
    ftDataSet,
    ftOraBlob,
    ftOraClob,
    ftVariant,
    ftInterface,
    ftIDispatch,
    ftGuid,
    ftTimeStamp,
    ftFMTBcd,
};

struct TFieldDef {
    TText Name;
    TFieldType DataType = TFieldType::ftString;
    /// The bytes of a string, the characters of a wide string; 0 sets no limit.
    int Size = 0;

    /// Raises for a type that no record can hold, and for a size on a type that has none.
    void Validate() const;
    /// True for the types that hold an integer of 32 bits or a fraction.
    bool IsNumeric() const;
    /// The value in the kind of this field, not yet cut to its size. Empty is Null, and so is a blank text for a
    /// field that holds no text. Raises EConvertError.
    TVariant Converted(const TVariant& value) const;
    /// The value as a record stores it: converted, and cut to the size on a whole character.
    TVariant Stored(const TVariant& value) const;
};

/// Changes whenever a field or a data set comes or goes, a field's label changes, or an entry of a report's data list
/// comes, goes or changes its name or data set. While it stays, a name finds the field that it found before.
std::uint64_t DataNamesStamp();
void DataNamesChanged();

class EFieldNotFound : public EDatabaseError {
public:
    explicit EFieldNotFound(const TText& name) : EDatabaseError("字段'" + name + "'不存在") {}
};

/// The index of the first definition of that name, without regard to case. Raises EFieldNotFound.
int ColumnByName(std::span<const TFieldDef> defs, const TText& name);

/// Makes a field show a value of the record of another data set whose keys match. Key lists are separated by ";".
struct TFieldLookup {
    TText KeyFields;
    TWeakRef<TDataSet> DataSet;
    TText LookupKeyFields;
    TText ResultField;
};

class TField : public TTrackable {
public:
    TField(TDataSet& dataSet, TFieldDef def, bool persistent);
    ~TField();
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    TDataSet& DataSet() const { return FDataSet; }
    const TFieldDef& Def() const { return FDef; }
    const TText& FieldName() const { return FDef.Name; }
    TFieldType DataType() const { return FDef.DataType; }
    int Size() const { return FDef.Size; }
    bool IsPersistent() const { return FPersistent; }
    bool IsBlob() const;
    /// A string, fixed-length string or wide string.
    bool IsString() const;

    /// The display label, or the field name when there is none.
    const TText& DisplayName() const { return FDisplayLabel.IsEmpty() ? FDef.Name : FDisplayLabel; }
    void SetDisplayLabel(TText label) {
        FDisplayLabel = std::move(label);
        DataNamesChanged();
    }

    /// Null when the data set is closed or has no record. The value of a blob is a text of its bytes.
    TVariant Value() const;
    bool IsNull() const { return Value().IsNull(); }
    TText AsString() const;
    /// The value as a grid would show it: an amount with its currency sign, binary data as "(BLOB)".
    TText DisplayText() const;
    QByteArray AsBytes() const;
    void SaveToStream(TStream& stream) const;

    // Writing needs a pending record (TDataSet::Append or Edit).
    void SetValue(const TVariant& value);
    void Clear() { SetValue(TVariant::Null()); }
    /// No bytes at all make the field Null.
    void SetBytes(QByteArrayView bytes);
    /// Takes the whole stream, from its start.
    void LoadFromStream(TStream& stream);

    bool Visible = true;
    std::optional<TFieldLookup> Lookup;

private:
    friend class TDataSet;

    TVariant LookedUpValue() const;
    void RequireBlob() const;

    TDataSet& FDataSet;
    TFieldDef FDef;
    TText FDisplayLabel;
    bool FPersistent;
    /// The index of the definition that the field reads while the data set is open, or -1.
    int FColumn = -1;
    mutable bool FLookingUp = false;
};

}  // namespace qv
