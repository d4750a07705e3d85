/*
 * Shows a modal box in which an expression is typed or assembled from buttons, and returns the
 * resulting text. Two tables define the buttons: operators insert their own caption, while pickers
 * first let the user choose something from the report. Both ways end in Insert, which writes at
 * the memo's cursor and gives the focus back to it. Cancelling returns an empty text, which a
 * caller cannot tell from a confirmed empty memo.
 */
#include "designer/dialogs/expression_builder.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

#include "designer/dialogs/controls.h"
#include "designer/dialogs/function_picker.h"
#include "designer/dialogs/macro_dialogs.h"
#include "designer/dialogs/pickers.h"
#include "model/report_context.h"

namespace qv {
namespace {

struct TPickerButton {
    const char* Name;
    const char* Caption;
    TIcon Glyph;
    TText (*Pick)(TQvReport& page);
    bool WithLeadingBlank;
};

constexpr TPickerButton kPickerButtons[] = {
    {"InsDBBtn", "数据字段...", TIcon::Field, PickDataField, true},
    {"InsVarBtn", "变量...", TIcon::Variable, PickVariable, true},
    {"InsFuncBtn", "函数...", TIcon::Function, PickFunction, true},
    {"InsTableBtn", "数据表...", TIcon::Table, PickDataTable, true},
    {"InsMacroBtn", "宏...", TIcon::Macro, PickMacro, false},
};

constexpr const char* kOperators[] = {"+", "-", "*", "/", "=", "<>", ">", "<", ">=", "<=", "And", "Or", "Not"};

class TQVExprForm : public TDialogForm {
public:
    explicit TQVExprForm(TQvReport* page) : TDialogForm("表达式生成器"), FReport(page) {
        UseAccessKeys(*this);
        Body().addWidget(FExprMemo);
        AddOperatorButtons(AddCrossBox(Body()));
        AddPickerButtons(AddCrossBox(Body()));
        resize(560, 340);
    }

    TText Execute(const TText& expression) {
        FExprMemo->setPlainText(expression.Wide());
        // Puts the cursor behind the given expression, so that the first insertion continues it.
        FExprMemo->moveCursor(QTextCursor::End);
        return ShowModal() ? MemoText(*FExprMemo) : TText();
    }

private:
    void AddOperatorButtons(QBoxLayout& row) {
        row.setSpacing(2);
        for (const char* caption : kOperators) {
            auto* button = NewNamed<QToolButton>(caption);
            button->setText(caption);
            // The memo keeps the focus, and with it the cursor, while operators are clicked.
            button->setFocusPolicy(Qt::NoFocus);
            button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            Connect(button, &QToolButton::clicked, [this, caption] { Insert(QString(caption) + ' '); });
            row.addWidget(button, 1);
        }
    }

    void AddPickerButtons(QBoxLayout& row) {
        for (const TPickerButton& picker : kPickerButtons) {
            // Holding the picker by reference is sound, because it refers to an element of the
            // constant table, which outlives the form.
            QPushButton* button = AddPushButton(row, picker.Name, picker.Caption, [this, &picker] { Pick(picker); });
            button->setIcon(Icon(picker.Glyph));
            // Pick dereferences FReport without a check and relies on these buttons being disabled
            // when there is no report.
            button->setEnabled(FReport != nullptr);
        }
    }

    void Pick(const TPickerButton& picker) {
        const TText picked = picker.Pick(*FReport);
        if (picked.IsBlank()) {
            return;
        }
        // The start of the selection is where the new text will go, since inserting replaces what
        // is selected. With the cursor at 2 in "a+", a picked "x" goes in as " x"; with the whole
        // text selected the start is 0 and no blank is added.
        const bool blank = picker.WithLeadingBlank && FExprMemo->textCursor().selectionStart() > 0;
        Insert(blank ? ' ' + picked.Wide() : picked.Wide());
    }

    void Insert(const QString& text) {
        FExprMemo->insertPlainText(text);
        FExprMemo->setFocus();
    }

    TQvReport* FReport;
    // Initialised here, and so ready before the constructor's body adds it to the form.
    QPlainTextEdit* FExprMemo = NewMemo("ExprMemo");
};

}  // namespace

// Without a page the current report is used; if that is null too, typing and the operators still
// work.
TText BuildExpression(const TText& expression, TQvReport* page) {
    return TQVExprForm(page ? page : CurReport()).Execute(expression);
}

}  // namespace qv
