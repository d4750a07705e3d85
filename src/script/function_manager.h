// TQvFunctionManger is the process-wide registry of the functions that expressions call by name, and their dispatcher.
// It holds the standard functions, in the order in which the designer lists them, and those that hosts add.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/string_list.h"
#include "platform/variant.h"

namespace qv {

class TFunctionContext;

enum class TQvDataType { dtString, dtInteger, dtBoolean, dtFloat, dtDatetime, dtVariant };

/// Hosts pass these numbers; a function with any other is listed only among all functions.
enum class TFunctionCategory : std::uint8_t { Text, Number, DateTime, Aggregate, ConditionalAggregate, System, Other };

enum class TAggregateKind { Count, Sum, Avg, Max, Min, Get };

/// Gets the values of the declared arguments.
using TPlainRoutine = TVariant (*)(std::span<const TVariant> arguments);

struct TQvFunctionItem {
    TText Name;
    /// A function without a routine is the registry's own business or a host's.
    std::variant<std::monostate, TPlainRoutine, TAggregateKind> Routine;
    TText ArgDesc;
    /// The table name that an aggregate takes first is not among them.
    std::vector<TQvDataType> ArgTypes;
    TQvDataType ResultType = TQvDataType::dtVariant;
    TFunctionCategory Category = TFunctionCategory::Other;
    TText Description;
    /// An aggregate starts at the first record of the page.
    bool PerPage = true;
    /// An aggregate stops at the current record while a style walks the data set.
    bool BandLimited = true;
    /// The result depends on nothing but the arguments, and the call has no other effect.
    bool Deterministic = false;

    int ArgCount() const { return static_cast<int>(ArgTypes.size()); }
};

class TQvFunctionManger {
public:
    /// The first registration of a name, in any case, stays for good.
    void AddFunction(TQvFunctionItem item);
    /// Lists a function of three variant arguments that the host computes: CallFunction leaves it unhandled.
    void AddHostFunction(const TText& name, int category, const TText& argDesc, const TText& description);

    /// True when the registry has handled the call. The arguments are unevaluated texts.
    bool CallFunction(TFunctionContext& context, const TText& name, const TVariant& p1, const TVariant& p2,
                      const TVariant& p3, TVariant& result) const;

    int Count() const { return static_cast<int>(FItems.size()); }
    const TQvFunctionItem& GetItem(int index) const;
    const TQvFunctionItem* FindFunctionItem(const TText& name) const;
    const TQvFunctionItem& FindFunctionItemOrRaise(const TText& name) const;

    /// The captions of the categories.
    static void GetCategories(TStringList& captions);
    /// The functions of a category, or all for an empty caption: their names, and "arguments~description" for each.
    void GetFunctionList(const TText& caption, TStringList& names, TStringList& lines) const;

private:
    std::deque<TQvFunctionItem> FItems;
    std::unordered_map<TText, const TQvFunctionItem*, TCaselessHash, TCaselessEqual> FByName;
};

/// Made on first use, with the standard functions in it.
TQvFunctionManger& FunctionManager();

}  // namespace qv
