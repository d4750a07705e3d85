// The accumulators of the aggregate functions. Each evaluation has its own, so aggregates can nest.
#pragma once

#include <memory>

#include "script/function_manager.h"

namespace qv {

class TAggrFunc {
public:
    virtual ~TAggrFunc() = default;
    virtual void Accumulate(const TVariant& value) = 0;
    virtual TVariant GetResult() const = 0;
};

std::unique_ptr<TAggrFunc> NewAccumulator(TAggregateKind kind);

}  // namespace qv
