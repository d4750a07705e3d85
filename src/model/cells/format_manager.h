// The registry of cell kinds with their captions and display formats, in the order in which the
// designer lists them. It is filled at start-up and lives as long as the process.
#pragma once

#include <deque>

#include "model/object_registry.h"
#include "platform/string_list.h"

namespace qv {

struct TQVFormatItem {
    const TQvClass* CellClass;
    TText Caption;
    TText Explanation;
    TStringList Formats;  ///< each "picture|sample/comment"
};

class TQVFormatManager {
public:
    void AddKind(const TQvClass& cellClass, const TText& caption);
    void AddKindEx(const TQvClass& cellClass, const TText& caption, const TText& explanation);

    int Count() const { return static_cast<int>(FItems.size()); }
    const TQVFormatItem& GetItem(int index) const { return CheckedAt(FItems, index); }
    const std::deque<TQVFormatItem>& Items() const { return FItems; }
    /// The formats of exactly that class, or none.
    TStringList* FormatsOf(const TQvClass& cellClass);
    const TQVFormatItem* FindFormatItem(const TText& caption) const;
    const TQVFormatItem& FindFormatItemOrRaise(const TText& caption) const;

    TStringList GetKindNames() const;
    /// Line i of both lists describes one format; line 0 stands for no format.
    void GetFormatList(const TText& caption, TStringList& pictures, TStringList& samples) const;

private:
    std::deque<TQVFormatItem> FItems;
};

TQVFormatManager& FormatManager();

}  // namespace qv
