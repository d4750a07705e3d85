/*
 * Turns bytes, UTF-16 text or glyph indices into text operators on a page. An output call lays its
 * text out as glyphs with optional advances, sets the text matrix, shows the glyphs in runs of one
 * font and paints underline and strike-out as paths; byte and UTF-16 output then turns URLs into
 * links. Glyphs, advances, origin and angle are members that later steps read, so layout and
 * placement must come first, and measuring a text replaces the glyphs of the last one. Font and
 * spacing are remembered in the page's graphics state, which saves repeated operators.
 */
#include "pdf/page_text.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <QUrl>

#include "pdf/document.h"
#include "pdf/page.h"
#include "pdf/pdf_error.h"
#include "pdf/syntax.h"
#include "platform/graphics/unicode.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

constexpr double kUnscaled = 100;
// Glyph widths and ascents are given in thousandths of an em.
constexpr double kUnitsPerEm = 1000;

/// Up to this difference (in ems) between given and natural advances, glyphs share a run and its character spacing.
constexpr double kSpacingTolerance = 0.1;

// In ems, but for the offset of a turned underline, which is in points.
constexpr double kDecorationThickness = 0.05;
constexpr double kStrikeOutHeight = 0.25;
constexpr double kTurnedUnderlineOffset = 3;

// In lower case, because UrlLength folds only the letters of the text.
constexpr std::string_view kUrlSchemes[] = {"http://", "ftp://", "mailto:"};

// Moves a point along the text's own upward direction, so that an offset stays at right angles to
// a turned baseline.
TPDFPoint Shifted(TPDFPoint origin, double degrees, double upwards) {
    const TPDFPoint offset = RotatePoint({0, upwards}, degrees);
    return {origin.X + offset.X, origin.Y + offset.Y};
}

/// Also ends a URL.
bool IsSpace(const TPDFGlyph& glyph) {
    // Control characters such as tabs and line ends count as spaces too.
    return glyph.Character <= U' ' || QChar::isSpace(glyph.Character);
}

// Works byte by byte on the UTF-8 form: "é" becomes "%C3%A9". ASCII passes unchanged, a "%"
// already in the text included.
void AppendPercentEncoded(std::string& out, const QString& text) {
    for (const char byte : text.toUtf8()) {
        if (static_cast<std::uint8_t>(byte) < 0x80) {
            out += byte;
        } else {
            constexpr char kHex[] = "0123456789ABCDEF";
            out += {'%', kHex[static_cast<std::uint8_t>(byte) >> 4], kHex[byte & 0xF]};
        }
    }
}

bool IsAscii(QStringView text) {
    return std::ranges::all_of(text, [](QChar unit) { return unit.unicode() < 0x80; });
}

/// The URL as a link's action holds it, in ASCII: a host outside ASCII in its IDNA form, and every other character
/// outside ASCII percent-encoded as UTF-8. What is ASCII is kept as it is, letter case and all.
std::string EncodeUrl(QStringView text, std::string_view scheme) {
    std::string url;
    qsizetype hostStart = static_cast<qsizetype>(scheme.size());
    qsizetype hostEnd = hostStart;
    // A "mailto:" address has no authority, so its host stays empty and all of it is
    // percent-encoded.
    if (scheme.ends_with("//")) {
        const auto authorityEnd = std::find_if(text.begin() + hostStart, text.end(),
                                               [](QChar unit) { return unit == '/' || unit == '?' || unit == '#'; });
        const QStringView authority(text.begin() + hostStart, authorityEnd);
        hostStart += authority.lastIndexOf('@') + 1;
        const qsizetype port = text.first(authorityEnd - text.begin()).indexOf(':', hostStart);
        hostEnd = port < 0 ? authorityEnd - text.begin() : port;
    }
    const QStringView host = text.sliced(hostStart, hostEnd - hostStart);
    // toAce would also change the case of an ASCII host, so such a host skips it. The result is
    // empty as well when toAce rejects a host, which is then percent-encoded like the rest.
    const QByteArray ace = IsAscii(host) ? QByteArray() : QUrl::toAce(host.toString());
    AppendPercentEncoded(url, text.first(hostStart).toString());
    if (ace.isEmpty()) {
        AppendPercentEncoded(url, host.toString());
    } else {
        url += ace.toStdString();
    }
    AppendPercentEncoded(url, text.sliced(hostEnd).toString());
    return url;
}

double AdvanceAt(TPDFPageText::TAdvances advances, std::size_t index) {
    // Missing advances count as 0, so the list may be shorter than the text.
    return index < advances.size() ? advances[index] : 0;
}

}  // namespace

void TPDFPageText::SetFont(const TText& name, TFontStyles style, double size, std::uint8_t charset) {
    SetFont(FPage.Document().Fonts().GetTypeface(name, style), style, size);
    FCharset = charset;
}

void TPDFPageText::SetFont(TPDFTypeface& typeface, TFontStyles style, double size) {
    if (&typeface != FTypeface || style != FStyle || size != FSize) {
        FTypeface = &typeface;
        FStyle = style;
        FSize = size;
        // Forgetting the font makes the next run write "Tf" again. The typeface itself reaches the
        // content only through the fonts of its glyphs, when AppendString selects them.
        FPage.FState.Font = nullptr;
    }
}

TPDFTypeface& TPDFPageText::Typeface() {
    // Gives measuring and output a typeface even if no font was ever set; FSize is left as it is.
    if (!FTypeface) {
        FTypeface = &FPage.Document().Fonts().GetTypeface("Helvetica", 0);
    }
    return *FTypeface;
}

void TPDFPageText::SetCharacterSpacing(double spacing) {
    PdfSetCharacterSpacing(spacing / FPage.Scale());
}

void TPDFPageText::PdfSetCharacterSpacing(double spacing) {
    FPage.SetTextParameter(FPage.FState.CharacterSpacing, spacing, "Tc");
}

void TPDFPageText::SetWordSpacing(double spacing) {
    FPage.SetTextParameter(FPage.FState.WordSpacing, spacing / FPage.Scale(), "Tw");
}

void TPDFPageText::SetHorizontalScaling(double percent) {
    FPage.SetTextParameter(FPage.FState.HorizontalScaling, percent, "Tz");
}

void TPDFPageText::ExtTextOut(TPDFPoint position, double degrees, std::string_view text, TAdvances advances) {
    LayOutBytes(text, advances);
    if (!PlaceText(position, degrees)) {
        return;
    }
    // Given advances fix the place of each glyph, so scaling and spacing left from earlier text
    // are reset. They are not put back afterwards.
    if (!advances.empty()) {
        SetHorizontalScaling(kUnscaled);
        SetWordSpacing(0);
        SetCharacterSpacing(0);
    }
    // ANSI text with advances is placed glyph by glyph. Text in other charsets shares runs, whose
    // character spacing only averages the advances.
    if (!advances.empty() && FCharset == kAnsiCharset) {
        ShowSingleGlyphs();
    } else {
        ShowLaidOutText();
    }
    DrawTextDecorations();
    CreateLinks(position);
}

void TPDFPageText::ExtTextOutW(TPDFPoint position, double degrees, QStringView text, TAdvances advances) {
    // The horizontal scaling stays in force here, also with advances; FitSpacedRun allows for it.
    LayOutWide(text, advances);
    if (PlaceText(position, degrees)) {
        ShowLaidOutText();
        DrawTextDecorations();
        CreateLinks(position);
    }
}

void TPDFPageText::GlyphTextOut(TPDFPoint position, double degrees, std::u16string_view glyphs, TAdvances advances) {
    FGlyphs.clear();
    for (const char16_t index : glyphs) {
        FGlyphs.push_back(Typeface().GlyphOfIndex(index));
    }
    TakeAdvances(advances);
    if (PlaceText(position, degrees)) {
        ShowLaidOutText();
        DrawTextDecorations();
    }
}

double TPDFPageText::TextWidth(std::string_view text) {
    LayOutBytes(text, {});
    return FPage.FState.HorizontalScaling > 0 ? NaturalWidth(FGlyphs) : 0;
}

double TPDFPageText::TextWidthW(QStringView text) {
    LayOutWide(text, {});
    return NaturalWidth(FGlyphs);
}

double TPDFPageText::TextTopOffset() {
    // How far the baseline lies below the given position, in points: an ascent of 750 at size 12
    // gives 9.
    return FAtBaseline ? 0 : Typeface().Ascent() * FSize / kUnitsPerEm;
}

double TPDFPageText::GetTextWidth(std::string_view text) {
    return TextWidth(text) * FPage.Scale();
}

double TPDFPageText::GetTextWidthW(QStringView text) {
    return TextWidthW(text) * FPage.Scale();
}

void TPDFPageText::LayOutBytes(std::string_view text, TAdvances advances) {
    // Empty text stays on the byte path, because LayOutCharsetText raises an exception when
    // decoding yields nothing.
    if (FCharset != kAnsiCharset && !text.empty()) {
        LayOutCharsetText(text, advances);
        return;
    }
    FGlyphs.clear();
    for (const char byte : text) {
        FGlyphs.push_back(Typeface().GlyphOfByte(static_cast<std::uint8_t>(byte)));
    }
    TakeAdvances(advances);
}

void TPDFPageText::LayOutCharsetText(std::string_view text, TAdvances advances) {
    const QString wide = DecodeCharsetText(QByteArrayView(text.data(), std::ssize(text)), FCharset);
    if (wide.isEmpty()) {
        throw TPDFException(pdf_message::kCannotConvertText);
    }
    // When the decoded text has as many units as there were bytes, the advances already fit it one
    // to one.
    if (advances.empty() || wide.size() == std::ssize(text)) {
        LayOutWide(wide, advances);
        return;
    }
    std::vector<double> merged;
    // There is one advance per byte, but LayOutWide needs one per character, so the two of a
    // double-byte character are added up: 5, 6, 6 for a single byte and a pair become 5, 12.
    for (std::size_t i = 0; i < text.size(); i += CharSizeAt(text, i)) {
        merged.push_back(AdvanceAt(advances, i) + (CharSizeAt(text, i) > 1 ? AdvanceAt(advances, i + 1) : 0));
    }
    LayOutWide(wide, merged);
}

void TPDFPageText::LayOutWide(QStringView text, TAdvances advances) {
    TPDFTypeface& typeface = Typeface();
    FGlyphs.clear();
    FAdvances.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t character = CharacterAt(text, i);
        double advance = AdvanceAt(advances, i);
        // A surrogate pair makes one glyph. Stepping over its second half and adding that advance
        // keeps FAdvances at one entry per glyph.
        if (QChar::requiresSurrogates(character)) {
            advance += AdvanceAt(advances, ++i);
        }
        FGlyphs.push_back(typeface.GlyphOfCharacter(character));
        if (!advances.empty()) {
            FAdvances.push_back(advance);
        }
    }
}

void TPDFPageText::TakeAdvances(TAdvances advances) {
    FAdvances.assign(advances.begin(), advances.end());
    // No advances means natural widths, and the list must then stay empty, since ShowLaidOutText
    // and Width test for that. Otherwise it gets exactly one entry per glyph: missing ones are 0,
    // surplus ones are dropped.
    FAdvances.resize(advances.empty() ? 0 : FGlyphs.size());
}

bool TPDFPageText::PlaceText(TPDFPoint position, double degrees) {
    // Nothing is written for such text. A size of 0 would give a matrix without an inverse, and
    // FSize is a divisor further on.
    if (FGlyphs.empty() || RoundPDFFloat(FSize) == 0) {
        return false;
    }
    SetTextMatrix(Shifted(FPage.ToPdf(position), degrees, -TextTopOffset()), degrees);
    return true;
}

void TPDFPageText::SetTextMatrix(TPDFPoint origin, double degrees) {
    // The matrix carries the size: upright text of size 12 gets 12 0 0 12 x y. Offsets for "Td"
    // are therefore in ems.
    const TPDFPoint axis = RotatePoint({FSize, 0}, degrees);
    FPage.BeginText();
    AppendPDFOperator(FPage.FContent, {axis.X, axis.Y, -axis.Y, axis.X, origin.X, origin.Y}, "Tm");
    // Kept for the decorations, which are painted after the text object has ended and can no
    // longer use its matrix.
    FOrigin = origin;
    FAngle = degrees;
}

// The operand of "Tj" for glyphs of one font, which is selected first.
void TPDFPageText::AppendString(TGlyphs run) {
    // The run must not be empty.
    TPDFFont& font = *run.front().Font;
    // May write "Tf", so it has to come before the string is opened.
    FPage.SelectFont(font);
    std::string& out = FPage.FContent;
    out += font.IsUnicode() ? '<' : '(';
    for (const TPDFGlyph& glyph : run) {
        font.MarkUsed(glyph.Code, glyph.Character);
        if (font.IsUnicode()) {
            AppendWordHex(out, glyph.Code);
        } else {
            const auto byte = static_cast<char>(glyph.Code);
            AppendEscapedPDFString(out, {&byte, 1});
        }
    }
    out += font.IsUnicode() ? '>' : ')';
}

void TPDFPageText::ShowLaidOutText() {
    FAdvances.empty() ? ShowRuns() : ShowSpacedRuns();
}

void TPDFPageText::ShowRuns() {
    for (auto first = FGlyphs.begin(); first != FGlyphs.end();) {
        // "Tj" leaves the position behind its last glyph, so the next run follows on without being
        // moved.
        const auto end = std::find_if(first, FGlyphs.end(),
                                      [font = first->Font](const TPDFGlyph& glyph) { return glyph.Font != font; });
        AppendString({first, end});
        FPage.AppendLine(" Tj");
        first = end;
    }
}

void TPDFPageText::ShowSpacedRuns() {
    // Word spacing would widen the spaces beyond their given advances.
    SetWordSpacing(0);
    for (std::size_t first = 0; first < FGlyphs.size();) {
        // At least 1, since the first glyph always belongs to its own run; the loop therefore
        // comes to an end.
        const std::size_t count = FitSpacedRun(first);
        AppendString(TGlyphs(FGlyphs).subspan(first, count));
        FPage.AppendLine(" Tj");
        if (first + count < FGlyphs.size()) {
            // "Td" counts from the start of the current line, not from the end of the text just
            // shown, so it takes the full width of the run: 60 points at size 12 is a move of 5.
            AppendPDFOperator(FPage.FContent, {Width(first, count) / FSize, 0}, "Td");
        }
        first += count;
    }
}

// Finds how many glyphs can be shown in one piece, and sets the character spacing that makes them fill their advances.
// A glyph whose advance is far from its own width is the last of its run.
std::size_t TPDFPageText::FitSpacedRun(std::size_t first) {
    const double scaling = FPage.FState.HorizontalScaling / kUnscaled;
    const auto inRun = [&](std::size_t i) { return i < FGlyphs.size() && FGlyphs[i].Font == FGlyphs[first].Font; };
    double slack = 0;
    std::size_t end = first;
    for (; inRun(end); ++end) {
        // Both sides are in ems. An advance of 20 at a scale of 2 and size 10 is 1; a width of 500
        // without scaling is 0.5. The difference of 0.5 is over the tolerance and ends the run.
        const double difference = FAdvances[end] / FPage.Scale() / FSize - FGlyphs[end].Width * scaling / kUnitsPerEm;
        if (std::abs(difference) > kSpacingTolerance) {
            break;
        }
        slack += difference;
    }
    if (end > first && scaling != 0) {
        // The slack is shared evenly: differences of 0.04 and 0.02 give both glyphs 0.03, and the
        // run as a whole still fits. PDF applies the horizontal scaling to character spacing as
        // well, which the division cancels out.
        PdfSetCharacterSpacing(slack / static_cast<double>(end - first) / scaling);
    }
    // The glyph that broke off the loop can join the run, because the "Td" after it makes up for
    // its advance. At a change of font or the end of the text there is no such glyph.
    return end - first + (inRun(end) ? 1 : 0);
}

void TPDFPageText::ShowSingleGlyphs() {
    for (std::size_t i = 0; i < FGlyphs.size(); ++i) {
        AppendString({&FGlyphs[i], 1});
        FPage.FContent += " Tj ";
        // Each move starts from where the glyph before it began, so the widths stored in the font
        // have no influence on the positions.
        AppendPDFOperator(FPage.FContent, {Width(i, 1) / FSize, 0}, "Td");
    }
}

// In points in both cases; advances are kept in caller units and converted here.
double TPDFPageText::Width(std::size_t first, std::size_t count) const {
    if (FAdvances.empty()) {
        return NaturalWidth(TGlyphs(FGlyphs).subspan(first, count));
    }
    const TAdvances advances = TAdvances(FAdvances).subspan(first, count);
    return std::accumulate(advances.begin(), advances.end(), 0.0) / FPage.Scale();
}

double TPDFPageText::NaturalWidth(TGlyphs glyphs) const {
    // The counts below look at the last glyph, so there has to be one.
    if (glyphs.empty()) {
        return 0;
    }
    const TPDFGraphicsState& state = FPage.FState;
    const double sum = std::accumulate(glyphs.begin(), glyphs.end(), 0.0,
                                       [](double total, const TPDFGlyph& glyph) { return total + glyph.Width; });
    // A space at the very end adds no word spacing, and a last glyph of zero width adds no
    // character spacing. Negative spacings count as 0. Widths of 500 and 250 at size 12, unscaled
    // and without spacing, give 9 points.
    const auto spaces = static_cast<double>(std::count_if(glyphs.begin(), glyphs.end() - 1, IsSpace));
    const auto characters = static_cast<double>(glyphs.size() - (glyphs.back().Width == 0 ? 1 : 0));
    return sum * FSize / kUnitsPerEm * state.HorizontalScaling / kUnscaled + spaces * std::max(0.0, state.WordSpacing) +
           characters * std::max(0.0, state.CharacterSpacing);
}

void TPDFPageText::DrawTextDecorations() {
    if ((FStyle & (kFontUnderline | kFontStrikeOut)) == 0) {
        return;
    }
    // Painting uses up the page's path, so one that the caller has begun is set aside until the
    // bars are drawn.
    const TScopedValue callersPath(FPage.PdfPath(), {});
    const double width = Width(0, FGlyphs.size());
    const auto addBar = [&](double offset, double height) {
        if (FAngle == 0) {
            FPage.PdfPath().Rectangle(Shifted(FOrigin, 0, offset), width, height);
        } else {
            FPage.PdfPath().RotatedRectangle(Shifted(FOrigin, FAngle, offset), width, height, FAngle);
        }
    };
    const double thickness = kDecorationThickness * FSize;
    if (FStyle & kFontUnderline) {
        // At size 20 an upright underline covers 1 to 2 points below the baseline, a turned one
        // starts 3 points below it, and the strike-out covers 5 to 6 points above it.
        addBar(FAngle == 0 ? -thickness : -kTurnedUnderlineOffset, -thickness);
    }
    if (FStyle & kFontStrikeOut) {
        addBar(kStrikeOutHeight * FSize, thickness);
    }
    switch (DecorationPaint) {
        case TPDFDecorationPaint::Fill: FPage.Fill(); break;
        case TPDFDecorationPaint::Stroke: FPage.Stroke(); break;
        case TPDFDecorationPaint::FillAndStroke: FPage.FillAndStroke(); break;
    }
}

void TPDFPageText::CreateLinks(TPDFPoint position) {
    // Links are upright rectangles, so turned text gets none. Every scheme contains a colon, and
    // text without one is spared the search.
    if (FAngle != 0 || FPage.IsForm() || !FPage.Document().AutoCreateURL ||
        std::ranges::find(FGlyphs, U':', &TPDFGlyph::Character) == FGlyphs.end()) {
        return;
    }
    for (const std::string_view scheme : kUrlSchemes) {
        for (std::size_t first = 0; first < FGlyphs.size(); ++first) {
            if (const std::size_t length = UrlLength(first, scheme); length > 0) {
                AddLink(position, first, length, scheme);
            }
        }
    }
}

std::size_t TPDFPageText::UrlLength(std::size_t first, std::string_view scheme) const {
    // A URL starts only at the beginning of a word, so the search in CreateLinks finds a word no
    // second time from a glyph inside it.
    if (first > 0 && !IsSpace(FGlyphs[first - 1])) {
        return 0;
    }
    const TGlyphs rest = TGlyphs(FGlyphs).subspan(first);
    const TGlyphs word(rest.begin(), std::ranges::find_if(rest, IsSpace));
    const auto sameLetter = [](char letter, const TPDFGlyph& glyph) {
        return QChar::toLower(glyph.Character) == static_cast<char32_t>(letter);
    };
    // A scheme alone leads nowhere.
    const bool matches =
        word.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), word.begin(), sameLetter);
    // Counted in glyphs, up to the next space; punctuation at the end of the word belongs to it.
    return matches ? word.size() : 0;
}

void TPDFPageText::AddLink(TPDFPoint position, std::size_t first, std::size_t count, std::string_view scheme) {
    QString text;
    // The range counts glyphs, not UTF-16 units, so the text is put together again from their
    // characters.
    for (const TPDFGlyph& glyph : TGlyphs(FGlyphs).subspan(first, count)) {
        text += QString::fromUcs4(&glyph.Character, 1);
    }
    std::string url = EncodeUrl(text, scheme);
    const double scale = FPage.Scale();
    // Width gives points, while the position and the link's box are in caller units.
    const double left = position.X + Width(0, first) * scale;
    const double right = left + Width(first, count) * scale;
    // The given position is one edge, and y grows downwards. At a scale of 2, size 12, ascent 750
    // and a position of 100, the other edge is 76 when the position is the baseline and 118 when
    // it is the top.
    const double otherEdge = position.Y + (FAtBaseline ? -FSize : TextTopOffset()) * scale;
    FPage.AddURLLink({std::rint(left), std::rint(position.Y), std::rint(right), std::rint(otherEdge)}, std::move(url));
}

}  // namespace qv
