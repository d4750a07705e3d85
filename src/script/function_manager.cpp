/*
 * Keeps the functions in a deque in order of registration, with a caseless index by name that
 * points into it. A call by name finds its item, and the kind of routine in the item decides the
 * path: a plain routine gets values computed on the context's parser, an aggregate gets the
 * argument texts as they are, and an item without a routine goes to CallSpecial. Items are added
 * but not removed or replaced, which keeps the pointers in the index valid.
 */
#include "script/function_manager.h"

#include <algorithm>
#include <array>

#include "platform/errors.h"
#include "script/aggregates.h"
#include "script/function_context.h"
#include "script/parser.h"
#include "script/postfix.h"
#include "script/special_functions.h"
#include "script/standard_functions.h"

namespace qv {
namespace {

// In the order of TFunctionCategory.
constexpr const char* kCategoryCaptions[] = {"字符", "数值", "日期/时间", "合计", "条件合计", "系统", "其它"};

// Only the declared arguments are computed. With two types declared, p2 is computed, then p1, and
// p3 is left alone; each value still lands at its own position.
TVariant CallRoutine(TQVParser& parser, const TQvFunctionItem& item, const TVariant& p1, const TVariant& p2,
                     const TVariant& p3) {
    const std::array<const TVariant*, kMaxArguments> texts = {&p1, &p2, &p3};
    std::array<TVariant, kMaxArguments> values;
    const std::size_t count = std::min(item.ArgTypes.size(), kMaxArguments);
    // Last to first: templates whose arguments have effects rely on that order.
    for (std::size_t i = count; i-- > 0;) {
        values[i] = parser.EvaluateArgument(*texts[i]);
    }
    // std::get throws for any other kind of routine, so the caller must have ruled those out, as
    // CallFunction does.
    return std::get<TPlainRoutine>(item.Routine)(std::span(values).first(count));
}

}  // namespace

void TQvFunctionManger::AddFunction(TQvFunctionItem item) {
    if (!FindFunctionItem(item.Name)) {
        const TQvFunctionItem& added = FItems.emplace_back(std::move(item));
        // A deque does not move its elements when it grows at the end; in a vector these pointers
        // would dangle.
        FByName.emplace(added.Name, &added);
    }
}

void TQvFunctionManger::AddHostFunction(const TText& name, int category, const TText& argDesc,
                                        const TText& description) {
    AddFunction({.Name = name,
                 .Routine = {},
                 .ArgDesc = argDesc,
                 .ArgTypes = std::vector(kMaxArguments, TQvDataType::dtVariant),
                 .Category = static_cast<TFunctionCategory>(static_cast<std::uint8_t>(category)),
                 .Description = description});
}

bool TQvFunctionManger::CallFunction(TFunctionContext& context, const TText& name, const TVariant& p1,
                                     const TVariant& p2, const TVariant& p3, TVariant& result) const {
    const TQvFunctionItem* item = FindFunctionItem(name);
    if (!item) {
        return false;
    }
    if (std::holds_alternative<std::monostate>(item->Routine)) {
        // The name goes on as it was registered, whatever case the expression used. The third
        // argument is not passed.
        return CallSpecial(context, item->Name, p1, p2, result);
    }
    result = std::holds_alternative<TAggregateKind>(item->Routine) ? CalcAggregate(context, *item, p1, p2, p3)
                                                                   : CallRoutine(context.Parser(), *item, p1, p2, p3);
    return true;
}

const TQvFunctionItem& TQvFunctionManger::GetItem(int index) const {
    return CheckedAt(FItems, index);
}

const TQvFunctionItem* TQvFunctionManger::FindFunctionItem(const TText& name) const {
    const auto found = FByName.find(name);
    return found != FByName.end() ? found->second : nullptr;
}

const TQvFunctionItem& TQvFunctionManger::FindFunctionItemOrRaise(const TText& name) const {
    return RequireEntry(FindFunctionItem(name));
}

void TQvFunctionManger::GetCategories(TStringList& captions) {
    captions = TStringList(std::vector<TText>(std::begin(kCategoryCaptions), std::end(kCategoryCaptions)));
}

void TQvFunctionManger::GetFunctionList(const TText& caption, TStringList& names, TStringList& lines) const {
    names.Clear();
    lines.Clear();
    TStringList captions;
    GetCategories(captions);
    // The index of a caption equals the value of its category: "合计" is at 3, which is Aggregate.
    // Reordering either list alone would mix up the groups.
    const int category = captions.IndexOf(caption);
    for (const TQvFunctionItem& item : FItems) {
        if (caption.IsEmpty() || static_cast<int>(item.Category) == category) {
            names.Add(item.Name);
            lines.Add(item.ArgDesc + "~" + item.Description);
        }
    }
}

TQvFunctionManger& FunctionManager() {
    static TQvFunctionManger manager;
    // Standard functions go in before a caller gets the registry, so a host cannot take over one
    // of their names.
    if (manager.Count() == 0) {
        RegisterStandardFunctions(manager);
    }
    return manager;
}

}  // namespace qv
