/*
 * Stamps the list anew on changes; Clear does so even when the list was already empty.
 */
#include "platform/data/bookmark.h"

namespace qv {

std::uint64_t NewChangeStamp() {
    // The first stamp is 1, so 0 can mean "no stamp".
    static std::uint64_t last = 0;
    return ++last;
}

void TBookmarkList::Add(TBookmark mark) {
    FMarks.push_back(mark);
    FStamp = NewChangeStamp();
}

void TBookmarkList::RemoveLast() {
    if (!FMarks.empty()) {
        FMarks.pop_back();
        FStamp = NewChangeStamp();
    }
}

void TBookmarkList::Clear() {
    FMarks.clear();
    FStamp = NewChangeStamp();
}

}  // namespace qv
