// The looks of the positioned elements. Each distinct look is one CSS class, shared by all pages of an export.
// Styles are plain values, and all their lengths are scaled pixels.
#pragma once

#include <array>
#include <compare>
#include <map>
#include <tuple>
#include <variant>

#include <QString>

#include "export/html/html_options.h"

namespace qv {

struct THBorder {
    TQvLineStyle Style = TQvLineStyle::None;
    int Width = 0;
    TColor Color = kColorBlack;

    auto operator<=>(const THBorder&) const = default;
};

struct THFont {
    THFont(const TQvReportCell& cell, const THtmlExportOptions& options);

    QString Declarations() const;
    auto operator<=>(const THFont&) const = default;

    int Size;
    TColor Color;
    TFontStyles Style;
    TText Name;
};

/// A cell's fill and borders, for an empty frame or a picture.
struct THStyleFrame {
    THStyleFrame(const TQvReportCell& cell, const THtmlExportOptions& options);

    QString Declarations() const;
    QString FillAndBorders() const;
    QString Extent() const;
    auto operator<=>(const THStyleFrame&) const = default;

    int Width;
    int Height;
    TColor FillColor;
    std::array<THBorder, 4> Borders;  ///< in the order of TQvSide
};

/// A text that stands over its cell's frame.
struct THStyleText {
    /// A text that `wraps` is aligned within its element; any other is one line, placed by the element's position.
    THStyleText(const TQvReportCell& cell, const THtmlExportOptions& options, bool wraps);

    QString Declarations() const;
    /// The padding is part of the element's position, so it tells no two looks apart.
    auto Key() const { return std::tie(Width, Height, Font, WordWrap, Align, LineHeight); }
    std::strong_ordering operator<=>(const THStyleText& other) const { return Key() <=> other.Key(); }
    bool operator==(const THStyleText& other) const { return Key() == other.Key(); }

    int Width;
    int Height;
    THFont Font;
    bool WordWrap;
    TQvHAlign Align;
    int Padding;
    /// Set for lines that are given and cut off at the element's bottom, as a cell of fixed height cuts them.
    int LineHeight = 0;
};

/// A frame with the text inside it.
struct THStyleFramedText {
    THStyleFramedText(const TQvReportCell& cell, const THtmlExportOptions& options);

    QString Declarations() const;
    auto operator<=>(const THStyleFramedText&) const = default;

    THStyleFrame Frame;
    THFont Font;
    bool WordWrap;
    TQvHAlign Align;
    int Padding;
    int LineExtra;
};

using THStyle = std::variant<THStyleFrame, THStyleText, THStyleFramedText>;

class THStyleList {
public:
    /// The number of the style's class; classes are numbered from 0 in the order of their first use.
    int GetStyle(const THStyle& style);
    bool IsEmpty() const { return FNumbers.empty(); }
    /// The rules of all classes, in order.
    const QString& GetCSS() const { return FRules; }

    static QString ClassName(int number) { return "STL" + QString::number(number); }

private:
    std::map<THStyle, int> FNumbers;
    QString FRules;
};

}  // namespace qv
