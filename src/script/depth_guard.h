// Bounds how deeply expressions and scripts nest, so that runaway nesting is an error and not a stack overflow.
#pragma once

#include "script/parser.h"

namespace qv {

/// Each level of nesting keeps one alive. The count is process-wide, because parsers and scripts call each other.
class [[nodiscard]] TDepthGuard {
public:
    TDepthGuard() {
        if (FDepth >= kMaxDepth) {
            throw EScriptError("表达式或脚本嵌套太深");
        }
        ++FDepth;
    }
    ~TDepthGuard() { --FDepth; }
    TDepthGuard(const TDepthGuard&) = delete;
    TDepthGuard& operator=(const TDepthGuard&) = delete;

private:
    static constexpr int kMaxDepth = 200;
    static inline int FDepth = 0;
};

}  // namespace qv
