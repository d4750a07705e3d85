/*
 * Breaks a cell's text into lines, measures its height and draws it. Measuring, drawing and
 * listing the shown lines each ask HasSpacing first: with spacing, LayoutTextLines makes the lines
 * and LineGap sets them apart, otherwise the general text functions do the work. Drawing and
 * listing take their font from DrawingFont and must keep the same steps and clipping, or the list
 * would differ from what is painted.
 */
#include "model/cell_text.h"

#include <vector>

#include "model/cell.h"
#include "model/units.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font_resolver.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

bool HasSpacing(const TQvReportCell& cell) {
    return cell.CharExtra != 0 || cell.LineExtra != 0;
}

TTextFlags FlagsOf(const TQvReportCell& cell) {
    const TTextFlags alignment = cell.HAlign == TQvHAlign::Center  ? kTextCenter
                                 : cell.HAlign == TQvHAlign::Right ? kTextRight
                                                                   : kTextLeft;
    return kTextWordBreak | kTextEditControl | alignment;
}

// Any ASCII character but the blank counts, digits and punctuation included. Other characters,
// such as Chinese ones, can be parted anywhere.
bool IsWordCharacter(QChar character) {
    return character.unicode() < 0x80 && character != u' ';
}

// The number of UTF-16 units that go into the first line of a paragraph's rest.
int FitLine(QStringView text, std::span<const int> advances, int width, bool keepWords) {
    // At least one unit is taken however narrow the width is, or the loop in LayoutTextLines would
    // never end. The text must not be empty.
    int length = 1;
    for (int used = advances[0]; length < text.size(); ++length) {
        used += advances[length];
        // A low surrogate stays with its high half even when it overflows. With advances of 10
        // each and a width of 25, the third unit makes 30 and the line keeps two.
        if (used > width && !text[length].isLowSurrogate()) {
            break;
        }
    }
    if (!keepWords || length == text.size() || !IsWordCharacter(text[length])) {
        return length;
    }
    // Moves the break back to the start of the word it would cut: "ab cde" with room for five
    // units gives "ab " and then "cde". A word that fills the line from its start is cut where the
    // width ends.
    int wordStart = length;
    while (wordStart > 0 && IsWordCharacter(text[wordStart - 1])) {
        --wordStart;
    }
    return wordStart > 0 ? wordStart : length;
}

// The returned views point into the given text, which must outlive them.
std::vector<QStringView> LayoutTextLines(const TQvReportCell& cell, const TScaledFont& font, QStringView text,
                                         int width) {
    std::vector<QStringView> lines;
    std::vector<int> advances;
    for (const TTextLine& paragraph : BreakLines(font, text, width, kTextLeft)) {
        QStringView rest = text.sliced(paragraph.Start, paragraph.Length);
        font.GetAdvances(rest, cell.CharExtra, advances);
        // Runs once even for an empty paragraph, which thus keeps its empty line.
        do {
            // Advances are taken once per paragraph; the rest is always its tail, so their last
            // entries belong to it.
            const std::span<const int> restAdvances = std::span(advances).last(rest.size());
            const int length = rest.isEmpty() ? 0 : FitLine(rest, restAdvances, width, cell.HasOption(kCellKeepWords));
            lines.push_back(rest.first(length));
            rest = rest.sliced(length);
        } while (!rest.isEmpty());
    }
    return lines;
}

int LineGap(const TQvReportCell& cell, const TTextMetrics& metrics) {
    return metrics.InternalLeading + metrics.ExternalLeading + cell.LineExtra;
}

void DrawSpacedText(const TQvReportCell& cell, TCanvas& canvas, QStringView text, const TRect& rect) {
    const TCanvasStateGuard state(canvas);
    if (cell.WrapMode == TQvWrapMode::Clip) {
        // One pixel wider than the rectangle, like the width that the lines are broken to.
        canvas.IntersectClipRect({rect.Left, rect.Top, rect.Right + 1, rect.Bottom});
    }
    const TScaledFont& font = canvas.ScaledFont();
    const int width = rect.Width() + 1;
    int y = rect.Top;
    for (const QStringView line : LayoutTextLines(cell, font, text, width)) {
        const int spare = width - font.TextWidth(line, cell.CharExtra);
        const int indent = cell.HAlign == TQvHAlign::Center ? spare / 2 : cell.HAlign == TQvHAlign::Right ? spare : 0;
        canvas.TextOut(rect.Left + indent, y, line);
        y = LimitCoordinate(y + font.Metrics().Height + LineGap(cell, font.Metrics()));
    }
}

TLogFont DrawingFont(const TQvReportCell& cell, QStringView text, const TRect& rect) {
    const bool shrinks = cell.WrapMode == TQvWrapMode::Shrink;
    return shrinks ? FitLogFontToRect(cell.LogFont, rect, TText(text), cell.LineExtra) : cell.LogFont;
}

}  // namespace

QStringView WithoutTrailingBlanks(QStringView text) {
    while (!text.isEmpty() && text.back() <= u' ') {
        text.chop(1);
    }
    return text;
}

int MeasureCellText(const TQvReportCell& cell, int width) {
    const QString display = cell.GetDisplayText();
    QStringView text = WithoutTrailingBlanks(display);
    if (text.isEmpty()) {
        // Blank text is measured as one line, so the cell keeps a height.
        text = u"A";
    }
    if (HasSpacing(cell)) {
        const auto font = ResolveFont(cell.LogFont);
        const int gap = LineGap(cell, font->Metrics());
        const auto lineCount = std::ssize(LayoutTextLines(cell, *font, text, width + 1));
        // The gap stands only between lines: three lines of height 16 with a gap of 4 give 3 * 20
        // - 4 = 56.
        return static_cast<int>(std::min<std::int64_t>(lineCount * (font->Metrics().Height + gap) - gap, kMaxExtent));
    }
    // Shrinking text that is not aligned to the top is measured without word wrapping.
    const bool staysOnOneLine = cell.WrapMode == TQvWrapMode::Shrink && cell.VAlign != TQvVAlign::Top;
    const TTextFlags flags = staysOnOneLine ? FlagsOf(cell) & ~kTextWordBreak : FlagsOf(cell);
    return LimitExtent(MeasureText(cell.LogFont, text, width, flags).Height);
}

void DrawCellText(const TQvReportCell& cell, TCanvas& canvas, QStringView text, const TRect& rect) {
    canvas.SetFont(DrawingFont(cell, text, rect));
    canvas.TextColor = cell.FontColor;
    canvas.TextBackground.reset();
    // Set before either branch draws, and put back on return so that it does not leak into what
    // the canvas draws next.
    const TScopedValue spacing(canvas.CharExtra, cell.CharExtra);
    if (HasSpacing(cell)) {
        DrawSpacedText(cell, canvas, text, rect);
    } else {
        canvas.DrawText(text, rect, FlagsOf(cell));
    }
}

TShownLines ShownCellLines(const TQvReportCell& cell, QStringView text, const TRect& rect) {
    TShownLines shown{DrawingFont(cell, text, rect), {}};
    const auto font = ResolveFont(shown.Font);
    const TTextMetrics& metrics = font->Metrics();
    // As DrawSpacedText and TCanvas::DrawText lay them out and clip them.
    std::vector<QString> lines;
    int step = metrics.Height;
    bool clips = true;
    if (HasSpacing(cell)) {
        for (const QStringView line : LayoutTextLines(cell, *font, text, rect.Width() + 1)) {
            lines.push_back(line.toString());
        }
        step += LineGap(cell, metrics);
        // Spaced text is cut at the bottom only in Clip mode; in other modes the lines that run
        // past it count as shown.
        clips = cell.WrapMode == TQvWrapMode::Clip;
    } else if (!rect.IsEmpty()) {
        for (const TTextLine& line : BreakLines(*font, text, rect.Width(), FlagsOf(cell), cell.CharExtra)) {
            lines.push_back(text.sliced(line.Start, line.Length).toString());
        }
    }
    std::int64_t y = rect.Top;
    for (QString& line : lines) {
        // A line is listed if it begins above the bottom: with top 0, bottom 40 and a step of 16,
        // the lines at 0, 16 and 32 stay and the one at 48 ends the loop.
        if (clips && y >= rect.Bottom) {
            break;
        }
        shown.Lines.push_back(std::move(line));
        y += step;
    }
    return shown;
}

}  // namespace qv
