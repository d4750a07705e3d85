// The layout of the designer's window in the user's settings. Only the field browser's bounds are read back.
#pragma once

class QWidget;

namespace qv {

class TQvDesignForm;

/// Also stores the editor options.
void SaveLayout(const TQvDesignForm& form);
/// The window is known by its object name.
void RestoreFormPosition(QWidget& window);

}  // namespace qv
