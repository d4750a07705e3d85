// Everything that waits for the user goes through one replaceable service: message boxes, file dialogs, modal forms,
// and opening a file with its program. Without a display a message goes to standard error and a question gets its
// cancelling answer, so an unattended host never hangs.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

class QDialog;

namespace qv {

enum class TMessageIcon { Information, Warning, Error, Question };
enum class TMessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
/// OK counts as Yes.
enum class TAnswer { Cancel = 0, Yes = 1, No = 2 };

struct TMessage {
    QString Caption;
    QString Text;
    TMessageIcon Icon = TMessageIcon::Information;
    TMessageButtons Buttons = TMessageButtons::Ok;
    TAnswer DefaultAnswer = TAnswer::Yes;
};

struct TFileFilter {
    QString Description;  ///< "PDF文件(*.pdf)"
    QString Patterns;     ///< "*.jpg;*.jpeg"
};

struct TFileRequest {
    QString Caption;
    /// The proposed file, or the folder to start in.
    QString FileName;
    std::vector<TFileFilter> Filters;
    int FilterIndex = 0;
};

struct TFileChoice {
    /// A name to save under that was typed without an extension has got the chosen filter's.
    QString FileName;
    int FilterIndex = 0;
};

class TPromptService {
public:
    virtual ~TPromptService() = default;

    virtual TAnswer ShowMessage(const TMessage& message) = 0;
    virtual std::optional<TFileChoice> ChooseFileToOpen(const TFileRequest& request) = 0;
    virtual std::optional<TFileChoice> ChooseFileToSave(const TFileRequest& request) = 0;
    /// Shows the dialog modally and returns its result code.
    virtual int RunDialog(QDialog& dialog) = 0;
    /// Runs a program with its arguments, or opens a document or URL; no shell is involved.
    virtual bool Launch(const QString& file, const QStringList& arguments, const QString& folder) = 0;
};

/// The installed service; by default the desktop's, or the unattended one when there is no display.
TPromptService& Prompts();
/// Installs a service, which is not owned (null: the default again), and returns the one installed before.
TPromptService* InstallPrompts(TPromptService* service);

/// True when the dialog was accepted.
bool ShowModal(QDialog& dialog);

void ShowWarning(const QString& text);
void ShowInfo(const QString& text);
void ShowError(const QString& text);
bool AskYesNo(const QString& text);
bool AskYesNoDefaultNo(const QString& text);
TAnswer AskYesNoCancel(const QString& text);

bool ShellExecuteFile(const QString& file, const QStringList& arguments, const QString& folder);
bool OpenDocument(const QString& file);

/// Runs what a user asked for and shows its failure in a box; false when it failed. No exception may pass through
/// Qt's event loop, so every event handler that can raise goes through here.
bool RunReportingErrors(const std::function<void()>& action);

}  // namespace qv
