// Type information with the standard layouts: what a development tool reads to list the classes,
// interfaces and members of the library. A description that a `Get...` call hands out goes back
// through the matching `Release...` call.
#pragma once

#include <cstdint>

#include "qvreport/automation.h"

namespace qv {

using HREFTYPE = std::uint32_t;

// The numbers are the standard ones, so the gap between 0 and 3 has to stay: a tool compares the
// raw value.
enum TYPEKIND : std::int32_t { TKIND_ENUM = 0, TKIND_INTERFACE = 3, TKIND_DISPATCH = 4, TKIND_COCLASS = 5 };

// Bits to be combined in `wTypeFlags`: a dual, automation-compatible, dispatchable interface
// carries 0x0040 + 0x0100 + 0x1000 = 0x1140.
inline constexpr std::uint16_t TYPEFLAG_FCANCREATE = 0x0002;
inline constexpr std::uint16_t TYPEFLAG_FCONTROL = 0x0020;
inline constexpr std::uint16_t TYPEFLAG_FDUAL = 0x0040;
inline constexpr std::uint16_t TYPEFLAG_FOLEAUTOMATION = 0x0100;
inline constexpr std::uint16_t TYPEFLAG_FDISPATCHABLE = 0x1000;

// Both bits together, 3, mark the default event interface of a class, the one that its sinks
// implement.
inline constexpr std::int32_t IMPLTYPEFLAG_FDEFAULT = 1;
inline constexpr std::int32_t IMPLTYPEFLAG_FSOURCE = 2;

// An out argument that is also the logical result of the call has 2 + 8 = 10.
inline constexpr std::uint16_t PARAMFLAG_FIN = 1;
inline constexpr std::uint16_t PARAMFLAG_FOUT = 2;
inline constexpr std::uint16_t PARAMFLAG_FRETVAL = 8;

// Unlike the flags above, these are plain values, each for a field of its own: `funckind`,
// `callconv`, `varkind` or `syskind`. That two of them equal 1 means nothing.
inline constexpr std::int32_t FUNC_PUREVIRTUAL = 1;
inline constexpr std::int32_t FUNC_DISPATCH = 4;
inline constexpr std::int32_t CC_CDECL = 1;
inline constexpr std::int32_t VAR_CONST = 2;
inline constexpr std::int32_t SYS_WIN64 = 3;

// Read `vt` first, since it decides which union member is valid. Types nest: an `IQvReportRow**`
// argument is VT_PTR to VT_PTR to VT_USERDEFINED, whose `hreftype` then names the interface.
struct TYPEDESC {
    union {
        TYPEDESC* lptdesc;  ///< what a VT_PTR points at
        HREFTYPE hreftype;  ///< the type of a VT_USERDEFINED
    };
    VARTYPE vt;
};

struct PARAMDESC {
    void* pparamdescex;
    std::uint16_t wParamFlags;
};

struct ELEMDESC {
    TYPEDESC tdesc;
    PARAMDESC paramdesc;
};

struct TYPEATTR {
    GUID guid;
    LCID lcid;
    std::uint32_t dwReserved;
    DISPID memidConstructor;
    DISPID memidDestructor;
    char16_t* lpstrSchema;
    std::uint32_t cbSizeInstance;
    TYPEKIND typekind;
    // The three counts are the upper limits for the indexes of `GetFuncDesc`, `GetVarDesc` and
    // `GetRefTypeOfImplType`.
    std::uint16_t cFuncs;
    std::uint16_t cVars;
    std::uint16_t cImplTypes;
    std::uint16_t cbSizeVft;
    std::uint16_t cbAlignment;
    std::uint16_t wTypeFlags;
    std::uint16_t wMajorVerNum;
    std::uint16_t wMinorVerNum;
    TYPEDESC tdescAlias;
    // The standard type here has the same layout as PARAMDESC, a pointer-sized field and 16 bits
    // of flags, so the offsets agree.
    PARAMDESC idldescType;
};

struct FUNCDESC {
    // Not unique by itself: the getter and setter of a property share it, and `invkind` tells them
    // apart.
    DISPID memid;
    HRESULT* lprgscode;
    ELEMDESC* lprgelemdescParam;
    std::int32_t funckind;
    std::int32_t invkind;  ///< one of the DISPATCH_ flags
    std::int32_t callconv;
    std::int16_t cParams;
    std::int16_t cParamsOpt;
    // With the seven standard IDispatch slots of 8 bytes each, the first member that an interface
    // adds lies at 56.
    std::int16_t oVft;  ///< byte offset of the member's slot
    std::int16_t cScodes;
    ELEMDESC elemdescFunc;
    std::uint16_t wFuncFlags;
};

struct VARDESC {
    DISPID memid;
    char16_t* lpstrSchema;
    // Belongs to the description, so copy the value before calling `ReleaseVarDesc`.
    VARIANT* lpvarValue;
    ELEMDESC elemdescVar;
    std::uint16_t wVarFlags;
    std::int32_t varkind;
};

struct TLIBATTR {
    GUID guid;
    LCID lcid;
    std::int32_t syskind;
    std::uint16_t wMajorVerNum;
    std::uint16_t wMinorVerNum;
    std::uint16_t wLibFlags;
};

// Declared ahead because the two interfaces refer to each other.
struct ITypeLib;

/// A dual interface is described by its slots (TKIND_INTERFACE with TYPEFLAG_FDUAL).
struct ITypeInfo : IUnknown {
    static constexpr GUID kIid = MakeGuid("00020401-0000-0000-C000-000000000046");

    // The order of the virtual methods is the binary contract: moving or inserting one shifts the
    // slots that callers compiled earlier use.
    virtual HRESULT GetTypeAttr(TYPEATTR** attributes) = 0;
    virtual HRESULT GetTypeComp(IUnknown** binder) = 0;
    virtual HRESULT GetFuncDesc(std::uint32_t index, FUNCDESC** function) = 0;
    virtual HRESULT GetVarDesc(std::uint32_t index, VARDESC** variable) = 0;
    // `capacity` counts entries. The member's own name comes first and its parameters follow, so
    // `cParams` + 1 entries are enough; the caller frees each string.
    virtual HRESULT GetNames(DISPID member, BSTR* names, std::uint32_t capacity, std::uint32_t* count) = 0;
    // Gives only a handle, which `GetRefTypeInfo` of this same object turns into a type
    // description.
    virtual HRESULT GetRefTypeOfImplType(std::uint32_t index, HREFTYPE* reference) = 0;
    virtual HRESULT GetImplTypeFlags(std::uint32_t index, std::int32_t* flags) = 0;
    virtual HRESULT GetIDsOfNames(const char16_t* const* names, std::uint32_t count, DISPID* ids) = 0;
    virtual HRESULT Invoke(void* instance, DISPID member, std::uint16_t flags, DISPPARAMS* arguments, VARIANT* result,
                           EXCEPINFO* exception, std::uint32_t* badArgument) = 0;
    virtual HRESULT GetDocumentation(DISPID member, BSTR* name, BSTR* help, std::uint32_t* helpContext,
                                     BSTR* helpFile) = 0;
    virtual HRESULT GetDllEntry(DISPID member, std::int32_t kind, BSTR* module, BSTR* name, std::uint16_t* ordinal) = 0;
    virtual HRESULT GetRefTypeInfo(HREFTYPE reference, ITypeInfo** info) = 0;
    virtual HRESULT AddressOfMember(DISPID member, std::int32_t kind, void** address) = 0;
    virtual HRESULT CreateInstance(IUnknown* outer, const GUID& iid, void** object) = 0;
    virtual HRESULT GetMops(DISPID member, BSTR* marshalling) = 0;
    virtual HRESULT GetContainingTypeLib(ITypeLib** library, std::uint32_t* index) = 0;
    virtual void ReleaseTypeAttr(TYPEATTR* attributes) = 0;
    virtual void ReleaseFuncDesc(FUNCDESC* function) = 0;
    virtual void ReleaseVarDesc(VARDESC* variable) = 0;
};

struct ITypeLib : IUnknown {
    static constexpr GUID kIid = MakeGuid("00020402-0000-0000-C000-000000000046");

    // Returns the count itself, not a status, so it must not be tested with `Failed`.
    virtual std::uint32_t GetTypeInfoCount() = 0;
    virtual HRESULT GetTypeInfo(std::uint32_t index, ITypeInfo** info) = 0;
    virtual HRESULT GetTypeInfoType(std::uint32_t index, TYPEKIND* kind) = 0;
    /// Also finds the types of the libraries that this one imports.
    virtual HRESULT GetTypeInfoOfGuid(const GUID& guid, ITypeInfo** info) = 0;
    virtual HRESULT GetLibAttr(TLIBATTR** attributes) = 0;
    virtual HRESULT GetTypeComp(IUnknown** binder) = 0;
    /// Index -1 stands for the library itself.
    virtual HRESULT GetDocumentation(std::int32_t index, BSTR* name, BSTR* help, std::uint32_t* helpContext,
                                     BSTR* helpFile) = 0;
    // `found` is a 32-bit flag; a VARIANT_BOOL has only 16 bits and can't receive it.
    virtual HRESULT IsName(const char16_t* name, std::uint32_t hash, std::int32_t* found) = 0;
    // `count` holds the capacity of both arrays on entry and the number of matches on return. The
    // caller releases each returned `ITypeInfo`.
    virtual HRESULT FindName(const char16_t* name, std::uint32_t hash, ITypeInfo** infos, DISPID* members,
                             std::uint16_t* count) = 0;
    virtual void ReleaseTLibAttr(TLIBATTR* attributes) = 0;
};

}  // namespace qv
