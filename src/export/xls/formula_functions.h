// The built-in worksheet functions that a formula may call.
#pragma once

#include <cstdint>
#include <optional>

#include <QStringView>

namespace qv {

/// The BIFF8 number of the function with this name, in any letter case.
std::optional<std::uint16_t> LookupFunction(QStringView name);

}  // namespace qv
