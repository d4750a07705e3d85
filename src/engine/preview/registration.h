// Installs the preview window and the double-sided printing dialog, which reports open.
#pragma once

namespace qv {

void RegisterPreview();

}  // namespace qv
