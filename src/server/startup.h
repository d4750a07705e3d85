// The one place where the library fills its registries and links its lower layers to the higher ones.
#pragma once

namespace qv {

/// Runs before the first control is made; further calls do nothing. Raises in a host whose Qt application cannot have
/// windows.
void StartUp();

}  // namespace qv
