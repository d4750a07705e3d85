// Guards that put things back on every way out of a scope.
#pragma once

#include <type_traits>
#include <utility>

namespace qv {

/// Runs an action, which must not raise, at the end of the scope.
template <class Action>
class [[nodiscard]] TScopeExit {
public:
    explicit TScopeExit(Action action) : FAction(std::move(action)) {}
    ~TScopeExit() { FAction(); }
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;

private:
    Action FAction;
};

/// Gives a variable its former value back at the end of the scope.
template <class T>
class [[nodiscard]] TScopedValue {
public:
    explicit TScopedValue(T& variable) : FVariable(variable), FSaved(variable) {}
    TScopedValue(T& variable, std::type_identity_t<T> value)
        : FVariable(variable), FSaved(std::exchange(variable, std::move(value))) {}
    ~TScopedValue() { FVariable = std::move(FSaved); }
    TScopedValue(const TScopedValue&) = delete;
    TScopedValue& operator=(const TScopedValue&) = delete;

private:
    T& FVariable;
    T FSaved;
};

}  // namespace qv
