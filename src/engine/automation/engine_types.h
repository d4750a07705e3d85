// The tables of the engine's interfaces, and of those that its hosts implement.
#pragma once

#include "platform/automation/type_description.h"

namespace qv {

/// The library "QvReport", which the library of the controls imports.
const TTypeLibrary& EngineTypeLibrary();

}  // namespace qv
