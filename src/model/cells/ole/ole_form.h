// The settings dialog of the OLE cell. It works on a copy of the object; its controls belong to the dialog.
#pragma once

#include "model/cells/ole/ole_object.h"
#include "widgets/dialog_form.h"

class QComboBox;
class QLabel;

namespace qv {

class TQVOLE;

class TQVOleForm : public TDialogForm {
public:
    TQVOleForm();

    /// Edits the cell; true when it has taken the object and the settings.
    bool Execute(TQVOLE& cell);

private:
    void AddCommand(const QString& buttonCaption, const QString& menuCaption, const TNotifyEvent& run);
    void InsertObject();
    void EditObject() const;
    void ShowObject();

    TOleObject FObject;
    QLabel* FView;
    QComboBox* FSizeMode;
    QComboBox* FPrintType;
};

}  // namespace qv
