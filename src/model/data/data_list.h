// TQvDataList holds the data sets that a report's expressions, cells and styles may name; sub-pages and scratch pages
// share their parent's. It owns its entries. Names compare without regard to case.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "model/data/data_item.h"
#include "platform/string_list.h"

namespace qv {

struct TNamedDataSet {
    TText Name;
    TDataSet* DataSet;
};

class TQvDataList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TQvDataItem& GetItem(int index) const;
    const std::vector<std::unique_ptr<TQvDataItem>>& Items() const { return FItems; }

    /// By display name, or by the component name of the data set.
    TQvDataItem* FindDataSet(const TText& name) const;
    /// Raises when there is none.
    TQvDataItem& DataSetByName(const TText& name) const;
    /// FindDataSet among the entries that have a data set.
    TQvDataItem* FindBound(const TText& name) const;
    /// The first entry of that display name that has a data set.
    TQvDataItem* FindByDispName(const TText& name) const;
    /// "Orders.Amount": a field by its display name or field name.
    TField* FindField(const TText& text) const;
    void GetNames(TStringList& names) const;
    /// The display names of the fields; an unknown data set leaves the list as it is.
    void GetFieldNames(const TText& name, TStringList& names) const;

    // Each gives the entry of that name, or a new one, the data set. Real data drops all schema placeholders first;
    // a dialog page's does not.
    TQvDataItem& SetDataSet(const TText& name, TDataSet* dataSet);
    void AddEngineDataSet(const TText& name, TDataSet* dataSet);
    void AddTempDataSet(const TText& name, TDataSet* dataSet);
    void AddDialogDataSet(const TText& name, TDataSet* dataSet);
    /// Makes these the temporary entries. An entry that stays is the same object and keeps its navigation state, so
    /// this is safe while a style runs.
    void ReplaceTempDataSets(std::span<const TNamedDataSet> dataSets);
    void AddItem(std::unique_ptr<TQvDataItem> item);
    /// Sets every data set of the source; the other entries stay.
    void Assign(const TQvDataList& source);

    /// Removes the schema placeholders.
    void FreeOwnedDataSets();
    void RemoveDialogDataSets();
    void RemoveTempDataSets();
    void Clear() { FItems.clear(); }
    void ResetAll();

    /// The field structure of each data set. A loaded one becomes a placeholder unless its name is taken.
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;

private:
    TQvDataItem& Bind(const TText& name, TDataSet* dataSet);

    std::vector<std::unique_ptr<TQvDataItem>> FItems;
};

}  // namespace qv
