// One undo step, and the bounded stack that owns such steps.
#pragma once

#include <algorithm>
#include <deque>
#include <iterator>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QString>

#include "designer/undo/identities.h"
#include "model/designer_link.h"
#include "model/view.h"

namespace qv {

struct TQvUndoObj {
    int ObjectID = 0;
    /// The object's place in the page's list.
    int Index = 0;
    /// The object as it was, in steps that delete or modify.
    std::unique_ptr<TQvView> Clone;
};

struct TQvUndoRec {
    TQvUndoKind Kind = TQvUndoKind::Snapshot;
    int PageID = 0;
    std::vector<TQvUndoObj> Objects;

    // For a snapshot: the command, the record of the page without its sub-pages, and the IDs that a record lacks.
    QString Description;
    QByteArray Snapshot;
    TIdentities Identities;
};

class TQvUndoBuffer {
public:
    static constexpr std::size_t kCapacity = 30;

    int Count() const { return static_cast<int>(FSteps.size()); }
    /// The newest step, or none.
    const TQvUndoRec* Last() const { return FSteps.empty() ? nullptr : &FSteps.back(); }

    /// A full stack drops its oldest step.
    void Add(TQvUndoRec step) {
        FSteps.push_back(std::move(step));
        if (FSteps.size() > kCapacity) {
            FSteps.pop_front();
        }
    }

    /// The newest step of the page, if it has one.
    const TQvUndoRec* LastOf(int pageID) const {
        const auto found = std::ranges::find(FSteps.rbegin(), FSteps.rend(), pageID, &TQvUndoRec::PageID);
        return found == FSteps.rend() ? nullptr : &*found;
    }
    TQvUndoRec TakeLastOf(int pageID) {
        const auto found = std::ranges::find(FSteps.rbegin(), FSteps.rend(), pageID, &TQvUndoRec::PageID);
        TQvUndoRec step = std::move(*found);
        FSteps.erase(std::next(found).base());
        return step;
    }

    void DropStepsOf(int pageID) {
        std::erase_if(FSteps, [pageID](const TQvUndoRec& step) { return step.PageID == pageID; });
    }
    void Clear() { FSteps.clear(); }

private:
    std::deque<TQvUndoRec> FSteps;
};

}  // namespace qv
