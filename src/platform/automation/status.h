// Where exceptions and status values meet. Inside the library a failure is an exception; at the binary contract it
// is a status. CheckStatus crosses inwards, the guards cross outwards.
#pragma once

#include <type_traits>

#include <QString>

#include "platform/errors.h"
#include "qvreport/types.h"

namespace qv {

/// A failure with a status of its own, usually one that a host's object returned.
class EAutomationError : public EError {
public:
    explicit EAutomationError(HRESULT status);
    EAutomationError(HRESULT status, const QString& message) : EError(message), FStatus(status) {}

    HRESULT Status() const { return FStatus; }

private:
    HRESULT FStatus;
};

/// Raises EAutomationError for a failure, with the thread's error information as message when there is any.
void CheckStatus(HRESULT status);

/// What a caller learns of an exception.
enum class TFailureReport {
    /// E_UNEXPECTED and no error information.
    StatusOnly,
    /// The status of an EAutomationError, else E_UNEXPECTED, and the message as error information.
    WithMessage,
};

/// The status for the exception that is being handled.
HRESULT StatusOfException(TFailureReport report) noexcept;

/// Takes the description out of the thread's error information; empty when there is none.
QString TakeErrorDescription();

/// Runs the body of an interface member. It may return a status of its own; otherwise it succeeds unless it raises.
template <class Body>
HRESULT Guard(Body&& body, TFailureReport report = TFailureReport::StatusOnly) noexcept {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
            body();
            return S_OK;
        } else {
            static_assert(std::is_same_v<std::invoke_result_t<Body>, HRESULT>);
            return body();
        }
    } catch (...) {
        return StatusOfException(report);
    }
}

}  // namespace qv
