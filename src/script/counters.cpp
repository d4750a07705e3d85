/*
 * Keeps the counters in function-local statics and finds a name's record counter by a linear
 * search. TScopedRecNo borrows or adds an entry for its scope; the entries sit in a list, so its
 * reference survives when others are added or removed.
 */
#include "script/counters.h"

#include <algorithm>

namespace qv {

int TQVDataRecNo::GetRecNo(const TText& name) {
    const TQVDataRecNoItem* item = Find(name);
    return item ? item->RecNo : 0;
}

TQVDataRecNoItem* TQVDataRecNo::Find(const TText& name) {
    const TText trimmed = name.Trimmed();
    const auto found = std::ranges::find_if(FItems, [&](const auto& item) { return SameText(item.Name, trimmed); });
    return found != FItems.end() ? &*found : nullptr;
}

TQVDataRecNoItem& TQVDataRecNo::FindOrAdd(const TText& name) {
    TQVDataRecNoItem* item = Find(name);
    return item ? *item : FItems.emplace_back(TQVDataRecNoItem{name.Trimmed()});
}

void TQVDataRecNo::Remove(const TQVDataRecNoItem& item) {
    FItems.remove_if([&](const TQVDataRecNoItem& candidate) { return &candidate == &item; });
}

TQVDataRecNo& DataRecNo() {
    static TQVDataRecNo counters;
    return counters;
}

// FShared is settled before FindOrAdd, after which any name would look shared, and the outer
// number is saved before Reset.
TScopedRecNo::TScopedRecNo(const TText& name)
    : FShared(DataRecNo().Find(name) != nullptr), FItem(DataRecNo().FindOrAdd(name)), FOuterRecNo(FItem.RecNo) {
    FItem.Reset();
}

TScopedRecNo::~TScopedRecNo() {
    if (FShared) {
        FItem.SetRecNo(FOuterRecNo);
    } else {
        DataRecNo().Remove(FItem);
    }
}

TQVGlobalVar& GlobalVar() {
    static TQVGlobalVar counters;
    return counters;
}

}  // namespace qv
