// A command of the designer, as its table declares it, and the set of actions made from all the tables.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "widgets/icons.h"

class QAction;
class QWidget;

namespace qv {

class TQvDesignForm;
class TQvReport;
class TQvWorkSpace;

/// What a command works on.
struct TCall {
    TQvDesignForm& Form;
    TQvWorkSpace& Grid;
    TQvReport& Page;
    /// The new state of a command that toggles.
    bool Checked;
};

/// Without what it needs, a command does nothing.
enum class TNeed { Nothing, Rows, Cells, Objects, CellsOrObjects };

enum TCommandTrait : unsigned {
    /// Marks the report modified, as an undo text also does.
    kChanges = 1,
    kToggles = 2,
    /// Disabled on dialog and data pages.
    kReportPageOnly = 4,
};

struct TCommand {
    /// The object name of its action.
    const char* Name;
    const char* Caption;
    std::optional<TIcon> Icon;
    void (*Run)(const TCall&);
    TNeed Need = TNeed::Nothing;
    /// With one, a snapshot of the page is recorded first.
    const char* UndoText = nullptr;
    unsigned Traits = 0;
    /// Key sequences, separated by "; ".
    const char* Shortcuts = "";
};

std::span<const TCommand> FileCommands();
std::span<const TCommand> PageCommands();
std::span<const TCommand> EditCommands();
std::span<const TCommand> ObjectCommands();
std::span<const TCommand> WindowCommands();
// All of these are for report pages only.
std::span<const TCommand> GridCommands();
std::span<const TCommand> FormatCommands();
std::span<const TCommand> InsertCommands();

/// The actions belong to `scope`, within which their shortcuts work.
class TCommandSet {
public:
    TCommandSet(TQvDesignForm& form, QWidget& scope);

    /// Raises for an unknown name.
    QAction& operator[](std::string_view name) const;
    void EnableReportPageCommands(bool enabled) const;

private:
    struct TEntry {
        QAction* Action;
        bool ReportPageOnly;
    };

    std::map<std::string_view, TEntry> FEntries;
};

}  // namespace qv
