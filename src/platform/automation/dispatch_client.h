// TDispatch calls someone else's object late-bound, by member name. It holds one counted reference; every failure
// raises EAutomationError with the object's own message when it gives one.
//
//   TDispatch sheet = book.Object("WorkSheets", {1});
//   sheet.Object("Cells").Put("WrapText", true);
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "platform/automation/ole_variant.h"
#include "qvreport/ref.h"

namespace qv {

class TDispatch {
public:
    /// First to last.
    using TArguments = std::initializer_list<TOleVariant>;

    /// No object: every call raises.
    TDispatch() = default;
    explicit TDispatch(TRef<IDispatch> object) : FObject(std::move(object)) {}

    explicit operator bool() const { return static_cast<bool>(FObject); }

    /// Reads a property or calls a method.
    TOleVariant Get(const char* name, TArguments arguments = {}) const;
    /// The same for a member whose value is an object.
    TDispatch Object(const char* name, TArguments arguments = {}) const;
    TOleVariant Call(const char* name, TArguments arguments = {}) const;
    void Put(const char* name, const TOleVariant& value) const;

    /// Nothing when the object has no such member.
    std::optional<DISPID> FindMember(const char* name) const;
    DISPID MemberId(const char* name) const;
    /// A call by identifier. The last argument of a put is the new value.
    TOleVariant Invoke(DISPID member, std::uint16_t flags, TArguments arguments) const;

private:
    IDispatch& Target() const;

    TRef<IDispatch> FObject;
};

}  // namespace qv
