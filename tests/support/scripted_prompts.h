// Plays the user while it lives: records every prompt and answers from its queues, cancelling when they are empty.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/prompts.h"

namespace qv::test {

class TScriptedPrompts : public TPromptService {
public:
    TScriptedPrompts();
    ~TScriptedPrompts() override;
    TScriptedPrompts(const TScriptedPrompts&) = delete;
    TScriptedPrompts& operator=(const TScriptedPrompts&) = delete;

    /// Answers to questions; a box with only an OK button takes none.
    std::deque<TAnswer> Answers;
    std::deque<TFileChoice> Files;
    /// Each works one modal dialog, which is shown meanwhile. A dialog that it leaves open is rejected.
    std::deque<std::function<void(QDialog&)>> Dialogs;

    /// The texts of the message boxes so far.
    QStringList Messages;
    std::vector<TFileRequest> FileRequests;
    QStringList Launched;

    TAnswer ShowMessage(const TMessage& message) override;
    std::optional<TFileChoice> ChooseFileToOpen(const TFileRequest& request) override;
    std::optional<TFileChoice> ChooseFileToSave(const TFileRequest& request) override;
    int RunDialog(QDialog& dialog) override;
    bool Launch(const QString& file, const QStringList& arguments, const QString& folder) override;

private:
    TPromptService* FPrevious;
};

}  // namespace qv::test
