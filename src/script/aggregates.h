// The aggregate functions: count, sum, avg, max, min and get over the records of a data set.
#pragma once

#include <list>

#include "platform/variant.h"

namespace qv {

class TFunctionContext;
struct TQvFunctionItem;
struct TRunningAggregate;

/// Remembers the recent aggregates over one data set, record by record, so that a total in every row or a running
/// total on every page walks the records once in all. Only expressions that read nothing but that data set's fields
/// are kept, and a result is reused only while the records are unchanged.
class TAggregateCache {
public:
    TAggregateCache();
    ~TAggregateCache();

    void Clear();
    /// The remembered state of the same aggregate over the same records, else the fresh one, which is then kept.
    TRunningAggregate& Resume(TRunningAggregate fresh);

private:
    /// The most recently used comes first.
    std::list<TRunningAggregate> FEntries;
};

/// The arguments are unevaluated: the table name, the condition of a conditional aggregate, and the expression.
/// An unknown table gives empty. The data set is left where it was.
TVariant CalcAggregate(TFunctionContext& context, const TQvFunctionItem& function, const TVariant& p1,
                       const TVariant& p2, const TVariant& p3);

}  // namespace qv
