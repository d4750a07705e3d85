// The glyphs that a document uses of one face through its Unicode font, and the three things that the font's objects
// are made of: widths, the map back to characters, and a font file that keeps glyph indices but empties unused glyphs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class TFontFace;

/// A length of the face in 1/1000 em, the unit of all font metrics in a PDF file.
int ToThousandths(const TFontFace& face, int fontUnits);
int GlyphWidth(const TFontFace& face, std::uint16_t glyph);

class TTTFData {
public:
    explicit TTTFData(const TFontFace& face);

    /// `character` is what the glyph stands for in copied text, 0 when unknown. The first one given stays.
    void UseGlyph(std::uint16_t glyph, char32_t character);

    /// Comes before the two below, since it may add glyphs. Raises TPDFException when the face's tables are unusable.
    std::string SaveSubset();
    /// The value of /W.
    std::string GetWidthsArray() const;
    std::string WriteToUnicode(std::string_view resourceName) const;

private:
    struct TEntry {
        char32_t Character;
        std::uint16_t Glyph;

        auto operator<=>(const TEntry&) const = default;
    };

    void PadLoneGlyph();
    std::vector<TEntry> SortedEntries() const;

    const TFontFace& FFace;
    std::vector<bool> FIsUsed;  // by glyph
    std::vector<TEntry> FEntries;
};

}  // namespace qv
