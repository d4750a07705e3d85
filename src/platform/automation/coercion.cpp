// The conversions between variant types.
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/automation/allocation.h"
#include "platform/automation/dispatch_client.h"
#include "platform/automation/ole_string.h"
#include "platform/automation/ole_variant.h"
#include "platform/automation/status.h"

namespace qv {
namespace {

// A currency value is an integer that counts ten-thousandths: 12.5 is held as 125000.
constexpr double kCurrencyScale = 10000;
constexpr std::uint8_t kDecimalNegative = 0x80;

[[noreturn]] void RaiseMismatch() {
    throw EAutomationError(DISP_E_TYPEMISMATCH, "无效的变体类型转换");
}

bool IsObject(VARTYPE type) {
    return type == VT_DISPATCH || type == VT_UNKNOWN;
}

double DecimalValue(const VARIANT& variant) {
    // The decimal shares its bytes with the whole variant, including the type field, so it is
    // copied out from the start of the variant.
    DECIMAL decimal;
    std::memcpy(&decimal, &variant, sizeof decimal);
    // Joins the 96-bit integer from its upper 32 and lower 64 bits, then moves the decimal point:
    // 12345 with a scale of 2 gives 123.45. The result is a double, so digits beyond its precision
    // are lost.
    const long double digits = std::ldexp(static_cast<long double>(decimal.Hi32), 64) + decimal.Lo64;
    const auto magnitude = static_cast<double>(digits / std::pow(10.0L, decimal.scale));
    return decimal.sign & kDecimalNegative ? -magnitude : magnitude;
}

TText BytesOf(const SAFEARRAY* array) {
    if (!array) {
        return {};
    }
    // Only the size of an element is checked, since the bytes are taken as they lie in memory. A
    // null array gives an empty text.
    if (array->cbElements != 1) {
        RaiseMismatch();
    }
    return TText::FromBytes({static_cast<const char*>(array->pvData), ElementCount(*array)});
}

/// What an object stands for where a value is asked: its default property.
TOleVariant DefaultValue(const VARIANT& object) {
    const TRef<IDispatch> dispatch = Query<IDispatch>(object.punkVal);
    if (!dispatch) {
        RaiseMismatch();
    }
    TOleVariant value = TDispatch(dispatch).Invoke(DISPID_VALUE, DISPATCH_PROPERTYGET, {});
    // A default property that is itself an object is refused. This ends the search after one step,
    // where objects that name each other could go on forever.
    if (IsObject(Dereferenced(value.Raw()).vt)) {
        RaiseMismatch();
    }
    return value;
}

// Rounds in the current floating-point mode, by default halves to even: 2.5 gives 2 and 3.5 gives
// 4. Raises when the result does not fit T.
template <class T>
T RoundedTo(double value) {
    const double rounded = std::rint(value);
    // The first whole number above the range, 32768 for a 16-bit signed type. The largest 64-bit
    // integer has no exact double, so comparing with it would let 2^63 through. A NaN fails both
    // comparisons below and raises as well.
    const double beyond = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const bool fits = rounded >= static_cast<double>(std::numeric_limits<T>::min()) && rounded < beyond;
    if (!fits) {
        throw EAutomationError(DISP_E_OVERFLOW, "变体数值溢出");
    }
    return static_cast<T>(rounded);
}

VARIANT Converted(const TVariant& value, VARTYPE type) {
    // Null has no value in any of these types, whereas an empty variant is left to the conversions
    // of TVariant.
    if (value.IsNull()) {
        RaiseMismatch();
    }
    switch (type) {
        case VT_I2: return {.vt = type, .iVal = RoundedTo<std::int16_t>(value.ToDouble())};
        case VT_UI2: return {.vt = type, .uiVal = RoundedTo<std::uint16_t>(value.ToDouble())};
        case VT_I4: return {.vt = type, .lVal = RoundedTo<std::int32_t>(value.ToDouble())};
        case VT_UI4: return {.vt = type, .ulVal = RoundedTo<std::uint32_t>(value.ToDouble())};
        case VT_I8: return {.vt = type, .llVal = RoundedTo<std::int64_t>(value.ToDouble())};
        case VT_R4: return {.vt = type, .fltVal = static_cast<float>(value.ToDouble())};
        case VT_R8: return {.vt = type, .dblVal = value.ToDouble()};
        case VT_CY: return {.vt = type, .cyVal = {RoundedTo<std::int64_t>(value.ToDouble() * kCurrencyScale)}};
        case VT_DATE: return {.vt = type, .date = {value.ToDateTime().Days}};
        case VT_BOOL: return {.vt = type, .boolVal = ToVariantBool(value.ToBoolean())};
        // Detach gives up the string, so the returned variant owns it and the caller must put it
        // where it will be freed. The other cases own nothing.
        case VT_BSTR: return TOleVariant(value.ToText()).Detach();
        default: RaiseMismatch();
    }
}

// Empty, null and a null object all become a null pointer of the requested type. Another value
// that is not an object raises.
VARIANT ConvertedObject(const VARIANT& value, VARTYPE type) {
    if (value.vt == VT_EMPTY || value.vt == VT_NULL || (IsObject(value.vt) && !value.punkVal)) {
        return {.vt = type};
    }
    VARIANT result{.vt = type};
    const GUID& iid = type == VT_DISPATCH ? IDispatch::kIid : IUnknown::kIid;
    // A successful QueryInterface writes the pointer into the result together with a reference,
    // which the result then owns. The source keeps its own.
    if (!IsObject(value.vt) || Failed(value.punkVal->QueryInterface(iid, &result.byref))) {
        RaiseMismatch();
    }
    return result;
}

}  // namespace

TVariant ValueOf(const VARIANT& variant) {
    // Looks through references first, so the cases below need not handle VT_BYREF.
    const VARIANT value = Dereferenced(variant);
    switch (value.vt) {
        case VT_EMPTY: return {};
        case VT_NULL: return TVariant::Null();
        case VT_I1: return value.cVal;
        case VT_UI1: return value.bVal;
        case VT_I2: return value.iVal;
        case VT_UI2: return value.uiVal;
        case VT_I4:
        case VT_INT: return value.lVal;
        case VT_UI4:
        case VT_UINT: return value.ulVal;
        case VT_I8: return value.llVal;
        case VT_UI8: return value.ullVal;
        case VT_R4: return static_cast<double>(value.fltVal);
        case VT_R8: return value.dblVal;
        case VT_CY: return static_cast<double>(value.cyVal.Scaled) / kCurrencyScale;
        case VT_DECIMAL: return DecimalValue(value);
        case VT_DATE: return TDateTime{value.date.Days};
        case VT_BOOL: return value.boolVal != VARIANT_FALSE;
        case VT_BSTR: return TextOf(value.bstrVal);
        case VT_ARRAY | VT_UI1: return BytesOf(value.parray);
        case VT_DISPATCH:
        // A null object reads as Null; a live one is asked for its default property.
        case VT_UNKNOWN: return value.punkVal ? DefaultValue(value).Value() : TVariant::Null();
        case VT_ERROR:
            // This code marks an optional argument that the caller left out, so it reads as empty.
            // Other error codes hold no value and raise.
            if (value.scode == DISP_E_PARAMNOTFOUND) {
                return {};
            }
            [[fallthrough]];
        default: RaiseMismatch();
    }
}

TOleVariant TOleVariant::As(VARTYPE type) const {
    const VARIANT value = Dereferenced(FValue);
    // Comes first so that types without a conversion below, such as arrays, can still be asked for
    // as what they already are.
    if (value.vt == type) {
        return CopyOf(value);
    }
    if (IsObject(value.vt) && !IsObject(type)) {
        // DefaultValue never returns an object, so this recursion goes only one level deep.
        return DefaultValue(value).As(type);
    }

    TOleVariant result;
    if (IsObject(type)) {
        result.FValue = ConvertedObject(value, type);
    } else if ((value.vt == VT_I4 && type == VT_UI4) || (value.vt == VT_UI4 && type == VT_I4)) {
        // The bits are kept, because languages disagree on the sign of a system colour.
        result.FValue = {.vt = type, .lVal = value.lVal};
    } else {
        // Callers of As expect an automation status, so a failed conversion is raised again as a
        // type mismatch with its message kept. Automation errors such as an overflow pass through
        // unchanged.
        try {
            result.FValue = Converted(ValueOf(value), type);
        } catch (const EConvertError& error) {
            throw EAutomationError(DISP_E_TYPEMISMATCH, MessageOf(error));
        }
    }
    return result;
}

}  // namespace qv
