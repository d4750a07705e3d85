#pragma once

namespace qv {

/// Enters the ten controls of dialog pages in the object registry, and so in the designer's palette.
void RegisterDialogControls();

}  // namespace qv
