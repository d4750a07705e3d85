/*
 * Edits a cell's text in one line, with a mark in place of line breaks that Write turns back.
 * Typing reaches Edited, which writes plain text at once but leaves a formula waiting for Commit;
 * Enter gets there by moving the focus away, ShowCell by changing cells.
 */
#include "designer/window/formula_box.h"

#include <limits>
#include <utility>

#include <QKeyEvent>

#include "designer/design_form.h"
#include "designer/workspace/work_space.h"
#include "model/cell.h"

namespace qv {
namespace {

/// Stands for a line break in the one line.
constexpr QChar kBreakMark(u'↵');

QString OneLine(const TText& text) {
    return text.Wide().replace("\r\n", QString(kBreakMark));
}

}  // namespace

TFormulaBox::TFormulaBox(TQvDesignForm& form) : FForm(form) {
    setObjectName("TextEd");
    setToolTip("按F2快速定位到该编辑框,缺省状态下所有键盘输入都会定位到此编辑框中");
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textEdited, this, [this] { RunReportingErrors([this] { Edited(); }); });
    OnExit = [this] { Commit(); };
    OnKeyPress = [this](QKeyEvent& event) {
        if (IsEnterKey(event)) {
            FForm.Perform([this] { FForm.WorkSpace().setFocus(); });
        }
        return IsEnterKey(event);
    };
}

void TFormulaBox::ShowCell(TQvReportCell* cell) {
    if (FCell != cell) {
        // Has to run while FCell is still the former cell, or its waiting formula would land in
        // the new one.
        Commit();
        FCell = cell;
    }
    const QString shown = cell ? OneLine(cell->GetText()) : QString();
    // Unfinished input is kept, and an equal text is not set again because setText would move the
    // cursor to the end during typing.
    if (!FWaiting && shown != text()) {
        setText(shown);
    }
}

void TFormulaBox::Edited() {
    const QString typed = text().trimmed();
    // "=A1" and "'a.b" wait, while "'ab" is written at once.
    FWaiting = typed.startsWith('=') || (typed.startsWith('\'') && typed.contains('.'));
    if (FCell) {
        FForm.BeforeTyping(*FCell);
    }
    if (!FWaiting) {
        Write();
    }
}

void TFormulaBox::Commit() {
    // Cleared before writing, so that a faulty formula is reported once and not again on the next
    // Commit.
    if (std::exchange(FWaiting, false)) {
        RunReportingErrors([this] { Write(); });
    }
}

void TFormulaBox::Write() {
    if (!FCell) {
        return;
    }
    const auto repaint = [this] {
        FForm.WorkSpace().RelayoutGrid();
        FForm.RedrawPage();
    };
    try {
        FCell->SetText(TText(text().replace(kBreakMark, "\r\n")));
    } catch (...) {
        repaint();  // The text is in, and the cell has lost its value.
        throw;
    }
    repaint();
}

void TFormulaBox::TypeAtEnd(const QString& text) {
    setFocus();
    // Drops a selection too, which insert would otherwise replace.
    end(false);
    insert(text);
}

}  // namespace qv
