// Filling the out argument of an interface member from one of the library's own values. The argument is checked and
// cleared first, so that a failure leaves it empty.
#pragma once

#include <type_traits>
#include <utility>

#include <QString>

#include "platform/automation/ole_string.h"
#include "platform/automation/ole_variant.h"
#include "platform/automation/status.h"
#include "qvreport/ref.h"

namespace qv {

inline void Store(BSTR* out, QStringView value) {
    *out = TOleString(value).Detach();
}
inline void Store(BSTR* out, const TText& value) {
    Store(out, value.Wide());
}
inline void Store(VARIANT* out, TOleVariant value) {
    *out = value.Detach();
}
inline void Store(VARIANT_BOOL* out, bool value) {
    *out = ToVariantBool(value);
}
inline void Store(GUID* out, const GUID& value) {
    *out = value;
}
inline void Store(CY* out, CY value) {
    *out = value;
}
inline void Store(DATE* out, TDateTime value) {
    *out = {value.Days};
}

template <class I, class T>
void Store(I** out, TRef<T> object) {
    *out = object.Detach();
}

template <class Out, class T>
requires(std::is_arithmetic_v<Out> || (std::is_enum_v<Out> && !std::is_same_v<Out, VARIANT_BOOL>)) void Store(Out* out,
                                                                                                              T value) {
    *out = static_cast<Out>(value);
}

/// Clears out arguments; false when one of them is missing.
template <class... Out>
bool ClearOuts(Out*... outs) {
    ((outs ? void(*outs = {}) : void()), ...);
    return (outs && ...);
}

/// A member whose out argument is what `compute` returns.
template <class Out, class Compute>
HRESULT Produce(Out* out, Compute&& compute, TFailureReport report = TFailureReport::StatusOnly) noexcept {
    return ClearOuts(out) ? Guard([&] { Store(out, compute()); }, report) : E_POINTER;
}

/// A member whose out argument is a value at hand.
template <class Out, class T>
HRESULT Answer(Out* out, const T& value) noexcept {
    return Produce(out, [&value]() -> const T& { return value; });
}

}  // namespace qv
