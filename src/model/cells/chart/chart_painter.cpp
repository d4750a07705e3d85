#include "model/cells/chart/chart_painter.h"

#include <algorithm>

#include "model/cells/chart/chart_parts.h"

namespace qv {
namespace {

struct TLegend {
    QStringList Texts;
    std::vector<TColor> Colors;
};

bool IsPie(const TChartSeriesData& series) {
    return series.Kind == TQvChartKind::Pie;
}

/// Lists whatever the colours tell apart: the points of a pie or of one series in many colours, else the series.
TLegend LegendOf(const TChart& chart) {
    const std::vector<TChartSeriesData>& all = chart.Data.Series;
    TLegend legend;
    if (std::ranges::all_of(all, IsPie) || (all.size() == 1 && chart.Settings.MultiColor)) {
        legend.Texts = chart.Data.Labels;
        for (qsizetype point = 0; point < legend.Texts.size(); ++point) {
            legend.Colors.push_back(PaletteColor(point));
        }
        return legend;
    }
    for (std::size_t index = 0; index < all.size(); ++index) {
        const bool filledByPoint = chart.Settings.MultiColor && all[index].Kind > TQvChartKind::Area;
        if (!all[index].Title.isEmpty() || all.size() > 1) {
            legend.Texts.append(all[index].Title.isEmpty() ? QString("序列%1").arg(index + 1) : all[index].Title);
            legend.Colors.push_back(filledByPoint ? SeriesShade(kColorGray, index) : PaletteColor(index));
        }
    }
    return legend;
}

/// Draws the legend at the right edge of the area and returns the rest of the area.
TRect DrawLegend(TCanvas& canvas, TLegend legend, const TRect& area) {
    const int swatch = canvas.TextHeight() - kChartGap;
    const int step = canvas.TextHeight() + kChartGap;
    const int room = area.Height() / step;
    const bool isCut = legend.Texts.size() > room;
    legend.Texts.resize(std::min<qsizetype>(legend.Texts.size(), room));
    const int textWidth = std::min(WidestText(canvas, legend.Texts), area.Width() / 3 - step);
    if (textWidth < canvas.TextHeight() / 2) {
        return area;
    }

    const int left = area.Right - textWidth - step;
    int top = area.Top + (area.Height() - static_cast<int>(legend.Texts.size()) * step + kChartGap) / 2;
    for (qsizetype i = 0; i < legend.Texts.size(); ++i, top += step) {
        if (isCut && i == room - 1) {
            canvas.TextOut(left, top, QString("…"));
            break;
        }
        canvas.FillRect(TRect::FromBounds(left, top + kChartGap / 2, swatch, swatch), legend.Colors[i]);
        canvas.TextOut(left + swatch + kChartGap, top, Elided(canvas, legend.Texts[i], textWidth));
    }
    return {area.Left, area.Top, left - 2 * kChartGap, area.Bottom};
}

}  // namespace

std::vector<TChartMark> DrawChart(TCanvas& canvas, const TChart& chart, const TRect& rect) {
    TRect area = rect.Inflated(-kChartGap, -kChartGap);
    if (chart.Data.Labels.isEmpty() || chart.Data.Series.empty() || area.IsEmpty()) {
        return {};
    }
    const TCanvasStateGuard state(canvas);
    canvas.SetFont(TFont());
    if (chart.Settings.ShowLegend) {
        area = DrawLegend(canvas, LegendOf(chart), area);
    }

    std::vector<std::size_t> pies;
    std::vector<std::size_t> onAxes;
    for (std::size_t index = 0; index < chart.Data.Series.size(); ++index) {
        (IsPie(chart.Data.Series[index]) ? pies : onAxes).push_back(index);
    }
    std::vector<TChartMark> marks;
    const auto keep = [&marks](std::vector<TChartMark> more) { std::ranges::move(more, std::back_inserter(marks)); };
    TRect panel = area;
    panel.Right = area.Left + area.Width() / (static_cast<int>(pies.size()) + (onAxes.empty() ? 0 : 1));
    if (!onAxes.empty()) {
        keep(DrawAxesPanel(canvas, chart, onAxes, panel));
        panel = panel.Moved(panel.Width(), 0);
    }
    for (const std::size_t pie : pies) {
        keep(DrawPiePanel(canvas, chart, pie, panel));
        panel = panel.Moved(panel.Width(), 0);
    }
    return marks;
}

}  // namespace qv
