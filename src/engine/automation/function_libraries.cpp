/*
 * Keeps a host's function libraries and routes a call by name to one of them. Add() reads a
 * library's functions and registers each before it stores the library. Calls search from the
 * oldest library to the newest, so the first registered one wins a shared name, while removal
 * starts from the newest.
 */
#include "engine/automation/function_libraries.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "platform/automation/ole_string.h"
#include "platform/automation/ole_variant.h"
#include "platform/automation/status.h"
#include "script/function_manager.h"

namespace qv {
namespace {

struct TListedFunction {
    TListedFunction(IQvFunctionLib& library, std::int32_t index) {
        CheckStatus(library.GetFunction(index, &Category, Name.Out(), ParamHint.Out(), Description.Out()));
    }

    std::int32_t Category = 0;
    TOleString Name;
    TOleString ParamHint;
    TOleString Description;
};

std::int32_t FunctionCount(IQvFunctionLib& library) {
    std::int32_t count = 0;
    CheckStatus(library.GetFunctionCount(&count));
    return count;
}

std::optional<std::int32_t> IndexOfFunction(IQvFunctionLib& library, QStringView name) {
    const std::int32_t count = FunctionCount(library);
    for (std::int32_t index = 0; index < count; ++index) {
        // The temporary entry lives until the comparison ends, which keeps the view of its name
        // valid. Case is ignored, so "SUM" finds "Sum".
        if (TListedFunction(library, index).Name.View().compare(name, Qt::CaseInsensitive) == 0) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace

void TFunctionLibraries::Add(IQvFunctionLib* library, std::int32_t key) {
    if (!library) {
        throw EAutomationError(E_POINTER);
    }
    // The library is stored only after all its functions have been read, so an exception on the
    // way leaves FItems unchanged.
    const std::int32_t count = FunctionCount(*library);
    for (std::int32_t index = 0; index < count; ++index) {
        const TListedFunction function(*library, index);
        RegisterHostFunction(function.Category, function.Name.Get(), function.ParamHint.Get(),
                             function.Description.Get());
    }
    FItems.push_back({TRef(library), key});
}

template <class Match>
void TFunctionLibraries::RemoveLatest(Match match) {
    const auto latest = std::find_if(FItems.rbegin(), FItems.rend(), match);
    if (latest != FItems.rend()) {
        // The base of a reverse iterator points one element further on. With A, B, C and a match
        // on B it points to C, and std::prev leads back to B.
        FItems.erase(std::prev(latest.base()));
    }
}

void TFunctionLibraries::Remove(const IQvFunctionLib* library) {
    // Compares identity only and never calls the library.
    RemoveLatest([library](const TQvEngineFuncLibItem& item) { return item.Lib.Get() == library; });
}

void TFunctionLibraries::RemoveByKey(std::int32_t key) {
    RemoveLatest([key](const TQvEngineFuncLibItem& item) { return item.Key == key; });
}

bool TFunctionLibraries::Call(IQvRptEngine& engine, const TText& name, const TFunctionArguments& arguments,
                              TVariant& result) const {
    if (FItems.empty()) {
        return false;
    }
    const TOleString wideName(name.Wide());
    // A library may add or remove libraries while it is being called.
    const std::vector<TQvEngineFuncLibItem> items = FItems;
    for (const TQvEngineFuncLibItem& item : items) {
        if (const auto index = IndexOfFunction(*item.Lib, wideName.View())) {
            TOleVariant answer;
            // The index was looked up just before, so it fits the library's present list. The
            // argument temporaries last until the call returns, and `result` changes only after
            // success.
            CheckStatus(item.Lib->CallFunction(&engine, *index, wideName.Get(), TOleVariant(arguments.P1).Raw(),
                                               TOleVariant(arguments.P2).Raw(), TOleVariant(arguments.P3).Raw(),
                                               answer.Out()));
            result = answer.Value();
            return true;
        }
    }
    return false;
}

void RegisterHostFunction(std::int32_t category, BSTR name, BSTR paramHint, BSTR description) {
    // A function without a name could not be called, so it is not registered.
    if (ViewOf(name).isEmpty()) {
        return;
    }
    // The cast keeps the low byte: 258 becomes 2.
    FunctionManager().AddHostFunction(TextOf(name), static_cast<std::uint8_t>(category), TextOf(paramHint),
                                      TextOf(description));
}

}  // namespace qv
