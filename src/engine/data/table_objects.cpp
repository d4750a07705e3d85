#include "engine/data/table_objects.h"

#include "engine/data/data_links.h"
#include "engine/data/editors/link_form.h"
#include "model/designer_link.h"
#include "platform/stream.h"

namespace qv {
namespace {

TSqlTable& TableOf(const TQvObject& object) {
    return static_cast<const TQvTableObject&>(object).Table();
}

void BindTableText(TQvPropTable& table, const TText& name, const TText& (TSqlTable::*get)() const,
                   void (TSqlTable::*set)(const TText&)) {
    table.Bind<TQvObject>(
        name, [get](TQvObject& self) { return (TableOf(self).*get)(); },
        [set](TQvObject& self, const TVariant& value) { (TableOf(self).*set)(value.ToText()); });
}

}  // namespace

const TQvClass TQvBDETable::kClass{"TQvBDETable", 779, 939, CreateView<TQvBDETable>};
const TQvClass TQvADOTable::kClass{"TQvADOTable", 788, 948, CreateView<TQvADOTable>};

TQvTableObject::TQvTableObject(TDataFamily family, const TText& glyphName)
    : TQvDataSetObject(family, std::make_unique<TSqlTable>(family == TDataFamily::ADO), glyphName) {}

void TQvTableObject::EditMasterFields() {
    if (!Table().MasterSource()) {
        return;
    }
    TQvFieldsLinkForm(Family(), Table()).ShowModal();
    if (TQvDesigner* designer = CurrentDesigner()) {
        designer->BeforeChange();
    }
}

void TQvTableObject::LoadFromStream(TStream& stream) {
    LoadHead(stream);
    Table().SetIndexName(stream.ReadString());
    Table().SetMasterFields(stream.ReadString());
    LoadMasterName(stream);
    Table().SetTableName(stream.ReadString());
    LoadState(stream);
    ApplyStoredLinks();
}

void TQvTableObject::SaveToStream(TStream& stream) const {
    SaveHead(stream);
    stream.WriteString(Table().IndexName());
    stream.WriteString(Table().MasterFields());
    stream.WriteString(MasterName());
    stream.WriteString(Table().TableName());
    SaveState(stream);
}

void TQvTableObject::DefineProperties(TQvPropTable& table) const {
    using TSelf = TQvTableObject;
    TQvDataSetObject::DefineProperties(table);
    AddChoiceProperty(table, "IndexName", [](const TQvView& self) {
        return TableOf(self).TableName().IsEmpty() ? TStringList() : TableOf(self).IndexNames();
    });
    table.AddProperty("MasterFields", kPropLongText, {},
                      [](TQvObject& self) { static_cast<TSelf&>(self).EditMasterFields(); });
    AddChoiceProperty(table, "MasterSource", OtherDataSetNames);
    AddChoiceProperty(table, "TableName",
                      [](const TQvView& self) { return TableOf(self).OnNeedConnection().TableNames(); });

    BindTableText(table, "INDEXNAME", &TSqlTable::IndexName, &TSqlTable::SetIndexName);
    BindTableText(table, "TABLENAME", &TSqlTable::TableName, &TSqlTable::SetTableName);
    table.BindSetter("MASTERSOURCE", &TSelf::MasterName, &TSelf::SetMasterName);
}

}  // namespace qv
