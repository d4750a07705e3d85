// The flat look of the edits and combo boxes: a plain field that sinks in while it is focused or under the pointer.
#pragma once

class QWidget;

namespace qv {

/// Gives a line edit or a combo box the flat look. The style object is shared and belongs to the application.
void ApplyFlatStyle(QWidget& widget);

}  // namespace qv
