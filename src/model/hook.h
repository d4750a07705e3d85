// THook: a service that the model needs of a higher layer, installed at start-up.
#pragma once

#include <functional>
#include <utility>

#include "platform/errors.h"

namespace qv {

template <class TSignature>
class THook;

template <class TResult, class... TArgs>
class THook<TResult(TArgs...)> {
public:
    THook& operator=(std::function<TResult(TArgs...)> function) {
        FFunction = std::move(function);
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(FFunction); }

    /// Raises when nothing is installed.
    TResult operator()(TArgs... args) const {
        if (!FFunction) {
            throw EError("此功能当前不可用!");
        }
        return FFunction(std::forward<TArgs>(args)...);
    }

private:
    std::function<TResult(TArgs...)> FFunction;
};

}  // namespace qv
