// The keys of the work space that are no command's shortcut: arrows, Enter, Escape, Insert and paging.
#pragma once

class QKeyEvent;

namespace qv {

class TQvDesignForm;

/// For a key pressed in the work space, while no cell is being edited. True when the key was one of ours.
bool HandleWorkSpaceKey(TQvDesignForm& form, const QKeyEvent& event);

}  // namespace qv
