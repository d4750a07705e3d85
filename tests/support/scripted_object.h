// A late-bound object whose members are one function: it plays a host's recordset, event sink or a foreign server.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include <QString>

#include "platform/automation/ole_variant.h"

namespace qv::test {

struct TScriptedCall {
    DISPID Id;
    /// Empty when the caller came with an identifier of its own, as events do.
    QString Name;
    bool IsPut;
    /// Copies, first to last; the last one of a put is the new value.
    std::vector<TOleVariant> Arguments;
    /// The caller's own variants, last to first.
    std::span<VARIANT> Raw;

    /// Stores into the last argument, which is a "var" argument.
    void SetLastArgument(const TOleVariant& value) const;
};

/// The object knows every name. What the handler raises reaches the caller as a failure with that message.
TRef<IDispatch> MakeScriptedObject(std::function<TOleVariant(const TScriptedCall&)> handler);

}  // namespace qv::test
