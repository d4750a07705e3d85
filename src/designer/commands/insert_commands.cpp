// The commands that put a field, a variable, an expression, a picture or a chart into a cell.
#include "designer/commands/command.h"
#include "designer/design_form.h"
#include "designer/dialogs/expression_builder.h"
#include "designer/dialogs/function_picker.h"
#include "designer/dialogs/macro_dialogs.h"
#include "designer/dialogs/pickers.h"
#include "designer/dialogs/picture_dialogs.h"
#include "designer/workspace/work_space.h"
#include "model/cells/chart/chart_cell.h"
#include "model/report.h"

namespace qv {
namespace {

using enum TNeed;

// The picker or builder has already run when this is called, because its result arrives as an
// argument. A blank result therefore leaves neither an undo step nor a change in the cell.
void WriteFormula(const TCall& call, const QString& undoText, const TText& mark, const TText& picked) {
    if (TQvReportCell* cell = call.Form.ActiveCell(); cell && !picked.IsBlank()) {
        // The snapshot has to come before SetText, or the undo step would hold the new text
        // instead of the old.
        call.Form.SaveUndoSnapshot(undoText);
        cell->SetText(mark + picked);
    }
}

void InsertField(const TCall& call) {
    WriteFormula(call, "插入数据字段", "'", PickDataField(call.Page));
}

void InsertVariable(const TCall& call) {
    WriteFormula(call, "插入变量", "=", PickVariable(call.Page));
}

void InsertFunction(const TCall& call) {
    WriteFormula(call, "插入函数", "=", PickFunction(call.Page));
}

// Seeds the builder with the formula already in the cell, less its mark: "=a+b" opens as "a+b",
// while plain text opens an empty builder. The result goes back with "=", even where the cell
// began with an apostrophe.
void InsertExpression(const TCall& call) {
    if (const TQvReportCell* cell = call.Form.ActiveCell()) {
        const TText text = cell->GetText().Trimmed();
        const bool isFormula = text.StartsWith('=') || text.StartsWith('\'');
        WriteFormula(call, "插入公式", "=", BuildExpression(isFormula ? text.Sub(1) : TText(), &call.Page));
    }
}

void InsertMacro(const TCall& call) {
    // The picker may also have changed the macros themselves.
    if (const TText macro = PickMacro(call.Page); !macro.IsEmpty()) {
        // front() needs a selection that is not empty; the table lists this command with Cells as
        // its need.
        call.Grid.SelectedCells().front()->SetText("=" + macro);
    }
}

/// Makes the current cell one of the class; the new cell takes its place in the selection.
TQvReportCell& ChangeKind(TQvWorkSpace& grid, const TQvClass& kind) {
    // This is a copy, so the grid's own list still holds the replaced cell until SetSelection
    // hands it the new one.
    TQvCellList selection = grid.SelectedCells();
    selection.back() = selection.back()->Line->ReplaceCell(selection.back()->ColIndex, kind);
    grid.SetSelection(selection);
    return *selection.back();
}

// Does nothing when PictureCellClass() gives no class. A cell that is a picture already gets no
// snapshot here and goes on to its editor.
void InsertPicture(const TCall& call) {
    if (const TQvClass* picture = PictureCellClass()) {
        if (&call.Grid.CurrentCell()->Class() != picture) {
            call.Form.SaveUndoSnapshot("插入图像");
        }
        ChangeKind(call.Grid, *picture).Edit();
    }
}

void InsertChart(const TCall& call) {
    ChangeKind(call.Grid, TQvChart::kClass);
}

// Passes the snapshot as a callback, so a step is recorded only if EditBackPicture calls it. The
// callback refers to `call` and must not be kept beyond this call.
void SetBackPicture(const TCall& call) {
    EditBackPicture(call.Page, [&] { call.Form.SaveUndoSnapshot("设置背景图片"); });
}

// The handlers that go through WriteFormula record their own step and carry no kChanges, whereas
// InsertMacro and InsertChart record none and do carry it. Several handlers serve two entries that
// differ in name and caption.
constexpr TCommand kCommands[] = {
    {"N38", "数据字段...", TIcon::Field, InsertField, Cells},
    {"N52", "变量...", TIcon::Variable, InsertVariable, Cells},
    {"N40", "函数...", TIcon::Function, InsertFunction, Cells},
    {"N41", "表达式...", TIcon::Expression, InsertExpression, CellsOrObjects},
    {"N83", "宏...", TIcon::Macro, InsertMacro, Cells, nullptr, kChanges},
    {"N45", "插入数据字段...", TIcon::Field, InsertField, Cells},
    {"N53", "插入变量...", TIcon::Variable, InsertVariable, Cells},
    {"N84", "插入宏...", TIcon::Macro, InsertMacro, Cells, nullptr, kChanges},
    {"N47", "插入公式...", TIcon::Expression, InsertExpression, CellsOrObjects},
    {"N43", "图像...", TIcon::Picture, InsertPicture, Cells, nullptr, kChanges},
    {"N8", "图表...", TIcon::Chart, InsertChart, Cells, nullptr, kChanges},
    {"N71", "背景图片...", {}, SetBackPicture},
};

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const TCommand> InsertCommands() {
    return kCommands;
}

}  // namespace qv
