// The text operations of a page, which owns this object. Positions and advances are in caller units; angles are
// degrees, counterclockwise. A position is the top left corner of the text, or the start of its baseline.
//
// Fonts are always selected at size 1 and the text matrix carries the size, so character and word spacing count in ems.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QStringView>

#include "pdf/fonts/fonts.h"
#include "pdf/path.h"
#include "platform/graphics/font.h"

namespace qv {

class TPDFPage;

enum class TPDFDecorationPaint { Fill, Stroke, FillAndStroke };

class TPDFPageText {
public:
    using TAdvances = std::span<const double>;

    explicit TPDFPageText(TPDFPage& page) : FPage(page) {}

    /// `size` is in points; `charset` is that of single-byte text. Nothing is written until text is.
    void SetFont(const TText& name, TFontStyles style, double size, std::uint8_t charset = kAnsiCharset);
    /// Of the style only underline and strike-out count.
    void SetFont(TPDFTypeface& typeface, TFontStyles style, double size);
    void SetCharacterSpacing(double spacing);
    void PdfSetCharacterSpacing(double spacing);
    void SetWordSpacing(double spacing);
    void SetHorizontalScaling(double percent);
    void SetTextAtBaseline(bool atBaseline) { FAtBaseline = atBaseline; }

    // Horizontal text also gets links over its URLs. Advances, when given, are one per byte, unit or glyph.
    void TextOut(TPDFPoint position, double degrees, std::string_view text) { ExtTextOut(position, degrees, text, {}); }
    void TextOutW(TPDFPoint position, double degrees, QStringView text) { ExtTextOutW(position, degrees, text, {}); }
    void ExtTextOut(TPDFPoint position, double degrees, std::string_view text, TAdvances advances);
    void ExtTextOutW(TPDFPoint position, double degrees, QStringView text, TAdvances advances);
    /// Glyph indices of the font's own face; makes no links.
    void GlyphTextOut(TPDFPoint position, double degrees, std::u16string_view glyphs, TAdvances advances = {});

    // In points.
    double TextWidth(std::string_view text);
    double TextWidthW(QStringView text);
    /// From the position down to the baseline.
    double TextTopOffset();
    // In caller units.
    double GetTextWidth(std::string_view text);
    double GetTextWidthW(QStringView text);

    /// How underline and strike-out are painted.
    TPDFDecorationPaint DecorationPaint = TPDFDecorationPaint::Fill;

private:
    using TGlyphs = std::span<const TPDFGlyph>;

    TPDFTypeface& Typeface();

    // These fill FGlyphs and FAdvances, on which the rest works.
    void LayOutBytes(std::string_view text, TAdvances advances);
    void LayOutWide(QStringView text, TAdvances advances);
    void LayOutCharsetText(std::string_view text, TAdvances advances);
    void TakeAdvances(TAdvances advances);

    /// Sets the text matrix; false when there is nothing to show.
    bool PlaceText(TPDFPoint position, double degrees);
    void SetTextMatrix(TPDFPoint origin, double degrees);
    void AppendString(TGlyphs run);
    void ShowLaidOutText();
    void ShowRuns();
    void ShowSpacedRuns();
    std::size_t FitSpacedRun(std::size_t first);
    void ShowSingleGlyphs();

    /// In points, of a range of the laid-out glyphs.
    double Width(std::size_t first, std::size_t count) const;
    double NaturalWidth(TGlyphs glyphs) const;

    void DrawTextDecorations();
    void CreateLinks(TPDFPoint position);
    /// The length of the URL that begins at the glyph with that scheme, or 0.
    std::size_t UrlLength(std::size_t first, std::string_view scheme) const;
    void AddLink(TPDFPoint position, std::size_t first, std::size_t count, std::string_view scheme);

    TPDFPage& FPage;
    TPDFTypeface* FTypeface = nullptr;  // Helvetica until a font is set
    TFontStyles FStyle = 0;
    double FSize = 8;
    std::uint8_t FCharset = kAnsiCharset;
    bool FAtBaseline = false;
    TPDFPoint FOrigin;
    double FAngle = 0;
    std::vector<TPDFGlyph> FGlyphs;
    std::vector<double> FAdvances;  // one per glyph, or none
};

}  // namespace qv
