/*
 * Keeps the export formats in one list and finds them by file filter, ignoring letter case.
 * Registration and both look-ups go through the same search, so "*.XLS" and "*.xls" name the same
 * item.
 */
#include "export/export_manager.h"

#include <algorithm>

#include "platform/errors.h"

namespace qv {
namespace {

template <class Items>
auto FindByFilter(Items& items, const QString& filter) {
    return std::ranges::find_if(
        items, [&](const TQVExportItem& item) { return item.ExtName.compare(filter, Qt::CaseInsensitive) == 0; });
}

}  // namespace

void TQVExportManager::RegisterExport(const QString& description, const QString& filter, TQvExportClass exportClass) {
    const auto known = FindByFilter(FItems, filter);
    (known != FItems.end() ? *known : FItems.emplace_back()) = {filter, description, exportClass};
}

const TQVExportItem& TQVExportManager::GetItem(int index) const {
    return CheckedAt(FItems, index);
}

TQVExportManager& ExportManager() {
    static TQVExportManager registry;
    return registry;
}

const TQVExportItem* FindExportItem(const TQVExportManager& registry, const QString& key) {
    const auto item = FindByFilter(registry.Items(), key);
    // The pointer leads into the registry's own deque, where appending moves no item, so it
    // survives later registrations; registering the same filter again changes what it points to.
    return item != registry.Items().end() ? &*item : nullptr;
}

const TQVExportItem& GetExportItem(const TQVExportManager& registry, const QString& key) {
    return RequireEntry(FindExportItem(registry, key));
}

}  // namespace qv
