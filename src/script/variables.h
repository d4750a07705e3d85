// TQVVariables is an ordered list of named values. Names compare without regard to case and are found by hash.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/variant.h"

namespace qv {

class TQVVariables {
public:
    /// An existing name keeps its spelling and its place.
    void SetVariable(const TText& name, TVariant value);
    /// Null when the name is absent.
    TVariant GetVariable(const TText& name) const;
    /// -1 when the name is absent.
    int IndexOf(const TText& name) const;
    int Count() const { return static_cast<int>(FEntries.size()); }

    // Outside the list these give the empty text, give 0 and do nothing.
    TText GetNameByIndex(int index) const;
    TVariant GetValueByIndex(int index) const;
    void Delete(int index);

    void Clear();
    /// Copies the entries; this list stays sorted or unsorted.
    void Assign(const TQVVariables& other);
    /// A sorted list keeps its entries in the order of their names.
    void SetSorted(bool sorted);

private:
    struct TEntry {
        TText Name;
        TVariant Value;
    };

    bool Holds(int index) const { return index >= 0 && index < Count(); }
    void Reindex(int from);

    std::vector<TEntry> FEntries;
    std::unordered_map<TText, int, TCaselessHash, TCaselessEqual> FIndexes;
    bool FSorted = false;
};

}  // namespace qv
