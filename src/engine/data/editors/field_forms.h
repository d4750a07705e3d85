// The editor of a data set's persistent fields, and its two dialogs that add some. They change the data set, which must
// be closed, as they go.
#pragma once

#include "widgets/dialog_form.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace qv {

class TDataSet;
class TQvDataSetObject;

class TQvDBFieldsEditorForm final : public TDialogForm {
public:
    explicit TQvDBFieldsEditorForm(TQvDataSetObject& object);

private:
    void AddFields();
    void AddLookupField();
    void DeleteSelected();
    void FieldsChanged();
    void ListFields();

    TQvDataSetObject& FObject;
    QListWidget* FFields;
};

/// Offers the columns that have no persistent field yet.
class TQvDBFieldsListForm final : public TDialogForm {
public:
    TQvDBFieldsListForm(TDataSet& dataSet, QWidget* parent);

private:
    bool Commit() override;

    TDataSet& FDataSet;
    QListWidget* FFields;
};

class TQvDBLookupFieldForm final : public TDialogForm {
public:
    TQvDBLookupFieldForm(TQvDataSetObject& object, QWidget* parent);

private:
    bool Commit() override;
    TDataSet* LookupDataSet() const;
    void ListLookupFields();

    TQvDataSetObject& FObject;
    QLineEdit* FName;
    QComboBox* FType;
    QLineEdit* FSize;
    QComboBox* FKeyFields;
    QComboBox* FLookupDataSet;
    QComboBox* FLookupKeys;
    QComboBox* FResultField;
};

}  // namespace qv
