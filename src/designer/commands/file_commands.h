// What the designer's window needs of the file commands.
#pragma once

namespace qv {

class TQvDesignForm;

enum class TUnsavedChanges { None, Kept, Discarded, Undecided };

/// Asks what to do with the changes of a modified report, and saves them when that is wanted. A save that fails or is
/// cancelled leaves them undecided.
TUnsavedChanges AskAboutChanges(TQvDesignForm& form, const char* question);

inline constexpr const char* kSaveBeforeExit = "退出前保存当前的报表文档吗?";

}  // namespace qv
