// The text macros of a page: "&name" in a cell's expression stands for the macro's value.
#pragma once

#include <vector>

#include "platform/text.h"

namespace qv {

class TStream;

struct TQvMacroItem {
    TText Name;
    TText Value;
    TText Note;
    bool Enabled = true;
};

class TQvMacros {
public:
    int Count() const { return static_cast<int>(Items.size()); }
    void Add(TQvMacroItem item) { Items.push_back(std::move(item)); }
    void DeleteAt(int index);
    /// Removes one of Items.
    void Delete(const TQvMacroItem& item);
    void Clear() { Items.clear(); }
    /// By name, with or without "&", ignoring case; valid until the list changes.
    TQvMacroItem* FindMacro(const TText& text);
    /// Replaces the enabled macros in list order; letter case counts.
    TText Expand(TText expression) const;

    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;

    std::vector<TQvMacroItem> Items;
};

}  // namespace qv
