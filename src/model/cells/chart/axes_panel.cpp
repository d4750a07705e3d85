// The series that are plotted against axes: areas at the back, then bars, lines and points, then their marks.
#include <algorithm>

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
                           const TRect& rect) {
    TChartAxes::TNeeds needs{.Sideways = chart.Data.Series[series.front()].Kind == HorizontalBar};
    for (const std::size_t index : series) {
        const TChartSeriesData& data = chart.Data.Series[index];
        const auto [low, high] = std::ranges::minmax(data.Values);
        needs.Low = std::min(needs.Low, low);
        needs.High = std::max(needs.High, high);
        if (chart.Settings.ShowMarks) {
            const int mark = needs.Sideways ? std::min(WidestText(canvas, MarkTexts(chart, data)), rect.Width() / 4)
                                            : canvas.TextHeight();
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
    TAxesPanel(TCanvas& canvas, const TChart& chart, std::span<const std::size_t> series, const TRect& rect)
        : FCanvas(canvas),
          FChart(chart),
          FSeries(series),
          FNeeds(NeedsOf(canvas, chart, series, rect)),
          FAxes(canvas, chart, rect, FNeeds),
          FBack{FNeeds.Depth, -FNeeds.Depth} {
        std::ranges::copy_if(series, std::back_inserter(FBars),
                             [&](std::size_t index) { return IsBar(KindOf(index)); });
    }

    void Draw() {
        if (!FAxes.HasRoom()) {
            return;
        }
        FAxes.Draw();
        DrawEach(Area, &TAxesPanel::DrawArea);
        DrawBars();
        DrawEach(Line, &TAxesPanel::DrawLine);
        DrawEach(Point, &TAxesPanel::DrawDots);
        if (FChart.Settings.ShowMarks) {
            DrawMarks();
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

    void DrawBar(std::size_t series, std::size_t point) {
        const TPoint base = FAxes.At(SlotOf(series, point, 0), 0);
        const TPoint tip = FAxes.At(SlotOf(series, point, 1), ValueOf(series, point));
        const TRect box = TRect{base.X, base.Y, tip.X, tip.Y}.Normalized();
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
    void DrawOwnColors(std::size_t series) {
        if ((FChart.Settings.MultiColor && FAxes.SlotSize() > 2 * kDotRadius) || PointCount() == 1) {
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

    void DrawMarks() {
        TMarkPlacer marks(FCanvas, FAxes.MarkFrame(), kColorWhite);
        for (const std::size_t series : FSeries) {
            const QStringList texts = MarkTexts(FChart, FChart.Data.Series[series]);
            for (std::size_t point = 0; point < PointCount(); ++point) {
                const bool rises = ValueOf(series, point) >= 0;
                const int outward = rises ? 1 : -1;
                const TPoint direction = FNeeds.Sideways ? TPoint{outward, 0} : TPoint{0, -outward};
                const int clearance = std::max(rises ? FNeeds.Depth : 0, IsBar(KindOf(series)) ? 0 : kDotRadius);
                const TPoint anchor = TipOf(series, point) + TPoint{direction.X * clearance, direction.Y * clearance};
                const QString& text = texts[static_cast<qsizetype>(point)];
                marks.Place(FNeeds.Sideways ? Elided(FCanvas, text, FNeeds.Headroom) : text, anchor, direction);
            }
        }
    }

    TCanvas& FCanvas;
    const TChart& FChart;
    std::span<const std::size_t> FSeries;
    TChartAxes::TNeeds FNeeds;
    TChartAxes FAxes;
    TPoint FBack;
    std::vector<std::size_t> FBars;
};

}  // namespace

void DrawAxesPanel(TCanvas& canvas, const TChart& chart, std::span<const std::size_t> series, const TRect& rect) {
    TAxesPanel(canvas, chart, series, rect).Draw();
}

}  // namespace qv
