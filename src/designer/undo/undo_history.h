// The undo and redo stacks of one designer, and the recording and applying of their steps.
#pragma once

#include <span>

#include "designer/undo/undo_buffer.h"

namespace qv {

class TUndoHistory {
public:
    enum class TDirection { Undo, Redo };

    // Both start a new change, after which nothing can be redone.
    void RecordSnapshot(TQvReport& page, const QString& description);
    /// Data sets and databases are passed over. An insertion is recorded after it, any other change before it.
    void RecordObjects(TQvReport& page, TQvUndoKind kind, std::span<TQvView* const> objects);

    /// Applies the newest step and puts its inverse on the other stack. False when there is none, or when it belongs to
    /// another page, for which it then waits.
    bool Apply(TDirection direction, TQvReport& page);

    bool Has(TDirection direction) const { return Stack(direction).Buffer.Count() > 0; }
    /// Undo: that of the last snapshot that went onto the stack, which an undo leaves as it is. Redo: that of the step
    /// that a redo would apply, empty unless it is a snapshot.
    const QString& Description(TDirection direction) const;

    void Clear();
    /// After a change that no step records, which a redo of the whole page as it was before the undo would lose.
    void ForgetRedo() { FRedo.Buffer.Clear(); }
    /// For a page that is about to be deleted, with its sub-pages.
    void ForgetPage(TQvReport& page);

    TPageIDs PageIDs;

private:
    struct TStack {
        TQvUndoBuffer Buffer;
        QString Description;
    };

    const TStack& Stack(TDirection direction) const { return direction == TDirection::Undo ? FUndo : FRedo; }
    void PushSnapshot(TStack& stack, TQvReport& page, const QString& description);
    void PushObjects(TStack& stack, TQvReport& page, TQvUndoKind kind, std::span<TQvView* const> objects);
    void ApplyObjectStep(TQvUndoRec& step, TQvReport& page, TStack& inverse);

    TStack FUndo;
    TStack FRedo;
};

}  // namespace qv
