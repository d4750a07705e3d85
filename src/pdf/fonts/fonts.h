// The fonts of one generation of a document, and the way from a face name and a character to the font that shows it.
// TPDFFonts owns the fonts and the typefaces.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "pdf/fonts/font.h"
#include "platform/graphics/font.h"
#include "platform/text.h"

namespace qv {

class TPDFDocument;
class TPDFFonts;

/// One character as a page shows it.
struct TPDFGlyph {
    TPDFFont* Font = nullptr;
    char32_t Character = 0;
    std::uint16_t Code = 0;
    int Width = 0;  ///< 1/1000 em
};

/// A face in one style, with all the fonts that its text needs: the single-byte one for WinAnsi characters, the Unicode
/// one for the others, and the Unicode font of a fallback face for what it lacks. Remembers every answer.
class TPDFTypeface {
public:
    TPDFTypeface(TPDFFonts& fonts, TPDFFont& ansiFont, TFontStyles style);

    int Ascent() const { return FAnsiFont.Ascent(); }
    bool IsStandard() const { return FAnsiFont.Face() == nullptr; }

    /// Control characters and the no-break space become a space.
    const TPDFGlyph& GlyphOfCharacter(char32_t character);
    /// For a byte of WinAnsi text.
    TPDFGlyph GlyphOfByte(std::uint8_t code);
    TPDFGlyph GlyphOfIndex(std::uint16_t index);

private:
    TPDFGlyph FindGlyph(char32_t character);
    TPDFGlyph AnsiGlyph(std::uint8_t code) const;
    bool AnsiFontHas(char32_t character) const;
    const TFontFace& UnicodeFace() const;

    TPDFFonts& FFonts;
    TPDFFont& FAnsiFont;
    TFontStyles FStyle;
    std::array<TPDFGlyph, 128> FAscii;
    std::unordered_map<char32_t, TPDFGlyph> FOthers;
};

class TPDFFonts {
public:
    explicit TPDFFonts(const TPDFDocument& document) : FDocument(document) {}

    /// Helvetica, Times, Courier, Symbol and ZapfDingbats are standard fonts, and a name that no installed face serves
    /// is Helvetica. A style that the face lacks is dropped.
    TPDFTypeface& GetTypeface(const TText& name, TFontStyles style);
    TPDFTypeface& GetTypeface(const TFontFace& face);
    /// The one font of that face and variant.
    TPDFFont& GetFont(const TFontFace& face, bool unicode);

    /// Writes the fonts that pages have used, in the order of their creation.
    void Save(TPDFObjectWriter& writer) const;

private:
    TPDFTypeface& FindTypeface(const TText& upperName, TFontStyles style);
    TPDFTypeface& GetTypeface(TStandardFont font, TFontStyles style);
    TPDFTypeface& TypefaceOf(TPDFFont& ansiFont, TFontStyles style);

    const TPDFDocument& FDocument;
    std::vector<std::unique_ptr<TPDFFont>> FItems;
    std::map<int, TPDFFont*> FStandardFonts;
    std::map<std::pair<const TFontFace*, bool>, TPDFFont*> FTrueTypeFonts;
    std::map<const TPDFFont*, TPDFTypeface> FTypefaces;
    std::map<std::pair<TText, TFontStyles>, TPDFTypeface*> FNames;
};

}  // namespace qv
