/*
 * Holds the process-wide code and message pair, and runs actions so that a std::exception leaves
 * as an error code, with the pair filled on the way.
 */
#include "engine/automation/last_error.h"

namespace qv {

TLastError& LastError() {
    static TLastError error;
    return error;
}

TQvErrorCode ErrorCodeOf(TQvErrorCode onFailure, const std::function<void()>& action) {
    try {
        action();
        return kNoError;
    } catch (const std::exception& error) {
        const auto* coded = dynamic_cast<const ECodedError*>(&error);
        const TQvErrorCode code = coded ? coded->Code() : onFailure;
        LastError() = {code, MessageOf(error)};
        return code;
    }
}

}  // namespace qv
