/*
 * Settles a character's font, size, style and colours from its format, with a default font filling
 * the gaps.
 */
#include "platform/richtext/char_format.h"

namespace qv {
namespace {

// An unset brush still reports black as its colour, so its style decides.
std::optional<TColor> ColorOf(const QBrush& brush) {
    return brush.style() != Qt::NoBrush ? std::optional(FromQColor(brush.color())) : std::nullopt;
}

}  // namespace

TCharLook::TCharLook(const QTextCharFormat& format, const QFont& defaultFont)
    : Color(ColorOf(format.foreground())),
      Background(ColorOf(format.background())),
      VerticalAlignment(format.verticalAlignment()) {
    const QFont font = format.font().resolve(defaultFont);
    Family = font.family();
    // Qt reports a point size of -1 for fonts sized in pixels.
    Points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * kPointsPerPixel;
    Style = (font.bold() ? kFontBold : 0) | (font.italic() ? kFontItalic : 0) |
            (font.underline() ? kFontUnderline : 0) | (font.strikeOut() ? kFontStrikeOut : 0);
}

}  // namespace qv
