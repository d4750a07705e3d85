// The TrueType file format as both font subsets need it: reading the tables and glyphs of an installed face, and
// putting tables together as a font file. Tables are strings of big-endian bytes.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class TFontFace;

/// By tag, which is the order that a font file asks for.
using TSfntTables = std::map<std::string, std::string>;
/// Outline data by glyph index.
using TGlyphOutlines = std::map<std::uint16_t, std::string>;

/// Every operation raises TPDFException when a table that it needs is missing or damaged.
class TSfntReader {
public:
    explicit TSfntReader(const TFontFace& face);

    std::string RequiredTable(std::string_view tag) const;
    /// head, hhea and maxp, and those hinting tables that the face has.
    TSfntTables CommonTables() const;

    int GlyphCount() const { return FGlyphCount; }
    bool HasLongOffsets() const;
    /// The glyph's advance width and left side bearing, as a full entry of hmtx.
    std::string HorizontalMetrics(std::uint16_t glyph) const;
    /// The given glyphs and all that they are composed of, each padded to an even length. Only these are read.
    TGlyphOutlines ReadOutlines(const std::set<std::uint16_t>& glyphs) const;

private:
    std::uint32_t GlyphOffset(int glyph) const;
    std::string ReadOutline(std::uint16_t glyph) const;

    const TFontFace& FFace;
    std::string FHead;
    std::string FHhea;
    std::string FMaxp;
    std::string FHmtx;
    std::string FLoca;
    int FGlyphCount;
};

/// Where in the outline of a composite glyph the indices of its components stand; none for a simple glyph.
std::vector<std::size_t> ComponentPositions(std::string_view outline);

/// Adds glyf and loca for a font of `glyphCount` glyphs, in which those without an outline are empty, and notes the
/// format of loca in head. Long offsets are used when asked for or needed.
void AddGlyphTables(TSfntTables& tables, const TGlyphOutlines& outlines, int glyphCount, bool longOffsets);

/// The font file, with its directory and checksums.
std::string BuildSfnt(TSfntTables tables);

std::uint32_t CalcTableChecksum(std::string_view table);

/// The search range, entry selector and range shift that precede a sorted array.
void AppendSearchFields(std::string& out, std::size_t count, std::size_t entrySize);

std::uint16_t ReadUInt16(std::string_view table, std::size_t position);
void PutUInt16(std::string& table, std::size_t position, std::size_t value);
/// Each value is taken modulo 65536.
void AppendUInt16s(std::string& out, std::initializer_list<std::size_t> values);

inline constexpr std::size_t kHheaMetricCount = 34;
inline constexpr std::size_t kMaxpGlyphCount = 4;

}  // namespace qv
