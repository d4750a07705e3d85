// The series that are plotted against axes: areas at the back, then bars, lines and points, then their marks.
#include <algorithm>
#include <optional>

#include "model/cells/chart/chart_axes.h"
#include "platform/rounding.h"

namespace qv {
namespace {

using enum TQvChartKind;

constexpr int kMostDepth = 10;
constexpr int kDotRadius = 3;
/// The share of a slot that its bars take together.
constexpr double kBarShare = 0.7;

bool IsBar(TQvChartKind kind) {
    return kind == Bar || kind == HorizontalBar;
}

TChartAxes::TNeeds NeedsOf(const TCanvas& canvas, const TChart& chart, std::span<const std::size_t> series,
                           const TRect& rect, const TMarkFit& fit) {
    TChartAxes::TNeeds needs{.Sideways = chart.Data.Series[series.front()].Kind == HorizontalBar,
                             .Labels = fit.AxisLabels};
    for (const std::size_t index : series) {
        const TChartSeriesData& data = chart.Data.Series[index];
        const auto [low, high] = std::ranges::minmax(data.Values);
        needs.Low = std::min(needs.Low, low);
        needs.High = std::max(needs.High, high);
        if (chart.Settings.ShowMarks) {
            QStringList texts;
            for (const TMarkText& mark : MarkTexts(chart, data, fit)) {
                texts.append(fit.TwoLines ? mark.Label : mark.Whole());
                texts.append(mark.Value);
            }
            // Upright, the plot starts with room for one line and gives up more where its marks need it.
            const int mark =
                needs.Sideways ? std::min(WidestText(canvas, texts), rect.Width() / 4) : canvas.TextHeight();
            needs.Headroom = std::max(needs.Headroom, mark + kChartGap + kDotRadius);
        }
    }
    if (chart.Settings.View3D) {
        const qsizetype slot = (needs.Sideways ? rect.Height() : rect.Width()) / chart.Data.Labels.size();
        needs.Depth = static_cast<int>(std::min<qsizetype>({kMostDepth, slot / 5, rect.Height() / 12}));
    }
    return needs;
}

class TAxesPanel {
public:
    TAxesPanel(TCanvas& canvas, const TChart& chart, std::span<const std::size_t> series, const TRect& rect,
               const TChartAxes::TNeeds& needs, const TMarkFit& fit)
        : FCanvas(canvas),
          FChart(chart),
          FFit(fit),
          FSeries(series),
          FNeeds(needs),
          FAxes(canvas, chart, rect, FNeeds),
          FBack{FNeeds.Depth, -FNeeds.Depth} {
        std::ranges::copy_if(series, std::back_inserter(FBars),
                             [&](std::size_t index) { return IsBar(KindOf(index)); });
    }

    bool HasRoom() const { return FAxes.HasRoom(); }
    /// The length of the value axis together with the room for marks beyond its ends.
    int ValueRoom() const { return FNeeds.Sideways ? FAxes.MarkFrame().Width() : FAxes.MarkFrame().Height(); }

    /// The marks beside the points, clear of the bars and the dots.
    TMarkLayout LayOutMarks(bool leftovers = false) const {
        TMarkLayout marks(FCanvas, FAxes.MarkFrame(), FNeeds.Sideways, FFit.TwoLines);
        for (const std::size_t series : FSeries) {
            for (std::size_t point = 0; point < PointCount(); ++point) {
                if (IsBar(KindOf(series))) {
                    const TRect bar = BarBox(series, point);
                    marks.Keep({bar.Left, bar.Top - FNeeds.Depth, bar.Right + FNeeds.Depth, bar.Bottom});
                } else if (HasDots(series)) {
                    const TPoint tip = TipOf(series, point);
                    marks.Keep(TRect::FromBounds(tip.X, tip.Y, 1, 1).Inflated(kDotRadius + 1, kDotRadius + 1));
                }
            }
        }
        for (const std::size_t series : FSeries) {
            const std::vector<TMarkText> texts = MarkTexts(FChart, FChart.Data.Series[series], FFit);
            for (std::size_t point = 0; point < PointCount(); ++point) {
                // Away from the zero line: up, or right when the values run across.
                const int outward = (ValueOf(series, point) >= 0) == FNeeds.Sideways ? 1 : -1;
                const TRect bar = IsBar(KindOf(series)) ? BarBox(series, point) : TRect();
                const int halfWidth = std::max(0, (FNeeds.Sideways ? bar.Height() : bar.Width()) / 2 - 1);
                // A bar's third dimension stands beyond its end.
                const int clear = bar.IsEmpty() ? TMarkLayout::kDotClear : FNeeds.Depth + 1;
                marks.Add(texts[point], TipOf(series, point), outward, halfWidth, clear);
            }
        }
        marks.Arrange(leftovers);
        return marks;
    }

    void Draw(const TMarkLayout* marks) {
        FAxes.Draw();
        DrawEach(Area, &TAxesPanel::DrawArea);
        DrawBars();
        DrawEach(Line, &TAxesPanel::DrawLine);
        DrawEach(Point, &TAxesPanel::DrawDots);
        if (marks) {
            marks->Draw(FCanvas, kColorWhite);
        }
    }

private:
    TQvChartKind KindOf(std::size_t series) const { return FChart.Data.Series[series].Kind; }
    std::size_t PointCount() const { return FChart.Data.Labels.size(); }
    double ValueOf(std::size_t series, std::size_t point) const { return FChart.Data.Series[series].Values[point]; }

    /// Where a point stands on the label axis; `across` runs from 0 to 1 over the width of its bar.
    double SlotOf(std::size_t series, std::size_t point, double across = 0.5) const {
        const auto bar = std::ranges::find(FBars, series);
        const double offset = bar == FBars.end() ? 0.5
                                                 : (static_cast<double>(bar - FBars.begin()) + across) /
                                                       static_cast<double>(FBars.size());
        return static_cast<double>(point) + 0.5 + (offset - 0.5) * kBarShare;
    }
    TPoint TipOf(std::size_t series, std::size_t point) const {
        return FAxes.At(SlotOf(series, point), ValueOf(series, point));
    }

    void DrawEach(TQvChartKind kind, void (TAxesPanel::*draw)(std::size_t)) {
        for (const std::size_t series : FSeries) {
            if (KindOf(series) == kind) {
                (this->*draw)(series);
            }
        }
    }

    /// The face that an edge sweeps on its way to the back.
    void DrawDepth(TPoint from, TPoint to, TColor color) {
        if (FNeeds.Depth > 0) {
            FillPolygon(FCanvas, {from, to, to + FBack, from + FBack}, color);
        }
    }

    void DrawBars() {
        // Each bar hides the depth of the one to its left, or below it.
        const std::size_t count = PointCount() * FBars.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t bar = FNeeds.Sideways ? count - 1 - i : i;
            DrawBar(FBars[bar % FBars.size()], bar / FBars.size());
        }
    }

    TRect BarBox(std::size_t series, std::size_t point) const {
        const TPoint base = FAxes.At(SlotOf(series, point, 0), 0);
        const TPoint tip = FAxes.At(SlotOf(series, point, 1), ValueOf(series, point));
        return TRect{base.X, base.Y, tip.X, tip.Y}.Normalized();
    }

    void DrawBar(std::size_t series, std::size_t point) {
        const TRect box = BarBox(series, point);
        const TPoint topRight{box.Right, box.Top};
        const TColor color = PointColor(FChart, series, point);
        DrawDepth(box.TopLeft(), topRight, Shaded(color, 0.3));
        DrawDepth(topRight, box.BottomRight(), Shaded(color, -0.3));
        FillPolygon(FCanvas, {box.TopLeft(), topRight, box.BottomRight(), {box.Left, box.Bottom}}, color);
    }

    void DrawArea(std::size_t series) {
        const TColor color = PaletteColor(series);
        std::vector<TPoint> outline{FAxes.At(SlotOf(series, 0), 0)};
        for (std::size_t point = 0; point < PointCount(); ++point) {
            outline.push_back(TipOf(series, point));
        }
        outline.push_back(FAxes.At(SlotOf(series, PointCount() - 1), 0));
        for (std::size_t i = 2; i < outline.size(); ++i) {
            DrawDepth(outline[i - 1], outline[i], color);
        }
        FCanvas.Pen = {color};
        FCanvas.Brush = {Shaded(color, 0.45)};
        FCanvas.Polygon(outline);
        DrawOwnColors(series);
    }

    void DrawLine(std::size_t series) {
        const TColor color = PaletteColor(series);
        std::vector<TPoint> tips;
        for (std::size_t point = 0; point < PointCount(); ++point) {
            tips.push_back(TipOf(series, point));
            DrawDepth(tips[point > 0 ? point - 1 : 0], tips[point], Shaded(color, 0.6));
        }
        FCanvas.Pen = {color, 2};
        FCanvas.Polyline(tips);
        DrawOwnColors(series);
    }

    /// A line or an area has one colour, so dots carry those of its points.
    bool HasDots(std::size_t series) const {
        return KindOf(series) == Point || (FChart.Settings.MultiColor && FAxes.SlotSize() > 2 * kDotRadius) ||
               PointCount() == 1;
    }
    void DrawOwnColors(std::size_t series) {
        if (HasDots(series)) {
            DrawDots(series);
        }
    }

    void DrawDots(std::size_t series) {
        for (std::size_t point = 0; point < PointCount(); ++point) {
            const TPoint tip = TipOf(series, point);
            FCanvas.Brush = {PointColor(FChart, series, point)};
            FCanvas.Pen = {FCanvas.Brush.Color};
            FCanvas.Ellipse(TRect::FromBounds(tip.X, tip.Y, 1, 1).Inflated(kDotRadius, kDotRadius));
        }
    }

    TCanvas& FCanvas;
    const TChart& FChart;
    TMarkFit FFit;
    std::span<const std::size_t> FSeries;
    TChartAxes::TNeeds FNeeds;
    TChartAxes FAxes;
    TPoint FBack;
    std::vector<std::size_t> FBars;
};

}  // namespace

TPanelMarks DrawAxesPanel(TCanvas& canvas, const TChart& chart, std::span<const std::size_t> series, const TRect& rect,
                          const TMarkFit& fit, TChartPass pass) {
    TChartAxes::TNeeds needs = NeedsOf(canvas, chart, series, rect, fit);
    if (!chart.Settings.ShowMarks) {
        if (TAxesPanel panel(canvas, chart, series, rect, needs, fit); panel.HasRoom() && pass == TChartPass::Paint) {
            panel.Draw(nullptr);
        }
        return {};
    }
    TPanelMarks none{{}, series.size() * chart.Data.Labels.size()};
    // The plot gives up room at the ends of its value axis until its marks fit there, yet keeps a third of what the
    // axes leave it. Of the rounds, the first that places the most marks is kept.
    int mostHeadroom = 0;
    std::optional<std::pair<std::size_t, TChartAxes::TNeeds>> kept;
    for (int round = 0;; ++round) {
        const TAxesPanel panel(canvas, chart, series, rect, needs, fit);
        if (!panel.HasRoom()) {
            break;
        }
        if (round == 0) {
            mostHeadroom = std::max(needs.Headroom, panel.ValueRoom() * 2 / 3);
        }
        const TMarkLayout marks = panel.LayOutMarks();
        if (!kept || marks.Marks().size() > kept->first) {
            kept = {marks.Marks().size(), needs};
        }
        constexpr int kRounds = 8;
        if (marks.Overflow() == 0 || needs.Headroom >= mostHeadroom || round == kRounds - 1) {
            break;
        }
        // The points move with the plot, so a mark gains less room than the plot gives up.
        needs.Headroom = std::min(mostHeadroom, needs.Headroom + std::max(marks.Overflow(), canvas.TextHeight()));
    }
    if (!kept) {
        return none;
    }
    TAxesPanel panel(canvas, chart, series, rect, kept->second, fit);
    const TMarkLayout marks = panel.LayOutMarks(fit.Leftovers);
    if (pass == TChartPass::Paint) {
        panel.Draw(&marks);
    }
    return {marks.Marks(), none.Wanted};
}

}  // namespace qv
