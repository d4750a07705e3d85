/*
 * Builds a small TrueType file around a new glyph numbering. The constructor of TAnsiFontSubset
 * looks up the face's glyph for each character, reads the outlines and numbers them from 3 in the
 * order of FOutlines. Build then writes the tables that depend on this numbering: outlines,
 * metrics and character map must all follow it, or characters would show with the wrong shape or
 * width. CreateAnsiFontSubset settles the cases that need no subset before it gets there.
 */
#include "pdf/fonts/ansi_subset.h"

#include <map>
#include <set>
#include <vector>

#include "pdf/fonts/sfnt.h"
#include "pdf/fonts/win_ansi.h"
#include "platform/graphics/font_face.h"

namespace qv {
namespace {

// The subset begins with three empty glyphs, the last of which is the space.
constexpr std::uint16_t kSpaceGlyph = 2;
constexpr std::uint16_t kFirstKeptGlyph = 3;
constexpr std::size_t kMetricsEntrySize = 4;

/// Joins a lone character, so that a subset never has just one outline.
constexpr char16_t kFiller = u'"';

enum TPlatform : std::size_t { kMacintosh = 1, kWindows = 3 };
constexpr std::size_t kMacRomanEncoding = 0;
constexpr std::size_t kUnicodeEncoding = 1;

/// New glyph indices by character.
using TCharacterMap = std::map<char16_t, std::uint16_t>;

std::string ByteEncodingSubtable(const TCharacterMap& characters) {
    constexpr std::size_t kFormat = 0;
    constexpr std::size_t kHeaderSize = 6;
    std::string glyphs(256, '\0');
    for (const auto& [character, glyph] : characters) {
        const std::size_t code = character == 0xFF ? character : UnicodeToWinAnsi(character);
        // An entry is one byte wide, so a glyph above 255 cannot be stored and its code shows the
        // missing glyph, 0.
        glyphs[code] = static_cast<char>(glyph <= 0xFF ? glyph : 0);
    }
    std::string table;
    AppendUInt16s(table, {kFormat, kHeaderSize + glyphs.size(), 0});
    return table + glyphs;
}

std::string SegmentSubtable(const TCharacterMap& characters) {
    struct TSegment {
        std::size_t Start;
        std::size_t End;
        std::uint16_t Delta;
    };
    std::vector<TSegment> segments;
    for (const auto& [character, glyph] : characters) {
        // The delta counts modulo 65536: 'A' (65) as glyph 3 gives 65474, and 65 + 65474 wraps
        // round to 3. Neighbouring characters share a segment only if their glyphs are neighbours
        // too, as only then are their deltas equal.
        const auto delta = static_cast<std::uint16_t>(glyph - character);
        // The map is sorted and begins with the space, so a single segment is the space's own. It
        // stays alone even where '!' is glyph 3 and has the same delta, 2 - 32 = 3 - 33.
        const bool followsSpace = segments.size() == 1;
        if (!segments.empty() && !followsSpace && segments.back().End + 1 == character &&
            segments.back().Delta == delta) {
            segments.back().End = character;
        } else {
            segments.push_back({character, character, delta});
        }
    }
    // Format 4 must end with a segment for 0xFFFF; delta 1 wraps it to glyph 0.
    segments.push_back({0xFFFF, 0xFFFF, 1});

    constexpr std::size_t kFormat = 4;
    std::string table;
    // 14 bytes of header, 2 reserved ones and four arrays of 2 bytes for each segment: two
    // segments take 32 bytes.
    AppendUInt16s(table, {kFormat, 16 + 8 * segments.size(), 0, 2 * segments.size()});
    AppendSearchFields(table, segments.size(), 2);
    std::string starts;
    std::string deltas;
    for (const TSegment& segment : segments) {
        // The end codes come first in the format, so they go straight into the table, while the
        // starts and deltas wait for their place behind the reserved bytes.
        AppendUInt16s(table, {segment.End});
        AppendUInt16s(starts, {segment.Start});
        AppendUInt16s(deltas, {segment.Delta});
    }
    const std::string reserved(2, '\0');
    // Zero offsets tell the reader to find glyphs by delta alone, without a glyph array.
    const std::string rangeOffsets(2 * segments.size(), '\0');
    return table + reserved + starts + deltas + rangeOffsets;
}

std::string CmapTable(const TCharacterMap& characters) {
    constexpr std::size_t kHeaderSize = 20;
    const std::string bytes = ByteEncodingSubtable(characters);
    std::string table;
    AppendUInt16s(table, {0, 2});
    AppendUInt16s(table, {kMacintosh, kMacRomanEncoding, 0, kHeaderSize});
    // Offsets have 32 bits, written as a zero high half and a low half. The byte subtable takes
    // 262 bytes, so the second one begins at 20 + 262 = 282.
    AppendUInt16s(table, {kWindows, kUnicodeEncoding, 0, kHeaderSize + bytes.size()});
    return table + bytes + SegmentSubtable(characters);
}

/// Viewers take the name from the font dictionary, so every subset carries the same one.
std::string NameTable() {
    struct TName {
        std::size_t Id;
        std::string_view Text;
        std::size_t MacPadding;
    };
    constexpr TName kNames[] = {
        {1, "Arial", 0}, {2, "Regular", 0}, {4, "Arial", 0}, {6, "ArialMT", 0}, {3, "QVReport subset", 16}};
    constexpr std::size_t kRecordCount = 2 * std::size(kNames);
    constexpr std::size_t kEnglish = 0x0409;

    std::string table;
    std::string storage;
    AppendUInt16s(table, {0, kRecordCount, 6 + 12 * kRecordCount});
    for (const TName& name : kNames) {
        // The offset is the size of the storage before the text is appended, so the record has to
        // be written first. The padding counts as part of the name's length.
        AppendUInt16s(table,
                      {kMacintosh, kMacRomanEncoding, 0, name.Id, name.Text.size() + name.MacPadding, storage.size()});
        storage.append(name.Text).append(name.MacPadding, '\0');
    }
    for (const TName& name : kNames) {
        // Windows names have two bytes for each letter, hence the doubled length.
        AppendUInt16s(table, {kWindows, kUnicodeEncoding, kEnglish, name.Id, 2 * name.Text.size(), storage.size()});
        for (const char letter : name.Text) {
            AppendUInt16s(storage, {static_cast<std::size_t>(letter)});
        }
    }
    return table + storage + '\0';
}

/// Version 3, which names no glyphs.
std::string PostTable() {
    constexpr std::size_t kSize = 32;
    constexpr auto kUnderlinePosition = static_cast<std::uint16_t>(-217);
    constexpr std::size_t kUnderlineThickness = 150;
    std::string table;
    AppendUInt16s(table, {3, 0, 0, 0, kUnderlinePosition, kUnderlineThickness});
    // The fields behind the underline thickness are all zero, so growing the string from 12 to 32
    // bytes writes them.
    table.resize(kSize);
    return table;
}

// Keeps a reference to the face, which must outlive it.
class TAnsiFontSubset {
public:
    TAnsiFontSubset(const TFontFace& face, std::u16string_view characters) : FFace(face), FReader(face) {
        std::set<std::uint16_t> glyphs;
        for (const char16_t character : characters) {
            // The space has its fixed glyph 2, and characters the face lacks are left out.
            // Characters that share a glyph share one outline, as the set holds it once.
            if (const std::uint16_t glyph = face.GlyphIndex(character); character > u' ' && glyph != 0) {
                FFaceGlyphs[character] = glyph;
                glyphs.insert(glyph);
            }
        }
        FOutlines = FReader.ReadOutlines(glyphs);
        std::uint16_t next = kFirstKeptGlyph;
        for (const auto& [glyph, outline] : FOutlines) {
            FNewIndices[glyph] = next++;
        }
    }

    std::string Build() const {
        const std::size_t glyphCount = kFirstKeptGlyph + FOutlines.size();
        TSfntTables tables = FReader.CommonTables();
        // As many metrics as glyphs, so MetricsTable has to give a full entry for each: five
        // outlines make eight glyphs and eight entries.
        PutUInt16(tables["hhea"], kHheaMetricCount, glyphCount);
        PutUInt16(tables["maxp"], kMaxpGlyphCount, glyphCount);
        AddGlyphTables(tables, RenumberedOutlines(), static_cast<int>(glyphCount), false);
        tables["cmap"] = CmapTable(Characters());
        tables["hmtx"] = MetricsTable();
        tables["name"] = NameTable();
        tables["post"] = PostTable();
        return BuildSfnt(std::move(tables));
    }

private:
    std::uint16_t NewIndex(std::uint16_t faceGlyph) const {
        const auto found = FNewIndices.find(faceGlyph);
        // A glyph without an outline here becomes the missing glyph instead of pointing at a
        // stranger.
        return found == FNewIndices.end() ? 0 : found->second;
    }

    TGlyphOutlines RenumberedOutlines() const {
        TGlyphOutlines renumbered;
        for (const auto& [glyph, outline] : FOutlines) {
            std::string& copy = renumbered[NewIndex(glyph)] = outline;
            for (const std::size_t position : ComponentPositions(outline)) {
                // A composite glyph names its parts by face index, so these references have to be
                // renumbered along with the glyphs.
                PutUInt16(copy, position, NewIndex(ReadUInt16(outline, position)));
            }
        }
        return renumbered;
    }

    TCharacterMap Characters() const {
        // The space is mapped even if no text uses it; SegmentSubtable counts on finding it first.
        TCharacterMap characters = {{u' ', kSpaceGlyph}};
        for (const auto& [character, glyph] : FFaceGlyphs) {
            characters[character] = NewIndex(glyph);
        }
        return characters;
    }

    std::string MetricsTable() const {
        // Glyphs 0 and 1 have zero metrics, then comes the space. The loop walks FOutlines in the
        // same order as the constructor did, which puts each entry at its glyph's new index.
        std::string table(kSpaceGlyph * kMetricsEntrySize, '\0');
        table += FReader.HorizontalMetrics(FFace.GlyphIndex(U' '));
        for (const auto& [glyph, outline] : FOutlines) {
            table += FReader.HorizontalMetrics(glyph);
        }
        return table;
    }

    const TFontFace& FFace;
    TSfntReader FReader;
    std::map<char16_t, std::uint16_t> FFaceGlyphs;
    TGlyphOutlines FOutlines;
    std::map<std::uint16_t, std::uint16_t> FNewIndices;
};

}  // namespace

bool IsEmbeddedWhole(const TFontFace& face) {
    return face.Family().compare(u"Marlett", Qt::CaseInsensitive) == 0;
}

std::string CreateAnsiFontSubset(const TFontFace& face, std::u16string_view characters) {
    if (characters.empty()) {
        return {};
    }
    if (IsEmbeddedWhole(face)) {
        return face.FileBytes().toStdString();
    }
    std::u16string kept(characters);
    // A no-break space beside one other character does not count as company, so that pair gets the
    // filler too.
    if (kept.size() == 1 || (kept.size() == 2 && kept.find(kNoBreakSpace) != std::u16string::npos)) {
        kept += kFiller;
    }
    return TAnsiFontSubset(face, kept).Build();
}

}  // namespace qv
