/*
 * Maps colours to indexes in a fixed table of 56 entries and writes that table when it differs
 * from the default. ColorIndex remembers every colour it has answered for; EntryFor relies on that
 * record to tell which entries may still be overwritten. Write stores the table as it stands, so
 * it belongs after the last ColorIndex call that needs a new entry.
 */
#include "export/xls/biff_palette.h"

#include <algorithm>
#include <span>

namespace qv {
namespace {

constexpr int kFirstIndex = 8;
/// The palette begins with the sixteen basic colours, which are never replaced.
constexpr std::size_t kBasicColorCount = 16;

// clang-format off
constexpr std::array<TColor, 56> kDefaultPalette = {
    0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00,
    0x000080, 0x008000, 0x800000, 0x008080, 0x800080, 0x808000, 0xC0C0C0, 0x808080,
    0xFF9999, 0x663399, 0xCCFFFF, 0xFFFFCC, 0x660066, 0x8080FF, 0xCC6600, 0xFFCCCC,
    0x800000, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0x800080, 0x000080, 0x808000, 0xFF0000,
    0xFFCC00, 0xFFFFCC, 0xCCFFCC, 0x99FFFF, 0xFFCC99, 0xCC99FF, 0xFF99CC, 0x99CCFF,
    0xFF6633, 0xCCCC33, 0x00CC99, 0x00CCFF, 0x0099FF, 0x0066FF, 0x996666, 0x969696,
    0x663300, 0x669933, 0x003300, 0x003333, 0x003399, 0x663399, 0x993333, 0x333333,
};
// clang-format on

bool IsBasicColor(TColor color) {
    // Compares by value, so later copies of a basic colour, such as the 0x800000 that opens the
    // fourth row, are kept as well.
    const auto basic = std::span(kDefaultPalette).first(kBasicColorCount);
    return std::ranges::find(basic, color) != basic.end();
}

int SquaredDistance(TColor a, TColor b) {
    const QColor one = ToQColor(a);
    const QColor other = ToQColor(b);
    const int red = one.red() - other.red();
    const int green = one.green() - other.green();
    const int blue = one.blue() - other.blue();
    return red * red + green * green + blue * blue;
}

}  // namespace

TBiffPalette::TBiffPalette() : FEntries(kDefaultPalette) {}

int TBiffPalette::ColorIndex(TColor color) {
    // Looking up the resolved value lets different codes for the same colour share one entry.
    const TColor rgb = ColorToRgb(color);
    if (const auto used = FUsedColors.find(rgb); used != FUsedColors.end()) {
        return used->second;
    }
    const int index = kFirstIndex + static_cast<int>(EntryFor(rgb) - FEntries.begin());
    // This also reserves the entry: once its colour is recorded here, EntryFor no longer replaces
    // it, and indexes already handed out keep their colour.
    FUsedColors.emplace(rgb, index);
    return index;
}

TBiffPalette::TEntries::iterator TBiffPalette::EntryFor(TColor color) {
    if (const auto equal = std::ranges::find(FEntries, color); equal != FEntries.end()) {
        return equal;
    }

    // On a fresh palette the first free entry is at position 16, so the first colour that is not
    // in the table gets index 8 + 16 = 24.
    const auto isFree = [this](TColor entry) { return !IsBasicColor(entry) && !FUsedColors.contains(entry); };
    if (const auto free = std::ranges::find_if(FEntries, isFree); free != FEntries.end()) {
        *free = color;
        FChanged = true;
        return free;
    }
    // Every entry is now basic or in use, so the table stays unchanged and the colour shares the
    // index of its nearest neighbour.
    return std::ranges::min_element(FEntries, {}, [color](TColor entry) { return SquaredDistance(entry, color); });
}

void TBiffPalette::Write(TBiffBytes& stream) const {
    if (!FChanged) {
        return;
    }
    TBiffBytes body;
    body.Word(FEntries.size());
    for (const TColor color : FEntries) {
        body.Long(color);
    }
    WriteBiffRecord(stream, TBiffId::Palette, body);
}

}  // namespace qv
