/*
 * Turns the command tables into actions and runs the command behind an action when it is
 * triggered. TCommandSet walks the tables once, and NewAction makes one action per row and
 * connects it to Execute through the form's Perform. Execute checks the row's need, records a
 * snapshot, marks the report modified, and only then calls the row's function. The set keeps the
 * actions by name, along with whether each is for report pages only, so that those can be switched
 * together when the page changes kind.
 */
#include "designer/commands/command.h"

#include <string_view>
#include <utility>

#include <QAction>

#include "designer/design_form.h"
#include "designer/workspace/work_space.h"
#include "model/report.h"

namespace qv {
namespace {

// The flag given to NothingSelected tells whether selected cells count besides objects. Nothing
// falls to the default and is met at once.
bool IsMet(TNeed need, const TQvWorkSpace& grid) {
    switch (need) {
        case TNeed::Rows: return grid.HasRows();
        case TNeed::Cells: return grid.HasSelectedCells();
        case TNeed::Objects: return !grid.NothingSelected(false);
        case TNeed::CellsOrObjects: return !grid.NothingSelected(true);
        default: return true;
    }
}

void Execute(const TCommand& command, TQvDesignForm& form, bool checked) {
    // This comes before the snapshot, so a command that may not run leaves no undo step and no
    // modified mark.
    if (!IsMet(command.Need, form.WorkSpace())) {
        return;
    }
    // The snapshot has to precede Run, or it would hold the page as already changed.
    if (command.UndoText) {
        form.SaveUndoSnapshot(command.UndoText);
    }
    if (command.Traits & kChanges) {
        form.SetModified(true);
    }
    command.Run({form, form.WorkSpace(), form.Page(), checked});
}

/// The tool-bar buttons whose hint is not their menu item's caption.
constexpr std::pair<std::string_view, const char*> kHints[] = {
    {"FileOpen", "打开模板"}, {"NPreview", "预览报表"}, {"NPrint", "打印报表"}, {"N61", "剪切单元格"},
    {"N60", "复制单元格"},    {"N62", "粘帖单元格"},    {"N38", "选择字段"},    {"N41", "计算公式="},
};

QAction* NewAction(const TCommand& command, TQvDesignForm& form, QWidget& scope) {
    auto* action = new QAction(command.Caption, &scope);
    action->setObjectName(command.Name);
    action->setCheckable(command.Traits & kToggles);
    // An empty text gives no shortcut, while "Ctrl+X; Shift+Del" gives two that trigger the same
    // action.
    action->setShortcuts(*command.Shortcuts ? QKeySequence::listFromString(command.Shortcuts) : QList<QKeySequence>());
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    if (command.Icon) {
        action->setIcon(Icon(*command.Icon));
    }
    for (const auto& [name, hint] : kHints) {
        if (name == command.Name) {
            action->setToolTip(hint);
        }
    }
    // The lambda keeps references to the table row and the form, so both must outlive the action.
    // The rows do, being static constants.
    QObject::connect(action, &QAction::triggered, action,
                     [&command, &form](bool checked) { form.Perform([&] { Execute(command, form, checked); }); });
    scope.addAction(action);
    return action;
}

}  // namespace

TCommandSet::TCommandSet(TQvDesignForm& form, QWidget& scope) {
    // The shared traits count only towards the report page flag. Execute and NewAction still read
    // the row's own Traits.
    const auto add = [&](std::initializer_list<std::span<const TCommand>> tables, unsigned sharedTraits) {
        for (const std::span<const TCommand> table : tables) {
            for (const TCommand& command : table) {
                // The key is a view of the row's own name text and must be unique over all the
                // tables, as a later row of the same name would replace the entry.
                FEntries[command.Name] = {NewAction(command, form, scope),
                                          ((command.Traits | sharedTraits) & kReportPageOnly) != 0};
            }
        }
    };
    add({FileCommands(), PageCommands(), EditCommands(), ObjectCommands(), WindowCommands()}, 0);
    add({GridCommands(), FormatCommands(), InsertCommands()}, kReportPageOnly);
}

QAction& TCommandSet::operator[](std::string_view name) const {
    return *FEntries.at(name).Action;
}

void TCommandSet::EnableReportPageCommands(bool enabled) const {
    for (const auto& [name, entry] : FEntries) {
        if (entry.ReportPageOnly) {
            entry.Action->setEnabled(enabled);
        }
    }
}

}  // namespace qv
