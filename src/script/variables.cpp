/*
 * Keeps named values in a vector, in order of insertion or of name, beside a caseless hash map
 * from each name to its place. A change that moves entries must end with Reindex from the first
 * place that moved, or lookups by name would reach the wrong entry.
 */
#include "script/variables.h"

#include <algorithm>

namespace qv {
namespace {

bool NameIsLess(const TText& left, const TText& right) {
    return CompareText(left, right) < 0;
}

}  // namespace

void TQVVariables::SetVariable(const TText& name, TVariant value) {
    if (const int index = IndexOf(name); index >= 0) {
        FEntries[index].Value = std::move(value);
        return;
    }
    const auto place = FSorted ? std::ranges::lower_bound(FEntries, name, NameIsLess, &TEntry::Name) : FEntries.end();
    // Taken before the insert, which may reallocate the vector and leave `place` dangling.
    const auto index = static_cast<int>(place - FEntries.begin());
    FEntries.insert(place, {name, std::move(value)});
    Reindex(index);
}

TVariant TQVVariables::GetVariable(const TText& name) const {
    const int index = IndexOf(name);
    return index >= 0 ? FEntries[index].Value : TVariant::Null();
}

int TQVVariables::IndexOf(const TText& name) const {
    const auto found = FIndexes.find(name);
    return found != FIndexes.end() ? found->second : -1;
}

TText TQVVariables::GetNameByIndex(int index) const {
    return Holds(index) ? FEntries[index].Name : TText();
}

TVariant TQVVariables::GetValueByIndex(int index) const {
    return Holds(index) ? FEntries[index].Value : TVariant(0);
}

void TQVVariables::Delete(int index) {
    if (Holds(index)) {
        // The name is read from the entry, so the map goes first. With A, B, C, Delete(1) drops B,
        // C slides to 1 and Reindex(1) records that.
        FIndexes.erase(FEntries[index].Name);
        FEntries.erase(FEntries.begin() + index);
        Reindex(index);
    }
}

void TQVVariables::Clear() {
    FEntries.clear();
    FIndexes.clear();
}

void TQVVariables::Assign(const TQVVariables& other) {
    FEntries = other.FEntries;
    FIndexes = other.FIndexes;
    // The copied indexes already fit the copied order; only a sorted list must be sorted and
    // numbered again.
    SetSorted(FSorted);
}

void TQVVariables::SetSorted(bool sorted) {
    FSorted = sorted;
    if (sorted) {
        std::ranges::sort(FEntries, NameIsLess, &TEntry::Name);
        Reindex(0);
    }
}

void TQVVariables::Reindex(int from) {
    for (int index = from; index < Count(); ++index) {
        FIndexes[FEntries[index].Name] = index;
    }
}

}  // namespace qv
