// One installed TrueType face: its glyphs, unhinted metrics and raw tables. Faces belong to the font resolver
// (font_resolver.h) and live as long as the process, so their addresses serve as identities.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include <QByteArray>
#include <QString>

struct FT_FaceRec_;

namespace qv {

/// Measures of a whole face, in font units with y upwards.
struct TFaceMetrics {
    int UnitsPerEm = 0;
    int Ascent = 0;
    int Descent = 0;  ///< positive
    int LineGap = 0;
    int AverageWidth = 0;
    int XMin = 0;
    int YMin = 0;
    int XMax = 0;
    int YMax = 0;
    int UnderlinePosition = 0;  ///< negative below the baseline
    int UnderlineThickness = 0;
    int StrikeOutPosition = 0;
    double ItalicAngle = 0;  ///< degrees, negative when leaning to the right
    bool FixedPitch = false;
};

class TFontFace {
public:
    /// Opens face `index` of a font file or collection; raises EError when it is not a usable font.
    TFontFace(const QByteArray& path, int index, QString family);

    const QString& Family() const { return FFamily; }
    QString StyleName() const;
    /// What the face really is; a request for bold or italic may be answered by a regular face.
    bool IsBold() const;
    bool IsItalic() const;
    const TFaceMetrics& Metrics() const { return FMetrics; }

    /// Whether the face brings hand-tuned bitmaps for an em size in pixels.
    bool HasBitmaps(int pixelSize) const;

    int GlyphCount() const;
    /// 0 when the face lacks the character.
    std::uint16_t GlyphIndex(char32_t character) const;
    /// The lowest character that maps to the glyph, or 0.
    char32_t CharacterOf(std::uint16_t glyph) const;
    /// In font units.
    int GlyphAdvance(std::uint16_t glyph) const;
    /// A table by its four-letter tag ("glyf", "cvt "), also out of a collection; empty when the face has none.
    QByteArray Table(std::string_view tag) const;
    /// A range of a table, for those too large to copy; empty when it cannot be read.
    QByteArray TablePart(std::string_view tag, std::uint32_t offset, std::uint32_t size) const;
    /// The whole font file.
    QByteArray FileBytes() const;

private:
    struct TCloser {
        void operator()(FT_FaceRec_* face) const;
    };

    std::unique_ptr<FT_FaceRec_, TCloser> FFace;
    QString FFamily;
    TFaceMetrics FMetrics;
    mutable std::u32string FCharacters;  // by glyph, built on first use
};

}  // namespace qv
