/*
 * Hands the class record of each dialog page control to RegisterAddInNonVisual, together with an
 * upper-case name and a short display name.
 */
#include "model/dialog/registration.h"

#include "model/dialog/button_controls.h"
#include "model/dialog/edit_controls.h"
#include "model/dialog/list_controls.h"
#include "model/dialog/static_controls.h"

namespace qv {

// The kClass records are statics defined in other source files, so call this from running code:
// during static initialisation of another file they might not be constructed yet. A new control
// class needs its own entry here.
void RegisterDialogControls() {
    RegisterAddInNonVisual(TQvLabelControl::kClass, "QV_LABELCONTROL", "Label");
    RegisterAddInNonVisual(TQvEditControl::kClass, "QV_EDITCONTROL", "Edit");
    RegisterAddInNonVisual(TQvMemoControl::kClass, "QV_MEMOCONTROL", "Memo");
    RegisterAddInNonVisual(TQvButtonControl::kClass, "QV_BUTTONCONTROL", "Button");
    RegisterAddInNonVisual(TQvBevelControl::kClass, "QV_BEVELCONTROL", "Bevel");
    RegisterAddInNonVisual(TQvCheckBoxControl::kClass, "QV_CHECKBOXCONTROL", "CheckBox");
    RegisterAddInNonVisual(TQvRadioButtonControl::kClass, "QV_RADIOBUTTONCONTROL", "RadioButton");
    RegisterAddInNonVisual(TQvListBoxControl::kClass, "QV_LISTBOXCONTROL", "ListBox");
    RegisterAddInNonVisual(TQvComboBoxControl::kClass, "QV_COMBOBOXCONTROL", "ComboBox");
    RegisterAddInNonVisual(TQvDateEditControl::kClass, "QV_DATEEDITCONTROL", "DateEdit");
}

}  // namespace qv
