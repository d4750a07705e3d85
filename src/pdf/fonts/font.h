// A font resource of a document, in its three kinds. TPDFFonts owns them; pages refer to them by resource name.
#pragma once

#include <bitset>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "pdf/fonts/standard_fonts.h"
#include "pdf/fonts/ttf_data.h"

namespace qv {

class TFontFace;
class TPDFObjectWriter;

/// Hands out the six-capital tags that begin the names of a document's font subsets, each tag once.
class TSubsetTags {
public:
    /// The tag drawn from a subset's name and bytes, or from them and a count where another subset has it already.
    std::string Take(std::string_view name, std::string_view bytes);

private:
    std::set<std::string> FTaken;
};

/// Metrics are in 1/1000 em. A code is a WinAnsi byte, or a glyph index in a Unicode font.
class TPDFFont {
public:
    virtual ~TPDFFont() = default;

    const std::string& ResourceName() const { return FResourceName; }
    /// Codes take two bytes.
    bool IsUnicode() const { return FUnicode; }
    /// None for a standard font.
    virtual const TFontFace* Face() const = 0;
    virtual int Ascent() const = 0;
    virtual int Width(std::uint16_t code) const = 0;
    /// Notes that a page shows `character` with this code.
    virtual void MarkUsed(std::uint16_t code, char32_t character) = 0;

    /// Called by each page that uses the font; only such a font is saved.
    void ReserveObject(TPDFObjectWriter& writer);
    int ObjectNumber() const { return FObjectNumber; }
    void Save(TPDFObjectWriter& writer, TSubsetTags& tags);

protected:
    TPDFFont(std::string resourceName, bool unicode);

private:
    virtual void SaveObjects(TPDFObjectWriter& writer, TSubsetTags& tags) = 0;

    std::string FResourceName;
    bool FUnicode;
    int FObjectNumber = 0;
};

class TPDFStandardFont final : public TPDFFont {
public:
    explicit TPDFStandardFont(TStandardFont font);

    const TFontFace* Face() const override { return nullptr; }
    int Ascent() const override { return FFont.Ascent(); }
    int Width(std::uint16_t code) const override { return FFont.Width(static_cast<std::uint8_t>(code)); }
    void MarkUsed(std::uint16_t, char32_t) override {}

private:
    void SaveObjects(TPDFObjectWriter& writer, TSubsetTags& tags) override;

    TStandardFont FFont;
};

class TPDFTrueTypeFont : public TPDFFont {
public:
    const TFontFace* Face() const override { return &FFace; }
    int Ascent() const override;

protected:
    TPDFTrueTypeFont(std::string resourceName, bool unicode, const TFontFace& face, bool embedded);

    bool IsEmbedded() const { return FEmbedded; }
    /// The font's name as a PDF name, behind its subset tag once `TagSubset` gave it one.
    std::string BaseFont() const;
    /// Gives an embedded subset its tag; a font embedded whole, or not at all, keeps the face's name.
    void TagSubset(TSubsetTags& tags, const std::string& fontFile);
    /// Writes the font file, unless it is empty, and the descriptor; returns the descriptor's number.
    int SaveDescriptor(TPDFObjectWriter& writer, const std::string& fontFile) const;

private:
    const TFontFace& FFace;
    bool FEmbedded;
    std::string FSubsetTag;
};

class TPDFAnsiFont final : public TPDFTrueTypeFont {
public:
    TPDFAnsiFont(std::string resourceName, const TFontFace& face, bool embedded);

    int Width(std::uint16_t code) const override;
    void MarkUsed(std::uint16_t code, char32_t) override { FUsedCodes.set(code); }

private:
    void SaveObjects(TPDFObjectWriter& writer, TSubsetTags& tags) override;
    std::string WidthsText(int first, int last) const;

    std::bitset<256> FUsedCodes;
};

class TPDFUnicodeFont final : public TPDFTrueTypeFont {
public:
    TPDFUnicodeFont(std::string resourceName, const TFontFace& face, bool embedded);

    int Width(std::uint16_t code) const override;
    void MarkUsed(std::uint16_t code, char32_t character) override { FData.UseGlyph(code, character); }

private:
    void SaveObjects(TPDFObjectWriter& writer, TSubsetTags& tags) override;
    /// The face's bytes as embedded, and whether they are a subset of it.
    std::pair<std::string, bool> FontFile();
    int SaveDescendant(TPDFObjectWriter& writer, int descriptor) const;
    int SaveToUnicode(TPDFObjectWriter& writer) const;

    TTTFData FData;
};

}  // namespace qv
