/*
 * Breaks text into lines, measures it and shrinks fonts until it fits. TLineBreaker does the
 * breaking for BreakLines, MeasureText and FitsRect, so a measured or fitted text breaks by the
 * same rules as one laid out for drawing. Its callers loop until AtEnd, and each call of Next
 * yields one line and moves past it. FitLogFontToRect tries sizes downwards, with FitsRect as the
 * test.
 */
#include "platform/graphics/text_layout.h"

#include <algorithm>
#include <limits>

#include "platform/graphics/drawing_limits.h"
#include "platform/graphics/font_resolver.h"
#include "platform/graphics/unicode.h"

namespace qv {
namespace {

// Closing punctuation stays with the character before it, and the opening marks below stay with
// the one after.
constexpr QStringView kNeverStartsLine = u"!),.:;?]}%、。〉》」』】〕〗！），．：；？］｝’”…";
constexpr QStringView kNeverEndsLine = u"([{〈《「『【〔〖（［｛‘“￥";

/// No font of a report is shrunk from further up, which bounds the search for a fitting size.
constexpr int kLargestFittedSize = 1638;

bool IsBlank(QChar unit) {
    return unit == u' ' || unit == u'\t';
}

bool IsLineBreak(QChar unit) {
    return unit == u'\r' || unit == u'\n';
}

bool IsIdeographic(QChar unit) {
    constexpr char16_t kFirstRadical = 0x2E80;
    // A coarse test: everything from here up counts, including full-width punctuation and both
    // halves of surrogate pairs.
    return unit.unicode() >= kFirstRadical;
}

/// Walks a text line by line, without allocating.
class TLineBreaker {
public:
    // Keeps a reference to the font and a view of the text, so both must outlive the breaker.
    TLineBreaker(const TScaledFont& font, QStringView text, int width, TTextFlags flags, int charExtra)
        : FFont(font), FText(text), FWidth(width), FFlags(flags), FCharExtra(charExtra) {}

    bool AtEnd() const { return FPosition >= FText.size(); }

    TTextLine Next() {
        const qsizetype start = FPosition;
        const bool single = (FFlags & kTextSingleLine) != 0;
        const bool wraps = (FFlags & kTextWordBreak) != 0 && !single;
        std::int64_t width = 0;
        qsizetype end = start;
        for (; end < FText.size() && (single || !IsLineBreak(FText[end])); ++end) {
            if (FText[end].isLowSurrogate()) {
                continue;
            }
            width += std::int64_t{FFont.Advance(CharacterAt(FText, end))} + FCharExtra;
            // The first character is accepted even when it is wider than the line. Otherwise Next
            // could return without advancing, and the callers' loops would not end.
            if (wraps && width > FWidth && end > start) {
                return Wrap(start, end);
            }
        }
        FPosition = SkipLineBreak(end);
        return {static_cast<int>(start), static_cast<int>(end - start), LimitCoordinate(width)};
    }

private:
    /// Ends the line that begins at `start` and whose first unit beyond the width is `overflow`.
    TTextLine Wrap(qsizetype start, qsizetype overflow) {
        // For "ab cd" overflowing at "d", the break is found at index 3. The line is then trimmed
        // to "ab", length 2, and the next one starts at "c".
        qsizetype end = FindBreak(start, overflow);
        FPosition = end;
        while (!AtEnd() && IsBlank(FText[FPosition])) {
            ++FPosition;
        }
        // A line break directly after the wrapped blanks belongs to this line; left in place, it
        // would produce an extra empty line.
        FPosition = SkipLineBreak(FPosition);
        while (end > start && IsBlank(FText[end - 1])) {
            --end;
        }
        // Measured again, because the width summed in Next includes the overflowing character and
        // the trimmed blanks.
        return {static_cast<int>(start), static_cast<int>(end - start),
                FFont.TextWidth(FText.sliced(start, end - start), FCharExtra)};
    }

    qsizetype FindBreak(qsizetype start, qsizetype overflow) const {
        // Searches back for the last permitted break, starting right before the overflowing
        // character. If there is none, kTextEditControl cuts the word there; without it the line
        // runs on to the next permitted break and ends up wider than asked. Each result lies
        // beyond `start`.
        for (qsizetype i = overflow; i > start; --i) {
            if (CanBreakBetween(FText[i - 1], FText[i])) {
                return i;
            }
        }
        if ((FFlags & kTextEditControl) != 0) {
            return overflow;
        }
        qsizetype end = overflow;
        while (end < FText.size() && !IsLineBreak(FText[end]) && !CanBreakBetween(FText[end - 1], FText[end])) {
            ++end;
        }
        return end;
    }

    qsizetype SkipLineBreak(qsizetype position) const {
        if (position >= FText.size() || !IsLineBreak(FText[position])) {
            return position;
        }
        // CR LF counts as one break; LF CR would be two.
        return position + (FText.sliced(position).startsWith(u"\r\n") ? 2 : 1);
    }

    const TScaledFont& FFont;
    QStringView FText;
    int FWidth;
    TTextFlags FFlags;
    int FCharExtra;
    qsizetype FPosition = 0;
};

/// The flags with which a shrinking cell draws its text.
constexpr TTextFlags kFittedTextFlags = kTextWordBreak | kTextEditControl;

bool FitsRect(const TLogFont& font, const TRect& rect, int lineSpacing, QStringView text) {
    const std::shared_ptr<const TScaledFont> scaled = ResolveFont(font);
    const std::int64_t width = std::int64_t{rect.Right} - rect.Left;
    const std::int64_t height = std::int64_t{rect.Bottom} - rect.Top;
    const std::int64_t lineHeight = scaled->Metrics().Height;
    // At least 1, since a negative spacing could otherwise make the divisor zero or negative.
    const std::int64_t lineStep = std::max<std::int64_t>(1, lineHeight + lineSpacing);
    const std::int64_t lines = std::max<std::int64_t>(1, height / lineStep);
    // A cheap first test. With height 50, line height 16 and spacing 4 there is room for 50 / 20 =
    // 2 lines, so a text 300 wide needs a rectangle wider than 150.
    if (lineHeight > height || scaled->TextWidth(text) / lines >= width) {
        return false;
    }
    // The average width does not say where the text breaks: laid out as it is drawn, its lines must fit the height.
    std::int64_t bottom = -std::max(lineSpacing, 0);
    // The difference of two ints can exceed the int range, so it is capped before the cast.
    const int breakWidth = static_cast<int>(std::min<std::int64_t>(width, std::numeric_limits<int>::max()));
    for (TLineBreaker breaker(*scaled, text, breakWidth, kFittedTextFlags, 0); !breaker.AtEnd();) {
        breaker.Next();
        bottom += lineHeight + std::max(lineSpacing, 0);
        if (bottom > height) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool CanBreakBetween(QChar before, QChar after) {
    if (IsBlank(before) || IsBlank(after)) {
        return true;
    }
    // Surrogates pass IsIdeographic, so the first test is what keeps a pair whole. Two Latin
    // letters do not separate, but a Latin letter and a Chinese character do, in either order.
    if (after.isLowSurrogate() || !(IsIdeographic(before) || IsIdeographic(after))) {
        return false;
    }
    return !kNeverStartsLine.contains(after) && !kNeverEndsLine.contains(before);
}

std::vector<TTextLine> BreakLines(const TScaledFont& font, QStringView text, int width, TTextFlags flags,
                                  int charExtra) {
    std::vector<TTextLine> lines;
    for (TLineBreaker breaker(font, text, width, flags, charExtra); !breaker.AtEnd();) {
        lines.push_back(breaker.Next());
    }
    return lines;
}

TSize MeasureText(const TLogFont& font, QStringView text, int width, TTextFlags flags, int charExtra) {
    // Holding the shared pointer keeps the font alive for the breaker, even if the cache is
    // cleared meanwhile.
    const std::shared_ptr<const TScaledFont> scaled = ResolveFont(font);
    int widest = 0;
    std::int64_t height = 0;
    // An empty text has no lines and measures 0 by 0.
    for (TLineBreaker breaker(*scaled, text, width, flags, charExtra); !breaker.AtEnd();) {
        widest = std::max(widest, breaker.Next().Width);
        height += scaled->Metrics().Height;
    }
    return {widest, LimitCoordinate(height)};
}

TSize MeasureText(const TLogFont& font, const TText& text, int width, TTextFlags flags, int charExtra) {
    return MeasureText(font, QStringView(text.Wide()), width, flags, charExtra);
}

int TextWidth(const TLogFont& font, QStringView text, int charExtra) {
    return ResolveFont(font)->TextWidth(text, charExtra);
}

int TextWidth(const TLogFont& font, const TText& text, int charExtra) {
    return ResolveFont(font)->TextWidth(text.Wide(), charExtra);
}

int TextHeight(const TLogFont& font) {
    return ResolveFont(font)->Metrics().Height;
}

void ShrinkFontToFit(TFont& font, const TRect& rect, int lineSpacing, const TText& text) {
    // Takes over the height alone; the other properties of the font stay as they are.
    font.Height = FitLogFontToRect(font.ToLogFont(), rect, text, lineSpacing).Height;
}

TLogFont FitLogFontToRect(const TLogFont& font, const TRect& rect, const TText& text, int lineSpacing) {
    const QString wide = text.Wide();
    TLogFont fitted = font;
    // Starts from the resolved em size, so positive and zero heights are handled as well.
    int size = std::min(FontHeightToPoints(-ResolveFont(font)->EmSize()), kLargestFittedSize);
    // The font is first tested at its own height, so one that fits comes back unchanged. Size 1 is
    // accepted without a test, so the text may still overflow then.
    while (size > 1 && !FitsRect(fitted, rect, lineSpacing, wide)) {
        fitted.SetSize(--size);
    }
    return fitted;
}

}  // namespace qv
