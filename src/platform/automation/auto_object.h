// TAutoObject is the base of an object with a dual interface `I`: it serves IDispatch from the interface's table, so
// that the object implements only its own members.
#pragma once

#include "platform/automation/com_object.h"
#include "platform/automation/out_argument.h"
#include "platform/automation/type_description.h"

namespace qv {

template <class I, class... Others>
class TAutoObject : public TComObject<I, Others...> {
public:
    /// The library is the one that describes `I`.
    explicit TAutoObject(const TTypeLibrary& library) : FType(library.Get(I::kIid)) {}

    HRESULT GetTypeInfoCount(std::uint32_t* count) final { return Answer(count, 1); }
    HRESULT GetTypeInfo(std::uint32_t index, LCID /*locale*/, ITypeInfo** info) final {
        if (index != 0) {
            return ClearOuts(info) ? DISP_E_BADINDEX : E_POINTER;
        }
        return Produce(info, [this] { return MakeTypeInfo(FType); });
    }
    HRESULT GetIDsOfNames(const GUID& /*reserved*/, const char16_t* const* names, std::uint32_t count, LCID /*locale*/,
                          DISPID* ids) final {
        return FindMemberIds(FType, names, count, ids);
    }
    HRESULT Invoke(DISPID member, const GUID& /*reserved*/, LCID /*locale*/, std::uint16_t flags, DISPPARAMS* arguments,
                   VARIANT* result, EXCEPINFO* exception, std::uint32_t* badArgument) final {
        return InvokeMember(FType, static_cast<I&>(*this), member, flags, arguments, result, exception, badArgument);
    }

private:
    const TTypeDescription& FType;
};

}  // namespace qv
