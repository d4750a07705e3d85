// The standard automation interfaces that the library serves or calls. An interface is a table of
// functions in the order of declaration, with the object as first argument and the platform's C
// calling convention. It has no destructor slot: an object goes when its last reference is released.
#pragma once

#include <cstdint>

#include "qvreport/types.h"

namespace qv {

struct ITypeInfo;
struct IConnectionPoint;

struct IUnknown {
    static constexpr GUID kIid = MakeGuid("00000000-0000-0000-C000-000000000046");

    virtual HRESULT QueryInterface(const GUID& iid, void** object) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;
};

using DISPID = std::int32_t;
using LCID = std::uint32_t;

inline constexpr DISPID DISPID_VALUE = 0;
inline constexpr DISPID DISPID_UNKNOWN = -1;
inline constexpr DISPID DISPID_PROPERTYPUT = -3;

inline constexpr std::uint16_t DISPATCH_METHOD = 1;
inline constexpr std::uint16_t DISPATCH_PROPERTYGET = 2;
inline constexpr std::uint16_t DISPATCH_PROPERTYPUT = 4;
inline constexpr std::uint16_t DISPATCH_PROPERTYPUTREF = 8;

/// The arguments of a late-bound call: the named ones first, then the others from last to first.
struct DISPPARAMS {
    VARIANT* rgvarg;
    DISPID* rgdispidNamedArgs;
    std::uint32_t cArgs;
    std::uint32_t cNamedArgs;
};

/// Filled when `Invoke` answers DISP_E_EXCEPTION. The caller frees the strings.
struct EXCEPINFO {
    std::uint16_t wCode;
    std::uint16_t wReserved;
    BSTR bstrSource;
    BSTR bstrDescription;
    BSTR bstrHelpFile;
    std::uint32_t dwHelpContext;
    void* pvReserved;
    HRESULT (*pfnDeferredFillIn)(EXCEPINFO*);
    HRESULT scode;
};

/// Late binding. The library's objects coerce the arguments and take out arguments by reference;
/// the last out argument may be left out, and its value is the result. A member's failure status
/// arrives in `exception` under DISP_E_EXCEPTION, or as the status itself when `exception` is null.
struct IDispatch : IUnknown {
    static constexpr GUID kIid = MakeGuid("00020400-0000-0000-C000-000000000046");

    virtual HRESULT GetTypeInfoCount(std::uint32_t* count) = 0;
    virtual HRESULT GetTypeInfo(std::uint32_t index, LCID locale, ITypeInfo** info) = 0;
    virtual HRESULT GetIDsOfNames(const GUID& reserved, const char16_t* const* names, std::uint32_t count, LCID locale,
                                  DISPID* ids) = 0;
    virtual HRESULT Invoke(DISPID member, const GUID& reserved, LCID locale, std::uint16_t flags, DISPPARAMS* arguments,
                           VARIANT* result, EXCEPINFO* exception, std::uint32_t* badArgument) = 0;
};

struct IClassFactory : IUnknown {
    static constexpr GUID kIid = MakeGuid("00000001-0000-0000-C000-000000000046");

    virtual HRESULT CreateInstance(IUnknown* outer, const GUID& iid, void** object) = 0;
    virtual HRESULT LockServer(std::int32_t lock) = 0;
};

struct IErrorInfo : IUnknown {
    static constexpr GUID kIid = MakeGuid("1CF2B120-547D-101B-8E65-08002B2BD119");

    virtual HRESULT GetGUID(GUID* iid) = 0;
    virtual HRESULT GetSource(BSTR* source) = 0;
    virtual HRESULT GetDescription(BSTR* description) = 0;
    virtual HRESULT GetHelpFile(BSTR* helpFile) = 0;
    virtual HRESULT GetHelpContext(std::uint32_t* context) = 0;
};

struct ISupportErrorInfo : IUnknown {
    static constexpr GUID kIid = MakeGuid("DF0B3D60-548F-101B-8E65-08002B2BD119");

    virtual HRESULT InterfaceSupportsErrorInfo(const GUID& iid) = 0;
};

/// Hands over the description of the calling thread's last failure; S_FALSE when there is none.
QV_API HRESULT GetErrorInfo(std::uint32_t reserved, IErrorInfo** info) noexcept;
/// Replaces that description; null removes it.
QV_API HRESULT SetErrorInfo(std::uint32_t reserved, IErrorInfo* info) noexcept;

struct CONNECTDATA {
    IUnknown* pUnk;
    std::uint32_t dwCookie;
};

struct IEnumConnections : IUnknown {
    static constexpr GUID kIid = MakeGuid("B196B287-BAB4-101A-B69C-00AA00341D07");

    virtual HRESULT Next(std::uint32_t count, CONNECTDATA* items, std::uint32_t* fetched) = 0;
    virtual HRESULT Skip(std::uint32_t count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumConnections** copy) = 0;
};

struct IEnumConnectionPoints : IUnknown {
    static constexpr GUID kIid = MakeGuid("B196B285-BAB4-101A-B69C-00AA00341D07");

    virtual HRESULT Next(std::uint32_t count, IConnectionPoint** items, std::uint32_t* fetched) = 0;
    virtual HRESULT Skip(std::uint32_t count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumConnectionPoints** copy) = 0;
};

struct IConnectionPointContainer : IUnknown {
    static constexpr GUID kIid = MakeGuid("B196B284-BAB4-101A-B69C-00AA00341D07");

    virtual HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) = 0;
    virtual HRESULT FindConnectionPoint(const GUID& iid, IConnectionPoint** point) = 0;
};

/// Where a host connects a sink: an object that answers for the event interface or for IDispatch,
/// and whose `Invoke` receives the events by DISPID.
struct IConnectionPoint : IUnknown {
    static constexpr GUID kIid = MakeGuid("B196B286-BAB4-101A-B69C-00AA00341D07");

    virtual HRESULT GetConnectionInterface(GUID* iid) = 0;
    virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) = 0;
    virtual HRESULT Advise(IUnknown* sink, std::uint32_t* cookie) = 0;
    virtual HRESULT Unadvise(std::uint32_t cookie) = 0;
    virtual HRESULT EnumConnections(IEnumConnections** connections) = 0;
};

struct IProvideClassInfo : IUnknown {
    static constexpr GUID kIid = MakeGuid("B196B283-BAB4-101A-B69C-00AA00341D07");

    virtual HRESULT GetClassInfo(ITypeInfo** info) = 0;
};

inline constexpr std::uint32_t GUIDKIND_DEFAULT_SOURCE_DISP_IID = 1;

struct IProvideClassInfo2 : IProvideClassInfo {
    static constexpr GUID kIid = MakeGuid("A6BC3AC0-DBAA-11CE-9DE3-00AA004BB851");

    virtual HRESULT GetGUID(std::uint32_t kind, GUID* guid) = 0;
};

inline constexpr std::uint32_t INTERFACESAFE_FOR_UNTRUSTED_CALLER = 1;
inline constexpr std::uint32_t INTERFACESAFE_FOR_UNTRUSTED_DATA = 2;

struct IObjectSafety : IUnknown {
    static constexpr GUID kIid = MakeGuid("CB5BDC81-93C1-11CF-8F20-00805F2CD064");

    virtual HRESULT GetInterfaceSafetyOptions(const GUID& iid, std::uint32_t* supported, std::uint32_t* enabled) = 0;
    virtual HRESULT SetInterfaceSafetyOptions(const GUID& iid, std::uint32_t mask, std::uint32_t options) = 0;
};

struct IOleWindow : IUnknown {
    static constexpr GUID kIid = MakeGuid("00000114-0000-0000-C000-000000000046");

    /// The control's `QWidget*`. The host may show it or put it into a layout; the control owns it.
    virtual HRESULT GetWindow(void** window) = 0;
    virtual HRESULT ContextSensitiveHelp(std::int32_t enter) = 0;
};

struct ISequentialStream : IUnknown {
    static constexpr GUID kIid = MakeGuid("0C733A30-2A1C-11CE-ADE5-00AA0044773D");

    virtual HRESULT Read(void* buffer, std::uint32_t count, std::uint32_t* bytesRead) = 0;
    virtual HRESULT Write(const void* buffer, std::uint32_t count, std::uint32_t* bytesWritten) = 0;
};

// The origins of a seek.
inline constexpr std::uint16_t STREAM_SEEK_SET = 0;
inline constexpr std::uint16_t STREAM_SEEK_CUR = 1;
inline constexpr std::uint16_t STREAM_SEEK_END = 2;

/// The standard byte stream, implemented by hosts. The library calls nothing after `SetSize`.
struct IStream : ISequentialStream {
    static constexpr GUID kIid = MakeGuid("0000000C-0000-0000-C000-000000000046");

    virtual HRESULT Seek(std::int64_t offset, std::uint32_t origin, std::uint64_t* newPosition) = 0;
    virtual HRESULT SetSize(std::uint64_t size) = 0;
    virtual HRESULT CopyTo(IStream* target, std::uint64_t count, std::uint64_t* bytesRead,
                           std::uint64_t* bytesWritten) = 0;
    virtual HRESULT Commit(std::uint32_t flags) = 0;
    virtual HRESULT Revert() = 0;
    virtual HRESULT LockRegion(std::uint64_t offset, std::uint64_t count, std::uint32_t lockType) = 0;
    virtual HRESULT UnlockRegion(std::uint64_t offset, std::uint64_t count, std::uint32_t lockType) = 0;
    virtual HRESULT Stat(void* statistics, std::uint32_t flags) = 0;
    virtual HRESULT Clone(IStream** copy) = 0;
};

/// A font, reached by name or DISPID: Name (0), Size (2, in points), Bold (3), Italic (4),
/// Underline (5), Strikethrough (6), Weight (7) and Charset (8).
struct IFontDisp : IDispatch {
    static constexpr GUID kIid = MakeGuid("BEF6E003-A874-101A-8BBA-00AA00300CAB");
};

}  // namespace qv
