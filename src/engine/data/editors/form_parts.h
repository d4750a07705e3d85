// Pieces that several editors of data objects use. A layout takes the new widgets over.
#pragma once

#include "widgets/dialog_form.h"

class QComboBox;

namespace qv {

/// A named button that Enter does not press.
QPushButton* NewButton(const char* name, const QString& caption, TNotifyEvent onClick);
/// "TypeCB", with the first `count` parameter types.
QComboBox* NewTypeBox(int count);
/// Gives OK and Cancel their access keys.
void UseKeyedButtons(TDialogForm& form);

}  // namespace qv
