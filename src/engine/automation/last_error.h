// The last-error pair: one code and message for all engines and controls of the process. A success does not reset it.
#pragma once

#include <cstdint>
#include <functional>

#include <QString>

#include "platform/errors.h"
#include "qvreport/engine.h"

namespace qv {

struct TLastError {
    std::int32_t Code = kNoError;
    QString Message;
};

TLastError& LastError();

/// A failure that names its own error code.
class ECodedError : public EError {
public:
    ECodedError(TQvErrorCode code, const QString& message) : EError(message), FCode(code) {}

    TQvErrorCode Code() const { return FCode; }

private:
    TQvErrorCode FCode;
};

/// The error code of an action: kNoError, or else `onFailure`, which goes into the pair with the exception's message.
TQvErrorCode ErrorCodeOf(TQvErrorCode onFailure, const std::function<void()>& action);

}  // namespace qv
