#include "platform/prompts.h"

#include <utility>

#include <QDialog>

#include "platform/application.h"
#include "platform/desktop_prompts.h"
#include "platform/errors.h"

namespace qv {
namespace {

TPromptService*& InstalledPrompts() {
    static TPromptService* service = nullptr;
    return service;
}

TAnswer Ask(const QString& text, TMessageButtons buttons, TAnswer defaultAnswer = TAnswer::Yes) {
    return Prompts().ShowMessage({"操作确认", text, TMessageIcon::Question, buttons, defaultAnswer});
}

}  // namespace

TPromptService& Prompts() {
    if (InstalledPrompts()) {
        return *InstalledPrompts();
    }
    return HasDisplay() ? DesktopPrompts() : UnattendedPrompts();
}

TPromptService* InstallPrompts(TPromptService* service) {
    return std::exchange(InstalledPrompts(), service);
}

bool ShowModal(QDialog& dialog) {
    return Prompts().RunDialog(dialog) == QDialog::Accepted;
}

void ShowWarning(const QString& text) {
    Prompts().ShowMessage({"提示", text, TMessageIcon::Warning});
}

void ShowInfo(const QString& text) {
    Prompts().ShowMessage({"信息", text, TMessageIcon::Information});
}

void ShowError(const QString& text) {
    Prompts().ShowMessage({"错误", text, TMessageIcon::Error});
}

bool AskYesNo(const QString& text) {
    return Ask(text, TMessageButtons::YesNo) == TAnswer::Yes;
}

bool AskYesNoDefaultNo(const QString& text) {
    return Ask(text, TMessageButtons::YesNo, TAnswer::No) == TAnswer::Yes;
}

TAnswer AskYesNoCancel(const QString& text) {
    return Ask(text, TMessageButtons::YesNoCancel);
}

bool ShellExecuteFile(const QString& file, const QStringList& arguments, const QString& folder) {
    return Prompts().Launch(file, arguments, folder);
}

bool OpenDocument(const QString& file) {
    return ShellExecuteFile(file, {}, {});
}

bool RunReportingErrors(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        ShowError(MessageOf(error));
        return false;
    }
}

}  // namespace qv
