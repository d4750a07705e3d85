/*
 * Fills a combo box from the records of a data set, with their keys in a vector beside it: row i
 * of the box, FKeys[i] and record i belong together. RefreshList rebuilds both when the data set's
 * content stamp differs from the remembered one, and the setters of the source and the fields
 * force that by zeroing it. The user's choice and a key set from outside that is found both end in
 * Choose, which takes the key and moves the data set.
 */
#include "engine/data/lookup_control.h"

#include <algorithm>

#include <QComboBox>

#include "engine/data/data_links.h"
#include "platform/prompts.h"
#include "platform/stream.h"

namespace qv {

/// Scripts open, close and filter the data set without telling anyone, so the list is checked whenever it is needed.
class TQvDBLookupControl::TBox final : public QComboBox {
public:
    explicit TBox(TQvDBLookupControl& owner) : FOwner(owner) {}

private:
    void showPopup() override {
        // The refresh comes before the base class acts, so that the popup opens with the current
        // records.
        Refresh();
        QComboBox::showPopup();
    }
    void showEvent(QShowEvent* event) override {
        Refresh();
        QComboBox::showEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Keys can change the choice without opening the popup, so the rows have to be current
        // here as well.
        Refresh();
        QComboBox::keyPressEvent(event);
    }
    void Refresh() {
        // Qt's event handling is no place for an exception to pass through, so errors are reported
        // here.
        RunReportingErrors([this] { FOwner.RefreshList(); });
    }

    TQvDBLookupControl& FOwner;
};

const TQvClass TQvDBLookupControl::kClass{"TQvDBLookupControl", 1369, 1753, CreateView<TQvDBLookupControl>};

TQvDBLookupControl::TQvDBLookupControl() {
    AttachControl(std::make_unique<TBox>(*this), {145, 21}, kColorWindow);
    // This signal comes from the user's choice only, not from setCurrentIndex, so refilling the
    // list does not run the click handler. Nor does a choice that failed.
    QObject::connect(&Box(), &QComboBox::activated, Control(), [this](int index) {
        if (RunReportingErrors([&] { Choose(index); })) {
            ClickHandler();
        }
    });
}

QComboBox& TQvDBLookupControl::Box() const {
    return *static_cast<QComboBox*>(Control());
}

TText TQvDBLookupControl::ListSource() const {
    return DataSetDisplayName(FSource.Get());
}

void TQvDBLookupControl::SetListSource(const TText& name) {
    FSource = FindDataSetByName(*this, name);
    // The remembered stamp belongs to the former source.
    FListedStamp = 0;
}

void TQvDBLookupControl::SetKeyField(const TText& name) {
    FKeyField = name;
    FListedStamp = 0;
}

void TQvDBLookupControl::SetListField(const TText& names) {
    FListField = names;
    FListedStamp = 0;
}

void TQvDBLookupControl::SetKeyValue(const TVariant& key) {
    // Whatever holds no value is stored as Null, so IndexOfKey has one case to test.
    FKey = key.HasValue() ? key : TVariant::Null();
    if (FKey.HasValue()) {
        RefreshList();
    }
    // A key that is not listed stays in FKey with no row chosen, and a later refresh can still
    // find it.
    const int index = IndexOfKey();
    Box().setCurrentIndex(index);
    if (index >= 0) {
        Choose(index);
    }
}

int TQvDBLookupControl::IndexOfKey() const {
    const TText wanted = FKey.ToText();
    // Keys are compared as text, so the string "7" finds the number 7. The first of equal keys
    // wins.
    const auto found = std::ranges::find(FKeys, wanted, &TVariant::ToText);
    // Null is tested on its own, so it chooses no row even if the text of some key equals its
    // text.
    return FKey.IsNull() || found == FKeys.end() ? -1 : static_cast<int>(found - FKeys.begin());
}

void TQvDBLookupControl::Choose(int index) {
    FKey = CheckedAt(FKeys, index);
    // Row numbers are record numbers only while the content is what was listed. After a change the
    // key is still taken, but the data set stays put, because another record may now stand at that
    // number.
    if (FSource && FSource->ContentStamp() == FListedStamp) {
        FSource->GotoRecord(index);
    }
}

void TQvDBLookupControl::RefreshList() {
    const bool hasRecords = FSource && FSource->Active() && !FKeyField.IsBlank();
    if (hasRecords && FSource->ContentStamp() == FListedStamp) {
        return;
    }
    FKeys.clear();
    Box().clear();
    if (hasRecords) {
        FListedStamp = FSource->ContentStamp();
        ReadRecords(*FSource);
    }
    // The key's row can have moved: after a record is added before it, a key from row 2 is shown
    // in row 3.
    Box().setCurrentIndex(IndexOfKey());
}

void TQvDBLookupControl::ReadRecords(TDataSet& source) {
    const TField& keyField = source.FieldByName(FKeyField);
    // With "Code;Name" a record is shown as "7  Oak"; with no list field, as its key alone.
    const std::vector<TText> shownFields = SplitFieldNames(FListField.IsBlank() ? FKeyField : FListField);
    // Listing walks the source to its end, so the guard has to exist before First() moves it.
    const TPositionGuard position(source);
    for (source.First(); !source.Eof(); source.Next()) {
        TStringList texts;
        for (const TText& name : shownFields) {
            texts.Add(source.FieldByName(name).DisplayText());
        }
        // Added in step with the box's item, which keeps the two parallel.
        FKeys.push_back(keyField.Value());
        Box().addItem(texts.Join("  ").Wide());
    }
}

void TQvDBLookupControl::PlaceControlOnForm(QWidget& form) {
    TQvStdControl::PlaceControlOnForm(form);
    if (IsOnActiveForm() && FSource) {
        OpenIfPossible(*FSource);
    }
}

void TQvDBLookupControl::LoadFromStream(TStream& stream) {
    TQvStdControl::LoadFromStream(stream);
    FStoredSource = stream.ReadString();
    // The source may be loaded after this control, so the stored name is kept and AfterLoad looks
    // it up again.
    SetListSource(FStoredSource);
    SetKeyField(stream.ReadString());
    SetListField(stream.ReadString());
}

void TQvDBLookupControl::SaveToStream(TStream& stream) const {
    TQvStdControl::SaveToStream(stream);
    // The order has to match the reads in LoadFromStream.
    stream.WriteString(ListSource());
    stream.WriteString(FKeyField);
    stream.WriteString(FListField);
}

void TQvDBLookupControl::DefineProperties(TQvPropTable& table) const {
    using TSelf = TQvDBLookupControl;
    const auto fieldNames = [](const TQvView& self) {
        return DataSetGetFieldList(static_cast<const TSelf&>(self).FSource.Get());
    };
    TQvStdControl::DefineProperties(table);
    AddChoiceProperty(table, "KeyField", fieldNames);
    AddChoiceProperty(table, "ListField", fieldNames);
    AddChoiceProperty(table, "ListSource", OtherDataSetNames);
    table.AddProperty("Text", kPropScriptOnly);
    table.BindSetter("KEYFIELD", &TSelf::FKeyField, &TSelf::SetKeyField);
    table.BindSetter("LISTFIELD", &TSelf::FListField, &TSelf::SetListField);
    table.BindSetter("LISTSOURCE", &TSelf::ListSource, &TSelf::SetListSource);
    table.Bind<TSelf>("TEXT", &TSelf::FKey, [](TSelf& self, const TVariant& key) { self.SetKeyValue(key); });
}

}  // namespace qv
