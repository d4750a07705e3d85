#include "platform/automation/ole_variant.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/automation/allocation.h"
#include "platform/automation/ole_string.h"
#include "platform/automation/status.h"

namespace qv {
namespace {

TOleVariant Reference(VARTYPE type, void* target) {
    TOleVariant result;
    result.Raw() = {.vt = static_cast<VARTYPE>(VT_BYREF | type), .byref = target};
    return result;
}

TOleVariant NewArray(VARTYPE elementType, std::initializer_list<std::size_t> sizes) {
    std::vector<SAFEARRAYBOUND> bounds;
    for (const std::size_t size : sizes) {
        bounds.push_back({static_cast<std::uint32_t>(size), 0});
    }
    SAFEARRAY* array = SafeArrayCreate(elementType, static_cast<std::uint32_t>(bounds.size()), bounds.data());
    if (!array) {
        throw std::bad_alloc();
    }
    TOleVariant result;
    result.Raw() = {.vt = static_cast<VARTYPE>(VT_ARRAY | elementType), .parray = array};
    return result;
}

VARIANT NewVariant(const TVariant& value) {
    switch (value.Kind()) {
        case TVariantKind::Empty: break;
        case TVariantKind::Null: return {.vt = VT_NULL};
        case TVariantKind::Boolean: return {.vt = VT_BOOL, .boolVal = ToVariantBool(value.ToBoolean())};
        case TVariantKind::Integer: return {.vt = VT_I4, .lVal = value.ToInteger()};
        case TVariantKind::Double: return {.vt = VT_R8, .dblVal = value.ToDouble()};
        case TVariantKind::DateTime: return {.vt = VT_DATE, .date = {value.ToDateTime().Days}};
        case TVariantKind::Text: return TOleVariant(*value.TextIf()).Detach();
    }
    return {};
}

}  // namespace

VARIANT Dereferenced(const VARIANT& value) {
    const bool refersToVariant = value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal;
    const VARIANT& inner = refersToVariant ? *value.pvarVal : value;
    if (!(inner.vt & VT_BYREF)) {
        return inner;
    }

    const auto type = static_cast<VARTYPE>(inner.vt & ~VT_BYREF);
    if (!inner.byref || type == VT_VARIANT || SizeOfType(type) == 0) {
        throw EAutomationError(DISP_E_BADVARTYPE);
    }
    VARIANT result{};
    std::memcpy(ValueAddress(result, type), inner.byref, SizeOfType(type));
    result.vt = type;
    return result;
}

TOleVariant::TOleVariant(const TVariant& value) : FValue(NewVariant(value)) {}

TOleVariant::TOleVariant(const QString& text) : FValue{.vt = VT_BSTR, .bstrVal = TOleString(text).Detach()} {}

TOleVariant::TOleVariant(IDispatch* object) : FValue{.vt = VT_DISPATCH, .pdispVal = TRef(object).Detach()} {}

TOleVariant::TOleVariant(const TOleVariant& other) {
    CheckStatus(VariantCopy(&FValue, &other.FValue));
}

TOleVariant TOleVariant::CopyOf(const VARIANT& value) {
    const VARIANT source = Dereferenced(value);
    TOleVariant result;
    CheckStatus(VariantCopy(&result.FValue, &source));
    return result;
}

TOleVariant TOleVariant::Missing() {
    TOleVariant result;
    result.FValue = {.vt = VT_ERROR, .scode = DISP_E_PARAMNOTFOUND};
    return result;
}

TOleVariant TOleVariant::ReferenceTo(TOleVariant& target) {
    return Reference(VT_VARIANT, &target.FValue);
}

TOleVariant TOleVariant::ReferenceTo(VARIANT_BOOL& target) {
    return Reference(VT_BOOL, &target);
}

TOleVariant TOleVariant::ReferenceTo(std::int16_t& target) {
    return Reference(VT_I2, &target);
}

TOleVariant TOleVariant::ByteArray(QByteArrayView bytes) {
    TOleVariant result = NewArray(VT_UI1, {static_cast<std::size_t>(bytes.size())});
    std::ranges::copy(bytes, static_cast<char*>(result.FValue.parray->pvData));
    return result;
}

TOleVariant TOleVariant::Array(std::span<const TOleVariant> values) {
    TOleVariant result = NewArray(VT_VARIANT, {values.size()});
    for (std::int32_t index = 0; const TOleVariant& value : values) {
        CheckStatus(SafeArrayPutElement(result.FValue.parray, &index, &value.FValue));
        ++index;
    }
    return result;
}

TOleVariant TOleVariant::Matrix(int rows, int columns) {
    return NewArray(VT_VARIANT, {static_cast<std::size_t>(rows), static_cast<std::size_t>(columns)});
}

VARIANT* TOleVariant::Out() {
    VariantClear(&FValue);
    return &FValue;
}

bool TOleVariant::IsMissing() const {
    return Type() == VT_ERROR && FValue.scode == DISP_E_PARAMNOTFOUND;
}

TVariant TOleVariant::Value() const {
    return ValueOf(FValue);
}

QString TOleVariant::Wide() const {
    return WideOf(Type() == VT_BSTR ? FValue.bstrVal : As(VT_BSTR).FValue.bstrVal);
}

TRef<IDispatch> TOleVariant::ToDispatch() const {
    return TRef(As(VT_DISPATCH).FValue.pdispVal);
}

std::vector<TOleVariant> TOleVariant::Elements() const {
    std::int32_t last = 0;
    CheckStatus(SafeArrayGetUBound(RequireArray(1), 1, &last));
    std::vector<TOleVariant> elements;
    for (std::int64_t index = 0; index <= last; ++index) {
        const std::int32_t indexes[] = {static_cast<std::int32_t>(index)};
        elements.push_back(ElementAt(indexes));
    }
    return elements;
}

TOleVariant TOleVariant::Element(int row, int column) const {
    const std::int32_t indexes[] = {row, column};
    return ElementAt(indexes);
}

void TOleVariant::SetElement(int row, int column, const TOleVariant& value) {
    if (Type() != (VT_ARRAY | VT_VARIANT)) {
        throw EAutomationError(DISP_E_TYPEMISMATCH);
    }
    const std::int32_t indexes[] = {row, column};
    CheckStatus(SafeArrayPutElement(RequireArray(2), indexes, &value.FValue));
}

TOleVariant TOleVariant::ElementAt(std::span<const std::int32_t> indexes) const {
    const auto type = static_cast<VARTYPE>(Type() & VT_TYPEMASK);
    TOleVariant element;
    CheckStatus(SafeArrayGetElement(RequireArray(indexes.size()), indexes.data(), ValueAddress(element.FValue, type)));
    if (type != VT_VARIANT) {
        element.FValue.vt = type;
    }
    return element;
}

SAFEARRAY* TOleVariant::RequireArray(std::size_t dimensions) const {
    SAFEARRAY* array = (Type() & ~VT_TYPEMASK) == VT_ARRAY ? FValue.parray : nullptr;
    if (!array || array->cDims != dimensions || array->cbElements != SizeOfType(Type() & VT_TYPEMASK)) {
        throw EAutomationError(DISP_E_TYPEMISMATCH, "无效的变体数组");
    }
    return array;
}

}  // namespace qv
