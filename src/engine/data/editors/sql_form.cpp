/*
 * Shows the lines of a query in a memo with SQL highlighting and hands the edited ones out through
 * Lines(). Opening a file replaces the text of the memo, and saving writes that text to a file;
 * neither touches the query. The dialog only accepts or rejects, and its caller decides what
 * becomes of the lines.
 */
#include "engine/data/editors/sql_form.h"

#include <QBoxLayout>
#include <QShortcut>
#include <QStringDecoder>
#include <QToolButton>

#include "platform/files.h"
#include "platform/graphics/font.h"
#include "platform/graphics/font_resolver.h"
#include "widgets/dialog_form.h"
#include "widgets/syntax_memo.h"

namespace qv {
namespace {

TFileRequest SqlFileRequest(const QString& caption) {
    return {caption, {}, {{"SQL文件(*.sql)", "*.sql"}, {"所有文件(*.*)", "*"}}};
}

}  // namespace

TQvDBSQLEditorForm::TQvDBSQLEditorForm(const TStringList& lines) : FMemo(new TSyntaxMemo(TSyntax::SQL)) {
    setWindowTitle("SQL编辑");
    setWindowIcon(Icon(TIcon::Query));
    resize(600, 400);
    FMemo->setFont(ToQFont(TFont("Courier New", 10).ToLogFont()));
    FMemo->setPlainText(lines.Wide().join('\n'));

    auto* tools = new QHBoxLayout;
    const auto addTool = [&](const char* name, TIcon icon, const QString& hint, TNotifyEvent onClick) {
        QToolButton* button = NewToolButton(icon, hint, std::move(onClick));
        button->setObjectName(name);
        button->setAutoRaise(true);
        tools->addWidget(button);
    };
    addTool("OpenBtn", TIcon::Open, "打开", [this] { OpenFile(); });
    addTool("SaveBtn", TIcon::Save, "保存", [this] { SaveFile(); });
    addTool("CutBtn", TIcon::Cut, "剪切", [this] { FMemo->cut(); });
    addTool("CopyBtn", TIcon::Copy, "复制", [this] { FMemo->copy(); });
    addTool("PasteBtn", TIcon::Paste, "粘贴", [this] { FMemo->paste(); });
    // Buttons are placed in the order of the calls, so the stretch here pushes OK and Cancel to
    // the far end.
    tools->addStretch();
    addTool("OkBtn", TIcon::Ok, "确定 (Ctrl+Enter)", [this] { accept(); });
    addTool("CancelBtn", TIcon::Cancel, "取消", [this] { reject(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(FMemo);
    // Qt tells the main Return key from the Enter key of the number pad, so each needs its own
    // shortcut. Without Ctrl they still start a new line in the memo.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        new QShortcut(Qt::CTRL | key, this, [this] { accept(); });
    }
    FMemo->setFocus();
}

TStringList TQvDBSQLEditorForm::Lines() const {
    return TStringList::FromText(TText(FMemo->toPlainText()));
}

void TQvDBSQLEditorForm::OpenFile() {
    if (const auto choice = Prompts().ChooseFileToOpen(SqlFileRequest("打开"))) {
        // We write UTF-8, but older files are in the code page of the reports.
        const QByteArray bytes = ReadFile(choice->FileName);
        // A stateless decoder takes the bytes as complete, so a character cut off at the end
        // counts as an error instead of waiting for more input.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoder's call returns an object that decodes only when converted. The type QString
        // forces this here, so "auto" would leave hasError() asking too early.
        const QString text = utf8(bytes);
        // The bytes D6 D0, for example, are not UTF-8, because D0 cannot continue the sequence
        // that D6 opens; such a file is read the second way. Plain ASCII never gets there.
        FMemo->setPlainText(utf8.hasError() ? TText::FromOwnedBytes(bytes.toStdString()).Wide() : text);
    }
}

void TQvDBSQLEditorForm::SaveFile() const {
    if (const auto choice = Prompts().ChooseFileToSave(SqlFileRequest("保存"))) {
        WriteFile(choice->FileName, FMemo->toPlainText().toUtf8());
    }
}

}  // namespace qv
