/*
 * Keeps the cell kinds in the order they were added and finds them by class address or by caption.
 * Kinds start with no formats; callers fill them through the list that FormatsOf hands out.
 * Entries are only appended to a deque, so pointers to earlier ones stay valid as kinds are added.
 */
#include "model/cells/format_manager.h"

#include <algorithm>

namespace qv {

void TQVFormatManager::AddKind(const TQvClass& cellClass, const TText& caption) {
    AddKindEx(cellClass, caption, {});
}

void TQVFormatManager::AddKindEx(const TQvClass& cellClass, const TText& caption, const TText& explanation) {
    FItems.push_back({&cellClass, caption, explanation, {}});
}

TStringList* TQVFormatManager::FormatsOf(const TQvClass& cellClass) {
    const auto found = std::ranges::find(FItems, &cellClass, &TQVFormatItem::CellClass);
    return found == FItems.end() ? nullptr : &found->Formats;
}

const TQVFormatItem* TQVFormatManager::FindFormatItem(const TText& caption) const {
    const auto found =
        std::ranges::find_if(FItems, [&](const TQVFormatItem& item) { return SameText(item.Caption, caption); });
    return found == FItems.end() ? nullptr : &*found;
}

const TQVFormatItem& TQVFormatManager::FindFormatItemOrRaise(const TText& caption) const {
    return RequireEntry(FindFormatItem(caption));
}

TStringList TQVFormatManager::GetKindNames() const {
    TStringList names;
    for (const TQVFormatItem& item : FItems) {
        names.Add(item.Caption);
    }
    return names;
}

void TQVFormatManager::GetFormatList(const TText& caption, TStringList& pictures, TStringList& samples) const {
    constexpr std::size_t kMaxSampleSize = 1000;
    // The lookup comes before the lists are touched, so an unknown caption leaves both as they
    // were.
    const TQVFormatItem& kind = FindFormatItemOrRaise(caption);
    pictures = {"无"};
    samples = {"None"};
    for (const TText& entry : kind.Formats) {
        // "0.00|two places" gives the picture "0.00" and the sample "two places"; an entry without
        // a bar goes whole into both lists.
        const std::size_t bar = entry.Find('|');
        pictures.Add(entry.Sub(0, bar));
        samples.Add(bar == TText::npos ? entry : entry.Sub(bar + 1).Truncated(kMaxSampleSize));
    }
}

TQVFormatManager& FormatManager() {
    static TQVFormatManager manager;
    return manager;
}

}  // namespace qv
