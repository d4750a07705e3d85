/*
 * Turns a key press in the work space into a change of the selection, a move or resize, an editor,
 * a scroll or typed text. HandleWorkSpaceKey sorts the keys; arrows and Enter run inside the
 * form's Perform, which ends an edit in progress first and refreshes the tools afterwards, while
 * the other keys call the form directly. An arrow goes to the free objects if there is a selection
 * of them, and otherwise to the grid cells. Its direction becomes a step from StepToward, read as
 * pixels when sizing or nudging and as one row or column when the cell selection moves.
 */
#include "designer/commands/keyboard.h"

#include <algorithm>
#include <optional>

#include <QAction>
#include <QKeyEvent>

#include "designer/commands/object_arrangement.h"
#include "designer/design_form.h"
#include "designer/window/design_area.h"
#include "designer/window/formula_box.h"
#include "designer/workspace/work_space.h"
#include "model/report.h"

namespace qv {
namespace {

constexpr int kPageStep = 200;

std::optional<TQvSide> DirectionOf(int key) {
    switch (key) {
        case Qt::Key_Left: return TQvSide::Left;
        case Qt::Key_Up: return TQvSide::Top;
        case Qt::Key_Right: return TQvSide::Right;
        case Qt::Key_Down: return TQvSide::Bottom;
        default: return std::nullopt;
    }
}

// Ctrl moves and Shift alone resizes; with both held Ctrl wins, since the resize flag is set only
// without it. Without either key a single object is needed: Alt pushes it against its neighbour,
// and a plain arrow selects that neighbour. With several objects selected a plain arrow does
// nothing.
void ArrowOnObjects(TQvDesignForm& form, TQvSide direction, Qt::KeyboardModifiers modifiers) {
    const std::vector<TQvView*> objects = form.GetSelection();
    if (modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) {
        form.BeforeChange();
        NudgeObjects(objects, StepToward(direction), !(modifiers & Qt::ControlModifier));
        return;
    }
    TQvView* nearest = objects.size() == 1 ? NearestObject(form.Page(), *objects.front(), direction) : nullptr;
    if (nearest && (modifiers & Qt::AltModifier)) {
        PushAgainst(*objects.front(), *nearest, direction);
        form.SetModified(true);
    } else if (nearest) {
        form.SelectObjects({nearest});
    }
}

void ResizeCells(TQvWorkSpace& grid, TPoint step) {
    const TQvCellList& cells = grid.SelectedCells();
    const TRect range = grid.GetSelectionRange();
    // Several cells within one row have their widths set directly, each kept at 1 or more: a width
    // of 1 with a step of -1 stays 1. Otherwise the change goes through SetCellWidth.
    const bool withinOneRow = cells.size() > 1 && range.Top == range.Bottom;
    for (TQvReportCell* cell : cells) {
        if (step.Y != 0) {
            cell->Line->SetHeight(cell->Line->GetHeight() + step.Y);
        } else if (withinOneRow) {
            cell->CellWidth = std::max(cell->CellWidth + step.X, 1);
        } else {
            cell->SetCellWidth(cell->CellWidth + step.X);
        }
    }
    // The widths written directly above take effect in the layout only through this call.
    grid.RelayoutGrid();
}

/// The nearest visible row with cells above (-1) or below (1), or none.
const TQvReportLine* RowBeyond(const TQvReport& page, int row, int step) {
    const TQvReportLine* line = page.GetRow(row + step);
    // Relies on GetRow giving null beyond the first and last row; that ends the walk.
    while (line && (!line->IsVisible() || line->Cells.empty())) {
        line = page.GetRow(line->Index + step);
    }
    return line;
}

// Runs over the end of a row into the next one with cells: a step right enters at cell 0, and a
// step left enters a row of five cells at index 4.
TQvReportCell* CellAlongRow(const TQvReport& page, const TQvReportCell& cell, int step) {
    if (TQvReportCell* next = cell.Line->GetCell(cell.ColIndex + step)) {
        return next;
    }
    const TQvReportLine* line = RowBeyond(page, cell.Line->Index, step);
    return line ? line->GetCell(step > 0 ? 0 : line->CellCount() - 1) : nullptr;
}

TQvReportCell* CellAcrossRows(const TQvReport& page, const TQvReportCell& cell, int step) {
    const TQvReportLine* line = RowBeyond(page, cell.Line->Index, step);
    if (!line) {
        return nullptr;
    }
    // Rows may be divided differently, so the first cell that reaches either the same column index
    // or the same right edge is taken. From column 3 with right edge 200, a row whose two cells
    // end at 120 and 240 gives the second one. A row that ends short of both gives none.
    const auto found = std::ranges::find_if(line->Cells, [&](const auto& other) {
        return other->ColIndex >= cell.ColIndex || other->CellRect.Right >= cell.CellRect.Right;
    });
    return found == line->Cells.end() ? nullptr : found->get();
}

void MoveSelection(TQvDesignForm& form, TPoint step) {
    TQvReportCell* const start = form.WorkSpace().CurrentCell();
    TQvReportCell* cell = start;
    // Covered cells are passed over; going up, the walk then ends on their master.
    do {
        cell = step.X != 0 ? CellAlongRow(form.Page(), *cell, step.X) : CellAcrossRows(form.Page(), *cell, step.Y);
    } while (cell && cell->OwnerCell());
    // Past the last cell sideways the selection is cleared; past the top or bottom row it stays on
    // the starting cell.
    if (!cell && step.X != 0) {
        form.WorkSpace().ClearSelection();
        return;
    }
    cell = cell ? cell : start;
    form.WorkSpace().SetSelection({cell});
    form.Area().ScrollTo(cell->CellRect);
}

// Objects take precedence over cells. With neither selected nothing happens here, yet the key
// still counts as handled.
void Arrow(TQvDesignForm& form, TQvSide direction, Qt::KeyboardModifiers modifiers) {
    TQvWorkSpace& grid = form.WorkSpace();
    if (!grid.NothingSelected(false)) {
        ArrowOnObjects(form, direction, modifiers);
    } else if (grid.HasSelectedCells() && (modifiers & Qt::ShiftModifier)) {
        ResizeCells(grid, StepToward(direction));
        form.SetModified(true);
    } else if (grid.HasSelectedCells()) {
        MoveSelection(form, StepToward(direction));
    }
}

// Unless exactly one object is selected, Enter opens the selected grid cell. For one object, Ctrl
// chooses ShowEditor instead of the usual EditSelected.
void Enter(TQvDesignForm& form, Qt::KeyboardModifiers modifiers) {
    if (form.GetSelection().size() != 1) {
        form.WorkSpace().EditSelectedCell();
    } else if (modifiers & Qt::ControlModifier) {
        form.ShowEditor(nullptr);
    } else {
        form.EditSelected();
    }
}

}  // namespace

// The branches are tried in order, and typed characters come last so that the special keys are not
// taken for text. Typing needs an active cell and goes to the end of the formula box. The result
// goes back through the form's event filter, where true stops the key from travelling further.
bool HandleWorkSpaceKey(TQvDesignForm& form, const QKeyEvent& event) {
    const int key = event.key();
    if (const std::optional<TQvSide> direction = DirectionOf(key)) {
        form.Perform([&] { Arrow(form, *direction, event.modifiers()); });
    } else if (IsEnterKey(event)) {
        form.Perform([&] { Enter(form, event.modifiers()); });
    } else if (key == Qt::Key_Escape && !form.WorkSpace().ButtonDown()) {
        form.CancelTool();
    } else if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        form.Area().ScrollBy(key == Qt::Key_PageUp ? -kPageStep : kPageStep);
    } else if (key == Qt::Key_Insert && !form.Page().IsDialog()) {
        form.ShowFieldBrowser(true);
    } else if (IsTypedCharacter(event) && form.ActiveCell()) {
        form.FormulaBox().TypeAtEnd(event.text());
    } else {
        return false;
    }
    return true;
}

}  // namespace qv
