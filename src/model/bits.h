// Sets of flag bits as stored records hold them.
#pragma once

namespace qv {

template <class TBits, class TMask>
constexpr void SetBits(TBits& bits, TMask mask, bool on) {
    bits = static_cast<TBits>(on ? bits | mask : bits & ~mask);
}

}  // namespace qv
