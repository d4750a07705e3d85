/*
 * Turns report cells into plain style values, and these into CSS declarations. Constructors scale
 * and normalise what they take from a cell, so that cells that look alike give equal values. The
 * style list relies on this: it compares values, gives each new one a number and appends its rule
 * once. An element then needs only the number to name its class.
 */
#include "export/html/styles.h"

#include <algorithm>

#include "export/html/css.h"
#include "platform/graphics/font_resolver.h"

namespace qv {
namespace {

constexpr int kLineExtra = 2;
/// The page draws a double line one pixel to either side of its path; a browser needs three pixels to draw two lines.
constexpr int kDoubleLineWidth = 3;

// A missing border becomes the default value whatever width or colour the cell holds, so such
// leftovers do not split one look into several classes. A width of 0 stays 0, while a visible line
// that scales down to nothing is kept at 1 pixel.
THBorder BorderOf(const TQvCellBorder& border, const THtmlExportOptions& options) {
    if (border.Style == TQvLineStyle::None) {
        return {};
    }
    if (border.Style == TQvLineStyle::Double) {
        return {border.Style, std::max(options.Scaled(kDoubleLineWidth), kDoubleLineWidth), border.Color};
    }
    return {border.Style, border.Width == 0 ? 0 : std::max(options.Scaled(border.Width), 1), border.Color};
}

// CSS has no dash-dot lines, so both of those become plain dashes.
const char* LineWord(TQvLineStyle style) {
    switch (style) {
        case TQvLineStyle::Solid: return "solid";
        case TQvLineStyle::Dash:
        case TQvLineStyle::DashDot:
        case TQvLineStyle::DashDotDot: return "dashed";
        case TQvLineStyle::Dot: return "dotted";
        case TQvLineStyle::Double: return "double";
        default: return "none";
    }
}

QString BorderText(const THBorder& border) {
    if (border.Style == TQvLineStyle::None) {
        return "none";
    }
    return Filled(u"%1 %2px %3", LineWord(border.Style), border.Width, CssColor(border.Color));
}

QString PaddingLines(int left, int right) {
    return CssLine("padding-left", CssPixels(left)) + CssLine("padding-right", CssPixels(right));
}

QString WrapLines(bool wraps) {
    // The page breaks a word that is wider than its cell, too.
    return wraps ? CssLine("white-space", "normal") + CssLine("word-wrap", "break-word")
                 : CssLine("white-space", "nowrap");
}

}  // namespace

THFont::THFont(const TQvReportCell& cell, const THtmlExportOptions& options)
    : Size(options.Scaled(ResolveFont(cell.LogFont)->EmSize())),
      Color(cell.FontColor),
      Style(cell.LogFont.Style()),
      Name(cell.LogFont.Name()) {}

QString THFont::Declarations() const {
    return CssLine("font-family", CssFontFamily(Name)) + CssLine("font-size", CssPixels(Size)) +
           CssLine("color", CssColor(Color)) + CssLine("text-decoration", CssDecoration(Style)) +
           CssLine("font-style", CssFontStyle(Style)) + CssLine("font-weight", CssFontWeight(Style));
}

// The extra pixel makes neighbours overlap: at full scale a cell 100 wide at 0 covers pixels 0 to
// 100, and the next one starts at 100, on the shared line.
THStyleFrame::THStyleFrame(const TQvReportCell& cell, const THtmlExportOptions& options)
    : Width(options.Scaled(cell.CellWidth) + 1),
      Height(options.Scaled(cell.CellRect.Height()) + 1),
      FillColor(cell.FillColor) {
    std::ranges::transform(cell.Borders, Borders.begin(),
                           [&](const TQvCellBorder& border) { return BorderOf(border, options); });
}

QString THStyleFrame::FillAndBorders() const {
    const auto border = [this](TQvSide side) -> QString {
        const THBorder& own = Borders[static_cast<int>(side)];
        // The first row and column of pixels are shared with earlier frames, whose lines the fill must not cover.
        const bool spared = own.Style == TQvLineStyle::None && (side == TQvSide::Left || side == TQvSide::Top);
        // The transparent border keeps the pixel free of fill only together with the fixed rule
        // that clips backgrounds to the padding box.
        return spared ? "solid 1px transparent" : BorderText(own);
    };
    return CssLine("background-color", CssColor(FillColor)) + CssLine("border-left", border(TQvSide::Left)) +
           CssLine("border-right", border(TQvSide::Right)) + CssLine("border-top", border(TQvSide::Top)) +
           CssLine("border-bottom", border(TQvSide::Bottom));
}

QString THStyleFrame::Extent() const {
    return CssLine("width", CssPixels(Width)) + CssLine("height", CssPixels(Height));
}

QString THStyleFrame::Declarations() const {
    return FillAndBorders() + CssLine("font-size", "0px") + Extent();
}

// Without wrapping the cell's alignment is dropped for Left, so single lines that differ only in
// alignment share a class.
THStyleText::THStyleText(const TQvReportCell& cell, const THtmlExportOptions& options, bool wraps)
    : Width(options.Scaled(cell.CellWidth)),
      Height(options.Scaled(cell.CellRect.Height() + 1)),
      Font(cell, options),
      WordWrap(wraps),
      Align(wraps ? cell.HAlign : TQvHAlign::Left),
      Padding(options.Scaled(cell.InnerMargin)) {}

// A line height above 0 means the lines are already broken: wrapping is turned off even if
// WordWrap is set, and whatever passes the element's height is hidden. The padding lines only
// state zero, which is also the CSS default, so leaving Padding out of the key does not change the
// look.
QString THStyleText::Declarations() const {
    const bool cut = LineHeight > 0;
    return Font.Declarations() + CssLine("text-align", CssAlign(Align)) +
           CssLine("line-height", cut ? CssPixels(LineHeight) : "100%") + CssLine("background-color", "none") +
           CssLine("border", "none") + (Padding > 0 ? PaddingLines(0, 0) : QString()) + WrapLines(WordWrap && !cut) +
           (cut ? CssLine("overflow", "hidden") : QString());
}

THStyleFramedText::THStyleFramedText(const TQvReportCell& cell, const THtmlExportOptions& options)
    : Frame(cell, options),
      Font(cell, options),
      WordWrap(cell.WrapMode == TQvWrapMode::Grow || cell.WrapMode == TQvWrapMode::Uncontrolled),
      Align(cell.HAlign),
      Padding(options.Scaled(cell.InnerMargin)),
      LineExtra(options.Scaled(kLineExtra)) {}

// Sizes include borders, so a padding of 4 becomes 3 on the left, which together with a left
// border of one pixel, drawn or transparent, starts the text 4 pixels in. A font size of 12 with
// an extra of 2 gives lines of 14.
QString THStyleFramedText::Declarations() const {
    return Frame.FillAndBorders() + Font.Declarations() + CssLine("text-align", CssAlign(Align)) +
           (Padding > 0 ? PaddingLines(Padding - 1, Padding) : QString()) +
           CssLine("line-height", CssPixels(Font.Size + LineExtra)) + Frame.Extent() + WrapLines(WordWrap) +
           // A browser's lines can be taller than the page's; the last of them must not be lost for that.
           CssLine("overflow", WordWrap ? "visible" : "hidden");
}

int THStyleList::GetStyle(const THStyle& style) {
    // The size is taken before the insertion, so the third distinct look gets number 2 and class
    // STL2. For a known look nothing is inserted and its old number comes back.
    const auto [entry, isNew] = FNumbers.try_emplace(style, static_cast<int>(FNumbers.size()));
    if (isNew) {
        // Calls Declarations of whichever kind the variant holds, so a kind added to THStyle must
        // have that method too.
        const QString declarations = std::visit([](const auto& look) { return look.Declarations(); }, style);
        FRules += CssRule("." + ClassName(entry->second), declarations) + "\r\n";
    }
    return entry->second;
}

}  // namespace qv
