/*
 * Installs itself as the prompt service when constructed and puts the former one back when
 * destroyed, so nested instances must end in reverse order. Prompts consume their queues from the
 * front, so a test fills them in the order in which the prompts will come. Both file prompts share
 * one queue and one record.
 */
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QDialog>

namespace qv::test {
namespace {

template <class T>
std::optional<T> TakeFirst(std::deque<T>& queue) {
    if (queue.empty()) {
        return std::nullopt;
    }
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

TScriptedPrompts::TScriptedPrompts() : FPrevious(InstallPrompts(this)) {}

TScriptedPrompts::~TScriptedPrompts() {
    InstallPrompts(FPrevious);
}

TAnswer TScriptedPrompts::ShowMessage(const TMessage& message) {
    Messages.append(message.Text);
    return message.Buttons == TMessageButtons::Ok ? TAnswer::Yes : TakeFirst(Answers).value_or(TAnswer::Cancel);
}

std::optional<TFileChoice> TScriptedPrompts::ChooseFileToOpen(const TFileRequest& request) {
    FileRequests.push_back(request);
    return TakeFirst(Files);
}

std::optional<TFileChoice> TScriptedPrompts::ChooseFileToSave(const TFileRequest& request) {
    return ChooseFileToOpen(request);
}

int TScriptedPrompts::RunDialog(QDialog& dialog) {
    // The entry leaves the queue before it runs, so a dialog opened from within it takes the next
    // one.
    const auto work = TakeFirst(Dialogs);
    if (!work) {
        return QDialog::Rejected;
    }
    // A dialog shown a second time would otherwise still carry the result of its first run.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    dialog.activateWindow();
    QApplication::processEvents();
    (*work)(dialog);
    if (dialog.isVisible()) {
        dialog.reject();
    }
    return dialog.result();
}

bool TScriptedPrompts::Launch(const QString& file, const QStringList& /*arguments*/, const QString& /*folder*/) {
    Launched.append(file);
    return true;
}

}  // namespace qv::test
