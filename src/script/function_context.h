// TFunctionContext is a report as the functions of the expression language see it. The model implements it.
#pragma once

#include <optional>

#include "platform/data/bookmark.h"
#include "platform/variant.h"

namespace qv {

class TAggregateCache;
class TDataSet;
class TField;
class TQVParser;

/// A data set with the state of the style that walks it. Nothing here is owned.
struct TAggregateSource {
    TDataSet& DataSet;
    /// When not empty, the only records to take.
    const TBookmarkList& RowList;
    std::optional<TBookmark> PageStartMark;
    bool InStyleWalk;
    /// The page that is being closed holds no record.
    bool PageIsEmpty;
    TAggregateCache& Cache;
    /// When set, the style walks every record in this order and the row list is a part of it, a group or a page:
    /// running totals follow the order up to the current record, and totals of every record reach past the row list.
    const TBookmarkList* WalkOrder = nullptr;
    /// The current record's place in WalkOrder.
    int WalkPosition = 0;
};

class TFunctionContext {
public:
    virtual ~TFunctionContext() = default;

    /// Evaluates the arguments of calls.
    virtual TQVParser& Parser() = 0;
    virtual void AssignVariable(const TText& name, const TVariant& value) = 0;
    virtual bool IsDesigning() const = 0;

    /// The data set of that display name or component name.
    virtual std::optional<TAggregateSource> FindTable(const TText& name) = 0;
    /// The data field that an expression reads under that name, if it is one.
    virtual const TField* FindField(const TText& name) const = 0;
    /// True when LineNo is to take its argument as a name, not as an expression that gives one.
    virtual bool IsDataName(const TText& text) const = 0;

    // Rows and columns count from 0.
    virtual bool HasRow(int row) const = 0;
    /// Nothing when there is no such cell.
    virtual std::optional<TVariant> CellValue(int row, int column) const = 0;
    virtual void SetRowVisible(int row, bool visible) = 0;
};

}  // namespace qv
