// Joins the fields of a table's index, in their order, to fields of its master. OK stores the table's MasterFields.
#pragma once

#include "engine/data/data_set_object.h"
#include "widgets/dialog_form.h"

class QListWidget;

namespace qv {

class TQvFieldsLinkForm final : public TDialogForm {
public:
    /// The table has a master. The family chooses the language of the texts.
    TQvFieldsLinkForm(TDataFamily family, TSqlTable& detail);

private:
    bool Commit() override;
    QListWidget* AddList(QBoxLayout& layout, const char* name, const QString& caption);
    void Join(const TText& masterField);
    void ShowLinks();
    void SelectionChanged();

    TSqlTable& FDetail;
    const TStringList FIndexFields;
    const TStringList FMasterFields;
    /// The master field of each of the first index fields.
    TStringList FJoined;
    QListWidget* FDetailList;
    QListWidget* FMasterList;
    QListWidget* FJoinList;
    QPushButton* FAddButton;
};

}  // namespace qv
