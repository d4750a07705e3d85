// Measuring, line breaking and fitting of plain text. No canvas is needed: the results hold for every device.
#pragma once

#include <vector>

#include <QStringView>

#include "platform/geometry.h"
#include "platform/graphics/font.h"

namespace qv {

class TScaledFont;

/// A set of the kText... bits.
using TTextFlags = unsigned;
constexpr TTextFlags kTextLeft = 0;
constexpr TTextFlags kTextCenter = 0x1;
constexpr TTextFlags kTextRight = 0x2;
constexpr TTextFlags kTextVCenter = 0x4;
constexpr TTextFlags kTextBottom = 0x8;
/// Lines also end where the next word does not fit; Chinese characters are words of their own.
constexpr TTextFlags kTextWordBreak = 0x10;
/// Line-break characters do not end the line.
constexpr TTextFlags kTextSingleLine = 0x20;
constexpr TTextFlags kTextNoClip = 0x100;
/// With kTextWordBreak, a word wider than the rectangle is broken too.
constexpr TTextFlags kTextEditControl = 0x2000;

/// One laid-out line: a range of UTF-16 units, without its line break and the blanks at which it was wrapped.
struct TTextLine {
    int Start = 0;
    int Length = 0;
    int Width = 0;
};

/// Whether a wrapped line may end between the two characters.
bool CanBreakBetween(QChar before, QChar after);

/// Splits at CR, LF and CR LF and, as the flags ask, wraps to `width`. A final line break adds no empty line.
std::vector<TTextLine> BreakLines(const TScaledFont& font, QStringView text, int width, TTextFlags flags,
                                  int charExtra = 0);

/// The size that TCanvas::DrawText needs for the text in a rectangle `width` wide.
TSize MeasureText(const TLogFont& font, QStringView text, int width, TTextFlags flags, int charExtra = 0);
TSize MeasureText(const TLogFont& font, const TText& text, int width, TTextFlags flags, int charExtra = 0);

/// The width of the text as one line.
int TextWidth(const TLogFont& font, QStringView text, int charExtra = 0);
int TextWidth(const TLogFont& font, const TText& text, int charExtra = 0);
/// The height of one line.
int TextHeight(const TLogFont& font);

/// Lowers the size point by point, down to 1, until the text spread over the lines that `rect` holds is narrower
/// than `rect`, and the text wrapped to the width of `rect` is no higher than `rect`. A font is never enlarged.
void ShrinkFontToFit(TFont& font, const TRect& rect, int lineSpacing, const TText& text);
TLogFont FitLogFontToRect(const TLogFont& font, const TRect& rect, const TText& text, int lineSpacing);

}  // namespace qv
