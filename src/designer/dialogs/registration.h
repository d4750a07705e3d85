// Hands the designer's dialogs to the lower layers that open them.
#pragma once

namespace qv {

/// Installs the style editors, the progress window and the dialogs of DesignerLink(). It may be called again.
void RegisterDesignerDialogs();

}  // namespace qv
