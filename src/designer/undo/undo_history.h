// The undo and redo stacks of one designer, and the recording and applying of their steps.
#pragma once

#include <cstdint>
#include <span>

#include "designer/undo/undo_buffer.h"

namespace qv {

class TUndoHistory {
public:
    enum class TDirection { Undo, Redo };

    // These start a new change, after which nothing can be redone.
    void RecordSnapshot(TQvReport& page, const QString& description);
    /// For a change that may not happen, such as a dialog's that may be cancelled: the page as it is now, which
    /// RecordCaptured then records once the change has happened.
    TQvUndoRec Capture(TQvReport& page);
    void RecordCaptured(TQvUndoRec step, const QString& description);
    /// Data sets and databases are passed over. An insertion is recorded after it, any other change before it.
    void RecordObjects(TQvReport& page, TQvUndoKind kind, std::span<TQvView* const> objects);

    /// Applies the newest step of the page and puts its inverse on the other stack. False when the page has none; the
    /// steps of other pages wait for theirs.
    bool Apply(TDirection direction, TQvReport& page);

    bool Has(TDirection direction) const { return Stack(direction).Buffer.Count() > 0; }
    /// Undo: that of the last snapshot that went onto the stack, which an undo leaves as it is. Redo: that of the step
    /// that a redo would apply, empty unless it is a snapshot.
    const QString& Description(TDirection direction) const;

    /// Counts the steps recorded and applied, so that a caller can tell whether any came since it looked.
    std::uint64_t Steps() const { return FSteps; }

    void Clear();
    /// For a page that is about to be deleted, with its sub-pages.
    void ForgetPage(TQvReport& page);

    TPageIDs PageIDs;

private:
    struct TStack {
        TQvUndoBuffer Buffer;
        QString Description;
    };

    const TStack& Stack(TDirection direction) const { return direction == TDirection::Undo ? FUndo : FRedo; }
    TQvUndoRec SnapshotOf(TQvReport& page, const QString& description);
    void PushSnapshot(TStack& stack, TQvReport& page, const QString& description);
    void PushObjects(TStack& stack, TQvReport& page, TQvUndoKind kind, std::span<TQvView* const> objects);
    void ApplyObjectStep(TQvUndoRec& step, TQvReport& page, TStack& inverse);

    TStack FUndo;
    TStack FRedo;
    std::uint64_t FSteps = 0;
};

}  // namespace qv
