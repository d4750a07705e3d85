// A system library that is loaded at its first use rather than with ours. The libraries that only printing and compound
// files need bring two dozen more with them, which every host would otherwise load and link when it starts.
#pragma once

#include <QLibrary>

namespace qv {

/// Every failure raises `TError` with the given message and the reason.
template <class TError>
class TSystemLibrary {
public:
    TSystemLibrary(const char* name, int version, const char* failure) : FLibrary(name, version), FFailure(failure) {
        if (!FLibrary.load()) {
            Fail();
        }
    }

    /// The function of that name, typed as declared: `Function<decltype(&name)>("name")`, or QV_LIBRARY_FUNCTION below.
    template <class TFunction>
    TFunction Function(const char* symbol) {
        auto* const function = reinterpret_cast<TFunction>(FLibrary.resolve(symbol));
        if (!function) {
            Fail();
        }
        return function;
    }

private:
    [[noreturn]] void Fail() const { throw TError(FFailure + ": " + FLibrary.errorString()); }

    QLibrary FLibrary;
    QString FFailure;
};

}  // namespace qv

/// Declares, in a class whose `TSystemLibrary` is the member `FLibrary`, a member that points at the library's function
/// `symbol`, typed as its declaration: the name is written once, so that type and symbol cannot part.
// NOLINTNEXTLINE(bugprone-macro-parentheses): the arguments are names, not values.
#define QV_LIBRARY_FUNCTION(member, symbol) decltype(&::symbol) member = FLibrary.Function<decltype(&::symbol)>(#symbol)
