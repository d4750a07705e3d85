// The two built-in prompt services. Both live as long as the process.
#pragma once

#include "platform/prompts.h"

namespace qv {

/// Asks the user through Qt's dialogs.
TPromptService& DesktopPrompts();
/// Writes messages to standard error and cancels everything else.
TPromptService& UnattendedPrompts();

}  // namespace qv
