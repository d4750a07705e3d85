/*
 * Gives the tables and queries of a template what they share: a way to their connection, the
 * stored record, and the properties and commands for the inspector and scripts. The platform data
 * set asks for its connection through a callback, so a database name can be set before the object
 * it means exists. Loading has two phases: the Load methods read the stream and park link names
 * and the open flag in Variables, and ApplyStoredLinks, called by AfterLoad, later turns them into
 * references and opens the data set. Saving starts from the live links, not from the parked names.
 */
#include "engine/data/data_set_object.h"

#include <algorithm>

#include "engine/data/data_links.h"
#include "engine/data/database_objects.h"
#include "engine/data/editors/field_forms.h"
#include "model/designer_link.h"
#include "platform/stream.h"
#include "script/variables.h"

namespace qv {
namespace {

// The entries of Variables. That of a lookup field's data set is "." and the field's name.
constexpr auto kStoredActive = "Active";
constexpr auto kStoredMaster = "MasterSource";

// The dot keeps these entries apart from the two fixed ones: a lookup field called "Active" is
// parked under ".Active" and leaves the open flag alone.
TText LookupEntry(const TField& field) {
    return "." + field.FieldName();
}

// LoadField reads in this very order. The lookup flag stands before the size, and the four strings
// follow only when it is true, so a plain field ends after its size.
void SaveField(TStream& stream, const TField& field) {
    stream.WriteValue(field.DataType());
    stream.WriteString(field.FieldName());
    stream.WriteBoolean(field.Lookup.has_value());
    stream.WriteWord(static_cast<std::uint16_t>(field.Size()));
    if (field.Lookup) {
        stream.WriteString(field.Lookup->KeyFields);
        stream.WriteString(DataSetDisplayName(field.Lookup->DataSet.Get()));
        stream.WriteString(field.Lookup->LookupKeyFields);
        stream.WriteString(field.Lookup->ResultField);
    }
}

// Classes are compared by the address of their static kClass object, which is unique to each
// class.
TStringList ADODatabaseNames(const TQvView& user) {
    return SortedComponentNames(user,
                                [](const TQvControl& other) { return &other.Class() == &TQvADODatabase::kClass; });
}

struct TCommand {
    const char* Name;
    void (TDataSet::*Run)();
};

// DefineProperties binds lambdas that keep references to these entries, so the table must have
// static storage.
constexpr TCommand kCommands[] = {
    {"OPEN", &TDataSet::Open},   {"CLOSE", &TDataSet::Close}, {"NEXT", &TDataSet::Next},
    {"PRIOR", &TDataSet::Prior}, {"FIRST", &TDataSet::First}, {"LAST", &TDataSet::Last},
};

}  // namespace

// Both callbacks read FDatabase when they run, not when they are made, so a later SetDatabase
// needs no new wiring. The iterator reaches the data set through FDataSource.
TQvDataSetObject::TQvDataSetObject(TDataFamily family, std::unique_ptr<TSqlDataSet> dataSet, const TText& glyphName)
    : FFamily(family),
      FDataSet(std::move(dataSet)),
      FAliasConnection([this] { return TConnectionParams::FromAlias(FDatabase.Wide()); }) {
    GlyphName = glyphName;
    Flags |= kViewDataObject;
    FDataSet->OnNeedConnection = [this]() -> TSqlConnection& { return Connection(); };
    FDataSource.DataSet = FDataSet.get();
    FIterator.SetDataSource(&FDataSource);
}

// An object named "Table1" gives its source the name "STable1" and its iterator "_Table1".
// LoadHead calls this again because the base class has just read its part of the record.
void TQvDataSetObject::RenameComponent() {
    TQvNonVisual::RenameComponent();
    FDataSource.Name = "S" + Name;
    FIterator.Name = "_" + Name;
}

// A lookup that finds nothing, or something other than an ADO connection, leaves the former object
// and its name in place. Database() depends on that to follow a renamed connection.
void TQvDataSetObject::ResolveDatabase() {
    if (auto* database = dynamic_cast<TQvADODatabase*>(FindComponentByPath(Report, FDatabase))) {
        FDatabaseObject = database;
        FResolvedName = FDatabase;
    }
}

// For BDE the document is searched on each call, and a database object there goes before an alias
// of the same name. For ADO the name is tried again each time, so a connection added later is
// found; only without a present or former match does it throw.
TSqlConnection& TQvDataSetObject::Connection() {
    if (FFamily == TDataFamily::BDE) {
        TQvBDEDatabase* database = FindBDEDatabase(*this, FDatabase);
        return database ? database->Connection() : FAliasConnection;
    }
    ResolveDatabase();
    if (!FDatabaseObject) {
        throw EDatabaseError("'" + Name + "'没有设置Connection");
    }
    return FDatabaseObject->Connection();
}

void TQvDataSetObject::SetDatabase(const TText& name) {
    // Both are closed while the old name still holds. An alias connection left open would go on
    // serving the database of the former name.
    FDataSet->Close();
    FAliasConnection.SetConnected(false);
    FDatabase = name;
    ResolveDatabase();
}

TText TQvDataSetObject::Database() const {
    // A connection that has been renamed since goes by its present name, or the link would not survive saving.
    const bool isLinked = FFamily == TDataFamily::ADO && FDatabaseObject;
    // Found as "Db1" and since renamed "Db2": FDatabase still equals FResolvedName, so the result
    // is "Db2". If FDatabase was then set to "Db3" and nothing has that name, the two differ and
    // "Db3" is returned as given.
    return isLinked && (FDatabase.IsEmpty() || FDatabase == FResolvedName) ? FDatabaseObject->Name : FDatabase;
}

void TQvDataSetObject::SetActive(bool active) {
    if (FFamily == TDataFamily::ADO) {
        // Stores the present name of a renamed connection and links to it afresh. It also closes
        // the data set, so activating an ADO data set that is already open reopens it.
        SetDatabase(Database());
    }
    FDataSet->SetActive(active);
}

void TQvDataSetObject::SetFilter(const TText& filter) {
    FDataSet->SetFilter(filter, !filter.IsBlank());
}

TText TQvDataSetObject::MasterName() const {
    return DataSetDisplayName(FDataSet->MasterSource());
}

void TQvDataSetObject::SetMasterName(const TText& name) {
    if (TDataSet* master = FindDataSetByName(*this, name); master != FDataSet->MasterSource()) {
        FDataSet->SetMasterSource(master);
    }
}

void TQvDataSetObject::Edit() {
    // The guard outlives the dialog and the call to the designer, so the data set comes back only
    // after both.
    const TClosedScope closed(*FDataSet);
    TQvDBFieldsEditorForm(*this).ShowModal();
    if (TQvDesigner* designer = CurrentDesigner()) {
        designer->BeforeChange();
    }
}

// The record

void TQvDataSetObject::LoadHead(TStream& stream) {
    // Names parked by an earlier load must not be applied to the record now being read.
    Variables->Clear();
    TQvNonVisual::LoadFromStream(stream);
    RenameComponent();
    SetDatabase(stream.ReadString());
    SetFilter(stream.ReadString());
}

void TQvDataSetObject::SaveHead(TStream& stream) const {
    TQvNonVisual::SaveToStream(stream);
    stream.WriteString(Database());
    stream.WriteString(FDataSet->Filter());
}

void TQvDataSetObject::LoadMasterName(TStream& stream) {
    // The master may stand later in the document, so its name waits for ApplyStoredLinks.
    Variables->SetVariable(kStoredMaster, stream.ReadString());
}

void TQvDataSetObject::LoadState(TStream& stream) {
    Variables->SetVariable(kStoredActive, stream.ReadBoolean());
    // The stored list replaces the fields that are there. Deleting shifts the rest down, hence
    // index 0 each time.
    while (FDataSet->FieldCount() > 0) {
        FDataSet->DeletePersistentField(FDataSet->Field(0));
    }
    for (int count = stream.ReadWord(); count > 0; --count) {
        LoadField(stream);
    }
}

void TQvDataSetObject::LoadField(TStream& stream) {
    TFieldDef def;
    def.DataType = stream.ReadValue<TFieldType>();
    def.Name = stream.ReadString();
    const bool isLookup = stream.ReadBoolean();
    def.Size = stream.ReadWord();
    // The field must exist before the lookup strings are read: they are kept in it, and its name
    // makes the key under which the data set's name is parked.
    TField& field = FDataSet->AddPersistentField(std::move(def));
    if (isLookup) {
        field.Lookup = TFieldLookup();
        field.Lookup->KeyFields = stream.ReadString();
        Variables->SetVariable(LookupEntry(field), stream.ReadString());
        field.Lookup->LookupKeyFields = stream.ReadString();
        field.Lookup->ResultField = stream.ReadString();
    }
}

void TQvDataSetObject::SaveState(TStream& stream) const {
    stream.WriteBoolean(FDataSet->Active());
    // The fields of a data set are all persistent or none is.
    const bool hasPersistent = std::ranges::any_of(FDataSet->Fields(), &TField::IsPersistent);
    // Without persistent fields a zero is written, even if the data set is open and shows five
    // columns.
    const auto count = static_cast<std::uint16_t>(hasPersistent ? FDataSet->FieldCount() : 0);
    stream.WriteWord(count);
    for (int i = 0; i < count; ++i) {
        SaveField(stream, FDataSet->Field(i));
    }
}

// Master and lookup links come first and opening last, so that the data set opens with its links
// in place. The parked entries are not used up, so this can run again when more objects have been
// read.
void TQvDataSetObject::ApplyStoredLinks() {
    SetMasterName(Variables->GetVariable(kStoredMaster).ToText());
    for (const auto& field : FDataSet->Fields()) {
        if (field->Lookup) {
            field->Lookup->DataSet = FindDataSetByName(*this, Variables->GetVariable(LookupEntry(*field)).ToText());
        }
    }
    if (Variables->GetVariable(kStoredActive).ToBoolean()) {
        OpenIfPossible(*FDataSet);
    }
}

void TQvDataSetObject::AfterLoad() {
    // Until the document had its own connection, the name may have meant one of the current report.
    const TQvADODatabase* former = FDatabaseObject.Get();
    ResolveDatabase();
    // Records opened through the former connection no longer belong here. ApplyStoredLinks opens
    // the data set again if the record says so.
    if (FDatabaseObject.Get() != former) {
        FDataSet->Close();
    }
    ApplyStoredLinks();
}

void TQvDataSetObject::DefineProperties(TQvPropTable& table) const {
    using TSelf = TQvDataSetObject;
    const bool isBDE = FFamily == TDataFamily::BDE;
    const TText databaseProperty = isBDE ? "DatabaseName" : "Database";
    TQvNonVisual::DefineProperties(table);
    table.AddProperty("Active", kPropBoolean);
    AddChoiceProperty(table, databaseProperty, isBDE ? BDEDatabaseNames : ADODatabaseNames);
    table.AddProperty("Fields", kPropLongText, {}, [](TQvObject& self) { static_cast<TSelf&>(self).Edit(); });
    table.AddProperty("FieldCount", kPropScriptOnly);
    table.AddProperty("Filter", kPropText);
    for (const char* name : {"EOF", "RecordCount", "IsEmpty"}) {
        table.AddProperty(name, kPropScriptOnly);
    }

    table.BindSetter(
        "ACTIVE", [](TSelf& self) { return self.FDataSet->Active(); }, &TSelf::SetActive);
    table.BindSetter(databaseProperty, &TSelf::Database, &TSelf::SetDatabase);
    table.BindSetter(
        "FILTER", [](TSelf& self) { return self.FDataSet->Filter(); }, &TSelf::SetFilter);
    table.BindReadOnly<TSelf>("FIELDCOUNT", [](TSelf& self) { return self.FDataSet->FieldCount(); });
    table.BindReadOnly<TSelf>("EOF", [](TSelf& self) { return self.FDataSet->Eof(); });
    table.BindReadOnly<TSelf>("RECORDCOUNT", [](TSelf& self) { return self.FDataSet->RecordCount(); });
    table.BindReadOnly<TSelf>("ISEMPTY", [](TSelf& self) { return self.FDataSet->IsEmpty(); });
    for (const TCommand& command : kCommands) {
        table.BindMethod<TSelf>(command.Name,
                                [&command](TSelf& self, const TQvMethodArgs&) { (*self.FDataSet.*command.Run)(); });
    }
    // The second argument carries the field's name, so indexing Fields with "Price" gives the
    // value of that field in the current record.
    BindIndexMethod(table, "GETINDEXPROPERTY", "FIELDS", [](TQvObject& self, const TQvMethodArgs& args) {
        return static_cast<TSelf&>(self).FDataSet->FieldByName(args.P2.ToText()).Value();
    });
}

}  // namespace qv
