// Bookmarks name records of a data set. They are plain values: nothing needs freeing.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace qv {

/// A number that is never given out twice. Whatever carries the same stamp as before has not changed meanwhile.
std::uint64_t NewChangeStamp();

/// Names its record, whatever the filter, until that is deleted or the data set closes. Ordered like the records.
struct TBookmark {
    /// -1 names no record.
    int Record = -1;

    friend constexpr auto operator<=>(TBookmark, TBookmark) = default;
};

/// A selection of records, with a stamp by which results computed over it can be reused.
class TBookmarkList {
public:
    int Count() const { return static_cast<int>(FMarks.size()); }
    bool IsEmpty() const { return FMarks.empty(); }
    TBookmark operator[](int index) const { return FMarks[index]; }
    auto begin() const { return FMarks.begin(); }
    auto end() const { return FMarks.end(); }
    std::uint64_t Stamp() const { return FStamp; }

    void Add(TBookmark mark);
    /// Does nothing to an empty list.
    void RemoveLast();
    void Clear();

private:
    std::vector<TBookmark> FMarks;
    std::uint64_t FStamp = NewChangeStamp();
};

}  // namespace qv
