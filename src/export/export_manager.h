// The export formats that the preview and the viewer offer, in the order of their menus and file filters.
#pragma once

#include <deque>
#include <memory>

#include <QString>

#include "export/export.h"

namespace qv {

/// Makes a filter over the report.
using TQvExportClass = std::unique_ptr<TQvExport> (*)(TQvReport& report);

/// The TQvExportClass of a filter type.
template <class Filter>
std::unique_ptr<TQvExport> CreateExport(TQvReport& report) {
    return std::make_unique<Filter>(report);
}

struct TQVExportItem {
    QString ExtName;  ///< The file filter, such as "*.xls"; no two items have the same.
    QString Expla;    ///< What the user reads, such as "Excel文件(*.xls)".
    TQvExportClass ExportClass = nullptr;
};

class TQVExportManager {
public:
    /// Appends the format, or replaces in its place the one with the same filter.
    void RegisterExport(const QString& description, const QString& filter, TQvExportClass exportClass);

    int Count() const { return static_cast<int>(FItems.size()); }
    /// Raises for an index outside the list.
    const TQVExportItem& GetItem(int index) const;
    const std::deque<TQVExportItem>& Items() const { return FItems; }

private:
    std::deque<TQVExportItem> FItems;
};

/// The process-wide registry; RegisterExports fills it.
TQVExportManager& ExportManager();

/// The item with this filter, in any letter case, or none.
const TQVExportItem* FindExportItem(const TQVExportManager& registry, const QString& key);
/// Raises when there is none.
const TQVExportItem& GetExportItem(const TQVExportManager& registry, const QString& key);

}  // namespace qv
