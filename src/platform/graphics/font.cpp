/*
 * Converts fonts between their forms: points and pixel heights, the logical font and TFont, and
 * the font block of a stream. TFont keeps the height, while the stream holds whole points and
 * swapped style bits. WriteFontToStream and ReadFontFromStream must keep the same order and widths
 * of fields.
 */
#include "platform/graphics/font.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics/drawing_limits.h"
#include "platform/stream.h"

namespace qv {
namespace {

constexpr int kDefaultPoints = 9;

int RoundAwayFromZero(double value) {
    return ToCoordinate(std::round(value));
}

/// Swapping the two bits converts in either direction.
int SwapBoldAndItalic(int bits) {
    // Bold and underline, 1 + 4 = 5, become 2 + 4 = 6, and 6 becomes 5 again.
    return ((bits & kFontBold) != 0 ? kFontItalic : 0) | ((bits & kFontItalic) != 0 ? kFontBold : 0) |
           (bits & (kFontUnderline | kFontStrikeOut));
}

const TText& DefaultFaceName() {
    static const TText name = "宋体";
    return name;
}

}  // namespace

// 9 points give 9 / 0.75 = 12, so -12; 10 points give 13.33, so -13.
int PointsToFontHeight(int points) {
    return -RoundAwayFromZero(points / kPointsPerPixel);
}

// Whole points survive the way to a height and back, since rounding to a pixel shifts them by at
// most 0.375. Heights may not: -14 is 10.5 points, rounded to 11, which gives -15.
int FontHeightToPoints(int height) {
    return -RoundAwayFromZero(height * kPointsPerPixel);
}

TText TLogFont::Name() const {
    // The length is bounded by the array, so a stored name that fills all 32 bytes without a zero
    // is still read correctly.
    return TText::FromBytes({FaceName.data(), strnlen(FaceName.data(), FaceName.size())});
}

void TLogFont::SetName(const TText& name) {
    // Clearing the whole array ends the name and also removes the rest of a longer one, which
    // would otherwise make equal fonts compare as different.
    FaceName.fill(0);
    std::ranges::copy(name.Truncated(FaceName.size() - 1).Bytes(), FaceName.begin());
}

TFontStyles TLogFont::Style() const {
    return (IsBold() ? kFontBold : 0) | (Italic != 0 ? kFontItalic : 0) | (Underline != 0 ? kFontUnderline : 0) |
           (StrikeOut != 0 ? kFontStrikeOut : 0);
}

void TLogFont::SetStyle(TFontStyles style) {
    // A style knows just bold or not, so a weight of 600 that goes through Style and back becomes
    // 700.
    Weight = (style & kFontBold) != 0 ? kWeightBold : kWeightNormal;
    Italic = (style & kFontItalic) != 0;
    Underline = (style & kFontUnderline) != 0;
    StrikeOut = (style & kFontStrikeOut) != 0;
}

TFont::TFont() : TFont(DefaultFaceName(), kDefaultPoints) {}

TFont::TFont(TText name, int points, TFontStyles style, TColor color)
    : Name(std::move(name)), Height(PointsToFontHeight(points)), Style(style), Color(color) {}

TFont::TFont(const TLogFont& logFont, TColor color)
    : Name(logFont.Name()), Height(logFont.Height), Style(logFont.Style()), Color(color), Charset(logFont.CharSet) {}

void TFont::SetStyle(TFontStyles style, bool on) {
    Style = on ? Style | style : Style & ~style;
}

// Width, angles, precision and quality have no place in TFont, so they get their defaults here,
// even if the font was made from a logical font that set them.
TLogFont TFont::ToLogFont() const {
    TLogFont font;
    font.Height = Height;
    font.CharSet = Charset;
    font.SetStyle(Style);
    font.SetName(Name);
    return font;
}

int FontStyleToStored(TFontStyles style) {
    return SwapBoldAndItalic(style);
}

TFontStyles FontStyleFromStored(int stored) {
    return static_cast<TFontStyles>(SwapBoldAndItalic(stored));
}

void WriteFontToStream(TStream& stream, const TFont& font) {
    stream.WriteString(font.Name);
    stream.WriteInteger(font.Size());
    stream.WriteSmallInt(static_cast<std::int16_t>(FontStyleToStored(font.Style)));
    stream.WriteInteger(font.Color);
    stream.WriteSmallInt(font.Charset);
}

void ReadFontFromStream(TStream& stream, TFont& font) {
    font.Name = stream.ReadString();
    font.SetSize(stream.ReadInteger());
    font.Style = FontStyleFromStored(stream.ReadSmallInt());
    font.Color = stream.ReadInteger();
    // The character set takes 16 bits in the stream, and its low byte is kept.
    font.Charset = static_cast<std::uint8_t>(stream.ReadSmallInt());
}

}  // namespace qv
