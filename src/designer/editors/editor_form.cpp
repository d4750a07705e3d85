/*
 * Runs a modal form with a text memo above a script memo, fills both from a view and writes them
 * back after OK. Execute picks the mode, then calls Load, ApplyFonts and ArrangeParts before it
 * blocks in ShowModal; Commit checks the script, and Store touches the view only once the form was
 * accepted. FActiveMemo is shared by the parts: the event filter moves it with the focus, and the
 * clipboard buttons and InsertText act on it. Whatever depends on the view is set anew in each
 * run, while FScriptShown carries over.
 */
#include "designer/editors/editor_form.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>

#include "designer/dialogs/controls.h"
#include "model/cell.h"
#include "model/designer_link.h"
#include "model/script_binding.h"
#include "platform/graphics/font_resolver.h"
#include "platform/settings.h"
#include "widgets/syntax_memo.h"

namespace qv {
namespace {

constexpr QSize kFormSize{560, 440};
constexpr int kFontSize = 10;
constexpr char kScriptTemplate[] = "begin\n  \nend";

TStringList LinesOf(const QPlainTextEdit& memo) {
    return TStringList::FromText(MemoText(memo));
}

// Blanks around the words do not matter, but any statement on the middle line makes it a real
// script.
bool IsScriptTemplate(const TStringList& lines) {
    return lines.Count() == 3 && lines[0].Trimmed() == "begin" && lines[1].IsBlank() && lines[2].Trimmed() == "end";
}

/// `memo` is "Text" or "Script".
TFont StoredFont(const QSettings& settings, const QString& memo, const char* defaultName) {
    // The memo's name is the prefix of its keys: "Script" reads ScriptFontName and ScriptFontSize,
    // and a missing size gives 10.
    TFont font(TText(settings.value(memo + "FontName", defaultName).toString()),
               settings.value(memo + "FontSize", kFontSize).toInt());
    font.Charset = DefaultEditCharset;
    return font;
}

}  // namespace

// FActiveMemo is initialised from FTextMemo, so the header must go on declaring FTextMemo before
// it.
TQvEditorForm::TQvEditorForm(QWidget* parent)
    : TQvObjEditorForm({}, parent),
      FTextMemo(NewMemo("M1")),
      FScriptMemo(NewNamed<TSyntaxMemo>("ScriptMemo", TSyntax::PascalScript)),
      FActiveMemo(FTextMemo),
      FSplitter(NewNamed<QSplitter>("Splitter", Qt::Vertical)) {
    // The tool bar has both.
    OkButton().hide();
    CancelButton().hide();
    AddToolBar();
    for (QPlainTextEdit* memo : std::initializer_list<QPlainTextEdit*>{FTextMemo, FScriptMemo}) {
        FSplitter->addWidget(memo);
        // The filter sees focus and key events before the memo does; FActiveMemo and HandleMemoKey
        // both depend on it.
        memo->installEventFilter(this);
    }
    FSplitter->setChildrenCollapsible(false);
    // The splitter treats these as proportions: 220 and 220 mean equal halves at whatever height
    // it really gets.
    FSplitter->setSizes({kFormSize.height() / 2, kFormSize.height() / 2});
    Body().addWidget(FSplitter, 1);
    // Qt tells the main Return key from the keypad's Enter, so each needs its own shortcut.
    // Without Ctrl they still break the line in a memo.
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        Connect(new QShortcut(Qt::CTRL | enter, this), &QShortcut::activated, [this] { accept(); });
    }
    resize(kFormSize);
}

void TQvEditorForm::AddToolBar() {
    QBoxLayout& bar = AddCrossBox(Body());
    bar.setSpacing(0);
    AddBarButton(bar, "OkBtn", TIcon::Ok, "确定", [this] { accept(); });
    AddBarButton(bar, "CancelBtn", TIcon::Cancel, "取消", [this] { reject(); });
    bar.addSpacing(kIconSize);
    AddBarButton(bar, "InsExprBtn", TIcon::Expression, "插入表达式",
                 [this] { InsertAnswerOf(&TQvDesigner::EditExpression); });
    AddBarButton(bar, "InsDBBtn", TIcon::Field, "插入数据字段",
                 [this] { InsertAnswerOf(&TQvDesigner::PickDataField); });
    bar.addSpacing(kIconSize);
    QToolButton* wrap = AddBarButton(bar, "WordWrapBtn", TIcon::WrapText, "自动换行", {});
    wrap->setCheckable(true);
    // The signal comes only when the state changes, so the memo keeps its initial wrapping until
    // the first click. The script memo is not affected.
    connect(wrap, &QToolButton::toggled, this,
            [this](bool on) { FTextMemo->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); });
    FScriptButton = AddBarButton(bar, "ScriptBtn", TIcon::Script, "脚本", [this] { ToggleScript(); });
    FScriptButton->setCheckable(true);
    bar.addSpacing(kIconSize);
    AddBarButton(bar, "CutBtn", TIcon::Cut, "剪切", [this] { FActiveMemo->cut(); });
    AddBarButton(bar, "CopyBtn", TIcon::Copy, "复制", [this] { FActiveMemo->copy(); });
    AddBarButton(bar, "PasteBtn", TIcon::Paste, "粘贴", [this] { FActiveMemo->paste(); });
    bar.addStretch();
}

// The text part is for a cell outside the grid, one without a Line; any other object gets the
// script alone. After Cancel the view is as it was.
bool TQvEditorForm::Execute(TQvView& view) {
    const auto* cell = dynamic_cast<const TQvReportCell*>(&view);
    FTextMode = cell && !cell->Line;
    setWindowTitle(FTextMode ? "内容和脚本编辑" : "脚本编辑");
    Load(view);
    ApplyFonts(view);
    ArrangeParts();
    if (!ShowModal()) {
        return false;
    }
    // Called only after OK, and before Store, while the view still has its old values.
    if (TQvDesigner* designer = CurrentDesigner()) {
        designer->BeforeChange();
    }
    // A formula that cannot be calculated is stored all the same.
    RunReportingErrors([&] { Store(view); });
    return true;
}

// An empty script is shown as the template, which Store turns back into an empty one, so that OK
// alone gives no object a script. Text that must not be edited can still be selected and copied,
// whereas a locked script is disabled altogether.
void TQvEditorForm::Load(const TQvView& view) {
    FTextMemo->setPlainText(view.Memo.Wide().join('\n'));
    FTextMemo->setReadOnly((view.DesignFlags & kDontEditText) != 0);
    FScriptMemo->setPlainText(view.Script.IsEmpty() ? kScriptTemplate : view.Script.Wide().join('\n'));
    FScriptMemo->SetCaret(2, 3);
    FScriptMemo->setEnabled((view.DesignFlags & kDontEditScript) == 0);
}

// A cell's text is by default edited in the cell's own face but at size 10, so that a cell in
// Arial 36 appears in Arial 10. With UseDefaultFont off, the stored text font is used, yet the
// charset still comes from the cell. Other objects take the stored font as it is.
void TQvEditorForm::ApplyFonts(const TQvView& view) {
    const std::unique_ptr<QSettings> settings = OpenUserSettings();
    settings->beginGroup("Form/TQvreport");
    TFont text = StoredFont(*settings, "Text", "Arial");
    if (const auto* cell = dynamic_cast<const TQvReportCell*>(&view)) {
        if (settings->value("UseDefaultFont", true).toBool()) {
            text = TFont(cell->GetFont().Name, kFontSize);
        }
        text.Charset = cell->GetFont().Charset;
    }
    FTextMemo->setFont(ToQFont(text.ToLogFont()));
    FScriptMemo->setFont(ToQFont(StoredFont(*settings, "Script", "Courier New").ToLogFont()));
}

void TQvEditorForm::ArrangeParts() {
    // Without a text part there would be nothing left to show.
    const bool showScript = FScriptShown || !FTextMode;
    FTextMemo->setVisible(FTextMode);
    FScriptMemo->setVisible(showScript);
    FScriptButton->setChecked(showScript);
    // Set here rather than left to the event filter: before ShowModal the form is still hidden, so
    // the focus event comes later.
    FActiveMemo = FTextMode ? FTextMemo : FScriptMemo;
    FActiveMemo->setFocus();
}

// Without a text part the click is not remembered, so the layout chosen for cells survives, and
// ArrangeParts checks the button again.
void TQvEditorForm::ToggleScript() {
    if (FTextMode) {
        FScriptShown = FScriptButton->isChecked();
    }
    ArrangeParts();
}

// The script is prepared only to collect its errors; the compiled lines are dropped, and Store
// keeps the source. A hidden script is checked as well.
bool TQvEditorForm::Commit() {
    TStringList compiled;
    TStringList errors;
    ReportInterpreter().PrepareScript(LinesOf(*FScriptMemo), compiled, errors);
    if (errors.IsEmpty()) {
        return true;
    }
    // The error bar must be seen.
    FScriptButton->setChecked(true);
    FScriptMemo->show();
    FScriptMemo->ShowErrorMessage(' ' + errors.Wide().join('\n'));
    return false;
}

void TQvEditorForm::Store(TQvView& view) const {
    const TStringList script = LinesOf(*FScriptMemo);
    // The script goes first, so it is kept even if SetMemo raises.
    view.Script = IsScriptTemplate(script) ? TStringList() : script;
    if (FTextMode) {
        view.SetMemo(LinesOf(*FTextMemo));
    }
}

// Inserting replaces a selection, so the text counts as the whole cell both in an empty memo and
// after everything was selected. There "[A.B]" becomes "=[A.B]"; put behind "Total: " it stays
// plain text.
void TQvEditorForm::InsertText(const TText& text) {
    if (FActiveMemo->isReadOnly() || !FActiveMemo->isEnabled()) {
        return;
    }
    FActiveMemo->insertPlainText(text.Wide());
    if (FActiveMemo == FTextMemo && MemoText(*FTextMemo) == text) {
        // A fresh cursor stands at the start of the document, and the memo's own cursor stays
        // behind the inserted text.
        QTextCursor(FTextMemo->document()).insertText("=");
    }
}

void TQvEditorForm::InsertAnswerOf(TText (TQvDesigner::*ask)()) {
    TQvDesigner* designer = CurrentDesigner();
    if (const TText answer = designer ? (designer->*ask)() : TText(); !answer.IsEmpty()) {
        InsertText(answer);
    }
}

bool TQvEditorForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FTextMemo || watched == FScriptMemo) {
        if (event->type() == QEvent::FocusIn) {
            FActiveMemo = static_cast<QPlainTextEdit*>(watched);
        } else if (event->type() == QEvent::KeyPress) {
            return HandleMemoKey(watched, static_cast<QKeyEvent&>(*event));
        }
    }
    return TQvObjEditorForm::eventFilter(watched, event);
}

// True swallows the key. Escape in the text memo is let through, so there it can still cancel the
// form.
bool TQvEditorForm::HandleMemoKey(const QObject* memo, const QKeyEvent& event) {
    if (memo == FScriptMemo) {
        return event.key() == Qt::Key_Escape;  // a slip must not throw a script away
    }
    // The keypad's Insert counts too, hence the mask. Shift+Insert and Ctrl+Insert stay with the
    // memo, as paste and copy.
    if (event.key() == Qt::Key_Insert && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Errors are caught here because an exception must not travel through Qt's event delivery.
        RunReportingErrors([this] { InsertAnswerOf(&TQvDesigner::PickDataField); });
        return true;
    }
    return false;
}

}  // namespace qv
