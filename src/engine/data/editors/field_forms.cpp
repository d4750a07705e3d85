/*
 * Edits the persistent fields of a data set in place: the main editor lists them, deletes the
 * selected ones, and opens a dialog for each of the two ways of adding some. One dialog turns
 * column definitions into fields, the other composes a lookup field, and both write to the data
 * set from their Commit. After a confirmed dialog or a deletion the editor reads the names back
 * from the data set and marks the report as modified. No copy is kept, so closing the editor has
 * nothing to store or to drop.
 */
#include "engine/data/editors/field_forms.h"

#include <utility>

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "engine/data/data_links.h"
#include "engine/data/data_set_object.h"
#include "engine/data/editors/form_parts.h"
#include "engine/data/param_types.h"
#include "platform/number_format.h"

namespace qv {
namespace {

/// The last row of the parameter types is for parameters only.
constexpr int kLookupTypeCount = kParamTypeCount - 1;

QListWidget* NewFieldList() {
    auto* list = NewNamed<QListWidget>("FieldsL");
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

QComboBox* NewFieldBox(const char* name) {
    auto* box = NewNamed<QComboBox>(name);
    box->setEditable(true);  // several keys are typed, with ";" between them
    box->setMinimumContentsLength(18);
    return box;
}

// Qt makes the first item current when an empty box is filled; index -1 undoes that, so that no
// name looks chosen before the user picks one.
void Offer(QComboBox& box, const TStringList& names) {
    box.clear();
    box.addItems(names.Wide());
    box.setCurrentIndex(-1);
}

}  // namespace

// The fields editor

TQvDBFieldsEditorForm::TQvDBFieldsEditorForm(TQvDataSetObject& object)
    : TDialogForm(object.Name.Wide() + " Fields"), FObject(object), FFields(NewFieldList()) {
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(NewButton("AddFieldsB", "添加全部字段&A", [this] { AddFields(); }));
    buttons->addWidget(NewButton("AddLookupB", "添加 &lookup字段", [this] { AddLookupField(); }));
    buttons->addWidget(NewButton("SelAllB", "全部选择&S", [this] { FFields->selectAll(); }));
    buttons->addWidget(NewButton("DeleteB", "删除&D", [this] { DeleteSelected(); }));
    buttons->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addWidget(FFields);
    columns->addLayout(buttons);
    Body().addLayout(columns);
    // OK serves as the close button. The changes are already in the data set, so there is nothing
    // for Cancel to take back.
    OkButton().setObjectName("ExitB");
    OkButton().setText("关闭&E");
    CancelButton().hide();
    ListFields();
}

void TQvDBFieldsEditorForm::ListFields() {
    FFields->clear();
    FFields->addItems(DataSetGetFieldList(FObject.DataSet()).Wide());
}

void TQvDBFieldsEditorForm::FieldsChanged() {
    ListFields();
    MarkReportModified();
}

void TQvDBFieldsEditorForm::AddFields() {
    // The dialog's constructor reads FieldDefs, so the definitions have to be brought up to date
    // before it is made.
    FObject.DataSet()->UpdateFieldDefs();
    if (TQvDBFieldsListForm(*FObject.DataSet(), this).ShowModal()) {
        FieldsChanged();
    }
}

void TQvDBFieldsEditorForm::AddLookupField() {
    if (TQvDBLookupFieldForm(FObject, this).ShowModal()) {
        FieldsChanged();
    }
}

// Fields are found again by name, and a row whose field is gone is passed over. The list is
// refilled only after the loop, because clearing it deletes the items that the loop still points
// to.
void TQvDBFieldsEditorForm::DeleteSelected() {
    TDataSet& dataSet = *FObject.DataSet();
    for (const QListWidgetItem* item : FFields->selectedItems()) {
        if (const TField* field = dataSet.FindField(TText(item->text()))) {
            dataSet.DeletePersistentField(*field);
        }
    }
    FieldsChanged();
}

// The list of columns

TQvDBFieldsListForm::TQvDBFieldsListForm(TDataSet& dataSet, QWidget* parent)
    : TDialogForm("可用字段列表", parent), FDataSet(dataSet), FFields(NewFieldList()) {
    Body().addWidget(FFields);
    UseKeyedButtons(*this);
    // With columns A, B and C and a persistent field B, the rows are A and C.
    for (const TFieldDef& def : dataSet.FieldDefs) {
        if (!dataSet.FindField(def.Name)) {
            FFields->addItem(def.Name.Wide());
        }
    }
    // A plain OK thus adds all the remaining columns.
    FFields->selectAll();
}

bool TQvDBFieldsListForm::Commit() {
    // Walks the rows rather than selectedItems(), whose order is not bound to that of the rows, so
    // that the new fields follow the order of the columns.
    for (int row = 0; row < FFields->count(); ++row) {
        if (const QListWidgetItem* item = FFields->item(row); item->isSelected()) {
            // Rows do not match positions in FieldDefs, since columns with a field were left out;
            // the name leads back to the definition.
            FDataSet.AddPersistentField(FDataSet.FieldDefs[ColumnByName(FDataSet.FieldDefs, TText(item->text()))]);
        }
    }
    return true;
}

// A new lookup field

TQvDBLookupFieldForm::TQvDBLookupFieldForm(TQvDataSetObject& object, QWidget* parent)
    : TDialogForm("新增Lookup字段", parent),
      FObject(object),
      FName(NewNamed<QLineEdit>("NameE")),
      FType(NewTypeBox(kLookupTypeCount)),
      FSize(NewNamed<QLineEdit>("SizeE")),
      FKeyFields(NewFieldBox("lFieldCB")),
      FLookupDataSet(NewNamed<QComboBox>("lDatasetCB")),
      FLookupKeys(NewFieldBox("lKeyCB")),
      FResultField(NewFieldBox("lResultCB")) {
    QFormLayout& field = AddGroup(Body(), "字段");
    field.addRow("名称&N", FName);
    field.addRow("类型&T", FType);
    field.addRow("长度&S", FSize);
    QFormLayout& definition = AddGroup(Body(), "定义");
    definition.addRow("关键字&K", FKeyFields);
    definition.addRow("数据集&D", FLookupDataSet);
    definition.addRow("Lookup关键字&L", FLookupKeys);
    definition.addRow("结果字段&R", FResultField);
    UseKeyedButtons(*this);

    Offer(*FKeyFields, DataSetGetFieldList(object.DataSet()));
    // Filled before the signal is connected, so this does not set off ListLookupFields.
    Offer(*FLookupDataSet, OtherDataSetNames(object));
    connect(FLookupDataSet, &QComboBox::currentIndexChanged, this,
            [this] { RunReportingErrors([this] { ListLookupFields(); }); });
}

// Looks the name up on each call instead of keeping a pointer. The result can be null, which
// ListLookupFields takes as nothing to offer.
TDataSet* TQvDBLookupFieldForm::LookupDataSet() const {
    return FindDataSetByName(FObject, TText(FLookupDataSet->currentText()));
}

// Both boxes are emptied first, so no names of the former data set remain when the new choice
// leads to none.
void TQvDBLookupFieldForm::ListLookupFields() {
    FLookupKeys->clear();
    FResultField->clear();
    if (TDataSet* source = LookupDataSet()) {
        const TStringList names = AvailableFieldNames(*source);
        Offer(*FLookupKeys, names);
        Offer(*FResultField, names);
    }
}

// The size and the name are checked before the data set is touched, so refused input leaves it as
// it was. A bad size gives a message and returns the focus to its box; a blank or taken name
// throws.
bool TQvDBLookupFieldForm::Commit() {
    TFieldDef def{TText(FName->text()), kParamTypes[FType->currentIndex()].Kind};
    if (def.DataType == TFieldType::ftString) {
        // Only strings use the size. Text that is no number becomes -1 and fails the range check
        // below, as a number above 65535 does: "abc" and "70000" are refused, "20" passes.
        def.Size = TryStrToInt(TText(FSize->text())).value_or(-1);
        if (!std::in_range<std::uint16_t>(def.Size)) {
            Prompts().ShowMessage({"Error", "Error", TMessageIcon::Error});
            FSize->clear();
            FSize->setFocus();
            return false;
        }
    }
    TDataSet& dataSet = *FObject.DataSet();
    if (def.Name.IsBlank() || dataSet.FindField(def.Name)) {
        throw EDatabaseError(def.Name.IsBlank() ? "缺少字段名" : "字段名'" + def.Name + "'重复");
    }
    // The right side of an assignment is evaluated first, so an exception while the boxes are read
    // leaves no field without its lookup behind.
    dataSet.AddPersistentField(std::move(def)).Lookup =
        TFieldLookup{TText(FKeyFields->currentText()), LookupDataSet(), TText(FLookupKeys->currentText()),
                     TText(FResultField->currentText())};
    return true;
}

}  // namespace qv
