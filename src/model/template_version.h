// The versions of the template format. A stream starts with a version word; readers gate their
// fields by its index. Writers always write the current version.
#pragma once

#include <cstdint>

namespace qv {

constexpr int kUnknownVersion = 0;
constexpr int kCurrentVersion = 33;
constexpr std::uint16_t kCurrentVersionTag = 0xAE30;

/// The index of a version word; kUnknownVersion for any other word.
int FindVersion(std::uint16_t tag);

}  // namespace qv
