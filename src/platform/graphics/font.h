// Font descriptions: the stored 60-byte logical font, the font value that objects and dialogs pass around, and the
// font block of the streams. Both types are plain values; no face is opened until text is measured or drawn.
#pragma once

#include <array>
#include <cstdint>

#include "platform/color.h"
#include "platform/text.h"

namespace qv {

class TStream;

/// Logical pixels per inch of every layout, whatever the real screen has.
constexpr int kScreenDpi = 96;
constexpr double kPointsPerPixel = 72.0 / kScreenDpi;

/// A set of the kFont... bits, in their in-memory order (the stored order swaps bold and italic).
using TFontStyles = std::uint8_t;
constexpr TFontStyles kFontBold = 1;
constexpr TFontStyles kFontItalic = 2;
constexpr TFontStyles kFontUnderline = 4;
constexpr TFontStyles kFontStrikeOut = 8;

constexpr int kWeightNormal = 400;
constexpr int kWeightSemiBold = 600;  // the lightest weight that counts as bold
constexpr int kWeightBold = 700;

constexpr std::uint8_t kAnsiCharset = 0;
constexpr std::uint8_t kDefaultCharset = 1;
constexpr std::uint8_t kSymbolCharset = 2;
constexpr std::uint8_t kGb2312Charset = 134;

/// The (negative) logical height of a size in points, and back; both round to the nearest integer.
int PointsToFontHeight(int points);
int FontHeightToPoints(int height);

/// The logical font, laid out exactly as it is stored.
struct TLogFont {
    std::int32_t Height = 0;      ///< below 0: the em size in pixels; above 0: the line height; 0: a default size
    std::int32_t Width = 0;       ///< average character width, 0 for the face's own
    std::int32_t Escapement = 0;  ///< tenths of a degree, counter-clockwise
    std::int32_t Orientation = 0;
    std::int32_t Weight = kWeightNormal;
    std::uint8_t Italic = 0;
    std::uint8_t Underline = 0;
    std::uint8_t StrikeOut = 0;
    std::uint8_t CharSet = kDefaultCharset;
    std::uint8_t OutPrecision = 0;
    std::uint8_t ClipPrecision = 0;
    std::uint8_t Quality = 0;
    std::uint8_t PitchAndFamily = 0;
    std::array<char, 32> FaceName{};  ///< code page 936, ended by a zero byte

    TText Name() const;
    /// Keeps as many whole characters as fit in 31 bytes.
    void SetName(const TText& name);
    int Size() const { return FontHeightToPoints(Height); }
    void SetSize(int points) { Height = PointsToFontHeight(points); }
    bool IsBold() const { return Weight >= kWeightSemiBold; }
    TFontStyles Style() const;
    void SetStyle(TFontStyles style);

    bool operator==(const TLogFont&) const = default;
};
static_assert(sizeof(TLogFont) == 60);

/// A font with its colour. The default is 宋体, 9 points, black.
struct TFont {
    TFont();
    TFont(TText name, int points, TFontStyles style = 0, TColor color = kColorBlack);
    explicit TFont(const TLogFont& logFont, TColor color = kColorBlack);

    TText Name;
    int Height = 0;  ///< as in TLogFont, so that sizes between two whole points survive
    TFontStyles Style = 0;
    TColor Color = kColorBlack;
    std::uint8_t Charset = kDefaultCharset;

    int Size() const { return FontHeightToPoints(Height); }
    void SetSize(int points) { Height = PointsToFontHeight(points); }
    bool HasStyle(TFontStyles style) const { return (Style & style) != 0; }
    void SetStyle(TFontStyles style, bool on);
    TLogFont ToLogFont() const;

    bool operator==(const TFont&) const = default;
};

/// Stored style bits: 1 italic, 2 bold, 4 underline, 8 strike-out. Other bits are dropped.
int FontStyleToStored(TFontStyles style);
TFontStyles FontStyleFromStored(int stored);

/// The font block: name, size in points, stored style, colour, character set.
void WriteFontToStream(TStream& stream, const TFont& font);
void ReadFontFromStream(TStream& stream, TFont& font);

}  // namespace qv
