// The tips that are built into the designer.
#pragma once

#include <span>

namespace qv {

struct TQvTipItem {
    const char* Title;
    const char* Text;
};

std::span<const TQvTipItem> Tips();

}  // namespace qv
