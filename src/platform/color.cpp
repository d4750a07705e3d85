/*
 * Resolves stored colours to plain values, converts them to and from Qt colours and finds them by
 * name. ToQColor goes through ColorToRgb, so system colours come from the fixed table here.
 * FromQColor yields plain values only, so a system colour does not survive a round trip.
 */
#include "platform/color.h"

#include <array>

namespace qv {
namespace {

constexpr TColor kRgbMask = 0xFFFFFF;

// Indexed by the low byte of a system colour, so the order must match the SystemColor numbers
// below. Entry 13, 0xD77800, is blue 0xD7, green 0x78 and red 0.
constexpr std::array<TColor, 25> kSystemColors = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
    0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
    0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xE1FFFF,
};

constexpr TNamedColor kNamedColors[] = {
    {"clWhite", kColorWhite},
    {"clBlack", kColorBlack},
    {"clMaroon", 0x000080},
    {"clGreen", kColorGreen},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", kColorGray},
    {"clSilver", kColorSilver},
    {"clRed", kColorRed},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", kColorBlue},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clTransparent", kColorNone},
    {"clScrollBar", SystemColor(0)},
    {"clBackground", SystemColor(1)},
    {"clActiveCaption", SystemColor(2)},
    {"clInactiveCaption", SystemColor(3)},
    {"clMenu", SystemColor(4)},
    {"clWindow", SystemColor(5)},
    {"clWindowFrame", SystemColor(6)},
    {"clMenuText", SystemColor(7)},
    {"clWindowText", SystemColor(8)},
    {"clCaptionText", SystemColor(9)},
    {"clActiveBorder", SystemColor(10)},
    {"clInactiveBorder", SystemColor(11)},
    {"clAppWorkSpace", SystemColor(12)},
    {"clHighlight", SystemColor(13)},
    {"clHighlightText", SystemColor(14)},
    {"clBtnFace", SystemColor(15)},
    {"clBtnShadow", SystemColor(16)},
    {"clGrayText", SystemColor(17)},
    {"clBtnText", SystemColor(18)},
    {"clInactiveCaptionText", SystemColor(19)},
    {"clBtnHighlight", SystemColor(20)},
    {"cl3DDkShadow", SystemColor(21)},
    {"cl3DLight", SystemColor(22)},
    {"clInfoText", SystemColor(23)},
    {"clInfoBk", SystemColor(24)},
};

}  // namespace

TColor ColorToRgb(TColor color) {
    // The top byte of a system colour makes the value negative, so the sign tells the two kinds
    // apart. The mask turns kColorNone into 0xFFFFFF, which is white; callers that must paint
    // nothing have to test for it first.
    if (color >= 0) {
        return color & kRgbMask;
    }
    // SystemColor(5) gives index 5 and thus white; an index above 24 falls back to black.
    const std::size_t index = color & 0xFF;
    return index < kSystemColors.size() ? kSystemColors[index] : kColorBlack;
}

QColor ToQColor(TColor color) {
    const TColor rgb = ColorToRgb(color);
    // Red sits in the lowest byte: 0x800000 becomes red 0, green 0, blue 128.
    return {rgb & 0xFF, rgb >> 8 & 0xFF, rgb >> 16};
}

// Alpha is dropped, as the stored form has no room for it.
TColor FromQColor(const QColor& color) {
    return MakeColor(color.red(), color.green(), color.blue());
}

std::span<const TNamedColor> NamedColors() {
    return kNamedColors;
}

std::optional<TColor> FindNamedColor(const TText& name) {
    for (const TNamedColor& each : kNamedColors) {
        if (SameText(each.Name, name)) {
            return each.Color;
        }
    }
    return std::nullopt;
}

}  // namespace qv
