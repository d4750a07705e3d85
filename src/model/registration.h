// Fills the registries of the model: cell kinds, palette objects, styles and functions.
#pragma once

namespace qv {

/// Call it before the first report is loaded; further calls do nothing.
void RegisterModel();

}  // namespace qv
