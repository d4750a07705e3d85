/*
 * Reads the tables and glyph outlines of a TrueType face and assembles tables into a new font
 * file. TSfntReader copies the tables it needs at construction and follows composite glyphs to
 * their components. AddGlyphTables then lays the outlines end to end and indexes them, and
 * BuildSfnt writes the directory, the padded data and last the checksum of the whole file. Reads
 * and writes at a position go through bounds-checked helpers that throw, so a truncated table ends
 * in an exception.
 */
#include "pdf/fonts/sfnt.h"

#include <algorithm>
#include <bit>

#include <QtEndian>

#include "pdf/pdf_error.h"
#include "platform/graphics/font_face.h"

namespace qv {
namespace {

constexpr std::uint32_t kSfntVersion = 0x00010000;
// The 32-bit sum of a finished font file, once the adjustment in head is filled in.
constexpr std::uint32_t kFileChecksum = 0xB1B0AFBA;
constexpr std::size_t kDirectoryHeaderSize = 12;
constexpr std::size_t kDirectoryEntrySize = 16;

constexpr std::size_t kHeadChecksumAdjustment = 8;
constexpr std::size_t kHeadLocaFormat = 50;
// Short loca entries hold half the offset in 16 bits, so they reach 131070 bytes.
constexpr std::size_t kLargestShortOffset = 0xFFFF * 2;

constexpr std::uint16_t kCompositeContours = 0xFFFF;
constexpr std::size_t kGlyphHeaderSize = 10;

enum TComponentFlag : std::uint16_t {
    kWordArguments = 0x01,
    kHasScale = 0x08,
    kMoreComponents = 0x20,
    kHasXAndYScale = 0x40,
    kHasTwoByTwo = 0x80,
};

// The size of one component record: flags and glyph index take 4 bytes, the arguments 4 or 2, the
// transform 0 to 8. Flags 0x21 give 4 + 4 + 0 = 8, and flags 0x09 give 4 + 4 + 2 = 10.
std::size_t ComponentSize(std::uint16_t flags) {
    const std::size_t transform = flags & kHasScale ? 2 : flags & kHasXAndYScale ? 4 : flags & kHasTwoByTwo ? 8 : 0;
    return 4 + (flags & kWordArguments ? 4 : 2) + transform;
}

std::uint32_t ReadUInt32(std::string_view table, std::size_t position) {
    return std::uint32_t{ReadUInt16(table, position)} << 16 | ReadUInt16(table, position + 2);
}

void PutUInt32(std::string& table, std::size_t position, std::uint32_t value) {
    PutUInt16(table, position, value >> 16);
    PutUInt16(table, position + 2, value);
}

void AppendUInt32(std::string& out, std::size_t value) {
    AppendUInt16s(out, {value >> 16, value});
}

// Fills with zero bytes: 5 bytes padded to a multiple of 4 become 8, and 8 stay 8.
void PadTo(std::string& bytes, std::size_t multiple) {
    bytes.resize((bytes.size() + multiple - 1) / multiple * multiple);
}

}  // namespace

// FGlyphCount is read out of FMaxp, so it has to be declared after it.
TSfntReader::TSfntReader(const TFontFace& face)
    : FFace(face),
      FHead(RequiredTable("head")),
      FHhea(RequiredTable("hhea")),
      FMaxp(RequiredTable("maxp")),
      FHmtx(RequiredTable("hmtx")),
      FLoca(RequiredTable("loca")),
      FGlyphCount(ReadUInt16(FMaxp, kMaxpGlyphCount)) {}

std::string TSfntReader::RequiredTable(std::string_view tag) const {
    const QByteArray table = FFace.Table(tag);
    if (table.isEmpty()) {
        throw TPDFException(pdf_message::kNoFontData);
    }
    return table.toStdString();
}

TSfntTables TSfntReader::CommonTables() const {
    TSfntTables tables = {{"head", FHead}, {"hhea", FHhea}, {"maxp", FMaxp}};
    // Tags are four bytes long, hence the space in "cvt ". A face without these tables is still
    // usable, so absent ones are skipped.
    for (const char* tag : {"cvt ", "fpgm", "prep"}) {
        if (const QByteArray table = FFace.Table(tag); !table.isEmpty()) {
            tables[tag] = table.toStdString();
        }
    }
    return tables;
}

bool TSfntReader::HasLongOffsets() const {
    return ReadUInt16(FHead, kHeadLocaFormat) != 0;
}

std::string TSfntReader::HorizontalMetrics(std::uint16_t glyph) const {
    // The glyphs after the last full entry share its advance and have only a bearing each, which some faces leave out.
    const std::size_t fullEntries = std::max<std::size_t>(1, ReadUInt16(FHhea, kHheaMetricCount));
    const std::size_t advance = 4 * std::min<std::size_t>(glyph, fullEntries - 1);
    // With 3 full entries, glyph 1 has its advance at 4 and its bearing at 6; glyph 5 takes the
    // advance at 8, from the last full entry, and the bearing at 12 + 2 * 2 = 16.
    const std::size_t bearing = glyph < fullEntries ? advance + 2 : 4 * fullEntries + 2 * (glyph - fullEntries);
    std::string entry;
    AppendUInt16s(entry, {ReadUInt16(FHmtx, advance), bearing + 2 <= FHmtx.size() ? ReadUInt16(FHmtx, bearing) : 0U});
    return entry;
}

// Works through a list of pending glyphs instead of recursing. A glyph already read is skipped, so
// shared components are read once and a composite that refers back to itself still ends.
TGlyphOutlines TSfntReader::ReadOutlines(const std::set<std::uint16_t>& glyphs) const {
    TGlyphOutlines outlines;
    std::vector<std::uint16_t> pending(glyphs.begin(), glyphs.end());
    while (!pending.empty()) {
        const std::uint16_t glyph = pending.back();
        pending.pop_back();
        if (glyph >= FGlyphCount || outlines.contains(glyph)) {
            continue;
        }
        const std::string& outline = outlines[glyph] = ReadOutline(glyph);
        for (const std::size_t position : ComponentPositions(outline)) {
            pending.push_back(ReadUInt16(outline, position));
        }
    }
    return outlines;
}

// Short entries are stored halved. The index may equal the glyph count, since loca has one entry
// more than there are glyphs.
std::uint32_t TSfntReader::GlyphOffset(int glyph) const {
    return HasLongOffsets() ? ReadUInt32(FLoca, 4 * glyph) : 2 * ReadUInt16(FLoca, 2 * glyph);
}

std::string TSfntReader::ReadOutline(std::uint16_t glyph) const {
    const std::uint32_t start = GlyphOffset(glyph);
    const std::uint32_t end = GlyphOffset(glyph + 1);
    // Equal offsets are how a font marks a glyph without an outline, such as the space.
    if (end <= start) {
        return {};
    }
    std::string outline = FFace.TablePart("glyf", start, end - start).toStdString();
    if (outline.empty()) {
        throw TPDFException(pdf_message::kNoFontData);
    }
    // Short loca entries can only express even offsets, so each outline has to end on one.
    PadTo(outline, 2);
    return outline;
}

std::vector<std::size_t> ComponentPositions(std::string_view outline) {
    std::vector<std::size_t> positions;
    if (outline.empty() || ReadUInt16(outline, 0) != kCompositeContours) {
        return positions;
    }
    std::size_t position = kGlyphHeaderSize;
    // The flags start as kMoreComponents to enter the loop; after that each record's own flags
    // give its size and tell whether another follows. The first record stands at 10, so its index
    // is at 12; if its flags are 0x21, the next index is at 20.
    for (std::uint16_t flags = kMoreComponents; flags & kMoreComponents; position += ComponentSize(flags)) {
        flags = ReadUInt16(outline, position);
        positions.push_back(position + 2);
    }
    return positions;
}

void AddGlyphTables(TSfntTables& tables, const TGlyphOutlines& outlines, int glyphCount, bool longOffsets) {
    std::string& glyf = tables["glyf"];
    for (const auto& [glyph, outline] : outlines) {
        glyf += outline;
    }
    longOffsets = longOffsets || glyf.size() > kLargestShortOffset;
    PutUInt16(tables["head"], kHeadLocaFormat, longOffsets ? 1 : 0);

    // An entry for every glyph of the face, so written in place.
    std::string& loca = tables["loca"];
    const std::size_t entrySize = longOffsets ? 4 : 2;
    const std::size_t start = loca.size();
    loca.resize(start + (static_cast<std::size_t>(glyphCount) + 1) * entrySize);
    auto next = outlines.begin();
    std::size_t offset = 0;
    // Each entry is written before the glyph's own size is added, so it holds the start, and the
    // next entry the end. With outlines of 20 bytes for glyph 3 and 12 for glyph 5, entries 0 to 3
    // are 0, entries 4 and 5 are 20, and the later ones 32. This relies on glyf being joined in
    // the same map order.
    for (int glyph = 0; glyph <= glyphCount; ++glyph) {
        char* const entry = loca.data() + start + glyph * entrySize;
        longOffsets ? qToBigEndian(static_cast<std::uint32_t>(offset), entry)
                    : qToBigEndian(static_cast<std::uint16_t>(offset / 2), entry);
        if (next != outlines.end() && next->first == glyph) {
            offset += next++->second.size();
        }
    }
}

std::string BuildSfnt(TSfntTables tables) {
    // Both the checksum of head and that of the file are defined with this field at zero.
    PutUInt32(tables["head"], kHeadChecksumAdjustment, 0);
    const std::size_t dataStart = kDirectoryHeaderSize + kDirectoryEntrySize * tables.size();
    std::string file;
    AppendUInt32(file, kSfntVersion);
    AppendUInt16s(file, {tables.size()});
    AppendSearchFields(file, tables.size(), kDirectoryEntrySize);

    std::string data;
    std::size_t headStart = 0;
    for (const auto& [tag, table] : tables) {
        const std::size_t start = dataStart + data.size();
        headStart = tag == "head" ? start : headStart;
        file += tag;
        AppendUInt32(file, CalcTableChecksum(table));
        AppendUInt32(file, start);
        // The directory gives the length without padding, while the next table starts after it: 10
        // bytes at 156 put the next one at 168.
        AppendUInt32(file, table.size());
        data += table;
        PadTo(data, 4);
    }
    file += data;
    // Has to come last, as it covers the directory and all data. The subtraction wraps modulo
    // 2^32, as the sum does.
    PutUInt32(file, headStart + kHeadChecksumAdjustment, kFileChecksum - CalcTableChecksum(file));
    return file;
}

// A word at a time: a subset of a Chinese face is most of a megabyte, and it is summed twice.
std::uint32_t CalcTableChecksum(std::string_view table) {
    std::uint32_t sum = 0;
    const std::size_t whole = table.size() / 4 * 4;
    for (std::size_t i = 0; i < whole; i += 4) {
        sum += qFromBigEndian<std::uint32_t>(table.data() + i);
    }
    // Left-over bytes count as a word filled up with zeros, so a table sums the same with or
    // without its padding.
    for (std::size_t i = whole; i < table.size(); ++i) {
        sum += std::uint32_t{static_cast<std::uint8_t>(table[i])} << (24 - i % 4 * 8);
    }
    return sum;
}

// For 9 tables of 16 bytes the power is 8, which gives 128, 3 and (9 - 8) * 16 = 16.
void AppendSearchFields(std::string& out, std::size_t count, std::size_t entrySize) {
    const std::size_t power = std::bit_floor(count);
    const auto selector = static_cast<std::size_t>(std::countr_zero(power));
    AppendUInt16s(out, {power * entrySize, selector, (count - power) * entrySize});
}

std::uint16_t ReadUInt16(std::string_view table, std::size_t position) {
    if (position + 2 > table.size()) {
        throw TPDFException(pdf_message::kUnknownFontFormat);
    }
    return static_cast<std::uint8_t>(table[position]) << 8 | static_cast<std::uint8_t>(table[position + 1]);
}

void PutUInt16(std::string& table, std::size_t position, std::size_t value) {
    if (position + 2 > table.size()) {
        throw TPDFException(pdf_message::kUnknownFontFormat);
    }
    table[position] = static_cast<char>(value >> 8);
    table[position + 1] = static_cast<char>(value);
}

void AppendUInt16s(std::string& out, std::initializer_list<std::size_t> values) {
    for (const std::size_t value : values) {
        out += static_cast<char>(value >> 8);
        out += static_cast<char>(value);
    }
}

}  // namespace qv
