/*
 * Moves steps between two stacks: Apply takes the page's newest step from one, puts the inverse on
 * the other and changes the page. A snapshot reloads the page from its record, while the other
 * kinds change single objects by way of Revert. Steps refer to pages and objects by ID and not by
 * pointer, because a load replaces the objects; PageIDs therefore has to be brought up to date
 * after each load.
 */
#include "designer/undo/undo_history.h"

#include <algorithm>

#include "model/report.h"

namespace qv {
namespace {

using enum TQvUndoKind;

// The clone takes over the ID, so an object that returns from a deletion is still found by the
// other steps that name it.
std::unique_ptr<TQvView> CloneOf(const TQvView& object, TQvReport& page) {
    std::unique_ptr<TQvView> clone = object.Class().Create();
    clone->Report = &page;
    CopyViewWithName(*clone, object);
    clone->ObjectID = object.ObjectID;
    return clone;
}

// Modify and Reorder are their own inverses; what differs is the state or place noted in the new
// step.
TQvUndoKind InverseOf(TQvUndoKind kind) {
    switch (kind) {
        case Insert: return Delete;
        case Delete: return Insert;
        default: return kind;
    }
}

/// The objects of the step that are on the page, in the page's order.
std::vector<TQvView*> LiveObjects(const TQvUndoRec& step, const TQvReport& page) {
    // Page order gives ascending places. If objects from places 2 and 5 come back, the one for 2
    // goes in first, and 5 then counts the same predecessors as before.
    std::vector<TQvView*> objects;
    for (const auto& object : page.Objects) {
        if (std::ranges::find(step.Objects, object->ObjectID, &TQvUndoObj::ObjectID) != step.Objects.end()) {
            objects.push_back(object.get());
        }
    }
    return objects;
}

// The kind is that of the recorded change, so Delete puts an object back and Insert removes one.
// An entry whose object is not in the expected state, on the page or off it, is passed over.
void Revert(TQvUndoKind kind, TQvUndoObj& entry, TQvReport& page) {
    const int index = page.IndexOfObjectID(entry.ObjectID);
    if (kind == Delete && index < 0) {
        page.InsertObject(entry.Index, std::move(entry.Clone)).AfterLoad();
    } else if (kind == Insert && index >= 0) {
        page.DeleteObject(index);
    } else if (kind == Modify && index >= 0) {
        CopyViewWithName(*page.Objects[index], *entry.Clone);
    } else if (kind == Reorder && index >= 0) {
        // The object is taken out before it is inserted, so Index counts the list without it,
        // which is the place it had.
        page.InsertObject(entry.Index, page.TakeObject(index));
    }
}

}  // namespace

void TUndoHistory::RecordSnapshot(TQvReport& page, const QString& description) {
    PushSnapshot(FUndo, page, description);
    FRedo.Buffer.Clear();
}

// Touches neither stack nor the step count, so the result can simply be dropped if the change does
// not happen.
TQvUndoRec TUndoHistory::Capture(TQvReport& page) {
    return SnapshotOf(page, {});
}

void TUndoHistory::RecordCaptured(TQvUndoRec step, const QString& description) {
    step.Description = description;
    FUndo.Buffer.Add(std::move(step));
    FUndo.Description = description;
    FRedo.Buffer.Clear();
    ++FSteps;
}

void TUndoHistory::RecordObjects(TQvReport& page, TQvUndoKind kind, std::span<TQvView* const> objects) {
    PushObjects(FUndo, page, kind, objects);
    FRedo.Buffer.Clear();
}

TQvUndoRec TUndoHistory::SnapshotOf(TQvReport& page, const QString& description) {
    // The page alone: a step restores the page on which it was recorded, and its sub-pages keep what they hold.
    TMemoryStream record;
    page.WriteToStream(record, false);
    return {Snapshot, PageIDs.Of(page), {}, description, record.TakeBytes(), PageIDs.Capture(page)};
}

void TUndoHistory::PushSnapshot(TStack& stack, TQvReport& page, const QString& description) {
    stack.Buffer.Add(SnapshotOf(page, description));
    stack.Description = description;
    ++FSteps;
}

void TUndoHistory::PushObjects(TStack& stack, TQvReport& page, TQvUndoKind kind, std::span<TQvView* const> objects) {
    TQvUndoRec step{kind, PageIDs.Of(page)};
    for (const TQvView* object : objects) {
        if ((object->Flags & kViewDataObject) == 0) {
            // An insertion is undone by deleting and a reordering by the index alone, so neither
            // needs a copy.
            const bool keepsCopy = kind == Delete || kind == Modify;
            step.Objects.push_back(
                {object->ObjectID, page.IndexOfObject(*object), keepsCopy ? CloneOf(*object, page) : nullptr});
        }
    }
    // With nothing but data objects there is no step, as undoing it would change nothing.
    if (!step.Objects.empty()) {
        stack.Buffer.Add(std::move(step));
        ++FSteps;
    }
}

bool TUndoHistory::Apply(TDirection direction, TQvReport& page) {
    TStack& from = direction == TDirection::Undo ? FUndo : FRedo;
    TStack& inverse = direction == TDirection::Undo ? FRedo : FUndo;
    // Each step restores only its own page, so the steps of other pages wait, and this page's go in their order.
    const int pageID = PageIDs.Of(page);
    // TakeLastOf dereferences what it finds without a check, so the step's existence has to be
    // settled first.
    if (!from.Buffer.LastOf(pageID)) {
        return false;
    }
    TQvUndoRec step = from.Buffer.TakeLastOf(pageID);
    ++FSteps;
    if (step.Kind == Snapshot) {
        // Has to precede the load, which overwrites the state that the inverse must hold.
        PushSnapshot(inverse, page, step.Description);
        TIdentities identities = PageIDs.Capture(page);
        // The page gets the IDs from the time of the step. Its sub-pages are not reloaded, so the
        // entries after the first stay as captured just now.
        identities.front() = step.Identities.front();
        page.LoadKeepingPages(step.Snapshot);
        PageIDs.Restore(page, identities);
    } else {
        ApplyObjectStep(step, page, inverse);
    }
    return true;
}

void TUndoHistory::ApplyObjectStep(TQvUndoRec& step, TQvReport& page, TStack& inverse) {
    // Like any insertion, the return of deleted objects is recorded once it has happened.
    if (step.Kind != Delete) {
        // Taken before the loop, while inserted objects are still on the page and modified ones
        // still hold the state to be copied.
        PushObjects(inverse, page, InverseOf(step.Kind), LiveObjects(step, page));
    }
    for (TQvUndoObj& entry : step.Objects) {
        if (entry.Clone) {
            entry.Clone->Report = &page;  // The page may have been loaded anew since.
        }
        Revert(step.Kind, entry, page);
    }
    if (step.Kind == Delete) {
        PushObjects(inverse, page, Insert, LiveObjects(step, page));
    }
}

const QString& TUndoHistory::Description(TDirection direction) const {
    static const QString kNone;
    if (direction == TDirection::Undo) {
        return FUndo.Description;
    }
    const TQvUndoRec* next = FRedo.Buffer.Last();
    return next ? next->Description : kNone;
}

void TUndoHistory::Clear() {
    FUndo = {};
    FRedo = {};
    // Counts on instead of starting again at zero, so a caller that compares Steps() notices the
    // clearing.
    ++FSteps;
}

// Needs the page alive, since the sub-pages and the IDs are looked up through it.
void TUndoHistory::ForgetPage(TQvReport& page) {
    for (TQvReport* each : page.GetAllPages()) {
        FUndo.Buffer.DropStepsOf(PageIDs.Of(*each));
        FRedo.Buffer.DropStepsOf(PageIDs.Of(*each));
    }
}

}  // namespace qv
