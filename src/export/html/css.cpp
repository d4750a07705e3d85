/*
 * Turns colours, fonts and alignments into CSS words and puts them together as declarations and
 * rules. A rule's body is a run of CssLine results, and each brings its own line break, which
 * CssRule relies on to set the closing brace on a new line.
 */
#include "export/html/css.h"

#include "export/markup.h"

namespace qv {

QString CssLine(const char* property, const QString& value) {
    constexpr int kPropertyWidth = 16;
    // Padding never cuts: "background-color" fills the 16 characters exactly, and a longer name
    // would only push its colon to the right.
    return QString(property).leftJustified(kPropertyWidth) + " : " + value + ";\r\n";
}

QString CssPixels(int pixels) {
    return QString::number(pixels) + "px";
}

QString CssColor(TColor color) {
    return color == kColorNone ? "none" : ToQColor(color).name().toUpper();
}

QString CssFontFamily(const TText& name) {
    return "'" + CssEscape(name.Wide()) + "'";
}

const char* CssAlign(TQvHAlign align) {
    return align == TQvHAlign::Center ? "center" : align == TQvHAlign::Right ? "right" : "left";
}

const char* CssDecoration(TFontStyles style) {
    const bool underline = (style & kFontUnderline) != 0;
    if (style & kFontStrikeOut) {
        return underline ? "underline line-through" : "line-through";
    }
    return underline ? "underline" : "none";
}

const char* CssFontStyle(TFontStyles style) {
    return style & kFontItalic ? "italic" : "none";
}

const char* CssFontWeight(TFontStyles style) {
    return style & kFontBold ? "bold" : "none";
}

QString CssRule(const QString& selector, const QString& declarations) {
    return selector + "\r\n{\r\n" + declarations + "}";
}

}  // namespace qv
