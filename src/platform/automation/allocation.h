// Facts about variant types that the allocation helpers of the binary contract share with our conversions.
#pragma once

#include <cstddef>

#include "qvreport/types.h"

namespace qv {

/// The bytes of a value of that type in an array or behind a reference; 0 for a type that cannot be stored there.
std::size_t SizeOfType(VARTYPE type);

/// Where the value lies that a variant of that type holds; the variant itself for VT_VARIANT and VT_DECIMAL.
void* ValueAddress(VARIANT& variant, VARTYPE type);

/// Frees what the value at that address owns.
void FreeValue(VARTYPE type, void* value);

/// The number of elements over all dimensions.
std::size_t ElementCount(const SAFEARRAY& array);

}  // namespace qv
