// TFunctionLibraries holds the function libraries of one engine's host, in the order of their registration, and finds
// the one that computes a call. It keeps a counted reference to each.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/variant.h"
#include "qvreport/host.h"
#include "qvreport/ref.h"

namespace qv {

/// The unevaluated argument texts of a call.
struct TFunctionArguments {
    const TVariant& P1;
    const TVariant& P2;
    const TVariant& P3;
};

struct TQvEngineFuncLibItem {
    TRef<IQvFunctionLib> Lib;
    std::int32_t Key;
};

class TFunctionLibraries {
public:
    /// Also enters the library's functions in the process-wide registry, where they stay for good.
    void Add(IQvFunctionLib* library, std::int32_t key);
    // Each removes at most one item: the latest that matches.
    void Remove(const IQvFunctionLib* library);
    void RemoveByKey(std::int32_t key);

    /// False when no library lists the name. The libraries are asked anew each time, as their lists may change.
    bool Call(IQvRptEngine& engine, const TText& name, const TFunctionArguments& arguments, TVariant& result) const;

private:
    template <class Match>
    void RemoveLatest(Match match);

    std::vector<TQvEngineFuncLibItem> FItems;
};

/// Makes a function that the host computes known to the designer's pickers. Only the low byte of the category counts.
void RegisterHostFunction(std::int32_t category, BSTR name, BSTR paramHint, BSTR description);

}  // namespace qv
