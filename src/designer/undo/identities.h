// Undo steps name pages and objects by ID. Loading a record makes new pages and objects, so their IDs are noted before
// it is saved and handed back after it is loaded.
#pragma once

#include <utility>
#include <vector>

#include "platform/weak_ref.h"

namespace qv {

class TQvReport;

struct TPageIdentity {
    int PageID = 0;
    std::vector<int> ObjectIDs;
};

/// A page, then its sub-pages depth first.
using TIdentities = std::vector<TPageIdentity>;

/// Gives each page an ID when it is first asked for. It owns no page.
class TPageIDs {
public:
    int Of(TQvReport& page);

    TIdentities Capture(TQvReport& page);
    /// For a page that has been loaded from the record that it had at the capture.
    void Restore(TQvReport& page, const TIdentities& identities);

private:
    int& Slot(TQvReport& page);

    std::vector<std::pair<TWeakRef<TQvReport>, int>> FKnown;
};

}  // namespace qv
