/*
 * Shows a string list as one block of text in a modal editor with its own tool bar and writes it
 * back after OK. The document's modified flag decides whether the list is set again. Cancelling
 * leaves the list alone and returns false.
 */
#include "designer/dialogs/lines_editor.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QShortcut>

#include "designer/dialogs/controls.h"

namespace qv {
namespace {

class TQvLinesEditorForm : public QDialog {
public:
    TQvLinesEditorForm() {
        setWindowTitle("字符串列表编辑");
        setWindowIcon(Icon(TIcon::Application));
        auto* column = new QVBoxLayout(this);
        AddToolBar(AddCrossBox(*column));
        column->addWidget(FM1);
        // Return and the keypad's Enter are separate keys in Qt, so each gets a shortcut. Ctrl is
        // needed because the plain key starts a new line in the memo.
        for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
            Connect(new QShortcut(Qt::CTRL | enter, this), &QShortcut::activated, [this] { accept(); });
        }
        resize(461, 394);
    }

    bool Execute(TStringList& lines) {
        FM1->setPlainText(lines.Text().Wide());
        // Marks the loaded text as the state that isModified is measured against after the dialog
        // closes.
        FM1->document()->setModified(false);
        if (!ShowModal(*this)) {
            return false;
        }
        // An untouched text is not written back, since the trip through the editor can change line
        // breaks. The result is still true, because it reports OK and not a change.
        if (FM1->document()->isModified()) {
            lines.SetText(MemoText(*FM1));
        }
        return true;
    }

private:
    void AddToolBar(QBoxLayout& bar) {
        bar.setSpacing(0);
        AddBarButton(bar, "OkBtn", TIcon::Ok, "确定", [this] { accept(); });
        AddBarButton(bar, "CancelBtn", TIcon::Cancel, "取消", [this] { reject(); });
        bar.addSpacing(kIconSize);
        AddBarButton(bar, "CutBtn", TIcon::Cut, "剪切", [this] { FM1->cut(); });
        AddBarButton(bar, "CopyBtn", TIcon::Copy, "复制", [this] { FM1->copy(); });
        AddBarButton(bar, "PasteBtn", TIcon::Paste, "粘贴", [this] { FM1->paste(); });
        bar.addStretch();
    }

    QPlainTextEdit* FM1 = NewMemo("M1");
};

}  // namespace

bool EditLines(TStringList& lines) {
    return TQvLinesEditorForm().Execute(lines);
}

}  // namespace qv
