/*
 * Turns a face name or an installed face into a typeface, and a character, byte or glyph index
 * into a glyph with its font, code and width. A name is looked up among the remembered names, then
 * the standard fonts, then the installed faces, and ends at Helvetica. The typeface prefers its
 * single-byte font and goes to a Unicode font for the rest. Fonts are created on first request and
 * owned by one list, into which the maps hold plain pointers.
 */
#include "pdf/fonts/fonts.h"

#include "pdf/document.h"
#include "pdf/fonts/win_ansi.h"
#include "pdf/pdf_error.h"
#include "platform/graphics/font_resolver.h"
#include "platform/graphics/unicode.h"

namespace qv {
namespace {

// Rethrows a resolver failure as TPDFException with the same message, so callers here meet one
// exception type.
const TFontFace& ResolveStyledFace(const QString& name, TFontStyles style) {
    try {
        return ResolveFace(name, (style & kFontBold) != 0, (style & kFontItalic) != 0);
    } catch (const EError& error) {
        throw TPDFException(MessageOf(error));
    }
}

}  // namespace

TPDFTypeface::TPDFTypeface(TPDFFonts& fonts, TPDFFont& ansiFont, TFontStyles style)
    : FFonts(fonts), FAnsiFont(ansiFont), FStyle(style) {}

const TPDFGlyph& TPDFTypeface::GlyphOfCharacter(char32_t character) {
    // A null Font marks a slot not yet looked up. The slot is keyed by the original character,
    // even when a space is shown for it.
    TPDFGlyph& glyph = character < FAscii.size() ? FAscii[character] : FOthers[character];
    if (!glyph.Font) {
        glyph = FindGlyph(IsControlCharacter(character) || character == kNoBreakSpace ? U' ' : character);
    }
    return glyph;
}

TPDFGlyph TPDFTypeface::GlyphOfByte(std::uint8_t code) {
    const char32_t character = WinAnsiToUnicode(code);
    // A standard font keeps code 0xA0 for the no-break space; with other fonts it goes through
    // GlyphOfCharacter and becomes a space.
    const bool blank = IsControlCharacter(character) || (character == kNoBreakSpace && !IsStandard());
    return !blank && AnsiFontHas(character) ? AnsiGlyph(code) : GlyphOfCharacter(character);
}

TPDFGlyph TPDFTypeface::GlyphOfIndex(std::uint16_t index) {
    const TFontFace& face = UnicodeFace();
    // An index outside the face falls back to glyph 0, the missing-character glyph.
    if (index >= face.GlyphCount()) {
        index = 0;
    }
    TPDFFont& font = FFonts.GetFont(face, true);
    return {&font, face.CharacterOf(index), index, font.Width(index)};
}

TPDFGlyph TPDFTypeface::FindGlyph(char32_t character) {
    if (IsWinAnsiChar(character) && AnsiFontHas(character)) {
        return AnsiGlyph(UnicodeToWinAnsi(character));
    }
    // The face returned may be a fallback, so index, font and width must all come from it and not
    // from UnicodeFace().
    const TFontFace& face = FaceForCharacter(UnicodeFace(), character);
    const std::uint16_t index = face.GlyphIndex(character);
    TPDFFont& font = FFonts.GetFont(face, true);
    return {&font, character, index, font.Width(index)};
}

TPDFGlyph TPDFTypeface::AnsiGlyph(std::uint8_t code) const {
    return {&FAnsiFont, WinAnsiToUnicode(code), code, FAnsiFont.Width(code)};
}

// IsStandard() has to be tested first, because a standard font has no face to ask.
bool TPDFTypeface::AnsiFontHas(char32_t character) const {
    return IsStandard() || FAnsiFont.Face()->GlyphIndex(character) != 0;
}

const TFontFace& TPDFTypeface::UnicodeFace() const {
    return IsStandard() ? ResolveStyledFace(QStringLiteral("Arial"), FStyle) : *FAnsiFont.Face();
}

TPDFTypeface& TPDFFonts::GetTypeface(const TText& name, TFontStyles style) {
    const std::pair<TText, TFontStyles> key(name.Upper(), style & (kFontBold | kFontItalic));
    TPDFTypeface*& typeface = FNames[key];
    if (!typeface) {
        typeface = &FindTypeface(key.first, key.second);
    }
    return *typeface;
}

TPDFTypeface& TPDFFonts::GetTypeface(const TFontFace& face) {
    return TypefaceOf(GetFont(face, false), 0);
}

TPDFFont& TPDFFonts::GetFont(const TFontFace& face, bool unicode) {
    // The slot is inserted before the size is read, so the first font is named TT1 and the second
    // TT2.
    TPDFFont*& font = FTrueTypeFonts[{&face, unicode}];
    if (!font) {
        const std::string name = "TT" + std::to_string(FTrueTypeFonts.size());
        const bool embedded = !FDocument.NonEmbeddedFont.contains(face.Family(), Qt::CaseInsensitive);
        if (unicode) {
            FItems.push_back(std::make_unique<TPDFUnicodeFont>(name, face, embedded));
        } else {
            FItems.push_back(std::make_unique<TPDFAnsiFont>(name, face, embedded));
        }
        font = FItems.back().get();
    }
    return *font;
}

void TPDFFonts::Save(TPDFObjectWriter& writer) const {
    TSubsetTags tags;
    for (const auto& font : FItems) {
        font->Save(writer, tags);
    }
}

TPDFTypeface& TPDFFonts::FindTypeface(const TText& upperName, TFontStyles style) {
    if (const auto standard = TStandardFont::Find(upperName.Bytes(), (style & kFontBold) != 0,
                                                  (style & kFontItalic) != 0, FDocument.EmulateStandardFont())) {
        return GetTypeface(*standard, style);
    }
    const QString name = upperName.Wide();
    // HELVETICA is a standard name, so the repeated call ends in the branch above.
    return IsFaceAvailable(name) ? GetTypeface(ResolveStyledFace(name, style)) : FindTypeface("HELVETICA", style);
}

TPDFTypeface& TPDFFonts::GetTypeface(TStandardFont font, TFontStyles style) {
    TPDFFont*& known = FStandardFonts[font.Index()];
    if (!known) {
        known = FItems.emplace_back(std::make_unique<TPDFStandardFont>(font)).get();
    }
    return TypefaceOf(*known, style);
}

// Constructs the typeface only on the first request for a font. Map nodes do not move, so the
// pointers in FNames stay valid as more are added.
TPDFTypeface& TPDFFonts::TypefaceOf(TPDFFont& ansiFont, TFontStyles style) {
    return FTypefaces.try_emplace(&ansiFont, *this, ansiFont, style).first->second;
}

}  // namespace qv
