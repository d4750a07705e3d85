// Keeps the designer's commands, tools and status in step with the selection.
#include <QAction>

#include "designer/commands/object_clipboard.h"
#include "designer/design_form.h"
#include "designer/window/command_bars.h"
#include "designer/window/design_area.h"
#include "designer/window/format_tools.h"
#include "designer/window/formula_box.h"
#include "designer/window/object_palette.h"
#include "designer/window/tool_windows.h"
#include "designer/workspace/work_space.h"
#include "model/report.h"

namespace qv {

TQvWorkSpace& TQvDesignForm::WorkSpace() const {
    return FArea->WorkSpace();
}

TQvReportCtrl& TQvDesignForm::GetWorkSpace() {
    return WorkSpace();
}

QToolBar& TQvDesignForm::GetObjectsBar() {
    return FBars->ObjectsBar();
}

QAction& TQvDesignForm::GetSelectTool() {
    return FBars->ObjectsBar().SelectTool();
}

QAction& TQvDesignForm::GetPaletteButton2() {
    return FBars->ObjectsBar().CellTool();
}

// Starts from 96 by 18, or 108 wide on a grid of 18, which is six grid steps. A font of 12 or 13
// points raises the height to 20, one of 14 to 16 points to 24; other sizes keep 18.
TSize TQvDesignForm::GetDefaultObjectSize() const {
    constexpr int kSmallestOwnExtent = 5;
    const int points = WorkSpace().NewObjectFont.Size();
    TSize size{EditorOptions().GridSizeX == 18 ? 108 : 96, 18};
    if (points >= 12 && points <= 16) {
        size.Height = points <= 13 ? 20 : 24;
    }
    if (const TQvClass* chosen = FBars->ObjectsBar().ChosenClass(); chosen && !Page().IsDialog()) {
        // A throwaway object tells the class's own size. Extents below 5 count as unset: a sample
        // of 200 by 0 gives 200 by 18. Dialog pages skip this and keep the size found above.
        const std::unique_ptr<TQvView> sample = chosen->Create();
        size.Width = sample->Width >= kSmallestOwnExtent ? sample->Width : size.Width;
        size.Height = sample->Height >= kSmallestOwnExtent ? sample->Height : size.Height;
    }
    return size;
}

void TQvDesignForm::RedrawPage() {
    WorkSpace().update();
}

void TQvDesignForm::ShowFieldBrowser(bool show) {
    FToolWindows->ShowFieldBrowser(show);
}

// Brings everything that depends on the selection up to date, so it has to follow each change of
// selection. During a run it does nothing; RunReport attaches the report again afterwards, which
// leads back here.
void TQvDesignForm::UpdateTools() {
    if (FRunning) {
        return;
    }
    FFormulaBox->ShowCell(ActiveCell());
    FFormatTools->ShowCell(ActiveCell());
    UpdateCommands();
    UpdateUndoCommands();
    UpdateCaption();
    UpdateStatus();
}

void TQvDesignForm::UpdateStatus() {
    // Checked here as well as in UpdateTools, because DialogMoved calls this method directly.
    if (FRunning) {
        return;
    }
    // The marked span encloses the selected cells and all selected objects together.
    TRect span = WorkSpace().HasSelectedCells() ? WorkSpace().GetSelectionRect() : TRect();
    for (const TQvView* object : GetSelection()) {
        span = span.United(object->ViewRect());
    }
    FArea->MarkSpan(span);
    FToolWindows->FillInspector();
}

void TQvDesignForm::UpdateCommands() {
    const std::size_t objects = GetSelection().size();
    const std::size_t cells = WorkSpace().SelectedCells().size();
    // Each command is paired with the condition that enables it. With two cells and no object
    // selected, BClear is on while NDel2 and MenuItem7 are off; MenuItem7 needs exactly one
    // object.
    const std::pair<const char*, bool> states[] = {
        {"N60", objects + cells > 0},
        {"N61", objects + cells > 0},
        {"N62", HasCopiedObjects() || WorkSpace().CanPaste()},
        {"NPase", WorkSpace().CanPaste()},
        {"NPase2", HasCopiedObjects()},
        {"BClear", cells > 0},
        {"NDel2", objects > 0},
        {"NBringToFront", objects > 0},
        {"NSendToBack", objects > 0},
        {"MenuItem7", objects == 1},
    };
    for (const auto& [name, enabled] : states) {
        Command(name).setEnabled(enabled);
    }
    Command("BtnShowModifyLog").setChecked(Page().ShowModifyLog);
}

void TQvDesignForm::UpdateUndoCommands() {
    using enum TUndoHistory::TDirection;
    // The step's description takes the place of the access key: a typing step gives "撤消-输入文字", and
    // without a description the text is "撤消&U". Whether the command is enabled depends on Has
    // alone.
    const auto update = [this](const char* name, TUndoHistory::TDirection direction, const QString& verb,
                               const char* key) {
        const QString& description = FHistory.Description(direction);
        Command(name).setEnabled(FHistory.Has(direction));
        Command(name).setText(verb + (description.isEmpty() ? key : '-' + description));
    };
    update("NUndo", Undo, "撤消", "&U");
    update("NRedo", Redo, "重复", "&R");
}

void TQvDesignForm::UpdateCaption() {
    const TText& title = DesignerSettings().DesignerTitle;
    const QString& fileName = GetReport().FileName;
    // Both texts go into one arg() call, which fills the places in a single pass, so a "%2" inside
    // the title is left as it is.
    setWindowTitle(QString("%1-[%2]").arg(title.IsEmpty() ? "QVReport 报表编辑器" : title.Wide(),
                                          fileName.isEmpty() ? "无标题" : fileName));
}

}  // namespace qv
