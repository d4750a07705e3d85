// Hands the designer to the lower layers that open it.
#pragma once

namespace qv {

/// Installs the designer's window and its editor in DesignerLink(). It may be called again.
void RegisterDesigner();

}  // namespace qv
