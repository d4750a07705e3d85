// Undo and the clipboard, and the editors of a cell. The clipboard commands serve cells and free objects alike.
#include "designer/commands/command.h"
#include "designer/commands/object_clipboard.h"
#include "designer/design_form.h"
#include "designer/dialogs/modify_log_dialog.h"
#include "designer/workspace/work_space.h"
#include "model/report.h"

namespace qv {
namespace {

using enum TNeed;

// The direction is a template argument because a row's Run is a plain function pointer and can
// carry no data of its own.
template <TUndoHistory::TDirection kDirection>
void ApplyUndo(const TCall& call) {
    call.Form.ApplyUndo(kDirection);
}

// Objects flagged kDontDelete are dropped from the list first, so they enter neither the undo
// record nor the loop. The record is made while the others are still on the page, and the
// selection is emptied before they go, so that the form does not keep pointing at deleted objects.
void DeleteSelectedObjects(const TCall& call) {
    std::vector<TQvView*> objects = call.Form.GetSelection();
    std::erase_if(objects, [](const TQvView* object) { return (object->DesignFlags & kDontDelete) != 0; });
    call.Form.SaveUndo(TQvUndoKind::Delete, objects);
    call.Form.SelectObjects({});
    for (const TQvView* object : objects) {
        // The index is looked up anew for each object, since every deletion can shift those that
        // follow.
        call.Page.DeleteObject(call.Page.IndexOfObject(*object));
    }
}

// Selected cells take precedence: objects are copied only when no cell is selected.
void Copy(const TCall& call) {
    if (call.Grid.HasSelectedCells()) {
        call.Grid.CopySelection();
    } else {
        CopyObjects(call.Form.GetSelection());
    }
}

// For objects a cut is a copy followed by a delete, so an object flagged kDontDelete is copied but
// stays on the page.
void Cut(const TCall& call) {
    if (call.Grid.HasSelectedCells()) {
        call.Grid.CutSelection();
    } else {
        Copy(call);
        DeleteSelectedObjects(call);
    }
}

/// The top left corner of what is in view, on the grid.
TPoint PasteOrigin(const TQvWorkSpace& grid) {
    // The visible region is in widget coordinates, so its corner is converted to page coordinates
    // before it is snapped to the grid.
    return CutToGrid(grid.ToPage(grid.visibleRegion().boundingRect().topLeft()));
}

void PasteAsObjects(const TCall& call) {
    if (HasCopiedObjects()) {
        // Unlike a deletion, an insertion is recorded afterwards, when the new objects exist and
        // are selected.
        call.Form.SelectObjects(PasteObjects(call.Page, PasteOrigin(call.Grid)));
        call.Form.SaveUndo(TQvUndoKind::Insert);
    }
}

// The snapshot is taken here and not through the table row, because only the cell branch needs
// one. PasteAsObjects makes its own record.
void Paste(const TCall& call) {
    if (call.Grid.HasSelectedCells() && call.Grid.CanPaste()) {
        call.Form.SaveUndoSnapshot("粘贴");
        call.Grid.Paste();
    } else {
        PasteAsObjects(call);
    }
}

// This takes no snapshot itself, as its table row carries an undo text and Execute has already
// recorded one.
void PasteCells(const TCall& call) {
    call.Grid.Paste();
}

void Clear(const TCall& call) {
    call.Grid.ClearSelText();
}

// The row has no undo text, so that answering no leaves nothing in the undo history.
void ClearAfterAsking(const TCall& call) {
    if (AskYesNo("确定要清除所选单元格的内容吗?")) {
        call.Form.SaveUndoSnapshot("清除内容");
        Clear(call);
    }
}

void EditCell(const TCall& call) {
    call.Grid.EditSelectedCell();
}

void EditScript(const TCall& call) {
    call.Form.ShowEditor(call.Grid.CurrentCell());
}

void RestoreFromLog(const TCall& call) {
    // Only the first selected cell is restored. That there is one rests on the row's need of
    // Cells.
    TQvReportCell& cell = *call.Grid.SelectedCells().front();
    if (const std::optional<TText> text = ShowModifyLog(call.Page, cell)) {
        call.Form.SetModified(true);
        cell.SetText(*text);
    }
}

void ShowLogMarks(const TCall& call) {
    call.Page.SetShowModifyLog(call.Checked);
}

// N62 and NPase2 state no need because objects can be pasted with nothing selected. Where the undo
// text is null, Execute records no snapshot, and any undo step has to come from the function
// itself.
constexpr TCommand kCommands[] = {
    {"NUndo", "撤消&U", TIcon::Undo, ApplyUndo<TUndoHistory::TDirection::Undo>, Nothing, nullptr, 0, "Ctrl+Z"},
    {"NRedo", "重复&R", TIcon::Redo, ApplyUndo<TUndoHistory::TDirection::Redo>, Nothing, nullptr, 0, "Ctrl+Y"},
    {"N61", "剪切", TIcon::Cut, Cut, CellsOrObjects, nullptr, 0, "Ctrl+X; Shift+Del"},
    {"N60", "复制", TIcon::Copy, Copy, CellsOrObjects, nullptr, 0, "Ctrl+C; Ctrl+Ins"},
    {"N62", "粘贴", TIcon::Paste, Paste, Nothing, nullptr, 0, "Ctrl+V; Shift+Ins"},
    {"NPase", "粘贴", TIcon::Paste, PasteCells, Cells, "粘贴单元格"},
    {"NPase2", "粘贴", TIcon::Paste, PasteAsObjects},
    {"NDel2", "删除", TIcon::Delete, DeleteSelectedObjects, Objects, nullptr, 0, "Del"},
    {"BClear", "清除内容", TIcon::Clear, ClearAfterAsking, Cells},
    {"N4", "清除内容", TIcon::Clear, Clear, Cells, nullptr, kChanges},
    {"NEditCell", "编辑...", TIcon::Edit, EditCell, Cells},
    {"NScript", "脚本...", TIcon::Script, EditScript, Cells},
    {"N28", "更改记录...", TIcon::ModifyLog, RestoreFromLog, Cells},
    {"BtnShowModifyLog", "显示单元格历史更改记录标注", TIcon::ModifyLog, ShowLogMarks, Nothing, nullptr, kToggles},
};

}  // namespace

std::span<const TCommand> EditCommands() {
    return kCommands;
}

}  // namespace qv
