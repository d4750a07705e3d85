/*
 * Builds the CSS texts for the HTML export: declarations for fonts and cells, and the inline style
 * of pictures. Enumerated properties are looked up in constant tables, while colors and lengths
 * are computed. The functions keep no state, so equal input gives equal text, and callers can use
 * that text to recognize equal styles.
 */
#include "export/xls/html_styles.h"

#include <algorithm>
#include <cstdint>

#include <QStringList>

#include "export/markup.h"

namespace qv {
namespace {

// Each table is indexed by the enumeration that it is named after. A browser has no dash-dot line and would leave out
// the whole border for one; a double line needs three pixels, or it draws as one.
constexpr const char* kLineStyleTexts[] = {
    "none",          ".5pt solid",   "1.0pt solid", ".5pt dashed",  ".5pt dotted", "1.5pt solid",  "2.25pt double",
    ".5pt hairline", "1.0pt dashed", ".5pt dashed", "1.0pt dashed", ".5pt dashed", "1.0pt dashed", "1.0pt dashed",
};
// Unlike the alignment texts, these have no semicolon, because they end the picture's style.
constexpr const char* kImageLineTexts[] = {
    ".5pt solid", ".5pt dashed",         ".5pt dotted",           ".5pt dashed",           ".5pt dashed",
    "none",       ".5pt solid DarkGray", ".5pt solid MediumGray", ".5 pt solid LightGray",
};
constexpr const char* kVAlignTexts[] = {"vertical-align:top;", "vertical-align:middle;", "vertical-align:bottom;", ""};
// The entries bring their own semicolon, so an empty one leaves no stray separator in the
// declaration.
constexpr const char* kHAlignTexts[] = {
    "", "text-align:left;", "text-align:center;", "text-align:right;", "", "text-align:justify;", "",
};

struct TSideName {
    TXLSSide Side;
    const char* Property;
};

// Also fixes the order in which differing borders are written.
constexpr TSideName kSides[] = {
    {TXLSSide::Bottom, "border-bottom: "},
    {TXLSSide::Left, "border-left: "},
    {TXLSSide::Right, "border-right: "},
    {TXLSSide::Top, "border-top: "},
};

template <class Enum>
QString TextOf(const char* const* table, Enum value) {
    // The index is not checked, so a new enumerator needs an entry in the matching table.
    return QString::fromLatin1(table[static_cast<std::size_t>(value)]);
}

QString ColorText(TColor color) {
    return ToQColor(color).name();
}

QString Decoration(const TQvXLSFont& font) {
    if (font.StrikeOut) {
        // CSS takes both lines in one property; two separate declarations would override each
        // other.
        return font.Underline ? "underline line-through " : "line-through ";
    }
    return font.Underline ? "underline" : "none";
}

QString BorderText(const TQvXLSBorder& border) {
    return TextOf(kLineStyleTexts, border.LineStyle) + " " + ColorText(border.Color) + ";";
}

QString BorderPart(const TQvXLSBorders& borders) {
    const TQvXLSBorder& top = borders.GetItem(TXLSSide::Top);
    const auto looksLikeTop = [&](const TSideName& side) {
        const TQvXLSBorder& border = borders.GetItem(side.Side);
        return border.LineStyle == top.LineStyle && border.Color == top.Color;
    };
    // Four equal borders shrink to the one "border" property. IsDrawn is tested as well, since
    // four equal but undrawn borders should add no text.
    if (top.IsDrawn() && std::ranges::all_of(kSides, looksLikeTop)) {
        return "border:" + BorderText(top);
    }

    QString part;
    for (const TSideName& side : kSides) {
        if (const TQvXLSBorder& border = borders.GetItem(side.Side); border.IsDrawn()) {
            part += side.Property + BorderText(border);
        }
    }
    return part;
}

QString PictureLength(const TXLSImageSpan& span, std::int64_t pixels) {
    // The scale is a percentage, and 0 means filling the space available. 33 pixels at 50 give 33
    // * 50 / 100 = 16px, as the division drops the fraction.
    return span.Scale == 0 ? "100%" : QString::number(pixels * span.Scale / 100) + "px";
}

}  // namespace

QString FontDeclaration(const TQvXLSFont& font) {
    // One arg() call fills all places in a single pass. With chained calls, a "%2" inside a font
    // name would be replaced by the next value.
    return QString(
               "font-family : '%1'; font-size : %2pt; font-weight : %3; font-style : %4;  text-decoration : %5 ; "
               "color : %6")
        .arg(CssEscape(font.Name), QString::number(font.Size), font.Bold ? "bold" : "normal",
             font.Italic ? "italic" : "normal", Decoration(font), ColorText(font.Color));
}

QString CellDeclaration(const TQvXLSLook& look) {
    QString background;
    // Any pattern other than None is shown as a solid area in its foreground color.
    if (look.FillPattern != TXLSPattern::None) {
        background = "background-color:" + ColorText(look.ForegroundFillColor) + ";";
    }
    const QStringList parts{BorderPart(look.Borders), background, TextOf(kVAlignTexts, look.VerticalAlignment),
                            TextOf(kHAlignTexts, look.HorizontalAlignment)};
    return parts.join(u' ');
}

QString PictureStyle(const TQvImage& image) {
    return QString("width:%1;height:%2;border: %3 %4")
        .arg(PictureLength(image.Cols, image.Picture.Width()), PictureLength(image.Rows, image.Picture.Height()),
             ColorText(image.BorderColor), TextOf(kImageLineTexts, image.BorderStyle));
}

}  // namespace qv
