// The base of the dialogs that edit one report object.
#pragma once

#include "widgets/dialog_form.h"

namespace qv {

class TQvView;

class TQvObjEditorForm : public TDialogForm {
public:
    using TDialogForm::TDialogForm;

    /// Shows the object modally; true when the user confirmed and the object has the changes.
    virtual bool Execute(TQvView& /*view*/) { return true; }
};

}  // namespace qv
