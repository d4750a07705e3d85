/*
 * Draws formatted text into a rectangle, paragraph by paragraph, until the text or the height runs
 * out. A TParagraphPainter first splits its paragraph into runs of one look and measures every
 * character. Paint then repeats two steps: BreakLine finds where a line ends, and PaintLine draws
 * it and returns its height. BreakLine also writes the widths of tabs into the advances that
 * PaintLine reads, so the two must run in this order.
 */
#include <algorithm>
#include <numeric>
#include <vector>

#include <QTextBlock>
#include <QTextDocument>

#include "platform/graphics/canvas.h"
#include "platform/graphics/drawing_limits.h"
#include "platform/graphics/font_resolver.h"
#include "platform/graphics/qt_geometry.h"
#include "platform/richtext/char_format.h"
#include "platform/richtext/rich_text.h"
#include "platform/richtext/rtf.h"

namespace qv {
namespace {

constexpr double kScriptScale = 2.0 / 3;
constexpr QStringView kBullet = u"•";

/// Characters of one look.
struct TRun {
    TRun(const TCharLook& look, int end)
        : End(end), Color(look.Color.value_or(kColorBlack)), Background(look.Background) {
        const double emSize = look.Points / kPointsPerPixel;
        const bool raised = look.VerticalAlignment == QTextCharFormat::AlignSuperScript;
        const bool lowered = look.VerticalAlignment == QTextCharFormat::AlignSubScript;
        // With an em size of 18, a superscript gets height -12 and rise 6, a subscript height -12
        // and rise -3. The minimum of 1 keeps a tiny font from ending up with height 0.
        Font.Height = -std::max(1, ToCoordinate(raised || lowered ? emSize * kScriptScale : emSize));
        Font.SetName(TText(look.Family));
        Font.SetStyle(look.Style);
        Scaled = ResolveFont(Font);
        Rise = ToCoordinate(raised ? emSize / 3 : lowered ? -emSize / 6 : 0);
    }

    // Exclusive. Runs follow each other without gaps, in ascending order, which the binary search
    // in RunAt needs.
    int End;  // in the paragraph's text
    TColor Color;
    std::optional<TColor> Background;
    TLogFont Font;
    std::shared_ptr<const TScaledFont> Scaled;
    // Positive is upwards; PaintRun subtracts it from the baseline.
    int Rise = 0;
};

/// Lays out and draws one paragraph, a line at a time.
class TParagraphPainter {
public:
    TParagraphPainter(const QTextBlock& block, TCanvas& canvas, const TRect& area)
        : FCanvas(canvas),
          FArea(area),
          FFormat(block.blockFormat()),
          FBulleted(block.textList() != nullptr),
          FText(block.text()) {
        const QFont defaultFont = block.document()->defaultFont();
        std::vector<int> advances;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // End counts the advances gathered so far plus this fragment, so positions agree only
            // while GetAdvances gives one entry per UTF-16 unit.
            FRuns.emplace_back(TCharLook(fragment.charFormat(), defaultFont),
                               static_cast<int>(FAdvances.size()) + fragment.length());
            FRuns.back().Scaled->GetAdvances(fragment.text(), 0, advances);
            FAdvances.insert(FAdvances.end(), advances.begin(), advances.end());
        }
        // An empty paragraph has no fragments, but still needs a font to give its line a height,
        // and RunAt needs at least one run.
        if (FRuns.empty()) {
            FRuns.emplace_back(TCharLook(block.charFormat(), defaultFont), 0);
        }
    }

    /// Returns the top of the next paragraph.
    int Paint(int top) {
        int y = top + ToCoordinate(FFormat.topMargin());
        // The test includes Length() so that an empty paragraph, or one ending in a line
        // separator, still gets its empty line. The last line's Next is Length() + 1, which ends
        // the loop.
        for (int start = 0; start <= Length() && y < FArea.Bottom;) {
            const double indent = FFormat.leftMargin() + (start == 0 ? FFormat.textIndent() : 0);
            const int left = FArea.Left + ToCoordinate(indent) + (FBulleted ? kBulletIndent : 0);
            const TLine line = BreakLine(start, left);
            y += PaintLine(line, left, y);
            start = line.Next;
        }
        return LimitCoordinate(y + ToCoordinate(FFormat.bottomMargin()));
    }

private:
    struct TLine {
        int Start;
        int End;
        int Next;  // beyond the text after the last line
    };

    int Length() const { return static_cast<int>(FText.size()); }
    int Right() const { return FArea.Right - ToCoordinate(FFormat.rightMargin()); }

    int WidthOf(int start, int end) const {
        // Summed in 64 bits, so that a long text cannot overflow before the result is limited.
        return LimitCoordinate(std::accumulate(FAdvances.begin() + start, FAdvances.begin() + end, std::int64_t{0}));
    }

    /// The run of a character; the last run for the end of the text.
    std::vector<TRun>::const_iterator RunAt(int index) const {
        // Finds the first run whose End lies beyond the index. With ends 3 and 7, index 2 gives
        // the first run, and 3 gives the second. The last run is left out of the search, so index
        // 7 falls back to it.
        return std::ranges::upper_bound(FRuns.begin(), FRuns.end() - 1, index, {}, &TRun::End);
    }

    /// The width of the tab at `index` when it stands at x.
    int TabWidth(int index, int x) const {
        const int offset = x - FArea.Left;
        // The left margin acts as a tab stop for a hanging first line: with margin 20 and text
        // indent -20, a tab at the line's start is 20 wide.
        if (const int hanging = ToCoordinate(FFormat.leftMargin()) - offset; hanging > 0) {
            return hanging;
        }
        for (const QTextOption::Tab& tab : FFormat.tabPositions()) {
            const int room = ToCoordinate(tab.position) - offset;
            if (room > 0 && tab.type == QTextOption::LeftTab) {
                return room;
            }
            if (room > 0) {
                const auto end = static_cast<int>(FText.indexOf(u'\t', index + 1));
                const int following = WidthOf(index + 1, end < 0 ? Length() : end);
                // The text up to the next tab is placed against the stop. With 50 pixels of room
                // and 30 of text, the tab is 35 wide for a centred stop and 20 for the remaining
                // kinds.
                return std::max(0, room - (tab.type == QTextOption::CenterTab ? following / 2 : following));
            }
        }
        // At offset 50 this gives 46, up to the stop at 96; exactly on a stop it gives a full 48.
        return kDefaultTabWidth - offset % kDefaultTabWidth;
    }

    /// Also gives the tabs of the line their widths.
    TLine BreakLine(int start, int x) {
        int lastBreak = start;
        for (int i = start; i < Length(); ++i) {
            if (FText[i] == QChar::LineSeparator) {
                return {start, i, i + 1};
            }
            if (FText[i] == u'\t') {
                FAdvances[i] = TabWidth(i, x);
            }
            if (i > start && CanBreakBetween(FText[i - 1], FText[i])) {
                lastBreak = i;
            }
            x = LimitCoordinate(x + FAdvances[i]);
            // Blanks may hang beyond the margin.
            if (x > Right() && i > start && FText[i] != u' ' && !FText[i].isLowSurrogate()) {
                return WrappedLine(start, lastBreak > start ? lastBreak : i);
            }
        }
        return {start, Length(), Length() + 1};
    }

    // Trailing blanks are left out of the width but still consumed: "ab cd" broken at 3 gives end
    // 2 and next 3.
    TLine WrappedLine(int start, int next) const {
        int end = next;
        while (end > start && FText[end - 1] == u' ') {
            --end;
        }
        return {start, end, next};
    }

    int AlignedLeft(const TLine& line, int left) const {
        // A line wider than its space stays at the left edge instead of moving out beyond it.
        const int room = std::max(0, Right() - left - WidthOf(line.Start, line.End));
        const Qt::Alignment alignment = FFormat.alignment();
        return left + (alignment.testFlag(Qt::AlignHCenter) ? room / 2 : alignment.testFlag(Qt::AlignRight) ? room : 0);
    }

    /// Returns the height of the line.
    int PaintLine(const TLine& line, int left, int top) {
        // An empty line still selects one run, which gives it its height.
        const std::span runs(RunAt(line.Start), RunAt(std::max(line.Start, line.End - 1)) + 1);
        int ascent = 0;
        int descent = 0;
        for (const TRun& run : runs) {
            const TTextMetrics& metrics = run.Scaled->Metrics();
            ascent = std::max(ascent, metrics.Ascent + metrics.ExternalLeading + run.Rise);
            descent = std::max(descent, metrics.Descent - run.Rise);
        }
        const int height = std::max(1, ToCoordinate(FFormat.lineHeight(ascent + descent, 1)));
        const bool spacedBelow = FFormat.lineHeightType() == QTextBlockFormat::ProportionalHeight;
        // Extra height goes below a proportionally spaced line and above any other. With ascent
        // 12, descent 4 and height 24, the baseline lies at 12 or at 20.
        TPoint origin{AlignedLeft(line, left), top + (spacedBelow ? ascent : height - descent)};

        if (FBulleted && line.Start == 0) {
            PaintBullet({origin.X - kBulletIndent, origin.Y});
        }
        int start = line.Start;
        for (const TRun& run : runs) {
            // A run may go on into the next line, so it is cut at this line's end.
            const int end = std::min(run.End, line.End);
            PaintRun(run, origin, QStringView(FText).sliced(start, end - start),
                     std::span(FAdvances).subspan(start, end - start));
            origin.X = LimitCoordinate(origin.X + WidthOf(start, end));
            start = end;
        }
        return height;
    }

    void PaintBullet(TPoint origin) {
        // The bullet takes the first run's font and colour, but not its bold, underline or
        // background. Scaled keeps the old style, which does no harm because PaintRun reads Font
        // alone.
        TRun bullet = FRuns.front();
        bullet.Font.SetStyle(0);
        bullet.Background.reset();
        PaintRun(bullet, origin, kBullet, std::array{kBulletIndent});
    }

    void PaintRun(const TRun& run, TPoint origin, QStringView text, std::span<const int> advances) {
        FCanvas.SetFont(run.Font);
        FCanvas.TextColor = run.Color;
        FCanvas.TextBackground = run.Background;
        FCanvas.TextOutAtBaseline({origin.X, origin.Y - run.Rise}, text, advances);
    }

    TCanvas& FCanvas;
    TRect FArea;
    QTextBlockFormat FFormat;
    bool FBulleted;
    QString FText;
    // One entry per UTF-16 unit of FText; a tab's entry counts only once BreakLine has passed it.
    std::vector<int> FAdvances;
    std::vector<TRun> FRuns;
};

}  // namespace

void DrawRichText(const TRichText& text, TCanvas& canvas, const TRect& rect) {
    const TRect area = RoundRectEdges(ToRectF(rect));
    if (text.IsEmpty() || area.IsEmpty()) {
        return;
    }
    // Must come before the clip is narrowed, so that the old clip is restored too.
    const TCanvasStateGuard guard(canvas);
    canvas.IntersectClipRect(area);
    int top = area.Top;
    // A paragraph that starts above the bottom is painted even if it does not fit; the clip cuts
    // off the rest.
    for (QTextBlock block = text.Document()->begin(); block.isValid() && top < area.Bottom; block = block.next()) {
        top = TParagraphPainter(block, canvas, area).Paint(top);
    }
}

}  // namespace qv
