// TVariant is the value of an expression, a variable, a data field or a property.
//
// Conversions raise EConvertError for a text that does not read as the asked type. Empty and Null convert to 0, false
// and the empty text. True counts as -1 in arithmetic.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <utility>
#include <variant>

#include "platform/date_time.h"
#include "platform/text.h"

namespace qv {

enum class TVariantKind { Empty, Null, Boolean, Integer, Double, DateTime, Text };

class TVariant {
public:
    // NOLINTBEGIN(google-explicit-constructor): a variant stands in for each of these
    TVariant() = default;
    /// An integer that needs more than 32 bits becomes a double.
    template <std::integral T>
    TVariant(T value) {
        if constexpr (std::same_as<T, bool>) {
            FValue = value;
        } else if (std::in_range<std::int32_t>(value)) {
            FValue = static_cast<std::int32_t>(value);
        } else {
            FValue = static_cast<double>(value);
        }
    }
    TVariant(double value) : FValue(value) {}
    TVariant(TDateTime value) : FValue(value) {}
    TVariant(TText value) : FValue(std::move(value)) {}
    TVariant(const char* utf8) : FValue(TText(utf8)) {}
    // NOLINTEND(google-explicit-constructor)
    static TVariant Null();

    TVariantKind Kind() const { return static_cast<TVariantKind>(FValue.index()); }
    bool IsEmpty() const { return Kind() == TVariantKind::Empty; }
    bool IsNull() const { return Kind() == TVariantKind::Null; }
    /// Neither empty nor Null.
    bool HasValue() const { return !IsEmpty() && !IsNull(); }
    bool IsText() const { return Kind() == TVariantKind::Text; }
    bool IsNumber() const { return Kind() == TVariantKind::Integer || Kind() == TVariantKind::Double; }

    /// A number is true unless it is 0; a text is "True", "False" or a number.
    bool ToBoolean() const;
    /// Rounds halves to even; raises for a value beyond 32 bits.
    std::int32_t ToInteger() const;
    double ToDouble() const;
    TDateTime ToDateTime() const;
    TText ToText() const;
    /// The text itself, without a copy; null for any other kind.
    const TText* TextIf() const { return std::get_if<TText>(&FValue); }

    /// The same kind and the same value. Expressions compare with CompareVariants.
    friend bool operator==(const TVariant& left, const TVariant& right);

private:
    struct TNull {
        friend bool operator==(TNull, TNull) = default;
    };

    // In the order of TVariantKind.
    std::variant<std::monostate, TNull, bool, std::int32_t, double, TDateTime, TText> FValue;
};

// Null on either side gives Null. Two texts are joined by +; a text that meets a number is converted. Integers stay
// integers while the result fits, and a date plus or minus a number is a date.
TVariant operator+(const TVariant& left, const TVariant& right);
TVariant operator-(const TVariant& left, const TVariant& right);
TVariant operator*(const TVariant& left, const TVariant& right);
TVariant operator-(const TVariant& value);

/// Null is below every other value and equals Null. Two texts compare by their bytes, empty counts as 0 or the empty
/// text, and a text that meets another kind is converted to it.
std::weak_ordering CompareVariants(const TVariant& left, const TVariant& right);

/// Kind and value, for diagnostics.
std::ostream& operator<<(std::ostream& out, const TVariant& value);

}  // namespace qv
