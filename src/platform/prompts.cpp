/*
 * Routes messages, questions, modal dialogs and launches to one service, which Prompts() looks up
 * anew at each call. An installed service comes first; otherwise the presence of a display chooses
 * between the desktop and the unattended one. The helpers fix the caption, icon and buttons and
 * reduce the answer to what their callers need. The installed pointer is shared by the whole
 * program and has no lock.
 */
#include "platform/prompts.h"

#include <algorithm>
#include <utility>

#include <QBoxLayout>
#include <QDialog>
#include <QFontMetrics>

#include "platform/application.h"
#include "platform/desktop_prompts.h"
#include "platform/errors.h"

namespace qv {
namespace {

// Returns a reference, so that InstallPrompts can swap the pointer in place. As a local static it
// is ready even for calls made while other globals are being initialised.
TPromptService*& InstalledPrompts() {
    static TPromptService* service = nullptr;
    return service;
}

TAnswer Ask(const QString& text, TMessageButtons buttons, TAnswer defaultAnswer = TAnswer::Yes) {
    return Prompts().ShowMessage({"操作确认", text, TMessageIcon::Question, buttons, defaultAnswer});
}

/// A window system elides a caption wider than the frame, so the frame makes room for it, its icon and its buttons.
void FitCaption(QDialog& dialog) {
    constexpr int kFrameControls = 120;
    QFont font = dialog.font();
    font.setBold(true);
    const int width = QFontMetrics(font).horizontalAdvance(dialog.windowTitle()) + kFrameControls;
    // A layout of fixed size would undo a minimum width of the dialog, but keeps a strut across its column. A dialog
    // that is shown again has its strut already.
    if (auto* column = qobject_cast<QBoxLayout*>(dialog.layout());
        column && (column->direction() == QBoxLayout::TopToBottom || column->direction() == QBoxLayout::BottomToTop)) {
        if (column->minimumSize().width() < width) {
            const QMargins margins = column->contentsMargins();
            // The layout adds its margins to the strut: a width of 320 with margins of 9 on either
            // side needs a strut of 302.
            column->addStrut(width - margins.left() - margins.right());
        }
    } else if (width > dialog.minimumWidth()) {
        // Capped, because a minimum above the maximum would make a dialog of limited width grow.
        dialog.setMinimumWidth(std::min(width, dialog.maximumWidth()));
    }
}

}  // namespace

TPromptService& Prompts() {
    if (InstalledPrompts()) {
        return *InstalledPrompts();
    }
    return HasDisplay() ? DesktopPrompts() : UnattendedPrompts();
}

// Passing the returned pointer back in restores the previous state, null included. The service
// must outlive its installation.
TPromptService* InstallPrompts(TPromptService* service) {
    return std::exchange(InstalledPrompts(), service);
}

bool ShowModal(QDialog& dialog) {
    FitCaption(dialog);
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

// A Cancel answer counts as no.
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
