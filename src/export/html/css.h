// The wording that the style sheets and documents of the positioned HTML export have in common.
#pragma once

#include <concepts>

#include <QString>

#include "model/cell.h"

namespace qv {

/// Replaces %1, %2, ... in one pass, so that a "%" in a value stays as it is. Values are texts or whole numbers.
template <class... Values>
QString Filled(QStringView pattern, const Values&... values) {
    const auto text = []<class T>(const T& value) {
        if constexpr (std::integral<T>) {
            return QString::number(value);
        } else {
            return QString(value);
        }
    };
    return pattern.arg(text(values)...);
}

/// One declaration on a line of its own, with the colons of a rule one below the other.
QString CssLine(const char* property, const QString& value);
QString CssPixels(int pixels);
/// "#RRGGBB", or "none".
QString CssColor(TColor color);
QString CssFontFamily(const TText& name);
const char* CssAlign(TQvHAlign align);
const char* CssDecoration(TFontStyles style);
const char* CssFontStyle(TFontStyles style);
const char* CssFontWeight(TFontStyles style);
QString CssRule(const QString& selector, const QString& declarations);

}  // namespace qv
