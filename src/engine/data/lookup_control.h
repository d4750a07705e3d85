// TQvDBLookupControl: a drop-down list on a dialog page that shows the records of a data object. Its text is the key of
// the chosen record, and choosing moves the data set there.
#pragma once

#include <vector>

#include "model/dialog/std_control.h"
#include "platform/data/data_set.h"

class QComboBox;

namespace qv {

class TQvDBLookupControl final : public TQvStdControl {
public:
    static const TQvClass kClass;

    TQvDBLookupControl();
    const TQvClass& Class() const override { return kClass; }
    TText BaseName() const override { return "DBLookupComboBox"; }

    TText ListSource() const;
    void SetListSource(const TText& name);
    void SetKeyField(const TText& name);
    /// Of several names, separated by ";", each is shown; none shows the key.
    void SetListField(const TText& names);
    /// Null chooses nothing.
    void SetKeyValue(const TVariant& key);

    /// On the form of a running page it opens its data set, which a report otherwise does only after its dialogs.
    void PlaceControlOnForm(QWidget& form) override;
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;
    void AfterLoad() override { SetListSource(FStoredSource); }

private:
    class TBox;

    void DefineProperties(TQvPropTable& table) const override;
    QComboBox& Box() const;
    /// Lists the records again if they have changed; the chosen key stays.
    void RefreshList();
    void ReadRecords(TDataSet& source);
    int IndexOfKey() const;
    void Choose(int index);

    TWeakRef<TDataSet> FSource;
    TText FStoredSource;
    TText FKeyField;
    TText FListField;
    TVariant FKey = TVariant::Null();
    /// One per listed record.
    std::vector<TVariant> FKeys;
    /// The content stamp of the listed records; 0 when they are to be read again.
    std::uint64_t FListedStamp = 0;
};

}  // namespace qv
