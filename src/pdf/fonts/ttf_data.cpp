/*
 * Collects the glyphs used of one face and turns them into a subset font file, a widths array and
 * a ToUnicode map. UseGlyph fills a list in order of first use; SaveSubset may extend it, and the
 * two text writers work on sorted copies, so they have to run after it to agree with the file.
 */
#include "pdf/fonts/ttf_data.h"

#include <algorithm>
#include <set>
#include <span>

#include <QChar>

#include "pdf/fonts/sfnt.h"
#include "pdf/syntax.h"
#include "platform/graphics/font_face.h"
#include "platform/rounding.h"

namespace qv {
namespace {

// A CMap allows at most 100 entries in one bfchar block.
constexpr std::size_t kEntriesPerBlock = 100;

// Characters above U+FFFF become a surrogate pair: U+1F600 gives D83DDE00.
std::string Utf16Hex(char32_t character) {
    std::string text;
    for (const char16_t unit : QChar::fromUcs4(character)) {
        AppendWordHex(text, unit);
    }
    return text;
}

}  // namespace

// With 2048 units per em, 1229 units are 600.1 and round to 600.
int ToThousandths(const TFontFace& face, int fontUnits) {
    return RoundEven(fontUnits * 1000.0 / face.Metrics().UnitsPerEm);
}

int GlyphWidth(const TFontFace& face, std::uint16_t glyph) {
    return ToThousandths(face, face.GlyphAdvance(glyph));
}

TTTFData::TTTFData(const TFontFace& face) : FFace(face), FIsUsed(face.GlyphCount()) {}

void TTTFData::UseGlyph(std::uint16_t glyph, char32_t character) {
    if (glyph < FIsUsed.size() && !FIsUsed[glyph]) {
        FIsUsed[glyph] = true;
        // The missing-character glyph stands for many characters, so for none.
        FEntries.push_back({glyph == 0 ? 0 : character, glyph});
    }
}

std::string TTTFData::SaveSubset() {
    PadLoneGlyph();
    std::set<std::uint16_t> glyphs;
    for (const TEntry& entry : FEntries) {
        glyphs.insert(entry.Glyph);
    }
    const TSfntReader reader(FFace);
    TSfntTables tables = reader.CommonTables();
    tables["cmap"] = reader.RequiredTable("cmap");
    tables["hmtx"] = reader.RequiredTable("hmtx");
    // ReadOutlines adds the components of composite glyphs. The full glyph count is passed so that
    // glyph indices stay as the pages wrote them.
    AddGlyphTables(tables, reader.ReadOutlines(glyphs), reader.GlyphCount(), reader.HasLongOffsets());
    return BuildSfnt(std::move(tables));
}

// A font with one glyph also gets the face's second and third character.
void TTTFData::PadLoneGlyph() {
    if (FEntries.size() > 1) {
        return;
    }
    int seen = 0;
    for (char32_t character = 0; character < 0xFFFF && seen < 3; ++character) {
        // The first character found is only counted; the second and third are added, unless their
        // glyphs are in use already.
        if (const std::uint16_t glyph = FFace.GlyphIndex(character); glyph != 0 && ++seen > 1) {
            UseGlyph(glyph, character);
        }
    }
}

std::string TTTFData::GetWidthsArray() const {
    std::string text = "[";
    for (const TEntry& entry : SortedEntries()) {
        // Each glyph gets a list of its own, as in [36[667]68[556]].
        text += std::to_string(entry.Glyph) + '[' + std::to_string(GlyphWidth(FFace, entry.Glyph)) + ']';
    }
    return text + ']';
}

std::string TTTFData::WriteToUnicode(std::string_view resourceName) const {
    const std::string name = std::string(resourceName) + "+0";
    std::string text = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap /CIDSystemInfo << \r";
    text += "/Registry (" + name + ") /Ordering (T42UV) /Supplement 0 >> def\r";
    text += "/CMapName /" + name + " def\r/CMapType 2 def\r";
    text += "1 begincodespacerange <0000> <FFFF> endcodespacerange\r";

    std::vector<TEntry> entries = SortedEntries();
    std::erase_if(entries, [](const TEntry& entry) { return entry.Character == 0; });
    std::span<const TEntry> rest = entries;
    // Runs at least once, so an empty map still has a block with count 0. For 250 entries the
    // blocks hold 100, 100 and 50.
    do {
        const std::size_t count = std::min(rest.size(), kEntriesPerBlock);
        text += std::to_string(count) + " beginbfchar\r";
        for (const TEntry& entry : rest.first(count)) {
            text += '<' + WordToHex(entry.Glyph) + "> <" + Utf16Hex(entry.Character) + ">\r";
        }
        text += "endbfchar\r";
        rest = rest.subspan(count);
    } while (!rest.empty());
    return text + "endcmap CMapName currentdict /CMap defineresource pop end end";
}

// Orders by character, then by glyph, as the members of TEntry are declared. FEntries itself keeps
// its order.
std::vector<TTTFData::TEntry> TTTFData::SortedEntries() const {
    std::vector<TEntry> entries = FEntries;
    std::ranges::sort(entries);
    return entries;
}

}  // namespace qv
