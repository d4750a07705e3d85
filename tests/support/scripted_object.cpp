/*
 * Turns a C++ function into an IDispatch object, so that a test can play an automation object.
 * GetIDsOfNames numbers each new name; Invoke finds the name again by that id, packs the arguments
 * into a TScriptedCall and runs the handler. What the handler returns becomes the result, and a
 * failure is reported through EXCEPINFO.
 */
#include "support/scripted_object.h"

#include <utility>

#include <QStringList>

#include "platform/automation/com_object.h"
#include "platform/automation/out_argument.h"

namespace qv::test {
namespace {

constexpr DISPID kFirstNamedId = 10000;

class TScriptedObject final : public TComObject<IDispatch> {
public:
    explicit TScriptedObject(std::function<TOleVariant(const TScriptedCall&)> handler) : FHandler(std::move(handler)) {}

    HRESULT GetTypeInfoCount(std::uint32_t* count) override { return Answer(count, 0); }
    HRESULT GetTypeInfo(std::uint32_t, LCID, ITypeInfo**) override { return DISP_E_BADINDEX; }

    HRESULT GetIDsOfNames(const GUID&, const char16_t* const* names, std::uint32_t, LCID, DISPID* ids) override {
        const QString name = QString::fromUtf16(names[0]);
        // Names are only appended, so an id stays valid for the object's life: the second new name
        // gets 10001 for good.
        if (!FNames.contains(name)) {
            FNames.append(name);
        }
        return Answer(ids, kFirstNamedId + FNames.indexOf(name));
    }

    HRESULT Invoke(DISPID id, const GUID&, LCID, std::uint16_t flags, DISPPARAMS* arguments, VARIANT* result,
                   EXCEPINFO* exception, std::uint32_t*) override {
        // An id that GetIDsOfNames did not give out, such as 5, yields an empty name, and the
        // handler has to go by the id.
        TScriptedCall call{id,
                           FNames.value(id - kFirstNamedId),
                           (flags & DISPATCH_PROPERTYPUT) != 0,
                           {},
                           {arguments->rgvarg, arguments->cArgs}};
        // rgvarg holds the last argument first, so f(a, b) arrives as b, a and is read backwards
        // to give a, b.
        for (auto raw = call.Raw.rbegin(); raw != call.Raw.rend(); ++raw) {
            call.Arguments.push_back(TOleVariant::CopyOf(*raw));
        }
        const HRESULT status = Produce(
            result, [&] { return FHandler(call); }, TFailureReport::WithMessage);
        if (!Failed(status)) {
            return status;
        }
        exception->scode = status;
        Store(&exception->bstrDescription, TakeErrorDescription());
        return DISP_E_EXCEPTION;
    }

private:
    std::function<TOleVariant(const TScriptedCall&)> FHandler;
    QStringList FNames;
};

}  // namespace

void TScriptedCall::SetLastArgument(const TOleVariant& value) const {
    // Raw keeps the reversed order, so its front is the last argument; a call without arguments
    // has none to set.
    const VARIANT& last = Raw.front();
    if (last.vt == (VT_BYREF | VT_VARIANT)) {
        VariantCopy(last.pvarVal, &value.Raw());
    } else {
        // The only typed "var" arguments of our events are 16 bits wide.
        *static_cast<std::int16_t*>(last.byref) = static_cast<std::int16_t>(value.ToInteger());
    }
}

TRef<IDispatch> MakeScriptedObject(std::function<TOleVariant(const TScriptedCall&)> handler) {
    return MakeObject<TScriptedObject>(std::move(handler));
}

}  // namespace qv::test
