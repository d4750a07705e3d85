// The layout of a compiled script line, by its first byte:
//
//   1, target, postfix text   go to the target line when the condition is 0
//   2, target                 go to the target line
//   3, postfix text           evaluate and discard; "EXIT(0)" ends the script
//   name, blank, postfix text assign
//
// A target is a line number from 0 in two bytes, the low one first.
#pragma once

#include <cstddef>

namespace qv {

enum class TLineCode : char { JumpIfZero = 1, Jump = 2, Evaluate = 3 };

/// The code and the target.
inline constexpr std::size_t kJumpHeadSize = 3;
inline constexpr int kMaxJumpTarget = 0xFFFF;

constexpr bool IsJumpCode(char code) {
    return code == static_cast<char>(TLineCode::JumpIfZero) || code == static_cast<char>(TLineCode::Jump);
}

}  // namespace qv
