// TQvDataItem is an entry of a report's data list: a data set under its display name, and the navigation state that
// styles and aggregates share. It owns only a table that it made from a template's schema; any other data set reads as
// null once its owner has freed it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/data/data_set.h"
#include "script/aggregates.h"

namespace qv {

class TQVParser;
class TStream;

class TQvDataItem : public TTrackable {
public:
    TQvDataItem();
    ~TQvDataItem();
    TQvDataItem(const TQvDataItem&) = delete;
    TQvDataItem& operator=(const TQvDataItem&) = delete;

    TDataSet* DataSet() const { return FDataSet.Get(); }
    /// A display name that was only the former data set's component name follows the new one's.
    void SetDataSet(TDataSet* dataSet);
    const TText& DispName() const { return FDispName; }
    /// An empty name stands for the data set's component name.
    void SetDispName(const TText& name);
    /// True for the display name, and for the data set's component name when it has one.
    bool IsNamed(const TText& name) const;
    /// Copies the data set and the display name.
    void Assign(const TQvDataItem& source);

    /// Registered from a data object of a dialog page.
    bool FromDialogPage = false;
    /// Copied from a custom data builder.
    bool Temporary = false;
    /// Added by the host through the engine.
    bool FromEngine = false;
    /// An empty placeholder that a template described.
    bool FromSchema() const { return FSchemaTable != nullptr; }

    /// A style walks the data set, so band-limited aggregates stop at the current record.
    bool InStyleWalk = false;
    /// The first record of the page that is being filled.
    std::optional<TBookmark> PageStartMark;
    /// While set, per-page aggregates see no record, nor do running totals before the first page break.
    bool PageIsEmpty = false;
    void SavePosition();
    void FreePosition() { PageStartMark.reset(); }

    // These walk the row list, or the whole data set while that list is empty. They raise when the data set is gone.
    bool IsFiltered() const { return !FRowList.IsEmpty(); }
    /// False, and no move, for an index outside the row list.
    bool GotoRow(int index);
    void First();
    void Next();
    void Prior();
    bool Bof() const;
    bool Eof() const;

    const TBookmarkList& RowList() const { return FRowList; }
    int RowIndex() const { return FRowIndex; }
    void ClearRowList();
    /// Installs a row list and returns the former one. RowIndex and the data set stay where they are.
    TBookmarkList SwapRowList(TBookmarkList list);

    /// While not empty, a style walks every record in this order, group by group, and the row list is a part of it:
    /// running totals follow the order, and totals of every record reach past the row list.
    const TBookmarkList& WalkOrder() const { return FWalkOrder; }
    void SetWalkOrder(TBookmarkList order);
    /// The current record's place in the walk order; past its end for a record that it does not hold.
    int WalkPosition() const;

    /// The distinct values of the expression over all records, ascending, Null first. Fills the filter cache.
    std::vector<TVariant> DistinctValues(TQVParser& parser, const TText& expression);
    /// The records of the filter cache, group after group in the order of DistinctValues.
    TBookmarkList GroupedRecords() const;
    /// Makes the records whose expression has the value (Null too) the row list, and goes to its first. The records
    /// are evaluated once per expression text and kept in the filter cache; each further call costs only its matches.
    void FilterByExpression(TQVParser& parser, const TText& expression, const TVariant& value);
    void ClearFilterCache() { FGroups.clear(); }

    /// Forgets all navigation state.
    void Reset();

    TAggregateCache& AggregateCache() { return FAggregateCache; }

    void SaveSchema(TStream& stream) const;
    /// Makes an empty table with the stored fields, which the entry owns.
    void LoadSchema(TStream& stream);

private:
    struct TValueOrder {
        bool operator()(const TVariant& left, const TVariant& right) const { return CompareVariants(left, right) < 0; }
    };

    TDataSet& BoundDataSet() const;
    void CacheGroups(TQVParser& parser, const TText& expression);
    TVariant GroupKey(const TVariant& value) const;

    TWeakRef<TDataSet> FDataSet;
    std::unique_ptr<TDataSet> FSchemaTable;
    TText FDispName;
    TBookmarkList FRowList;
    int FRowIndex = 0;
    TBookmarkList FWalkOrder;
    /// By the bookmark's record.
    std::unordered_map<int, int> FWalkPositions;

    TText FGroupExpression;
    std::map<TVariant, TBookmarkList, TValueOrder> FGroups;
    bool FNumericGroups = false;
    TAggregateCache FAggregateCache;
};

}  // namespace qv
