/*
 * Opens one font face with FreeType and answers questions about its glyphs, measures and raw
 * tables. The constructor first settles the character map, then reads the metrics, and last
 * measures the average width, which already goes through GlyphIndex and GlyphAdvance. Values are
 * in font units, without scaling or hinting. Table reads ask for the size first and then load the
 * bytes; a failed read gives an empty array.
 */
#include "platform/graphics/font_face.h"

#include <algorithm>
#include <span>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include "platform/errors.h"

namespace qv {
namespace {

/// Symbol faces keep their characters in this private-use page.
constexpr char32_t kSymbolPage = 0xF000;

/// Never released: faces are used until the process ends.
FT_Library FreeType() {
    // Initialised once, on the first call. If that throws, the static stays uninitialised and the
    // next call tries again.
    static const FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) {
            throw EError("无法初始化字体引擎");
        }
        return created;
    }();
    return library;
}

TFaceMetrics ReadMetrics(FT_Face face) {
    TFaceMetrics metrics;
    metrics.UnitsPerEm = face->units_per_EM;
    metrics.Ascent = face->ascender;
    // FreeType gives the descender as a negative number below the baseline; the metrics keep it
    // positive.
    metrics.Descent = -face->descender;
    metrics.XMin = static_cast<int>(face->bbox.xMin);
    metrics.YMin = static_cast<int>(face->bbox.yMin);
    metrics.XMax = static_cast<int>(face->bbox.xMax);
    metrics.YMax = static_cast<int>(face->bbox.yMax);
    metrics.UnderlinePosition = face->underline_position;
    metrics.UnderlineThickness = face->underline_thickness;
    // A fixed share of the em, not a value from the font: 2048 units give 614.
    metrics.StrikeOutPosition = metrics.UnitsPerEm * 3 / 10;
    metrics.FixedPitch = FT_IS_FIXED_WIDTH(face);

    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // The Windows measures replace the general ones as a pair, so that ascent and descent come
    // from the same source. Without the table, or with a zero ascent, the general ones stay.
    if (os2 && os2->usWinAscent > 0) {
        metrics.Ascent = os2->usWinAscent;
        metrics.Descent = os2->usWinDescent;
    }
    // Computed after the ascent and descent are final. A height of 2400 with 1800 and 500 leaves
    // 100; with 2000 and 500 it would be -100 and becomes 0.
    metrics.LineGap = std::max(0, face->height - metrics.Ascent - metrics.Descent);
    if (const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face, FT_SFNT_POST))) {
        // The angle is a 16.16 fixed-point number: -786432 / 65536 is -12 degrees.
        metrics.ItalicAngle = static_cast<double>(post->italicAngle) / 0x10000;
    }
    return metrics;
}

/// Faces disagree on what their stored average covers, so it is taken from the lower-case letters.
int AverageWidth(const TFontFace& face) {
    constexpr std::u32string_view kSample = U"abcdefghijklmnopqrstuvwxyz ";
    int total = 0;
    for (const char32_t character : kSample) {
        // A letter that the face lacks counts with the advance of glyph 0. The sample has 27
        // characters, the space included, and the result is at least 1.
        total += face.GlyphAdvance(face.GlyphIndex(character));
    }
    return std::max(1, total / static_cast<int>(kSample.size()));
}

/// In place of a table's tag.
constexpr FT_ULong kWholeFile = 0;

FT_ULong TagCode(std::string_view tag) {
    FT_ULong code = 0;
    for (const char letter : tag) {
        // The first letter ends up in the highest byte: "glyf" becomes 0x676C7966. The cast keeps
        // a negative char from spreading its sign bits over the letters before it.
        code = code << 8 | static_cast<unsigned char>(letter);
    }
    return code;
}

FT_ULong TableSize(FT_Face face, FT_ULong tag) {
    FT_ULong size = 0;
    // With a length of 0 FreeType loads nothing and just reports the size. An absent table counts
    // as size 0.
    return FT_Load_Sfnt_Table(face, tag, 0, nullptr, &size) == 0 ? size : 0;
}

QByteArray LoadTable(FT_Face face, FT_ULong tag, FT_Long offset, FT_ULong size) {
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    auto* buffer = reinterpret_cast<FT_Byte*>(bytes.data());
    // Size 0 must not reach FreeType, which would take it as a question for the length. The buffer
    // is uninitialised, so it is handed out only after a successful load.
    return size > 0 && FT_Load_Sfnt_Table(face, tag, offset, buffer, &size) == 0 ? bytes : QByteArray();
}

}  // namespace

// Defined here because the header only declares the FreeType type and does not include its
// headers.
void TFontFace::TCloser::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

TFontFace::TFontFace(const QByteArray& path, int index, QString family) : FFamily(std::move(family)) {
    FT_Face face = nullptr;
    if (FT_New_Face(FreeType(), path.constData(), index, &face) == 0) {
        // The pointer owns the face before any check can throw, so a rejected face is closed as
        // well.
        FFace.reset(face);
    }
    // Faces without scalable outlines have no em size, and the font units used throughout would
    // mean nothing.
    if (!FFace || face->units_per_EM == 0) {
        throw EError(QString("无法打开字体: ") + FFamily);
    }
    // FreeType selects a Unicode map by itself when there is one. Symbol fonts may lack it, so
    // their own map is tried, before AverageWidth looks up its first glyph.
    if (!face->charmap) {
        FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL);
    }
    FMetrics = ReadMetrics(face);
    FMetrics.AverageWidth = AverageWidth(*this);
}

QString TFontFace::StyleName() const {
    return QString::fromLatin1(FFace->style_name);
}

bool TFontFace::IsBold() const {
    return (FFace->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}

bool TFontFace::IsItalic() const {
    return (FFace->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
}

bool TFontFace::HasBitmaps(int pixelSize) const {
    // The sizes are in 26.6 fixed point, so 12 pixels are compared as 768.
    return std::ranges::any_of(std::span(FFace->available_sizes, FFace->num_fixed_sizes),
                               [&](const FT_Bitmap_Size& size) { return size.y_ppem == pixelSize * 64; });
}

int TFontFace::GlyphCount() const {
    return static_cast<int>(FFace->num_glyphs);
}

std::uint16_t TFontFace::GlyphIndex(char32_t character) const {
    const bool symbolic = FFace->charmap && FFace->charmap->encoding == FT_ENCODING_MS_SYMBOL;
    // Callers use the plain 8-bit codes: 0x41 is looked up as 0xF041. Codes above 0xFF pass
    // unchanged.
    if (symbolic && character <= 0xFF) {
        character += kSymbolPage;
    }
    return static_cast<std::uint16_t>(FT_Get_Char_Index(FFace.get(), character));
}

char32_t TFontFace::CharacterOf(std::uint16_t glyph) const {
    if (FCharacters.empty()) {
        FCharacters.resize(GlyphCount());
        FT_UInt index = 0;
        // FreeType walks the map in ascending order and sets the index to 0 at its end.
        for (FT_ULong code = FT_Get_First_Char(FFace.get(), &index); index != 0;
             code = FT_Get_Next_Char(FFace.get(), code, &index)) {
            // Several characters can share a glyph; the first one found is the lowest, so later
            // ones do not replace it. For a symbol face the code kept is the one in the
            // private-use page.
            if (index < FCharacters.size() && FCharacters[index] == 0) {
                FCharacters[index] = static_cast<char32_t>(code);
            }
        }
    }
    return glyph < FCharacters.size() ? FCharacters[glyph] : 0;
}

int TFontFace::GlyphAdvance(std::uint16_t glyph) const {
    FT_Fixed advance = 0;
    // Without scaling the advance comes in font units rather than in 16.16 pixels. A glyph that
    // cannot be read has width 0.
    return FT_Get_Advance(FFace.get(), glyph, FT_LOAD_NO_SCALE, &advance) == 0 ? static_cast<int>(advance) : 0;
}

QByteArray TFontFace::Table(std::string_view tag) const {
    return LoadTable(FFace.get(), TagCode(tag), 0, TableSize(FFace.get(), TagCode(tag)));
}

QByteArray TFontFace::TablePart(std::string_view tag, std::uint32_t offset, std::uint32_t size) const {
    // A range that passes the end of the table is refused as a whole, not shortened: offset 90 and
    // size 20 in a table of 100 bytes give an empty array.
    const bool inside = FT_ULong{offset} + size <= TableSize(FFace.get(), TagCode(tag));
    return LoadTable(FFace.get(), TagCode(tag), offset, inside ? size : 0);
}

QByteArray TFontFace::FileBytes() const {
    // Tag 0 makes FreeType read the file itself, which for a collection includes its other faces.
    return LoadTable(FFace.get(), kWholeFile, 0, TableSize(FFace.get(), kWholeFile));
}

}  // namespace qv
