/*
 * Turns a requested font into a resolved face with scaled metrics and character widths.
 * ResolveFont looks the request up in a cache keyed by the font's bytes and builds a TScaledFont
 * on a miss. The constructor fixes em size, stretch and metrics once; the width methods then all
 * go through Advance, which measures a character on first use and remembers it. Text is indexed by
 * UTF-16 unit throughout, so a surrogate pair carries its width on its first unit.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "platform/graphics/drawing_limits.h"
#include "platform/graphics/font_resolver.h"
#include "platform/graphics/unicode.h"

namespace qv {
namespace {

constexpr int kDefaultEmSize = 12;
constexpr int kMaxEmSize = 32767;
constexpr double kMaxStretch = 16;
constexpr int kUnknownAdvance = -1;
constexpr std::size_t kMaxCachedFonts = 256;

// A negative height gives the em size directly, a positive one the height of ascent plus descent.
// With 1000 units per em, ascent 900 and descent 300, a height of 24 becomes 24 * 1000 / 1200 =
// 20, while -24 stays 24.
int EmSizeOf(const TLogFont& font, const TFaceMetrics& face) {
    if (font.Height == 0) {
        return kDefaultEmSize;
    }
    // Negated and multiplied as double, because the same steps in int could overflow for extreme
    // heights.
    const double size = font.Height < 0 ? -static_cast<double>(font.Height)
                                        : 1.0 * font.Height * face.UnitsPerEm / std::max(1, face.Ascent + face.Descent);
    return std::clamp(ToCoordinate(size), 1, kMaxEmSize);
}

// Hashes the same bytes that TLogFontEqual compares, so equal keys have equal hashes. Fonts that
// differ in a single byte get separate cache entries.
struct TLogFontHash {
    std::size_t operator()(const TLogFont& font) const {
        return std::hash<std::string_view>()({reinterpret_cast<const char*>(&font), sizeof font});
    }
};

/// Compares as one block, which the cache does for every cell that is measured or drawn.
struct TLogFontEqual {
    bool operator()(const TLogFont& a, const TLogFont& b) const { return std::memcmp(&a, &b, sizeof a) == 0; }
};

}  // namespace

// FEmSize is computed from FFace's metrics, so the class has to declare FFace first: members are
// initialised in declaration order, not in the order of this list.
TScaledFont::TScaledFont(const TLogFont& font)
    : FFace(ResolveFace(font.Name().Wide(), font.IsBold(), font.Italic != 0)),
      FEmSize(EmSizeOf(font, FFace.Metrics())) {
    const TFaceMetrics& face = FFace.Metrics();
    const double scale = static_cast<double>(FEmSize) / face.UnitsPerEm;
    // The stretch is the requested average width over the natural one. At em size 20 and 1000
    // units per em, an average of 500 units is 10 wide, so a Width of 12 gives 1.2. A Width of 0
    // or less keeps the face's own proportions.
    if (font.Width > 0) {
        FStretch = std::min(font.Width / (face.AverageWidth * scale), kMaxStretch);
    }
    FMetrics.Ascent = ToCoordinate(face.Ascent * scale);
    FMetrics.Descent = ToCoordinate(face.Descent * scale);
    // Summed from the rounded parts, so that ascent and descent add up to the line height exactly.
    FMetrics.Height = FMetrics.Ascent + FMetrics.Descent;
    FMetrics.InternalLeading = std::max(0, FMetrics.Height - FEmSize);
    FMetrics.ExternalLeading = ToCoordinate(face.LineGap * scale);
    FMetrics.AverageCharWidth = ToCoordinate(face.AverageWidth * scale * FStretch);
}

// Tabs are as wide as a space and other control characters take no room. The face may be a
// substitute for one that lacks the character, so the advance is divided by that face's own units
// per em, not FFace's.
int TScaledFont::MeasureAdvance(char32_t character) const {
    if (character == U'\t') {
        character = U' ';
    }
    if (IsControlCharacter(character)) {
        return 0;
    }
    const TFontFace& face = FaceForCharacter(FFace, character);
    return ToCoordinate(FStretch * FEmSize * face.GlyphAdvance(face.GlyphIndex(character)) / face.Metrics().UnitsPerEm);
}

int TScaledFont::Advance(char32_t character) const {
    if (character > 0xFFFF) {
        return MeasureAdvance(character);
    }
    // The high byte picks a page, made on first use, and the low byte a slot in it: U+4E2D is slot
    // 0x2D of page 0x4E. Characters beyond 0xFFFF have no page and are measured on each call.
    std::unique_ptr<TAdvancePage>& page = FAdvances[character >> 8];
    if (!page) {
        page = std::make_unique<TAdvancePage>();
        page->fill(kUnknownAdvance);
    }
    int& advance = (*page)[character & 0xFF];
    if (advance == kUnknownAdvance) {
        advance = MeasureAdvance(character);
    }
    return advance;
}

int TScaledFont::AdvanceAt(QStringView text, qsizetype index, int charExtra) const {
    // The pair was counted at its high surrogate. Returning 0 before charExtra is added keeps the
    // extra spacing to once per character.
    if (text[index].isLowSurrogate()) {
        return 0;
    }
    return LimitCoordinate(std::int64_t{Advance(CharacterAt(text, index))} + charExtra);
}

void TScaledFont::GetAdvances(QStringView text, int charExtra, std::vector<int>& advances) const {
    advances.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        advances[i] = AdvanceAt(text, i, charExtra);
    }
}

int TScaledFont::TextWidth(QStringView text, int charExtra) const {
    // Summed in 64 bits and limited once at the end, so a long text cannot overflow on the way.
    std::int64_t width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        width += AdvanceAt(text, i, charExtra);
    }
    return LimitCoordinate(width);
}

std::shared_ptr<const TScaledFont> ResolveFont(const TLogFont& font) {
    static std::unordered_map<TLogFont, std::shared_ptr<const TScaledFont>, TLogFontHash, TLogFontEqual> cache;
    // Cell after cell asks for the same font; the entry asked for last needs no hash.
    static const std::pair<const TLogFont, std::shared_ptr<const TScaledFont>>* last = nullptr;
    if (last && TLogFontEqual()(last->first, font)) {
        return last->second;
    }
    auto found = cache.find(font);
    if (found == cache.end()) {
        if (cache.size() >= kMaxCachedFonts) {
            // Callers that still hold a font keep it alive through their shared pointer. This also
            // leaves `last` dangling, which is why it is set again below before anyone reads it.
            cache.clear();
        }
        found = cache.emplace(font, std::make_shared<const TScaledFont>(font)).first;
    }
    // Elements of an unordered_map stay in place when it rehashes, so this pointer survives later
    // insertions.
    last = &*found;
    return found->second;
}

}  // namespace qv
