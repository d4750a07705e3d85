/*
 * Allocates, copies and frees the strings, variants and arrays of the automation contract. Copying
 * is done in two steps: the bits are copied first, then TakeOwnership replaces what they point to
 * by a copy or adds a reference. FreeValue is its counterpart, and the two recurse through
 * variants and arrays in the same way. An array records in its feature flags whether its elements
 * own something, and copying, storing and destroying rely on that flag. Strings and arrays come
 * from the C heap and have to go back through SysFreeString and SafeArrayDestroy.
 */
#include "platform/automation/allocation.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <utility>

#include "qvreport/automation.h"

namespace qv {
namespace {

using TByteCount = std::uint32_t;
constexpr std::size_t kMaxBytes = std::numeric_limits<std::int32_t>::max();
constexpr std::uint32_t kMaxDimensions = 64;

// Read in both directions: SafeArrayCreate turns an element type into its flag, and OwningType
// turns the flag back into the type. A type that owns something but is missing here would be
// copied bit by bit and never freed.
constexpr std::pair<VARTYPE, std::uint16_t> kOwningElements[] = {
    {VT_BSTR, FADF_BSTR}, {VT_UNKNOWN, FADF_UNKNOWN}, {VT_DISPATCH, FADF_DISPATCH}, {VT_VARIANT, FADF_VARIANT}};

/// The type of the elements when they own something, else VT_EMPTY.
VARTYPE OwningType(const SAFEARRAY& array) {
    for (const auto& [type, feature] : kOwningElements) {
        if (array.fFeatures & feature) {
            return type;
        }
    }
    return VT_EMPTY;
}

std::span<const SAFEARRAYBOUND> StoredBounds(const SAFEARRAY& array) {
    return {static_cast<const SAFEARRAYBOUND*>(array.rgsabound), array.cDims};
}

// Dimensions count from 1 and the bounds are stored in reverse, so of three dimensions the first
// lies at index 2. Gives null for a dimension outside the array.
const SAFEARRAYBOUND* FindBound(const SAFEARRAY& array, std::uint32_t dimension) {
    return dimension >= 1 && dimension <= array.cDims ? &StoredBounds(array)[array.cDims - dimension] : nullptr;
}

void* ElementAt(const SAFEARRAY& array, std::size_t position) {
    return static_cast<char*>(array.pvData) + position * array.cbElements;
}

// The first dimension varies fastest, so the walk starts at the last one. With 3 by 4 elements,
// lower bounds of 0 and indexes {2, 1}, the position is 1 after dimension 2 and 1 * 3 + 2 = 5
// after dimension 1. Gives null when an index is out of its bounds.
void* FindElement(const SAFEARRAY& array, const std::int32_t* indexes) {
    std::size_t position = 0;
    for (std::uint32_t dimension = array.cDims; dimension >= 1; --dimension) {
        const SAFEARRAYBOUND& bound = *FindBound(array, dimension);
        // Taken in 64 bits, because an index and a lower bound at opposite ends of the 32-bit
        // range would overflow.
        const std::int64_t offset = std::int64_t{indexes[dimension - 1]} - bound.lLbound;
        if (offset < 0 || offset >= bound.cElements) {
            return nullptr;
        }
        position = position * bound.cElements + static_cast<std::size_t>(offset);
    }
    return ElementAt(array, position);
}

SAFEARRAY* AllocateArray(std::size_t elementSize, std::uint16_t features,
                         std::span<const SAFEARRAYBOUND> storedBounds) {
    std::size_t bytes = elementSize;
    for (const SAFEARRAYBOUND& bound : storedBounds) {
        bytes *= bound.cElements;
        // Checked after each factor, while the product still fits in 64 bits; a check after the
        // loop could see a wrapped number.
        if (bytes > kMaxBytes) {
            return nullptr;
        }
    }
    // At least one byte is requested, so that null means failure even for an array without
    // elements. The zeros matter too: they read as null pointers and empty variants, so a partly
    // filled array can be destroyed.
    void* data = std::calloc(std::max<std::size_t>(bytes, 1), 1);
    // The header and its bounds share one block, so a single free releases both.
    auto* array =
        static_cast<SAFEARRAY*>(data ? std::calloc(sizeof(SAFEARRAY) + storedBounds.size_bytes(), 1) : nullptr);
    if (!array) {
        std::free(data);
        return nullptr;
    }
    *array = {.cDims = static_cast<std::uint16_t>(storedBounds.size()),
              .fFeatures = features,
              .cbElements = static_cast<std::uint32_t>(elementSize),
              .pvData = data};
    std::memcpy(reinterpret_cast<char*>(array) + offsetof(SAFEARRAY, rgsabound), storedBounds.data(),
                storedBounds.size_bytes());
    return array;
}

HRESULT TakeOwnership(VARTYPE type, void* value);

// The old content of the target is overwritten without being freed, so the target must not own
// anything yet.
HRESULT CopyElement(const SAFEARRAY& array, void* target, const void* source) {
    std::memcpy(target, source, array.cbElements);
    return TakeOwnership(OwningType(array), target);
}

SAFEARRAY* CopyArray(const SAFEARRAY& source) {
    SAFEARRAY* copy = AllocateArray(source.cbElements, source.fFeatures, StoredBounds(source));
    const std::size_t count = ElementCount(source);
    for (std::size_t i = 0; copy && i < count; ++i) {
        // Destroying the partial copy frees the elements done so far; the failed one owns nothing
        // and the rest are still zero. The exchange leaves null, which ends the loop and is the
        // result.
        if (Failed(CopyElement(source, ElementAt(*copy, i), ElementAt(source, i)))) {
            SafeArrayDestroy(std::exchange(copy, nullptr));
        }
    }
    return copy;
}

template <class T, class Copy>
HRESULT ReplaceByCopy(void* value, Copy copy) {
    // The value is a bitwise copy, so its pointer still belongs to the source and is replaced
    // without being freed. Null stays null and counts as success.
    T& pointer = *static_cast<T*>(value);
    if (!pointer) {
        return S_OK;
    }
    pointer = copy(pointer);
    return pointer ? S_OK : E_OUTOFMEMORY;
}

/// Turns a bitwise copy into an independent one. After a failure the value owns nothing.
HRESULT TakeOwnership(VARTYPE type, void* value) {
    // A reference borrows its target. This test comes first because a reference to an array has
    // the VT_ARRAY bit as well.
    if (type & VT_BYREF) {
        return S_OK;
    }
    if (type & VT_ARRAY) {
        return ReplaceByCopy<SAFEARRAY*>(value, [](const SAFEARRAY* array) { return CopyArray(*array); });
    }
    if (type == VT_BSTR) {
        return ReplaceByCopy<BSTR>(value, [](BSTR text) { return SysAllocStringLen(text, SysStringLen(text)); });
    }
    if (type == VT_VARIANT) {
        auto& variant = *static_cast<VARIANT*>(value);
        // A variant may hold another one only by reference. Without this refusal the storage would
        // be taken for a whole variant.
        return variant.vt == VT_VARIANT ? DISP_E_BADVARTYPE : TakeOwnership(variant.vt, &variant.storage);
    }
    if (type == VT_UNKNOWN || type == VT_DISPATCH) {
        if (IUnknown* object = *static_cast<IUnknown**>(value)) {
            object->AddRef();
        }
    }
    return S_OK;
}

}  // namespace

std::size_t SizeOfType(VARTYPE type) {
    // An array counts as a pointer whatever its elements are. A type with VT_BYREF alone, such as
    // VT_BYREF | VT_I4, matches no case below and gives 0.
    if (type & VT_ARRAY) {
        return sizeof(SAFEARRAY*);  // NOLINT(bugprone-sizeof-expression): the array is held by its address
    }
    switch (type) {
        case VT_I1:
        case VT_UI1: return 1;
        case VT_I2:
        case VT_UI2:
        case VT_BOOL: return 2;
        case VT_I4:
        case VT_UI4:
        case VT_INT:
        case VT_UINT:
        case VT_R4:
        case VT_ERROR: return 4;
        case VT_I8:
        case VT_UI8:
        case VT_R8:
        case VT_CY:
        case VT_DATE: return 8;
        case VT_BSTR:
        case VT_UNKNOWN:
        case VT_DISPATCH: return sizeof(void*);
        case VT_DECIMAL: return sizeof(DECIMAL);
        case VT_VARIANT: return sizeof(VARIANT);
        default: return 0;
    }
}

void* ValueAddress(VARIANT& variant, VARTYPE type) {
    // A DECIMAL fills the whole variant and overlaps its type field, so it does not start at the
    // storage.
    return type == VT_VARIANT || type == VT_DECIMAL ? static_cast<void*>(&variant) : &variant.storage;
}

// The pointer of a string, array or object is left in place after it is freed, so the caller has
// to overwrite or discard the value. Only a variant is reset, by VariantClear.
void FreeValue(VARTYPE type, void* value) {
    if (type & VT_BYREF) {
        return;
    }
    if (type & VT_ARRAY) {
        SafeArrayDestroy(*static_cast<SAFEARRAY**>(value));
    } else if (type == VT_BSTR) {
        SysFreeString(*static_cast<BSTR*>(value));
    } else if (type == VT_VARIANT) {
        VariantClear(static_cast<VARIANT*>(value));
    } else if (type == VT_UNKNOWN || type == VT_DISPATCH) {
        if (IUnknown* object = *static_cast<IUnknown**>(value)) {
            object->Release();
        }
    }
}

std::size_t ElementCount(const SAFEARRAY& array) {
    // One empty dimension makes the product 0.
    std::size_t count = 1;
    for (const SAFEARRAYBOUND& bound : StoredBounds(array)) {
        count *= bound.cElements;
    }
    return count;
}

BSTR SysAllocStringLen(const char16_t* units, std::uint32_t length) noexcept {
    const std::size_t bytes = std::size_t{length} * sizeof(char16_t);
    if (bytes > kMaxBytes) {
        return nullptr;
    }
    // The block holds the byte count, the units and a terminating zero, which calloc supplies. Two
    // units take 4 + 4 + 2 bytes, and the count says 4. The caller gets the address just after the
    // count.
    auto* block = static_cast<TByteCount*>(std::calloc(sizeof(TByteCount) + bytes + sizeof(char16_t), 1));
    if (!block) {
        return nullptr;
    }
    *block = static_cast<TByteCount>(bytes);
    // Without units the string has the requested length and is filled with zeros.
    if (units) {
        std::memcpy(block + 1, units, bytes);
    }
    return reinterpret_cast<BSTR>(block + 1);
}

BSTR SysAllocString(const char16_t* zeroTerminated) noexcept {
    if (!zeroTerminated) {
        return nullptr;
    }
    return SysAllocStringLen(zeroTerminated,
                             static_cast<std::uint32_t>(std::char_traits<char16_t>::length(zeroTerminated)));
}

void SysFreeString(BSTR text) noexcept {
    if (text) {
        std::free(reinterpret_cast<TByteCount*>(text) - 1);
    }
}

std::uint32_t SysStringLen(BSTR text) noexcept {
    TByteCount bytes = 0;
    if (text) {
        // The length comes from the stored count, not from a search for a zero, so text with
        // embedded zeros keeps its full length. A null string has length 0.
        std::memcpy(&bytes, reinterpret_cast<const char*>(text) - sizeof bytes, sizeof bytes);
    }
    return bytes / sizeof(char16_t);
}

void VariantInit(VARIANT* value) noexcept {
    if (value) {
        *value = {};
    }
}

HRESULT VariantClear(VARIANT* value) noexcept {
    if (!value) {
        return E_INVALIDARG;
    }
    if (value->vt == VT_VARIANT) {
        return DISP_E_BADVARTYPE;
    }
    // The variant is emptied before its content is released, because a Release may run code that
    // comes back to this variant.
    VARIANT old = std::exchange(*value, {});
    FreeValue(old.vt, &old.storage);
    return S_OK;
}

HRESULT VariantCopy(VARIANT* target, const VARIANT* source) noexcept {
    if (!target || !source) {
        return E_INVALIDARG;
    }
    // The copy is complete before the target is cleared, so source and target may be the same
    // variant, or the source may lie in something that the target owns. If copying fails, the
    // target ends up empty.
    VARIANT copy = *source;
    const HRESULT status = TakeOwnership(VT_VARIANT, &copy);
    VariantClear(target);
    if (!Failed(status)) {
        *target = copy;
    }
    return status;
}

SAFEARRAY* SafeArrayCreate(VARTYPE elementType, std::uint32_t dimensions, const SAFEARRAYBOUND* bounds) noexcept {
    // SizeOfType would give an array type the size of a pointer, but arrays as elements are
    // refused here, as no ownership flag exists for them.
    const std::size_t elementSize = elementType & VT_ARRAY ? 0 : SizeOfType(elementType);
    if (elementSize == 0 || dimensions == 0 || dimensions > kMaxDimensions || !bounds) {
        return nullptr;
    }
    SAFEARRAYBOUND storedBounds[kMaxDimensions];
    // The caller lists the first dimension first, while FindBound expects the last one first.
    std::reverse_copy(bounds, bounds + dimensions, storedBounds);
    std::uint16_t features = 0;
    for (const auto& [type, feature] : kOwningElements) {
        if (type == elementType) {
            features = feature;
        }
    }
    return AllocateArray(elementSize, features, {storedBounds, dimensions});
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE elementType, std::int32_t lowBound, std::uint32_t count) noexcept {
    const SAFEARRAYBOUND bound{count, lowBound};
    return SafeArrayCreate(elementType, 1, &bound);
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) noexcept {
    if (!array) {
        return S_OK;
    }
    const VARTYPE type = OwningType(*array);
    // Plain elements own nothing, so the walk over them is skipped.
    const std::size_t count = type == VT_EMPTY ? 0 : ElementCount(*array);
    for (std::size_t i = 0; i < count; ++i) {
        FreeValue(type, ElementAt(*array, i));
    }
    std::free(array->pvData);
    std::free(array);
    return S_OK;
}

HRESULT SafeArrayGetLBound(const SAFEARRAY* array, std::uint32_t dimension, std::int32_t* bound) noexcept {
    if (!array || !bound) {
        return E_INVALIDARG;
    }
    const SAFEARRAYBOUND* stored = FindBound(*array, dimension);
    if (!stored) {
        return DISP_E_BADINDEX;
    }
    *bound = stored->lLbound;
    return S_OK;
}

HRESULT SafeArrayGetUBound(const SAFEARRAY* array, std::uint32_t dimension, std::int32_t* bound) noexcept {
    const HRESULT status = SafeArrayGetLBound(array, dimension, bound);
    // Five elements from 1 give an upper bound of 5, and none give 0, one below the lower bound.
    // FindBound cannot be null here, since the call above found the same dimension.
    if (!Failed(status)) {
        *bound = static_cast<std::int32_t>(std::int64_t{*bound} + FindBound(*array, dimension)->cElements - 1);
    }
    return status;
}

HRESULT SafeArrayGetElement(const SAFEARRAY* array, const std::int32_t* indexes, void* element) noexcept {
    if (!array || !indexes || !element) {
        return E_INVALIDARG;
    }
    const void* stored = FindElement(*array, indexes);
    // The buffer must have room for one element. What it held is not freed, and the caller owns
    // the copy it receives.
    return stored ? CopyElement(*array, element, stored) : DISP_E_BADINDEX;
}

HRESULT SafeArrayPutElement(SAFEARRAY* array, const std::int32_t* indexes, const void* element) noexcept {
    if (!array || !indexes) {
        return E_INVALIDARG;
    }
    const VARTYPE type = OwningType(*array);
    // Strings and interface pointers are passed as they are, other elements by their address. That
    // is why null is accepted for the former and stores a null pointer, and why CopyElement gets
    // the address of the parameter itself below.
    const bool isPassedItself = type != VT_EMPTY && type != VT_VARIANT;
    if ((!element && !isPassedItself) || array->cbElements > sizeof(VARIANT)) {
        return E_INVALIDARG;
    }
    void* stored = FindElement(*array, indexes);
    if (!stored) {
        return DISP_E_BADINDEX;
    }
    VARIANT copy{};  // room for an element of any type
    const HRESULT status = CopyElement(*array, &copy, isPassedItself ? &element : element);
    if (Failed(status)) {
        return status;
    }
    // The old element is freed only after the copy has succeeded, so a failure leaves it untouched
    // and an element may be stored over itself.
    FreeValue(type, stored);
    std::memcpy(stored, &copy, array->cbElements);
    return S_OK;
}

}  // namespace qv
