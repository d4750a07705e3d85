// The tables of the two controls and their events: the library's own type library.
#pragma once

#include "platform/automation/type_description.h"

namespace qv {

const TTypeLibrary& ControlTypeLibrary();

}  // namespace qv
