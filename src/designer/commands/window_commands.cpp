// The commands on the designer itself: its tool windows, options and help.
#include "designer/commands/command.h"
#include "designer/design_form.h"
#include "designer/dialogs/tip_window.h"
#include "designer/editors/options_editor.h"
#include "designer/window/design_area.h"
#include "designer/window/formula_box.h"
#include "designer/window/tool_windows.h"
#include "platform/files.h"
#include "platform/prompts.h"

namespace qv {
namespace {

using enum TNeed;

// Follows the command's checked state and does not look at the window, so the two agree after each
// use.
void ToggleInspector(const TCall& call) {
    call.Form.ToolWindows().ShowInspector(call.Checked);
}

void ToggleFieldBrowser(const TCall& call) {
    call.Form.ShowFieldBrowser(call.Checked);
}

// Unlike the toggle, this only ever shows the inspector, so pressing its key again does not hide
// it.
void ShowInspector(const TCall& call) {
    call.Form.ToolWindows().ShowInspector(true);
}

void FocusFormulaBox(const TCall& call) {
    // The empty text adds no character to the formula; the call is made for the cursor alone.
    call.Form.FormulaBox().TypeAtEnd({});
}

// Flips the option held by EditorOptions(), so it is not a property of the open report.
void ToggleDots(const TCall& /*call*/) {
    EditorOptions().ShowGrid = !EditorOptions().ShowGrid;
}

void EditOptions(const TCall& call) {
    // A dialog that answers false skips both the repaint and the update of the tools.
    if (EditDesignerOptions()) {
        call.Form.Area().Repaint();
        call.Form.UpdateTools();
    }
}

void OpenTips(const TCall& /*call*/) {
    ShowTips();
}

void OpenHelp(const TCall& /*call*/) {
    // The folder and the name are joined without a separator, so HostFolder() has to end with one.
    if (const QString file = HostFolder() + "QVHelp.chm"; FileExists(file)) {
        OpenDocument(file);
    } else {
        ShowWarning("没有找到QVHelp.chm文件,请将此文件复制到程序所在的文件夹下面!");
    }
}

// The two kToggles entries have handlers that read call.Checked. ToggleGrid is not among them,
// because its handler inverts the stored option itself.
constexpr TCommand kCommands[] = {
    {"NInspector", "对象查看器", TIcon::Inspector, ToggleInspector, Nothing, nullptr, kToggles},
    {"NFieldBrowser", "数据集", TIcon::FieldBrowser, ToggleFieldBrowser, Nothing, nullptr, kToggles},
    {"NOptions", "选项...", TIcon::Options, EditOptions},
    {"NTips", "技巧提示...", TIcon::Tip, OpenTips},
    {"NHelp", "帮助主题", TIcon::Help, OpenHelp, Nothing, nullptr, 0, "F1"},
    // These have only their keys.
    {"ShowInspector", "", {}, ShowInspector, Nothing, nullptr, 0, "F11"},
    {"FocusFormulaBox", "", {}, FocusFormulaBox, Nothing, nullptr, 0, "F2"},
    {"ToggleGrid", "", {}, ToggleDots, Nothing, nullptr, 0, "Ctrl+G"},
};

}  // namespace

std::span<const TCommand> WindowCommands() {
    return kCommands;
}

}  // namespace qv
