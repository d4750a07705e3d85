/*
 * Lays out and draws the axes around the plot area of a chart. The constructor does the measuring:
 * it fits a round scale to the values, takes room for labels and titles off the rectangle to get
 * the mark frame, then takes headroom and depth off that to get the plot. Drawing only reads these
 * results. Ticks, grid and labels all find their pixels through one mapping from slot and value to
 * a point, which callers can use too, so marks and axes agree.
 */
#include "model/cells/chart/chart_axes.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/font_resolver.h"
#include "platform/number_format.h"
#include "platform/rounding.h"

namespace qv {
namespace {

constexpr TColor kGridColor = MakeColor(222, 222, 222);
constexpr int kMostSteps = 8;
/// Labels are thinned out before they are cut to fewer characters than this.
constexpr int kLeastLabelCharacters = 4;

}  // namespace

// Divides the span by the wanted number of steps and raises the result to the next 1, 2, 5 or 10
// times a power of ten. For 0 to 37 in 5 steps, 7.4 becomes 10, and the ends round outward to
// ticks 0 and 4. A zero, tiny or negative span gives the default scale from 0 to 1, so the
// logarithm never sees zero.
TValueScale TValueScale::Around(double low, double high, int steps) {
    constexpr double kSmallestSpan = 1e-100;
    if (high - low < kSmallestSpan) {
        return {};
    }
    const double rough = (high - low) / std::clamp(steps, 1, kMostSteps);
    const double power = std::pow(10, std::floor(std::log10(rough)));
    // The ratio lies between 1 and 10; the 20 leaves lower_bound something to find should rounding
    // in log10 or pow push it just above 10.
    constexpr double kRoundFactors[] = {1, 2, 5, 10, 20};
    const double step = power * *std::ranges::lower_bound(kRoundFactors, rough / power);
    return {Truncate(std::floor(low / step)), Truncate(std::ceil(high / step)), step};
}

TChartAxes::TChartAxes(TCanvas& canvas, const TChart& chart, const TRect& rect, const TNeeds& needs)
    : FCanvas(canvas), FChart(chart), FRect(rect), FNeeds(needs), FMarkFrame(rect) {
    const int line = canvas.TextHeight();
    // The scale must exist before WidestTick() is called below, as that measures its tick texts.
    // An upright chart gets one step per three text lines: 180 pixels with a line of 12 give 5
    // steps.
    FScale = TValueScale::Around(needs.Low, needs.High,
                                 needs.Sideways ? rect.Width() / (8 * line) : rect.Height() / (3 * line));
    if (chart.Settings.ShowAxis) {
        const int widestLabel = WidestText(canvas, chart.Data.Labels);
        // Labels on the left take at most a third of the width, so long ones cannot squeeze out
        // the plot.
        FLeftLabelWidth = std::min(needs.Sideways ? (needs.Labels ? widestLabel : 0) : WidestTick(), rect.Width() / 3);
        FMarkFrame.Left += FLeftLabelWidth + kChartGap + (chart.LeftTitle.isEmpty() ? 0 : line + kChartGap);
        // Compared with the width left after the left side is taken off, so this has to follow the
        // change to FMarkFrame.Left.
        const bool wraps = !needs.Sideways && widestLabel + kChartGap > FMarkFrame.Width() / chart.Data.Labels.size();
        // An upright chart without labels keeps no row. A second row is kept only when the widest
        // label overruns its slot and is also wider than four line heights. A sideways chart keeps
        // one row, for the value ticks.
        FLabelLines = !needs.Sideways && !needs.Labels                      ? 0
                      : wraps && widestLabel > kLeastLabelCharacters * line ? 2
                                                                            : 1;
        FMarkFrame.Bottom -= FLabelLines * line + kChartGap + (chart.BottomTitle.isEmpty() ? 0 : line + kChartGap);
    }

    FPlot = FMarkFrame;
    // Marks of negative values reach past the low end of the axis, so headroom is kept there only
    // when such values exist. At the high end the space also has to hold half of the last tick
    // label, which is centred on its tick.
    const int belowZero = needs.Low < 0 ? needs.Headroom : 0;
    FPlot.Top += needs.Depth + (needs.Sideways ? 0 : std::max(needs.Headroom, line / 2));
    FPlot.Right -= needs.Depth + (needs.Sideways ? std::max(needs.Headroom, WidestTick() / 2) : 0);
    (needs.Sideways ? FPlot.Left : FPlot.Bottom) += needs.Sideways ? belowZero : -belowZero;
}

double TChartAxes::SlotSize() const {
    return (FNeeds.Sideways ? FPlot.Height() : FPlot.Width()) / static_cast<double>(FChart.Data.Labels.size());
}

// The value becomes a fraction of the scale, counted in ticks. With ticks 0 to 4 and a step of 10,
// the value 20 gives 0.5, the middle of the plot. Upright, the fraction is taken off the bottom
// because pixel rows grow downward.
TPoint TChartAxes::At(double slot, double value) const {
    const int along = RoundHalfUp(slot * SlotSize());
    const double level = (value / FScale.Step - FScale.FirstTick) / (FScale.LastTick - FScale.FirstTick);
    return FNeeds.Sideways ? TPoint{FPlot.Left + RoundHalfUp(level * FPlot.Width()), FPlot.Top + along}
                           : TPoint{FPlot.Left + along, FPlot.Bottom - RoundHalfUp(level * FPlot.Height())};
}

QString TChartAxes::TickText(int tick) const {
    return FormatFloat(",0.########", tick * FScale.Step).Wide();
}

// The last tick is not always the widest: with a step of 0.5 and an end at 2, "1.5" needs more
// room than "2". The first tick is measured for its possible minus sign.
int TChartAxes::WidestTick() const {
    return WidestText(FCanvas, {TickText(FScale.FirstTick), TickText(FScale.LastTick - 1), TickText(FScale.LastTick)});
}

void TChartAxes::Line(TPoint from, TPoint to, TColor color) const {
    FCanvas.Pen = {color};
    FCanvas.Line(from.X, from.Y, to.X, to.Y);
}

void TChartAxes::Draw() const {
    if (FChart.Settings.ShowAxis) {
        DrawValueAxis();
        if (FNeeds.Labels) {
            FNeeds.Sideways ? DrawLabelsAside() : DrawLabelsBelow();
        }
        DrawTitles();
    }
}

void TChartAxes::DrawValueAxis() const {
    const auto slots = static_cast<double>(FChart.Data.Labels.size());
    const TPoint back{FNeeds.Depth, -FNeeds.Depth};
    TLabelPlacer ticks(FCanvas, FRect);
    for (int tick = FScale.FirstTick; tick <= FScale.LastTick; ++tick) {
        const TPoint start = At(0, tick * FScale.Step);
        const TPoint end = At(slots, tick * FScale.Step);
        // The end of the grid line where the tick label stands: the left end upright, the bottom
        // end sideways. From there a short slanted line leads to the back plane, on which the grid
        // line itself runs.
        const TPoint front = FNeeds.Sideways ? end : start;
        Line(front, front + back, kGridColor);
        Line(start + back, end + back, kGridColor);
        if (FNeeds.Sideways) {
            ticks.Place(TickText(tick), {end.X, FPlot.Bottom + kChartGap + FCanvas.TextHeight() / 2}, {0, 0});
        } else {
            ticks.Place(TickText(tick), start, {-1, 0});
        }
    }
    const double side = FNeeds.Sideways ? slots : 0;
    // The axis lines come after the grid so that they cover it where the two coincide.
    Line(At(side, FScale.FirstTick * FScale.Step), At(side, FScale.LastTick * FScale.Step), kChartAxisColor);
    Line(At(0, 0), At(slots, 0), kChartAxisColor);
}

void TChartAxes::DrawLabelsBelow() const {
    const QStringList& labels = FChart.Data.Labels;
    const int line = FCanvas.TextHeight();
    const int needed = std::min(WidestText(FCanvas, labels), kLeastLabelCharacters * line) + kChartGap;
    // Only each so-manieth label is drawn, and it may use the slots of those skipped. If 50 pixels
    // are needed and a slot has 20, every third label is drawn within 60 pixels less the gap.
    const int every = Truncate(std::ceil(needed / SlotSize()));
    const int width = Truncate(every * SlotSize()) - kChartGap;
    std::vector<TLabelPlacer> rows(FLabelLines, TLabelPlacer(FCanvas, FRect));
    for (qsizetype point = 0; point < labels.size(); point += every) {
        QString rest = labels[point];
        TPoint place{At(static_cast<double>(point) + 0.5, 0).X, FMarkFrame.Bottom + kChartGap + line / 2};
        for (int row = 0; row < FLabelLines && !rest.isEmpty(); ++row, place.Y += line) {
            const bool isLast = row == FLabelLines - 1;
            // Each row but the last takes the text up to the first line break; the last takes all
            // that remains, shortened to the width.
            const int length =
                BreakLines(FCanvas.ScaledFont(), rest, width, kTextWordBreak | kTextEditControl).front().Length;
            rows[row].Place(isLast ? Elided(FCanvas, rest, width) : rest.left(length), place, {0, 0});
            rest = rest.mid(length).trimmed();
        }
    }
}

void TChartAxes::DrawLabelsAside() const {
    const QStringList& labels = FChart.Data.Labels;
    TLabelPlacer column(FCanvas, FRect);
    for (qsizetype point = 0; point < labels.size(); ++point) {
        const TPoint place{FMarkFrame.Left, At(static_cast<double>(point) + 0.5, 0).Y};
        column.Place(Elided(FCanvas, labels[point], FLeftLabelWidth), place, {-1, 0});
    }
}

void TChartAxes::DrawTitles() const {
    const QString bottom = Elided(FCanvas, FChart.BottomTitle, FPlot.Width());
    FCanvas.TextOut((FPlot.Left + FPlot.Right - FCanvas.TextWidth(bottom)) / 2, FRect.Bottom - FCanvas.TextHeight(),
                    bottom);

    // One upright character below the other, as Chinese is set down a page.
    const int line = FCanvas.TextHeight();
    // Only as many characters as fit in the full height are kept: 16 for a height of 200 and a
    // line of 12. The column is centred on the plot but never starts above the rectangle.
    const QString left = FChart.LeftTitle.left(FRect.Height() / line);
    int top = std::max(FRect.Top, (FPlot.Top + FPlot.Bottom - static_cast<int>(left.size()) * line) / 2);
    for (const QChar& character : left) {
        const QStringView text(&character, 1);
        FCanvas.TextOut(FRect.Left + (line - FCanvas.TextWidth(text)) / 2, top, text);
        top += line;
    }
}

}  // namespace qv
