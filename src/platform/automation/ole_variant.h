// TOleVariant owns one variant of the binary contract and converts between it and the library's own values.
// A conversion that is not possible raises EAutomationError with DISP_E_TYPEMISMATCH or DISP_E_OVERFLOW.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

#include "platform/variant.h"
#include "qvreport/ref.h"

namespace qv {

class TOleVariant {
public:
    // NOLINTBEGIN(google-explicit-constructor): argument lists read best as plain values
    TOleVariant() = default;
    TOleVariant(const TVariant& value);
    template <class T>
    requires std::is_arithmetic_v<T> TOleVariant(T value) : TOleVariant(TVariant(value)) {}
    TOleVariant(const QString& text);
    TOleVariant(const TText& text) : TOleVariant(text.Wide()) {}
    TOleVariant(const char* utf8) : TOleVariant(QString::fromUtf8(utf8)) {}
    TOleVariant(IDispatch* object);
    // NOLINTEND(google-explicit-constructor)

    /// A copy of the value, or of what it refers to when it is a reference.
    static TOleVariant CopyOf(const VARIANT& value);
    /// Stands for an optional argument that is left out.
    static TOleVariant Missing();
    /// A "var" argument: the callee reads and changes `target`, which must outlive the call.
    static TOleVariant ReferenceTo(TOleVariant& target);
    static TOleVariant ReferenceTo(VARIANT_BOOL& target);
    static TOleVariant ReferenceTo(std::int16_t& target);
    /// Arrays count from 0.
    static TOleVariant ByteArray(QByteArrayView bytes);
    static TOleVariant Array(std::span<const TOleVariant> values);
    /// A two-dimensional array of empty variants, filled through SetElement.
    static TOleVariant Matrix(int rows, int columns);

    TOleVariant(const TOleVariant& other);
    TOleVariant(TOleVariant&& other) noexcept : FValue(other.Detach()) {}
    TOleVariant& operator=(TOleVariant other) noexcept {
        std::swap(FValue, other.FValue);
        return *this;
    }
    ~TOleVariant() { VariantClear(&FValue); }

    const VARIANT& Raw() const { return FValue; }
    VARIANT& Raw() { return FValue; }
    /// Hands the value over to the caller.
    VARIANT Detach() { return std::exchange(FValue, {}); }
    /// Clears the value and gives the place for an out argument to fill.
    VARIANT* Out();

    VARTYPE Type() const { return FValue.vt; }
    bool IsEmpty() const { return Type() == VT_EMPTY; }
    bool IsMissing() const;

    /// The value coerced to a simple type, VT_DISPATCH or VT_UNKNOWN.
    TOleVariant As(VARTYPE type) const;
    /// See ValueOf.
    TVariant Value() const;
    QString Wide() const;
    std::int32_t ToInteger() const { return As(VT_I4).FValue.lVal; }
    bool ToBoolean() const { return As(VT_BOOL).FValue.boolVal != VARIANT_FALSE; }
    /// None for a null reference.
    TRef<IDispatch> ToDispatch() const;

    /// The elements from index 0 to the high bound; raises unless this is a one-dimensional array that has index 0
    /// or no elements at all.
    std::vector<TOleVariant> Elements() const;
    TOleVariant Element(int row, int column) const;
    void SetElement(int row, int column, const TOleVariant& value);

private:
    TOleVariant ElementAt(std::span<const std::int32_t> indexes) const;
    SAFEARRAY* RequireArray(std::size_t dimensions) const;

    VARIANT FValue{};
};

/// The variant with its references followed. The result owns nothing.
VARIANT Dereferenced(const VARIANT& value);

/// The library's own value for a variant. Text becomes code page 936, an array of bytes a text of those bytes, a
/// number that is no 32-bit integer a double, and an object the value of its default property.
TVariant ValueOf(const VARIANT& variant);

}  // namespace qv
