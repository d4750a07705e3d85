// The data types of the binary contract, with the standard automation layouts, and the library's
// helpers that allocate and free them. Whoever receives a string, a variant or an array through an
// out argument owns it; an in argument stays the caller's.
#pragma once

#include <cstdint>
#include <string_view>

#define QV_API extern "C" __attribute__((visibility("default")))

namespace qv {

struct IUnknown;
struct IDispatch;

/// A status: negative values are failures.
using HRESULT = std::int32_t;

constexpr HRESULT MakeStatus(std::uint32_t bits) {
    return static_cast<HRESULT>(bits);
}
constexpr bool Failed(HRESULT status) {
    return status < 0;
}

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = MakeStatus(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = MakeStatus(0x80004002);
inline constexpr HRESULT E_POINTER = MakeStatus(0x80004003);
inline constexpr HRESULT E_FAIL = MakeStatus(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = MakeStatus(0x8000FFFF);
inline constexpr HRESULT E_OUTOFMEMORY = MakeStatus(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = MakeStatus(0x80070057);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = MakeStatus(0x80020003);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = MakeStatus(0x80020004);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = MakeStatus(0x80020005);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = MakeStatus(0x80020006);
inline constexpr HRESULT DISP_E_BADVARTYPE = MakeStatus(0x80020008);
inline constexpr HRESULT DISP_E_EXCEPTION = MakeStatus(0x80020009);
inline constexpr HRESULT DISP_E_OVERFLOW = MakeStatus(0x8002000A);
inline constexpr HRESULT DISP_E_BADINDEX = MakeStatus(0x8002000B);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = MakeStatus(0x8002000E);
inline constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = MakeStatus(0x8002000F);
inline constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = MakeStatus(0x8002802B);
inline constexpr HRESULT TYPE_E_BADMODULEKIND = MakeStatus(0x800288BD);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = MakeStatus(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = MakeStatus(0x80040111);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = MakeStatus(0x80040154);
inline constexpr HRESULT CONNECT_E_NOCONNECTION = MakeStatus(0x80040200);
inline constexpr HRESULT CONNECT_E_ADVISELIMIT = MakeStatus(0x80040201);
inline constexpr HRESULT CONNECT_E_CANNOTCONNECT = MakeStatus(0x80040202);

struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
};

/// The identifier written as "78DD38D7-B85E-4075-893E-6639C23EA85E". Anything but hexadecimal
/// digits is skipped, so braces may surround it.
constexpr GUID MakeGuid(std::string_view text) {
    GUID guid{};
    int position = 0;
    for (const char c : text) {
        const char lower = static_cast<char>(c | 0x20);
        const bool isDecimal = c >= '0' && c <= '9';
        if (!isDecimal && (lower < 'a' || lower > 'f')) {
            continue;
        }
        const auto append = [digit = isDecimal ? c - '0' : lower - 'a' + 10]<class T>(T& field) {
            field = static_cast<T>((field << 4U) | static_cast<T>(digit));
        };
        if (position < 8) {
            append(guid.Data1);
        } else if (position < 12) {
            append(guid.Data2);
        } else if (position < 16) {
            append(guid.Data3);
        } else if (position < 32) {
            append(guid.Data4[(position - 16) / 2]);
        }
        ++position;
    }
    return guid;
}

/// Points at UTF-16 units that follow a 32-bit byte count and end with a zero unit. Null is "".
using BSTR = char16_t*;

/// Any value but 0 counts as true; the library answers -1.
enum VARIANT_BOOL : std::int16_t { VARIANT_FALSE = 0, VARIANT_TRUE = -1 };

constexpr VARIANT_BOOL ToVariantBool(bool value) {
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

/// Days since 30 December 1899. It is passed exactly like a double.
struct DATE {
    double Days;
};

/// A currency amount in ten-thousandths. It is passed exactly like a 64-bit integer.
struct CY {
    std::int64_t Scaled;
};

/// 0x00BBGGRR, or 0x80000000 plus the index of a system colour.
using OLE_COLOR = std::uint32_t;

using VARTYPE = std::uint16_t;

inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_NULL = 1;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_R4 = 4;
inline constexpr VARTYPE VT_R8 = 5;
inline constexpr VARTYPE VT_CY = 6;
inline constexpr VARTYPE VT_DATE = 7;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_DISPATCH = 9;
inline constexpr VARTYPE VT_ERROR = 10;
inline constexpr VARTYPE VT_BOOL = 11;
inline constexpr VARTYPE VT_VARIANT = 12;
inline constexpr VARTYPE VT_UNKNOWN = 13;
inline constexpr VARTYPE VT_DECIMAL = 14;
inline constexpr VARTYPE VT_I1 = 16;
inline constexpr VARTYPE VT_UI1 = 17;
inline constexpr VARTYPE VT_UI2 = 18;
inline constexpr VARTYPE VT_UI4 = 19;
inline constexpr VARTYPE VT_I8 = 20;
inline constexpr VARTYPE VT_UI8 = 21;
inline constexpr VARTYPE VT_INT = 22;
inline constexpr VARTYPE VT_UINT = 23;
inline constexpr VARTYPE VT_VOID = 24;
inline constexpr VARTYPE VT_HRESULT = 25;
inline constexpr VARTYPE VT_PTR = 26;
inline constexpr VARTYPE VT_USERDEFINED = 29;
inline constexpr VARTYPE VT_TYPEMASK = 0x0FFF;
inline constexpr VARTYPE VT_ARRAY = 0x2000;
inline constexpr VARTYPE VT_BYREF = 0x4000;

struct SAFEARRAYBOUND {
    std::uint32_t cElements;
    std::int32_t lLbound;
};

/// An array descriptor. The bounds are stored last dimension first, and in the data the first
/// index varies fastest.
struct SAFEARRAY {
    std::uint16_t cDims;
    std::uint16_t fFeatures;
    std::uint32_t cbElements;
    std::uint32_t cLocks;
    void* pvData;
    SAFEARRAYBOUND rgsabound[1];
};

// Bits of `fFeatures`: what the elements own.
inline constexpr std::uint16_t FADF_BSTR = 0x0100;
inline constexpr std::uint16_t FADF_UNKNOWN = 0x0200;
inline constexpr std::uint16_t FADF_DISPATCH = 0x0400;
inline constexpr std::uint16_t FADF_VARIANT = 0x0800;

/// A 96-bit integer divided by ten to the power of `scale`. It overlays a whole variant.
struct DECIMAL {
    std::uint16_t wReserved;
    std::uint8_t scale;
    std::uint8_t sign;
    std::uint32_t Hi32;
    std::uint64_t Lo64;
};

struct VARIANT {
    VARTYPE vt;
    std::uint16_t wReserved[3];
    union {
        std::uint64_t storage[2];
        std::int8_t cVal;
        std::uint8_t bVal;
        std::int16_t iVal;
        std::uint16_t uiVal;
        std::int32_t lVal;
        std::uint32_t ulVal;
        std::int64_t llVal;
        std::uint64_t ullVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        HRESULT scode;
        CY cyVal;
        DATE date;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
        VARIANT* pvarVal;
        void* byref;
    };
};

static_assert(sizeof(GUID) == 16 && sizeof(VARIANT) == 24);

/// A string of `length` units copied from `units`, or zeroed when that is null. Null without memory.
QV_API BSTR SysAllocStringLen(const char16_t* units, std::uint32_t length) noexcept;
QV_API BSTR SysAllocString(const char16_t* zeroTerminated) noexcept;
QV_API void SysFreeString(BSTR text) noexcept;
QV_API std::uint32_t SysStringLen(BSTR text) noexcept;

QV_API void VariantInit(VARIANT* value) noexcept;
/// Frees what the variant owns and leaves it empty.
QV_API HRESULT VariantClear(VARIANT* value) noexcept;
/// Clears `target`, then makes it a deep copy of `source`.
QV_API HRESULT VariantCopy(VARIANT* target, const VARIANT* source) noexcept;

/// A zeroed array with `bounds` given first dimension first; null for a bad type or size.
QV_API SAFEARRAY* SafeArrayCreate(VARTYPE elementType, std::uint32_t dimensions, const SAFEARRAYBOUND* bounds) noexcept;
QV_API SAFEARRAY* SafeArrayCreateVector(VARTYPE elementType, std::int32_t lowBound, std::uint32_t count) noexcept;
QV_API HRESULT SafeArrayDestroy(SAFEARRAY* array) noexcept;
/// Dimensions count from 1.
QV_API HRESULT SafeArrayGetLBound(const SAFEARRAY* array, std::uint32_t dimension, std::int32_t* bound) noexcept;
QV_API HRESULT SafeArrayGetUBound(const SAFEARRAY* array, std::uint32_t dimension, std::int32_t* bound) noexcept;
/// Copies an element into the uninitialised `element`, which the caller then owns.
QV_API HRESULT SafeArrayGetElement(const SAFEARRAY* array, const std::int32_t* indexes, void* element) noexcept;
/// Stores a copy. `element` points at the value, except that a string or an object is passed itself.
QV_API HRESULT SafeArrayPutElement(SAFEARRAY* array, const std::int32_t* indexes, const void* element) noexcept;

}  // namespace qv
