// The list of the standard functions: names, argument texts and descriptions, in the order of the designer's picker.
#pragma once

namespace qv {

class TQvFunctionManger;

void RegisterStandardFunctions(TQvFunctionManger& manager);

}  // namespace qv
