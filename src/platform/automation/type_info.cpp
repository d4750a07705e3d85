// ITypeInfo over a TTypeDescription.
#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "platform/automation/class_registry.h"
#include "platform/automation/com_object.h"
#include "platform/automation/documentation.h"
#include "platform/automation/out_argument.h"
#include "platform/automation/type_description.h"

namespace qv {
namespace {

constexpr std::size_t kDispatchSlots = 7;

/// The standard records of one type. They point into each other and are made once, so handing one out costs nothing.
class TTypeRecords {
public:
    explicit TTypeRecords(const TTypeDescription& type) : FType(type) {
        const bool extendsDispatch = type.Flags & TYPEFLAG_FDISPATCHABLE;
        for (const GUID& id : extendsDispatch ? std::vector{IDispatch::kIid} : type.Interfaces) {
            References.push_back(&type.Library().Get(id));
        }
        Attributes = DescribeType();
        for (const TMember& member : type.Members) {
            Functions.push_back(DescribeMember(member));
        }
        while (Variables.size() < type.Constants.size()) {
            Variables.push_back(DescribeNextConstant());
        }
    }

    static TTypeRecords& Of(const TTypeDescription& type) {
        static std::map<const TTypeDescription*, TTypeRecords> all;
        return all.try_emplace(&type, type).first->second;
    }

    TYPEATTR Attributes;
    std::vector<FUNCDESC> Functions;
    std::vector<VARDESC> Variables;
    /// What an HREFTYPE indexes: first the implemented interfaces, then the types of parameters.
    std::vector<const TTypeDescription*> References;

private:
    bool HasSlots() const { return FType.Kind == TKIND_INTERFACE; }

    TYPEATTR DescribeType() const {
        const bool isInterface = HasSlots() || FType.Kind == TKIND_DISPATCH;
        const std::size_t slots = (isInterface ? kDispatchSlots : 0) + (HasSlots() ? FType.Members.size() : 0);
        const std::uint16_t size = FType.Kind == TKIND_ENUM ? sizeof(std::int32_t) : sizeof(void*);
        return {.guid = FType.Id,
                .lcid = kTypeLibraryLocale,
                .memidConstructor = DISPID_UNKNOWN,
                .memidDestructor = DISPID_UNKNOWN,
                .cbSizeInstance = size,
                .typekind = FType.Kind,
                .cFuncs = static_cast<std::uint16_t>(FType.Members.size()),
                .cVars = static_cast<std::uint16_t>(FType.Constants.size()),
                .cImplTypes = static_cast<std::uint16_t>(References.size()),
                .cbSizeVft = static_cast<std::uint16_t>(slots * sizeof(void*)),
                .cbAlignment = size,
                .wTypeFlags = FType.Flags,
                .wMajorVerNum = 1};
    }

    FUNCDESC DescribeMember(const TMember& member) {
        std::vector<ELEMDESC>& parameters = FParameters.emplace_back();
        for (const TParameter& parameter : member.Parameters) {
            parameters.push_back({DescribeParameter(parameter), {.wParamFlags = parameter.Direction}});
        }
        if (!parameters.empty() && parameters.back().paramdesc.wParamFlags == PARAMFLAG_FOUT) {
            parameters.back().paramdesc.wParamFlags |= PARAMFLAG_FRETVAL;
        }
        const std::size_t slot = HasSlots() ? kDispatchSlots + Functions.size() : 0;
        return {.memid = member.Id,
                .lprgelemdescParam = parameters.data(),
                .funckind = HasSlots() ? FUNC_PUREVIRTUAL : FUNC_DISPATCH,
                .invkind = member.Kind,
                .callconv = CC_CDECL,
                .cParams = static_cast<std::int16_t>(parameters.size()),
                .oVft = static_cast<std::int16_t>(slot * sizeof(void*)),
                .elemdescFunc = {.tdesc = {.vt = HasSlots() ? VT_HRESULT : VT_VOID}}};
    }

    TYPEDESC DescribeParameter(const TParameter& parameter) {
        TYPEDESC type{.vt = parameter.Type};
        if (parameter.TypeId) {
            type = {.hreftype = static_cast<HREFTYPE>(References.size()), .vt = VT_USERDEFINED};
            References.push_back(&FType.Library().Get(*parameter.TypeId));
            if (parameter.Type == VT_DISPATCH) {
                type = PointerTo(type);
            }
        }
        return parameter.IsOut() ? PointerTo(type) : type;
    }

    TYPEDESC PointerTo(const TYPEDESC& type) { return {.lptdesc = &FPointees.emplace_back(type), .vt = VT_PTR}; }

    VARDESC DescribeNextConstant() {
        const auto value = static_cast<std::int32_t>(Variables.size());
        VARIANT& stored = FValues.emplace_back(VARIANT{.vt = VT_I4, .lVal = value});
        return {.memid = value, .lpvarValue = &stored, .elemdescVar = {.tdesc = {.vt = VT_I4}}, .varkind = VAR_CONST};
    }

    const TTypeDescription& FType;
    std::deque<std::vector<ELEMDESC>> FParameters;
    std::deque<TYPEDESC> FPointees;
    std::deque<VARIANT> FValues;
};

template <class T>
HRESULT HandOutRecord(std::span<T> records, std::uint32_t index, T** out) {
    if (!ClearOuts(out)) {
        return E_POINTER;
    }
    if (index >= records.size()) {
        return TYPE_E_ELEMENTNOTFOUND;
    }
    *out = &records[index];
    return S_OK;
}

class TTypeInfo final : public TComObject<ITypeInfo> {
public:
    explicit TTypeInfo(const TTypeDescription& type) : FType(type), FRecords(TTypeRecords::Of(type)) {}

    HRESULT GetTypeAttr(TYPEATTR** attributes) override {
        return HandOutRecord(std::span(&FRecords.Attributes, 1), 0, attributes);
    }
    HRESULT GetFuncDesc(std::uint32_t index, FUNCDESC** function) override {
        return HandOutRecord(std::span(FRecords.Functions), index, function);
    }
    HRESULT GetVarDesc(std::uint32_t index, VARDESC** variable) override {
        return HandOutRecord(std::span(FRecords.Variables), index, variable);
    }

    // The records live for the whole process.
    void ReleaseTypeAttr(TYPEATTR* /*attributes*/) override {}
    void ReleaseFuncDesc(FUNCDESC* /*function*/) override {}
    void ReleaseVarDesc(VARDESC* /*variable*/) override {}

    HRESULT GetNames(DISPID member, BSTR* names, std::uint32_t capacity, std::uint32_t* count) override {
        if (!ClearOuts(count) || !names) {
            return E_POINTER;
        }
        return Guard([&] {
            const QStringList known = NamesOf(member);
            for (; *count < std::min<qsizetype>(capacity, known.size()); ++*count) {
                Store(&names[*count], known[*count]);
            }
            return known.isEmpty() ? TYPE_E_ELEMENTNOTFOUND : S_OK;
        });
    }

    HRESULT GetDocumentation(DISPID member, BSTR* name, BSTR* help, std::uint32_t* helpContext,
                             BSTR* helpFile) override {
        return Guard([&] {
            const QStringList known = NamesOf(member);
            return known.isEmpty() ? TYPE_E_ELEMENTNOTFOUND
                                   : TDocumentationOuts{name, help, helpContext, helpFile}.Fill(known.first());
        });
    }

    HRESULT GetRefTypeOfImplType(std::uint32_t index, HREFTYPE* reference) override {
        return index < FRecords.Attributes.cImplTypes ? Answer(reference, index) : TYPE_E_ELEMENTNOTFOUND;
    }

    HRESULT GetImplTypeFlags(std::uint32_t index, std::int32_t* flags) override {
        if (index >= FRecords.Attributes.cImplTypes) {
            return TYPE_E_ELEMENTNOTFOUND;
        }
        if (FType.Kind != TKIND_COCLASS) {
            return Answer(flags, 0);
        }
        return Answer(flags, (index <= 1 ? IMPLTYPEFLAG_FDEFAULT : 0) | (index >= 1 ? IMPLTYPEFLAG_FSOURCE : 0));
    }

    HRESULT GetRefTypeInfo(HREFTYPE reference, ITypeInfo** info) override {
        return HandOutTypeInfo(reference < FRecords.References.size() ? FRecords.References[reference] : nullptr, info);
    }

    HRESULT GetIDsOfNames(const char16_t* const* names, std::uint32_t count, DISPID* ids) override {
        return FindMemberIds(FType, names, count, ids);
    }

    HRESULT Invoke(void* instance, DISPID member, std::uint16_t flags, DISPPARAMS* arguments, VARIANT* result,
                   EXCEPINFO* exception, std::uint32_t* badArgument) override {
        if (!instance) {
            return E_POINTER;
        }
        IDispatch& object = *static_cast<IDispatch*>(instance);
        return FType.Kind == TKIND_DISPATCH
                   ? object.Invoke(member, GUID{}, kTypeLibraryLocale, flags, arguments, result, exception, badArgument)
                   : InvokeMember(FType, object, member, flags, arguments, result, exception, badArgument);
    }

    HRESULT CreateInstance(IUnknown* outer, const GUID& iid, void** object) override {
        if (!ClearOuts(object)) {
            return E_POINTER;
        }
        return Guard([&] { return RegisteredFactory(FType.Id)->CreateInstance(outer, iid, object); },
                     TFailureReport::WithMessage);
    }

    HRESULT GetContainingTypeLib(ITypeLib** library, std::uint32_t* index) override {
        if (index) {
            *index = static_cast<std::uint32_t>(&FType - FType.Library().Types.data());
        }
        return library ? Produce(library, [this] { return MakeTypeLib(FType.Library()); }) : S_OK;
    }

    // What only modules, compilers and marshalling have a use for.
    HRESULT GetTypeComp(IUnknown** binder) override { return ClearOuts(binder) ? E_NOTIMPL : E_POINTER; }
    HRESULT GetDllEntry(DISPID /*member*/, std::int32_t /*kind*/, BSTR* /*module*/, BSTR* /*name*/,
                        std::uint16_t* /*ordinal*/) override {
        return TYPE_E_BADMODULEKIND;
    }
    HRESULT AddressOfMember(DISPID /*member*/, std::int32_t /*kind*/, void** /*address*/) override {
        return TYPE_E_BADMODULEKIND;
    }
    HRESULT GetMops(DISPID /*member*/, BSTR* marshalling) override { return ClearOuts(marshalling) ? S_OK : E_POINTER; }

private:
    /// The member's name and those of its parameters; DISPID_UNKNOWN stands for the type itself.
    QStringList NamesOf(DISPID id) const {
        if (id == DISPID_UNKNOWN) {
            return {FType.Name};
        }
        if (id >= 0 && id < std::ssize(FType.Constants)) {
            return {FType.Constants[id]};
        }
        const auto member = std::ranges::find(FType.Members, id, &TMember::Id);
        return member == FType.Members.end() ? QStringList() : QStringList{member->Name} + member->ParameterNames;
    }

    const TTypeDescription& FType;
    TTypeRecords& FRecords;
};

}  // namespace

TRef<ITypeInfo> MakeTypeInfo(const TTypeDescription& type) {
    return MakeObject<TTypeInfo>(type);
}

}  // namespace qv
