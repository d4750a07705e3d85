// Text records. The font comes from the resolver that the canvas measured with, so glyphs and widths agree.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "pdf/document.h"
#include "pdf/emf/parser.h"
#include "pdf/page_text.h"
#include "platform/graphics/font_resolver.h"
#include "platform/rounding.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

constexpr double kTenthsPerDegree = 10;

bool IsCombiningMark(QChar unit) {
    return unit >= u'\u0300' && unit <= u'\u036F';
}

/// Replaces a letter and its diacritical mark by the one character for both, where there is one.
void ComposeMarks(TEmfText& text) {
    if (std::ranges::none_of(text.Text, IsCombiningMark)) {
        return;
    }
    QString units;
    std::vector<int> advances;
    for (qsizetype i = 0; i < text.Text.size(); ++i) {
        const QChar unit = text.Text.at(i);
        const int advance = text.Advances.empty() ? 0 : text.Advances[i];
        const QString composed = IsCombiningMark(unit) && !units.isEmpty()
                                     ? (units.last(1) + unit).normalized(QString::NormalizationForm_C)
                                     : QString();
        if (composed.size() == 1) {
            units.back() = composed.front();
            advances.back() += advance;
        } else {
            units += unit;
            advances.push_back(advance);
        }
    }
    text.Text = units;
    if (!text.Advances.empty()) {
        text.Advances = std::move(advances);
    }
}

/// How much of the text's width lies before its reference point.
double WidthShareBefore(std::uint32_t align) {
    const std::uint32_t horizontal = align & emf::kAlignCenter;
    return horizontal == emf::kAlignCenter ? 0.5 : horizontal == emf::kAlignRight ? 1 : 0;
}

/// `along` the baseline and `down` across it, with y growing downwards.
TPDFPoint MovedInText(TPDFPoint point, double degrees, double along, double down) {
    const TPDFPoint offset = RotatePoint({along, down}, -degrees);
    return {point.X + offset.X, point.Y + offset.Y};
}

}  // namespace

void TEMWParser::TextOut(const TEmfRecord& record) {
    if (FInPathBracket) {
        return;
    }
    TEmfText text = ReadEmfText(record, FDC.Font.CharSet);
    const bool small = record.Type == TEmfRecordType::SmallTextOut;
    if (!small && (FDC.OpaqueBackground || (text.Options & emf::kOptionOpaque)) && !text.Rect.IsEmpty()) {
        FillBox(Map(text.Rect), FDC.BackgroundColor);
    }
    if (text.Text.isEmpty()) {
        return;
    }
    if ((text.Options & emf::kOptionGlyphIndex) == 0) {
        ComposeMarks(text);
    }
    const TScopedValue outerBox(FDC.Clip.Box);
    if ((text.Options & emf::kOptionNoRect) == 0 && (small || (text.Options & emf::kOptionClipped))) {
        FDC.Clip.Intersect(Map(text.Rect));
    }
    ShowText(text, small ? FDC.TextAlign & emf::kAlignBaseline : FDC.TextAlign);
}

void TEMWParser::ShowText(const TEmfText& text, std::uint32_t align) {
    const TPDFPoint unit = UnitSize();
    FAdvances.assign(text.Advances.begin(), text.Advances.end());
    const double width =
        FAdvances.empty() ? UnspacedWidth(text) : std::accumulate(FAdvances.begin(), FAdvances.end(), 0.0);
    for (double& advance : FAdvances) {
        advance *= unit.X;
    }
    const double degrees = FDC.Font.Escapement / kTenthsPerDegree;
    const bool atBaseline = degrees == 0 && (align & emf::kAlignBaseline) == emf::kAlignBaseline;
    const TPDFPoint origin = Map(TextOrigin(text, align, width));
    // Whole points at the font's own scale.
    const double size = RoundHalfUp(ScaledFont().EmSize() * FPixelSize / FPage.Scale()) * unit.Y / FPixelSize;

    // Lines and text look the same in either order when they have one colour or lie apart.
    const TPDFBox area{origin.X, origin.Y - size, origin.X + width * unit.X, origin.Y + size / 4};
    if (FRules.Color != FDC.TextColor && (!atBaseline || FRules.Touches(FPage.ToPdf(area)))) {
        FlushRules();
    }
    // Most text is clipped to a cell that it fits into, and a clip would make up half of its operators.
    const bool fits = atBaseline && !FAdvances.empty() && TextFitsInClipBox(origin, width * unit.X, unit.Y);
    ApplyClip(fits && FAppliedClip != FDC.Clip ? TEmfClip{std::nullopt, FDC.Clip.Paths} : FDC.Clip);
    FPage.SetRGBFillColor(TPDFColor::From(FDC.TextColor));
    SelectCurrentFont(size);

    TPDFPageText& output = FPage.Text();
    output.SetTextAtBaseline(atBaseline);
    if (FAdvances.empty()) {
        output.SetCharacterSpacing(0);
    }
    if (text.Options & emf::kOptionGlyphIndex) {
        output.GlyphTextOut(origin, degrees, text.Text.toStdU16String(), FAdvances);
    } else {
        output.ExtTextOutW(origin, degrees, text.Text, FAdvances);
    }
}

// Without advances, the record's rectangle tells the width; a record that has neither is measured.
double TEMWParser::UnspacedWidth(const TEmfText& text) {
    const double width = static_cast<double>(text.Rect.Right) - text.Rect.Left;
    return width > 0 || (text.Options & emf::kOptionGlyphIndex) ? width : ScaledFont().TextWidth(text.Text);
}

const TScaledFont& TEMWParser::ScaledFont() {
    if (!FScaledFont) {
        FScaledFont = ResolveFont(FDC.Font);
    }
    return *FScaledFont;
}

void TEMWParser::SelectCurrentFont(double size) {
    if (!FTypeface) {
        FTypeface = &FPage.Document().Fonts().GetTypeface(ScaledFont().Face());
    }
    FPage.Text().SetFont(*FTypeface, FDC.Font.Style(), size);
    FPage.Text().SetHorizontalScaling(ScaledFont().Stretch() * 100);
}

// The top left corner in logical units; for upright text that is aligned on its baseline, the start of the baseline.
TPDFPoint TEMWParser::TextOrigin(const TEmfText& text, std::uint32_t align, double width) {
    const double degrees = FDC.Font.Escapement / kTenthsPerDegree;
    const double before = WidthShareBefore(align);
    TPDFPoint reference = TPDFPoint::From(text.Reference);
    if (align & emf::kAlignUpdatePosition) {
        reference = FDC.Position;
        const TPDFPoint next = MovedInText(reference, degrees, width * (1 - 2 * before), 0);
        FDC.Position = {std::rint(next.X), std::rint(next.Y)};
    }
    const TTextMetrics& metrics = ScaledFont().Metrics();
    const std::uint32_t vertical = align & emf::kAlignBaseline;
    const int above = vertical == emf::kAlignBottom                     ? metrics.Height
                      : vertical == emf::kAlignBaseline && degrees != 0 ? metrics.Ascent
                                                                        : 0;
    return MovedInText(reference, degrees, -width * before, -above);
}

bool TEMWParser::TextFitsInClipBox(TPDFPoint baseline, double width, double unitHeight) {
    // Slanted glyphs reach beyond their advances.
    if (!FDC.Clip.Box || ScaledFont().Face().IsItalic() || width < 0) {
        return false;
    }
    const TPDFBox& box = *FDC.Clip.Box;
    const TTextMetrics& metrics = ScaledFont().Metrics();
    return baseline.X >= box.X1 && baseline.X + width <= box.X2 && baseline.Y - metrics.Ascent * unitHeight >= box.Y1 &&
           baseline.Y + metrics.Descent * unitHeight <= box.Y2;
}

}  // namespace qv
