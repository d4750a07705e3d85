#include "platform/variant.h"

#include <array>
#include <cmath>
#include <functional>
#include <ostream>

#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/rounding.h"

namespace qv {
namespace {

using enum TVariantKind;

bool IsWhole(const TVariant& value) {
    return value.Kind() == Integer || value.Kind() == Boolean || value.Kind() == Empty;
}

template <class Operation>
TVariant Calculate(const TVariant& left, const TVariant& right, Operation operation) {
    if (left.IsNull() || right.IsNull()) {
        return TVariant::Null();
    }
    if (IsWhole(left) && IsWhole(right)) {
        return operation(std::int64_t{left.ToInteger()}, std::int64_t{right.ToInteger()});
    }
    return operation(left.ToDouble(), right.ToDouble());
}

/// A text that meets a date is read as a date when it is one.
double DaysOf(const TVariant& value) {
    return value.ToDateTime().Days;
}

bool EitherIs(TVariantKind kind, const TVariant& left, const TVariant& right) {
    return left.Kind() == kind || right.Kind() == kind;
}

bool IsTextAndEmpty(const TVariant& left, const TVariant& right) {
    return EitherIs(Text, left, right) && EitherIs(Empty, left, right);
}

std::weak_ordering CompareNumbers(double left, double right) {
    if (std::isnan(left) || std::isnan(right)) {
        return std::isnan(left) <=> std::isnan(right);
    }
    return (left > right) <=> (left < right);
}

}  // namespace

TVariant TVariant::Null() {
    TVariant value;
    value.FValue = TNull();
    return value;
}

bool TVariant::ToBoolean() const {
    if (const TText* text = TextIf()) {
        if (SameText(*text, "True") || SameText(*text, "False")) {
            return SameText(*text, "True");
        }
    }
    return ToDouble() != 0;
}

std::int32_t TVariant::ToInteger() const {
    if (const auto* integer = std::get_if<std::int32_t>(&FValue)) {
        return *integer;
    }
    if (const auto parsed = IsText() ? TryStrToInt(*TextIf()) : std::nullopt) {
        return *parsed;
    }
    const double value = ToDouble();
    const int rounded = RoundEven(value);
    if (rounded != std::rint(value)) {
        throw EConvertError("'" + ToText() + "'超出了整数的范围");
    }
    return rounded;
}

double TVariant::ToDouble() const {
    switch (Kind()) {
        case Boolean: return std::get<bool>(FValue) ? -1 : 0;
        case Integer: return std::get<std::int32_t>(FValue);
        case Double: return std::get<double>(FValue);
        case DateTime: return std::get<TDateTime>(FValue).Days;
        case Text: return StrToFloat(*TextIf());
        default: return 0;
    }
}

TDateTime TVariant::ToDateTime() const {
    if (const TText* text = TextIf()) {
        const std::optional<double> days = TryStrToFloat(*text);
        return days ? TDateTime{*days} : StrToDateTime(*text);
    }
    return {ToDouble()};
}

TText TVariant::ToText() const {
    switch (Kind()) {
        case Boolean: return std::get<bool>(FValue) ? "True" : "False";
        case Integer: return TText::Number(std::get<std::int32_t>(FValue));
        case Double: return FloatToStr(std::get<double>(FValue));
        case DateTime: {
            // Day 0 carries a time without a date.
            const TDateTime value = std::get<TDateTime>(FValue);
            return std::abs(value.Days) < 1 ? TimeToStr(value) : DateTimeToStr(value);
        }
        case Text: return *TextIf();
        default: return {};
    }
}

bool operator==(const TVariant& left, const TVariant& right) {
    return left.FValue == right.FValue;
}

TVariant operator+(const TVariant& left, const TVariant& right) {
    if ((left.IsText() && right.IsText()) || IsTextAndEmpty(left, right)) {
        return left.ToText() + right.ToText();
    }
    if (EitherIs(DateTime, left, right) && !EitherIs(Null, left, right)) {
        return TDateTime{DaysOf(left) + DaysOf(right)};
    }
    return Calculate(left, right, std::plus());
}

TVariant operator-(const TVariant& left, const TVariant& right) {
    if (EitherIs(DateTime, left, right) && !EitherIs(Null, left, right)) {
        const double days = DaysOf(left) - DaysOf(right);
        const bool stepsBack = left.Kind() == DateTime && right.Kind() != DateTime;
        return stepsBack ? TVariant(TDateTime{days}) : TVariant(days);
    }
    return Calculate(left, right, std::minus());
}

TVariant operator*(const TVariant& left, const TVariant& right) {
    return Calculate(left, right, std::multiplies());
}

TVariant operator-(const TVariant& value) {
    return Calculate(0, value, std::minus());
}

std::weak_ordering CompareVariants(const TVariant& left, const TVariant& right) {
    if (EitherIs(Null, left, right)) {
        return right.IsNull() <=> left.IsNull();
    }
    if (left.IsText() && right.IsText()) {
        return *left.TextIf() <=> *right.TextIf();
    }
    if (IsTextAndEmpty(left, right)) {
        return left.ToText() <=> right.ToText();
    }
    if (EitherIs(DateTime, left, right)) {
        return CompareNumbers(DaysOf(left), DaysOf(right));
    }
    if (EitherIs(Boolean, left, right) && EitherIs(Text, left, right)) {
        return right.ToBoolean() <=> left.ToBoolean();  // True is -1.
    }
    return CompareNumbers(left.ToDouble(), right.ToDouble());
}

std::ostream& operator<<(std::ostream& out, const TVariant& value) {
    constexpr std::array kNames = {"Empty", "Null", "Boolean", "Integer", "Double", "DateTime", "Text"};
    return out << kNames[static_cast<int>(value.Kind())] << '(' << value.ToText() << ')';
}

}  // namespace qv
