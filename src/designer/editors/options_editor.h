// The dialog for the designer's preferences, EditorOptions().
#pragma once

namespace qv {

/// True for OK. The options may have changed after Cancel too: restoring the defaults takes effect at once.
bool EditDesignerOptions();

}  // namespace qv
