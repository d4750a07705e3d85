#include "script/aggregates.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/data/data_set.h"
#include "platform/prompts.h"
#include "script/accumulators.h"
#include "script/function_context.h"
#include "script/function_manager.h"
#include "script/parser.h"

namespace qv {

/// Everything that the result of an aggregate over unchanged fields depends on, but for the number of records.
struct TAggregateKey {
    std::uint64_t ContentStamp = 0;
    std::uint64_t RowListStamp = 0;
    int First = 0;
    bool Running = false;
    TAggregateKind Kind = {};
    std::optional<TText> Condition = {};
    TText Expression = {};
    /// What the names in the two texts stand for.
    std::vector<const TField*> Fields = {};

    friend bool operator==(const TAggregateKey&, const TAggregateKey&) = default;
};

struct TRunningAggregate {
    TAggregateKey Key;
    std::unique_ptr<TAggrFunc> Accumulator;
    int Taken = 0;
    /// For a running range, the result before each record that has been taken.
    std::vector<TVariant> EarlierResults = {};

    TVariant ResultAfter(int count) const {
        return count < std::ssize(EarlierResults) ? EarlierResults[count] : Accumulator->GetResult();
    }
};

namespace {

/// Positions in a list of records when there is one, else in the data set.
struct TRange {
    int First = 0;
    int Count = 0;
    /// It ends at the current record, so the same aggregate will be asked for with other counts.
    bool Running = false;
    /// Nothing: the data set's own order.
    const TBookmarkList* Rows = nullptr;
};

TRange RangeOf(const TAggregateSource& source, const TQvFunctionItem& function) {
    if (source.WalkOrder && !function.PerPage) {
        if (!function.BandLimited) {
            return {0, source.DataSet.RecordCount()};
        }
        const TBookmarkList& order = *source.WalkOrder;
        return {0, std::clamp(source.WalkPosition + 1, 0, order.Count()), true, &order};
    }
    if (!source.RowList.IsEmpty()) {
        return {0, source.RowList.Count(), false, &source.RowList};
    }
    const TDataSet& dataSet = source.DataSet;
    const bool fromPageStart = function.PerPage && source.PageStartMark;
    const int first = fromPageStart ? dataSet.IndexOfBookmark(*source.PageStartMark).value_or(0) : 0;
    if (source.InStyleWalk && function.BandLimited && !dataSet.IsEmpty() && first <= dataSet.RecordIndex()) {
        return {first, dataSet.RecordIndex() + 1 - first, true};
    }
    return {first, dataSet.RecordCount() - first};
}

bool SeesNoRecord(const TAggregateSource& source, const TQvFunctionItem& function) {
    return source.PageIsEmpty && (function.PerPage || (function.BandLimited && !source.PageStartMark));
}

/// True when the texts read nothing but plain fields of the data set, which are then noted in the key.
bool NoteFields(TFunctionContext& context, const TDataSet& dataSet, TAggregateKey& key) {
    const auto isOwnField = [&](const TText& name) {
        const TField* field = key.Fields.emplace_back(context.FindField(name));
        return field && &field->DataSet() == &dataSet && !field->Lookup;
    };
    const auto isDeterministic = [](const TText& name) {
        const TQvFunctionItem* function = FunctionManager().FindFunctionItem(name);
        return function && function->Deterministic;
    };
    TQVParser& parser = context.Parser();
    return parser.UsesOnly(key.Expression, isOwnField, isDeterministic) &&
           (!key.Condition || parser.UsesOnly(*key.Condition, isOwnField, isDeterministic));
}

void TakeCurrentRecord(TQVParser& parser, TRunningAggregate& aggregate) {
    const TAggregateKey& key = aggregate.Key;
    const TVariant before = aggregate.Accumulator->GetResult();
    // Exactly 1: neither a boolean nor an OR of two true comparisons counts.
    if (!key.Condition || CompareVariants(parser.Evaluate(*key.Condition), 1) == 0) {
        aggregate.Accumulator->Accumulate(parser.Evaluate(key.Expression));
    }
    if (key.Running) {
        aggregate.EarlierResults.push_back(before);
    }
    ++aggregate.Taken;
}

void Walk(TQVParser& parser, const TAggregateSource& source, const TRange& range, TRunningAggregate& aggregate) {
    // An expression can call the host, which can change the lists or free the data set. Only the records still to
    // take are copied: a running total takes one more at a time.
    const int from = range.First + aggregate.Taken;
    const std::vector<TBookmark> rows =
        range.Rows ? std::vector(range.Rows->begin() + from, range.Rows->begin() + range.First + range.Count)
                   : std::vector<TBookmark>();
    const TWeakRef<TDataSet> dataSet = &source.DataSet;
    const TPositionGuard position(*dataSet);
    while (dataSet && aggregate.Taken < range.Count) {
        const int index = range.First + aggregate.Taken;
        range.Rows ? dataSet->GotoBookmark(rows[index - from]) : dataSet->GotoRecord(index);
        TakeCurrentRecord(parser, aggregate);
    }
}

}  // namespace

TAggregateCache::TAggregateCache() = default;

TAggregateCache::~TAggregateCache() = default;

void TAggregateCache::Clear() {
    FEntries.clear();
}

TRunningAggregate& TAggregateCache::Resume(TRunningAggregate fresh) {
    constexpr std::size_t kMaxEntries = 256;
    const auto found = std::ranges::find(FEntries, fresh.Key, &TRunningAggregate::Key);
    if (found != FEntries.end()) {
        FEntries.splice(FEntries.begin(), FEntries, found);
        return FEntries.front();
    }
    FEntries.remove_if([&](const auto& entry) { return entry.Key.ContentStamp != fresh.Key.ContentStamp; });
    if (FEntries.size() >= kMaxEntries) {
        // Totals over the records of a page or a group go stale as the pages pass, while a total of every record may be
        // asked for again only after many pages, by the foot of a long group: those over a part go first.
        const auto part = std::find_if(FEntries.rbegin(), FEntries.rend(), [](const TRunningAggregate& entry) {
            return entry.Key.RowListStamp != 0 && !entry.Key.Running;
        });
        FEntries.erase(part == FEntries.rend() ? std::prev(FEntries.end()) : std::next(part).base());
    }
    return FEntries.emplace_front(std::move(fresh));
}

TVariant CalcAggregate(TFunctionContext& context, const TQvFunctionItem& function, const TVariant& p1,
                       const TVariant& p2, const TVariant& p3) {
    const std::optional<TAggregateSource> source = context.FindTable(p1.ToText().Trimmed());
    if (!source) {
        if (context.IsDesigning()) {
            ShowInfo((function.Name + "函数第一个参数必须是一个存在的表名！").Wide());
        }
        return {};
    }
    source->DataSet.Open();
    source->DataSet.Post();

    const auto kind = std::get<TAggregateKind>(function.Routine);
    if (SeesNoRecord(*source, function)) {
        return NewAccumulator(kind)->GetResult();
    }
    const TRange range = RangeOf(*source, function);
    const bool isConditional = function.Category == TFunctionCategory::ConditionalAggregate;
    TRunningAggregate fresh{.Key = {.ContentStamp = source->DataSet.ContentStamp(),
                                    .RowListStamp = range.Rows ? range.Rows->Stamp() : 0,
                                    .First = range.First,
                                    .Running = range.Running,
                                    .Kind = kind,
                                    .Condition = isConditional ? std::optional(p2.ToText()) : std::nullopt,
                                    .Expression = (isConditional ? p3 : p2).ToText()},
                            .Accumulator = NewAccumulator(kind)};
    const bool isReusable = NoteFields(context, source->DataSet, fresh.Key);
    TRunningAggregate& aggregate = isReusable ? source->Cache.Resume(std::move(fresh)) : fresh;
    if (aggregate.Taken < range.Count) {
        Walk(context.Parser(), *source, range, aggregate);
    }
    return aggregate.ResultAfter(range.Count);
}

}  // namespace qv
