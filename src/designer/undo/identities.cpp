/*
 * Page IDs live in a list beside the pages, object IDs in the objects themselves; Capture and
 * Restore match both by position.
 */
#include "designer/undo/identities.h"

#include <algorithm>

#include "model/report.h"

namespace qv {

// The reference points into FKnown and holds only until the next call, which may erase or append
// entries. Entries whose page is gone are dropped first.
int& TPageIDs::Slot(TQvReport& page) {
    std::erase_if(FKnown, [](const auto& known) { return !known.first; });
    const auto found = std::ranges::find_if(FKnown, [&](const auto& known) { return known.first == &page; });
    return found != FKnown.end() ? found->second : FKnown.emplace_back(&page, NextObjectID()).second;
}

int TPageIDs::Of(TQvReport& page) {
    return Slot(page);
}

TIdentities TPageIDs::Capture(TQvReport& page) {
    TIdentities identities;
    for (TQvReport* each : page.GetAllPages()) {
        identities.push_back({Of(*each)});
        for (const auto& object : each->Objects) {
            identities.back().ObjectIDs.push_back(object->ObjectID);
        }
    }
    return identities;
}

void TPageIDs::Restore(TQvReport& page, const TIdentities& identities) {
    const std::vector<TQvReport*> pages = page.GetAllPages();
    // Where the counts differ, surplus pages and objects keep the IDs they have.
    for (std::size_t i = 0; i < std::min(pages.size(), identities.size()); ++i) {
        const auto& [pageID, objectIDs] = identities[i];
        Slot(*pages[i]) = pageID;
        for (std::size_t k = 0; k < std::min(objectIDs.size(), pages[i]->Objects.size()); ++k) {
            pages[i]->Objects[k]->ObjectID = objectIDs[k];
        }
    }
}

}  // namespace qv
