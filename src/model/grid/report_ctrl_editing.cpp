/*
 * Edits a cell's text in a child widget laid over the cell. FEditCell and FEditor are set together
 * in BeginEdit and dropped together in CloseEditor. Each change in the editor goes straight to the
 * cell through StoreEditorText, so EndEdit has no text left to store: it closes the editor,
 * calculates a formula and lays out the cell's rows.
 */
#include <algorithm>
#include <utility>

#include <QKeyEvent>

#include "model/grid/cell_editor.h"
#include "model/grid/report_ctrl.h"
#include "model/report.h"
#include "widgets/flat_edit.h"

namespace qv {
namespace {

/// An expression or a field reference: half typed it would only fail, so it is calculated when the editor closes.
bool IsFormula(const TText& text) {
    // Leading blanks don't matter: "  =1+2" is a formula, "1=2" is plain text.
    const TText trimmed = text.TrimmedLeft();
    return trimmed.StartsWith('=') || trimmed.StartsWith('\'');
}

}  // namespace

void TQvReportCtrl::BeginEdit(TQvReportCell& cell) {
    // EndEdit may calculate the previous cell's formula; the weak reference and Line tell whether
    // this cell still stands in a row after that.
    const TWeakRef<TQvReportCell> wanted(&cell);
    EndEdit();
    if (!wanted || !cell.Line) {
        return;
    }
    FEditCell = &cell;
    FEditor = new TQvEdit(*this, cell, Scale());
    FEditor->OnChange = [this] { StoreEditorText(); };
    FEditor->OnEscape = [this] { StopEditing(); };
    PlaceEditor();
    FEditor->show();
    FEditor->setFocus();
    cell.Invalidate();
}

void TQvReportCtrl::EndEdit() {
    const TWeakRef<TQvReportCell> cell(FEditCell);
    if (!cell) {
        return;
    }
    // Closed before the calculation, so that an EndEdit called from within it, or while the error
    // box is open, finds no edit cell and returns.
    CloseEditor();
    if (IsFormula(cell->GetText())) {
        RunReportingErrors([&] { cell->Calculate(); });
    }
    if (cell) {
        RelayoutAround(*cell);
    }
}

void TQvReportCtrl::StopEditing() {
    // Taken first, because EndEdit clears FEditCell.
    const TWeakRef<TQvReportCell> cell(FEditCell);
    EndEdit();
    SelectCell(cell.Get());
}

void TQvReportCtrl::CloseEditor() {
    FEditCell = nullptr;
    TQvEdit* editor = std::exchange(FEditor, nullptr);
    if (!editor) {
        return;
    }
    if (editor->hasFocus()) {
        setFocus();
    }
    editor->disconnect(editor);
    editor->hide();
    editor->deleteLater();  // it may be in the middle of the key press that closes it
}

void TQvReportCtrl::StoreEditorText() {
    const TText text = FEditor->Text();
    if (BeforeCellEdited && FEditCell) {
        BeforeCellEdited(*FEditCell);
    }
    if (IsFormula(text)) {
        FEditCell->Memo.SetText(text);
    } else {
        FEditCell->SetText(text);
    }
    if (FEditCell) {
        RelayoutAround(*FEditCell);
    }
    Fire(OnCellEdited);
}

/// Lays out the rows of one cell, and the rest of the grid only when their height has changed.
void TQvReportCtrl::RelayoutAround(TQvReportCell& cell) {
    // For a cell in row 2 that covers cells down to row 4, rows 2 to 4 are updated, and
    // RelayoutRows runs only if the bottom of row 4 has moved.
    int lastRow = cell.Line->Index;
    for (const TQvReportCell* covered : cell.CoveredCells()) {
        lastRow = std::max(lastRow, covered->Line->Index);
    }
    const TQvReportLine& last = *Rows()[lastRow];
    const int bottom = last.Rect.Bottom;
    cell.CalcHeight();
    FReport->UpdateRows(cell.Line->Index, lastRow);
    if (last.Rect.Bottom != bottom) {
        RelayoutRows();
    }
    PlaceEditor();
    cell.Invalidate();
}

// Does nothing without an editor, so RelayoutAround can also run after EndEdit has closed it.
void TQvReportCtrl::PlaceEditor() {
    if (FEditor) {
        FEditor->PlaceOver(ToWidget(FEditCell->TextRect));
    }
}

bool TQvReportCtrl::IsLocked(const TQvReportCell& cell) const {
    return cell.HasOption(kCellReadOnly) || (ViewMode && cell.HasOption(kCellReadOnlyInView));
}

void TQvReportCtrl::EditSelectedCell() {
    if (TQvReportCell* cell = SingleSelectedCell(); cell && !IsLocked(*cell)) {
        RunCellEditor(*cell);
    }
}

void TQvReportCtrl::RunCellEditor(TQvReportCell& cell) {
    // The selection handler may free the cell before its editor opens.
    const TWeakRef<TQvReportCell> edited(&cell);
    ClearSelection();
    if (edited) {
        cell.Edit();
    }
    Refresh();
    Fire(AfterDocChanged, QString());
}

void TQvReportCtrl::keyPressEvent(QKeyEvent* event) {
    TQvReportCell* cell = HasSelectedCells() ? SelectedCells().front() : nullptr;
    if (!IsEnterKey(*event) || FEditor || !cell || ReadOnly || IsLocked(*cell)) {
        QWidget::keyPressEvent(event);
        return;
    }
    RunReportingErrors([&] { BeginEdit(*cell); });
    ClearSelection();
    Fire(AfterDocChanged, QString());
}

}  // namespace qv
