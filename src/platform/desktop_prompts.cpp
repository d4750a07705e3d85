/*
 * Answers the program's requests for messages, file choices, dialogs and launches, either through
 * Qt or without any user. The desktop service translates button sets and icons into Qt's, runs the
 * box, and maps the pressed button back to a TAnswer. Opening and saving share one routine, which
 * turns the filters into Qt's form and the chosen filter back into an index. Neither service has
 * fields, so no request depends on an earlier one.
 */
#include "platform/desktop_prompts.h"

#include <algorithm>
#include <iostream>

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#include "platform/files.h"

namespace qv {
namespace {

// Ties a Qt button to its caption and to the answer that it stands for; Ok and Yes both answer
// Yes.
struct TButton {
    QMessageBox::StandardButton Id;
    const char* Caption;
    TAnswer Answer;
};

constexpr TButton kOk{QMessageBox::Ok, "确定", TAnswer::Yes};
constexpr TButton kYes{QMessageBox::Yes, "是(&Y)", TAnswer::Yes};
constexpr TButton kNo{QMessageBox::No, "否(&N)", TAnswer::No};
constexpr TButton kCancel{QMessageBox::Cancel, "取消", TAnswer::Cancel};

std::vector<TButton> ButtonsOf(TMessageButtons buttons) {
    switch (buttons) {
        case TMessageButtons::OkCancel: return {kOk, kCancel};
        case TMessageButtons::YesNo: return {kYes, kNo};
        case TMessageButtons::YesNoCancel: return {kYes, kNo, kCancel};
        default: return {kOk};
    }
}

QMessageBox::Icon IconOf(TMessageIcon icon) {
    switch (icon) {
        case TMessageIcon::Warning: return QMessageBox::Warning;
        case TMessageIcon::Error: return QMessageBox::Critical;
        case TMessageIcon::Question: return QMessageBox::Question;
        default: return QMessageBox::Information;
    }
}

/// Qt wants "name (*.a *.b)"; our descriptions usually end with their patterns already.
QString NameFilterOf(const TFileFilter& filter) {
    // Without "(*" indexOf gives -1, and left(-1) keeps the whole description. "Text (*.txt)" with
    // "*.txt;*.*" becomes "Text (*.txt *)"; as a wildcard, "*.*" would leave out names without a
    // dot.
    const QString name = filter.Description.left(filter.Description.indexOf("(*")).trimmed();
    return QString("%1 (%2)").arg(name, QString(filter.Patterns).replace("*.*", "*").replace(';', ' '));
}

QString DefaultSuffixOf(const TFileFilter& filter) {
    // The first pattern decides: "*.jpg;*.jpeg" gives "jpg". "*.*" would give "*", which is no
    // real extension, so the suffix stays empty.
    const QString suffix = FileExtension(filter.Patterns.section(';', 0, 0)).mid(1);
    return suffix.contains('*') ? QString() : suffix;
}

class TDesktopPrompts final : public TPromptService {
public:
    TAnswer ShowMessage(const TMessage& message) override {
        QMessageBox box(IconOf(message.Icon), message.Caption, message.Text, {}, QApplication::activeWindow());
        // Otherwise Qt guesses the format, and a message that looks like markup would lose its
        // tags.
        box.setTextFormat(Qt::PlainText);
        const std::vector<TButton> buttons = ButtonsOf(message.Buttons);
        for (const TButton& button : buttons) {
            box.addButton(button.Id);
            box.button(button.Id)->setText(button.Caption);
            if (button.Answer == message.DefaultAnswer) {
                box.setDefaultButton(button.Id);
            }
        }
        // exec returns the id of a standard button, which is looked up among those offered; any
        // other result counts as Cancel.
        const auto pressed = std::ranges::find(buttons, box.exec(), &TButton::Id);
        return pressed == buttons.end() ? TAnswer::Cancel : pressed->Answer;
    }

    std::optional<TFileChoice> ChooseFileToOpen(const TFileRequest& request) override {
        return ChooseFile(request, QFileDialog::AcceptOpen);
    }

    std::optional<TFileChoice> ChooseFileToSave(const TFileRequest& request) override {
        return ChooseFile(request, QFileDialog::AcceptSave);
    }

    int RunDialog(QDialog& dialog) override { return dialog.exec(); }

    bool Launch(const QString& file, const QStringList& arguments, const QString& folder) override {
        // With arguments the file is started as a program of its own, and the result tells only
        // whether it started. Without them the desktop opens it with the application set for its
        // kind, a relative name being looked up in the folder or, if none is given, the current
        // directory.
        if (!arguments.isEmpty()) {
            return QProcess::startDetached(file, arguments, folder);
        }
        return QDesktopServices::openUrl(
            QUrl::fromUserInput(file, folder.isEmpty() ? QDir::currentPath() : folder, QUrl::AssumeLocalFile));
    }

private:
    static std::optional<TFileChoice> ChooseFile(const TFileRequest& request, QFileDialog::AcceptMode mode) {
        QFileDialog dialog(QApplication::activeWindow(), request.Caption, request.FileName);
        dialog.setAcceptMode(mode);
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);

        QStringList names;
        for (const TFileFilter& filter : request.Filters) {
            names.append(NameFilterOf(filter));
        }
        // The dialog adds the extension itself, so that it asks before overwriting the file that is really meant.
        const auto takeSuffix = [&](const QString& name) {
            // The names stand in the same order as the request's filters, so one index serves
            // both.
            if (const qsizetype index = names.indexOf(name); index >= 0 && mode == QFileDialog::AcceptSave) {
                dialog.setDefaultSuffix(DefaultSuffixOf(request.Filters[index]));
            }
        };
        dialog.setNameFilters(names);
        dialog.selectNameFilter(names.value(request.FilterIndex));
        // Called once by hand, because filterSelected reports only the user's own choices. An
        // index outside the list gives an empty name, which sets no suffix.
        takeSuffix(names.value(request.FilterIndex));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, takeSuffix);

        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        // A filter that is not in the list, as when the request has none, is reported as index 0.
        const auto filterIndex = static_cast<int>(names.indexOf(dialog.selectedNameFilter()));
        return TFileChoice{dialog.selectedFiles().first(), std::max(filterIndex, 0)};
    }
};

// Replies at once, as if the user had backed out, so nothing waits where nobody is present. The
// message's buttons and default answer are ignored: even a box with only OK gets Cancel, and
// callers must not read that as consent.
class TUnattendedPrompts final : public TPromptService {
public:
    TAnswer ShowMessage(const TMessage& message) override {
        std::cerr << "QVReport " << message.Caption.toStdString() << ": " << message.Text.toStdString() << '\n';
        return TAnswer::Cancel;
    }
    std::optional<TFileChoice> ChooseFileToOpen(const TFileRequest& /*request*/) override { return std::nullopt; }
    std::optional<TFileChoice> ChooseFileToSave(const TFileRequest& /*request*/) override { return std::nullopt; }
    int RunDialog(QDialog& /*dialog*/) override { return QDialog::Rejected; }
    bool Launch(const QString& /*file*/, const QStringList& /*arguments*/, const QString& /*folder*/) override {
        return false;
    }
};

}  // namespace

TPromptService& DesktopPrompts() {
    // Built on the first call; callers share this one object and must not delete it.
    static TDesktopPrompts service;
    return service;
}

TPromptService& UnattendedPrompts() {
    static TUnattendedPrompts service;
    return service;
}

}  // namespace qv
