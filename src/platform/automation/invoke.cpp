// Late-bound calls, served from an interface's table.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/automation/allocation.h"
#include "platform/automation/out_argument.h"
#include "platform/automation/type_description.h"

namespace qv {
namespace {

constexpr std::uint16_t kPutKinds = DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;
constexpr std::uint16_t kReadKinds = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

// The kind is part of the key because a property's getter and setter share one identifier. A
// matching row without a Call, as for an event, counts as not found.
const TMember* FindMember(const TTypeDescription& type, DISPID id, std::uint16_t kinds) {
    const auto member =
        std::ranges::find_if(type.Members, [&](const TMember& m) { return m.Id == id && (m.Kind & kinds); });
    return member == type.Members.end() || !member->Call ? nullptr : &*member;
}

/// Many languages cannot tell reading a property from calling a method, so either flag reaches both.
std::uint16_t KindsFor(std::uint16_t flags) {
    // A put flag wins over any read flag sent with it. Flags of neither sort give 0, which matches
    // no row and ends in DISP_E_MEMBERNOTFOUND.
    if (flags & kPutKinds) {
        return flags & kPutKinds;
    }
    return flags & kReadKinds ? kReadKinds : 0;
}

// Gives the slot a value of exactly the parameter's type, or raises. The checks run from the
// loosest parameter to the strictest.
TOleVariant CoercedArgument(const VARIANT& given, const TParameter& parameter) {
    TOleVariant value = TOleVariant::CopyOf(given);
    // A VARIANT parameter takes whatever came, even a missing argument, and leaves its meaning to
    // the member.
    if (parameter.Type == VT_VARIANT) {
        return value;
    }
    if (value.IsMissing()) {
        throw EAutomationError(DISP_E_PARAMNOTOPTIONAL);
    }
    if (value.Type() != parameter.Type) {
        value = value.As(parameter.Type);
    }
    // Only an object parameter that names a particular interface needs more work; a null object
    // passes as it is.
    if (parameter.Type != VT_DISPATCH || !parameter.TypeId || !value.Raw().pdispVal) {
        return value;
    }

    // The slot will treat the pointer as that very interface, so it must come from QueryInterface.
    // Passing the caller's IDispatch unchanged could call through the wrong table.
    TRef<IDispatch> typed;
    if (Failed(value.Raw().pdispVal->QueryInterface(*parameter.TypeId, typed.OutVoid()))) {
        throw EAutomationError(DISP_E_TYPEMISMATCH);
    }
    return typed.Get();
}

/// An out argument that was not passed by reference has nowhere to go and is dropped.
void WriteBack(const VARIANT& given, const TOleVariant& value) {
    if (!(given.vt & VT_BYREF) || !given.byref) {
        return;
    }
    const auto type = static_cast<VARTYPE>(given.vt & ~VT_BYREF);
    // The caller's variable is itself a VARIANT and can hold any type, so nothing is converted,
    // and VariantCopy clears its old content first.
    if (type == VT_VARIANT) {
        CheckStatus(VariantCopy(given.pvarVal, &value.Raw()));
        return;
    }
    // The value takes the type of the caller's variable: a VT_I4 answer for VT_BYREF | VT_I2
    // becomes VT_I2 before its bytes are copied. It is detached because the caller owns any string
    // or object in it after the copy.
    VARIANT converted = value.As(type).Detach();
    std::memcpy(given.byref, ValueAddress(converted, type), SizeOfType(type));
}

/// One call: pairs the caller's arguments with the member's parameters and holds the values that the slot sees.
class TCall {
public:
    // Keeps references to the member and the arguments, so both must outlive the call. Bind, Run
    // and Deliver have to follow in this order.
    TCall(const TMember& member, const DISPPARAMS& arguments, std::uint32_t* badArgument)
        : FMember(member), FArguments(arguments), FBadArgument(badArgument), FSlots(member.Parameters.size()) {}

    /// Raises when the arguments do not fit.
    void Bind() {
        if (FArguments.cArgs > FSlots.size() || FArguments.cNamedArgs > FArguments.cArgs) {
            throw EAutomationError(DISP_E_BADPARAMCOUNT);
        }
        for (std::uint32_t index = 0; index < FArguments.cArgs; ++index) {
            // Noted before the checks, so that a failure leaves the index of the offending
            // argument with the caller.
            NoteArgument(index);
            const std::size_t position = PositionOf(index);
            // Catches a name that is no parameter, since a negative identifier turns into a huge
            // position, and a parameter given twice, for instance once by place and once by name.
            if (position >= FSlots.size() || FSlots[position].Given) {
                throw EAutomationError(DISP_E_PARAMNOTFOUND);
            }
            FSlots[position].Given = &FArguments.rgvarg[index];
            // An out argument is not read; its slot starts empty and is filled by the member.
            if (!FMember.Parameters[position].IsOut()) {
                FSlots[position].Value = CoercedArgument(FArguments.rgvarg[index], FMember.Parameters[position]);
            }
        }
        // Every parameter needs an argument except a final out parameter, whose value can go to
        // the caller's result instead. A plain getter called without arguments passes for this
        // reason.
        for (std::size_t position = 0; position < FSlots.size(); ++position) {
            const bool mayBeLeftOut = position + 1 == FSlots.size() && HasResult();
            if (!FSlots[position].Given && !mayBeLeftOut) {
                throw EAutomationError(DISP_E_BADPARAMCOUNT);
            }
        }
    }

    // Builds the address list in the order of declaration, one entry per parameter, as the row's
    // Call expects.
    HRESULT Run(IDispatch& object) {
        std::vector<void*> addresses;
        for (std::size_t position = 0; position < FSlots.size(); ++position) {
            const VARTYPE type = FMember.Parameters[position].Type;
            VARIANT& value = FSlots[position].Value.Raw();
            // An out slot is still empty here. Its type is set beforehand because the member
            // writes only the bare value, and Deliver later reads the type to convert or hand it
            // over.
            if (type != VT_VARIANT) {
                value.vt = type;
            }
            addresses.push_back(ValueAddress(value, type));
        }
        return FMember.Call(object, addresses.data());
    }

    void Deliver(VARIANT* result) {
        for (std::size_t position = 0; position < FSlots.size(); ++position) {
            const TSlot& slot = FSlots[position];
            if (slot.Given && FMember.Parameters[position].IsOut()) {
                // The distance from the start of the caller's array is the argument's index there,
                // so a failed conversion is blamed on the right one.
                NoteArgument(static_cast<std::uint32_t>(slot.Given - FArguments.rgvarg));
                WriteBack(*slot.Given, slot.Value);
            }
        }
        // Comes after the write-backs because Detach gives the value away, and the last parameter
        // may have been passed by reference as well.
        if (result && HasResult()) {
            *result = FSlots.back().Value.Detach();
        }
    }

private:
    // A null Given marks a parameter for which the caller sent nothing.
    struct TSlot {
        const VARIANT* Given = nullptr;
        TOleVariant Value;
    };

    bool HasResult() const { return !FSlots.empty() && FMember.Parameters.back().IsOut(); }

    // Named arguments lead the array and the others follow last to first. Of three unnamed
    // arguments, index 0 goes to position 2 and index 2 to position 0. An indexed put with two
    // arguments has its new value at index 0, which goes to the last slot, and its index at index
    // 1, which goes to position 0.
    std::size_t PositionOf(std::uint32_t index) const {
        if (index >= FArguments.cNamedArgs) {
            return FArguments.cArgs - 1 - index;
        }
        const DISPID name = FArguments.rgdispidNamedArgs[index];
        // DISPID_PROPERTYPUT has this meaning only for put members; elsewhere it becomes an
        // impossible position that Bind rejects.
        const bool isNewValue = name == DISPID_PROPERTYPUT && (FMember.Kind & kPutKinds);
        return isNewValue ? FSlots.size() - 1 : static_cast<std::size_t>(name);
    }

    void NoteArgument(std::uint32_t index) {
        if (FBadArgument) {
            *FBadArgument = index;
        }
    }

    const TMember& FMember;
    const DISPPARAMS& FArguments;
    std::uint32_t* FBadArgument;
    std::vector<TSlot> FSlots;
};

// Without a record the caller gets the bare status. With one, the status moves into scode, and
// DISP_E_EXCEPTION tells the caller to look there; the strings stored in it are the caller's to
// free.
HRESULT ReportFailure(const TTypeDescription& type, HRESULT status, EXCEPINFO* exception) {
    if (!exception) {
        return status;
    }
    *exception = {.scode = status};
    Store(&exception->bstrSource, QString(type.Name));
    if (const QString description = TakeErrorDescription(); !description.isEmpty()) {
        Store(&exception->bstrDescription, description);
    }
    return DISP_E_EXCEPTION;
}

bool SameName(const QString& known, const char16_t* asked) {
    return known.compare(QStringView(asked), Qt::CaseInsensitive) == 0;
}

// A parameter's identifier is its place in the declaration, which PositionOf later uses directly
// as the slot number.
DISPID ParameterPosition(const TMember& member, const char16_t* name) {
    const QStringList& names = member.ParameterNames;
    const auto found = std::ranges::find_if(names, [name](const QString& known) { return SameName(known, name); });
    return found == names.end() ? DISPID_UNKNOWN : static_cast<DISPID>(found - names.begin());
}

}  // namespace

// The first name is the member and the rest are its parameters: for a method Move with the
// parameters Left and Top, the names Move and Top give the member's identifier and 1. An unknown
// parameter leaves DISPID_UNKNOWN in its place while the others are still answered.
HRESULT FindMemberIds(const TTypeDescription& type, const char16_t* const* names, std::uint32_t count,
                      DISPID* ids) noexcept {
    if (!names || !ids || count == 0) {
        return E_INVALIDARG;
    }
    const std::span answers(ids, count);
    std::ranges::fill(answers, DISPID_UNKNOWN);
    // The first row with the name is enough, as the rows that Property makes share one identifier.
    const auto member =
        std::ranges::find_if(type.Members, [&](const TMember& m) { return SameName(m.Name, names[0]); });
    if (member == type.Members.end()) {
        return DISP_E_UNKNOWNNAME;
    }
    answers[0] = member->Id;
    for (std::uint32_t i = 1; i < count; ++i) {
        answers[i] = ParameterPosition(*member, names[i]);
    }
    return std::ranges::count(answers, DISPID_UNKNOWN) == 0 ? S_OK : DISP_E_UNKNOWNNAME;
}

// The throwing part runs inside Guard, but clang-tidy counts what a lambda throws as its enclosing function's.
// NOLINTNEXTLINE(bugprone-exception-escape)
HRESULT InvokeMember(const TTypeDescription& type, IDispatch& object, DISPID id, std::uint16_t flags,
                     const DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                     std::uint32_t* badArgument) noexcept {
    // A null argument block counts as a call without arguments.
    const DISPPARAMS given = arguments ? *arguments : DISPPARAMS{};
    if ((given.cArgs > 0 && !given.rgvarg) || (given.cNamedArgs > 0 && !given.rgdispidNamedArgs)) {
        return E_INVALIDARG;
    }
    const TMember* member = FindMember(type, id, KindsFor(flags));
    if (!member) {
        return DISP_E_MEMBERNOTFOUND;
    }
    VariantInit(result);

    const auto perform = [&] {
        TCall call(*member, given, badArgument);
        call.Bind();
        // Drops any error text left by an earlier call, so that a description found by
        // ReportFailure belongs to this one.
        SetErrorInfo(0, nullptr);
        const HRESULT status = call.Run(object);
        // After a failure nothing is delivered: the caller's out arguments and result get no value
        // from the slots.
        if (Failed(status)) {
            return ReportFailure(type, status, exception);
        }
        call.Deliver(result);
        return S_OK;
    };
    return Guard(perform, TFailureReport::WithMessage);
}

}  // namespace qv
