/*
 * Turns calls by member name into IDispatch requests and their failures into EAutomationError. The
 * named calls look up the identifier anew each time and then go through Invoke, which packs the
 * arguments, keeps the target alive for the call and checks the outcome.
 */
#include "platform/automation/dispatch_client.h"

#include <iterator>

#include <QVarLengthArray>

#include "platform/automation/ole_string.h"
#include "platform/automation/status.h"

namespace qv {
namespace {

constexpr LCID kUserLocale = 0x0400;

[[noreturn]] void Raise(EXCEPINFO& exception) {
    // The called object may postpone filling the record; its callback has to run before any field
    // is read.
    if (exception.pfnDeferredFillIn) {
        exception.pfnDeferredFillIn(&exception);
    }
    // Read before the loop below frees the strings, which belong to the caller once Invoke has
    // returned them.
    const QString description = WideOf(exception.bstrDescription);
    for (BSTR text : {exception.bstrSource, exception.bstrDescription, exception.bstrHelpFile}) {
        SysFreeString(text);
    }
    // A record may carry no failing scode, and raising a success status would hide the failure, so
    // DISP_E_EXCEPTION takes its place.
    const HRESULT status = Failed(exception.scode) ? exception.scode : DISP_E_EXCEPTION;
    throw description.isEmpty() ? EAutomationError(status) : EAutomationError(status, description);
}

}  // namespace

TOleVariant TDispatch::Get(const char* name, TArguments arguments) const {
    return Invoke(MemberId(name), DISPATCH_METHOD | DISPATCH_PROPERTYGET, arguments);
}

TDispatch TDispatch::Object(const char* name, TArguments arguments) const {
    return TDispatch(Get(name, arguments).ToDispatch());
}

TOleVariant TDispatch::Call(const char* name, TArguments arguments) const {
    return Invoke(MemberId(name), DISPATCH_METHOD, arguments);
}

void TDispatch::Put(const char* name, const TOleVariant& value) const {
    Invoke(MemberId(name), DISPATCH_PROPERTYPUT, {value});
}

// Any failing status counts as no such member, not just an unknown name. Without an object, Target
// raises instead.
std::optional<DISPID> TDispatch::FindMember(const char* name) const {
    const TOleString wideName(QString::fromUtf8(name));
    const char16_t* names[] = {wideName.Get()};
    DISPID id = DISPID_UNKNOWN;
    return Failed(Target().GetIDsOfNames(GUID{}, names, 1, kUserLocale, &id)) ? std::nullopt : std::optional(id);
}

DISPID TDispatch::MemberId(const char* name) const {
    const std::optional<DISPID> id = FindMember(name);
    if (!id) {
        throw EAutomationError(DISP_E_UNKNOWNNAME, QString("自动化对象不支持方法'%1'").arg(name));
    }
    return *id;
}

TOleVariant TDispatch::Invoke(DISPID member, std::uint16_t flags, TArguments arguments) const {
    // DISPPARAMS wants the arguments last to first, so {a, b, c} is sent as c, b, a. The entries
    // are bare copies of the VARIANTs; the caller's list still owns their contents, so they must
    // not be cleared here.
    QVarLengthArray<VARIANT, 8> lastFirst;
    for (auto argument = std::rbegin(arguments); argument != std::rend(arguments); ++argument) {
        lastFirst.append(argument->Raw());
    }
    // A put must name its new value with DISPID_PROPERTYPUT. Named arguments lead the array, and
    // the reversal has already placed the last argument, the new value, at index 0.
    const bool isPut = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{lastFirst.data(), isPut ? &putId : nullptr, static_cast<std::uint32_t>(lastFirst.size()),
                          isPut ? 1U : 0U};

    const TRef target(&Target());  // the call may drop every other reference
    TOleVariant result;
    EXCEPINFO exception{};
    std::uint32_t badArgument = 0;
    const HRESULT status =
        target->Invoke(member, GUID{}, kUserLocale, flags, &parameters, result.Out(), &exception, &badArgument);
    // Only this status comes with a filled exception record; other failures are judged by the
    // status alone.
    if (status == DISP_E_EXCEPTION) {
        Raise(exception);
    }
    CheckStatus(status);
    return result;
}

IDispatch& TDispatch::Target() const {
    if (!FObject) {
        throw EAutomationError(E_POINTER, "变体值不是自动化对象");
    }
    return *FObject;
}

}  // namespace qv
