// Events of widgets are std::function members that may be left empty.
#pragma once

#include <functional>
#include <utility>

#include "platform/prompts.h"

namespace qv {

using TNotifyEvent = std::function<void()>;

/// Calls the handler of an event, if it has one. Events come from the event loop, so a failure is shown, not raised.
template <typename Signature, typename... Args>
void Fire(const std::function<Signature>& event, Args&&... args) {
    if (event) {
        RunReportingErrors([&] { event(std::forward<Args>(args)...); });
    }
}

}  // namespace qv
