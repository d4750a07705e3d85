// Colours as templates store them: 0x00BBGGRR, or 0xFF000000 plus the index of a system colour.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <QColor>

#include "platform/text.h"

namespace qv {

using TColor = std::int32_t;

constexpr TColor MakeColor(int red, int green, int blue) {
    return red | green << 8 | blue << 16;
}
constexpr TColor SystemColor(int index) {
    return static_cast<TColor>(0xFF000000U | static_cast<unsigned>(index));
}

/// No colour at all: nothing is filled.
inline constexpr TColor kColorNone = 0x1FFFFFFF;
inline constexpr TColor kColorBlack = 0x000000;
inline constexpr TColor kColorWhite = 0xFFFFFF;
inline constexpr TColor kColorRed = 0x0000FF;
inline constexpr TColor kColorGreen = 0x008000;
inline constexpr TColor kColorBlue = 0xFF0000;
inline constexpr TColor kColorGray = 0x808080;
inline constexpr TColor kColorSilver = 0xC0C0C0;
inline constexpr TColor kColorWindow = SystemColor(5);
inline constexpr TColor kColorWindowText = SystemColor(8);
inline constexpr TColor kColorHighlight = SystemColor(13);
inline constexpr TColor kColorButtonFace = SystemColor(15);
inline constexpr TColor kColorButtonShadow = SystemColor(16);

/// The plain 0x00BBGGRR value. System colours have fixed values, so that output does not depend on the desktop.
TColor ColorToRgb(TColor color);
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

struct TNamedColor {
    const char* Name;
    TColor Color;
};

/// The colours that scripts and the inspector know by name ("clRed"): 16 basic ones, clTransparent, the system colours.
std::span<const TNamedColor> NamedColors();
/// Without regard to case.
std::optional<TColor> FindNamedColor(const TText& name);

}  // namespace qv
