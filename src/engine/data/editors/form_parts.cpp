/*
 * Builds the widgets and button texts that the data editors share, so that their object names and
 * access keys agree.
 */
#include "engine/data/editors/form_parts.h"

#include <QComboBox>
#include <QPushButton>

#include "engine/data/param_types.h"

namespace qv {

QPushButton* NewButton(const char* name, const QString& caption, TNotifyEvent onClick) {
    QPushButton* button = NewPushButton(caption, std::move(onClick));
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QComboBox* NewTypeBox(int count) {
    auto* box = NewNamed<QComboBox>("TypeCB");
    // Rows follow the order of kParamTypes, so callers use the box's index directly as an index
    // into that table.
    for (const TParamType& type : std::span(kParamTypes).first(count)) {
        box->addItem(type.Name);
    }
    return box;
}

void UseKeyedButtons(TDialogForm& form) {
    form.OkButton().setText("确定&O");
    form.CancelButton().setText("取消&C");
}

}  // namespace qv
