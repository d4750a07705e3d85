#include "model/cells/chart/chart_painter.h"

#include <algorithm>
#include <limits>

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
TRect DrawLegend(TCanvas& canvas, TLegend legend, const TRect& area, TChartPass pass) {
    const int swatch = canvas.TextHeight() - kChartGap;
    const int step = canvas.TextHeight() + kChartGap;
    const int room = area.Height() / step;
    const bool isCut = legend.Texts.size() > room;
    legend.Texts.resize(std::min<qsizetype>(legend.Texts.size(), room));
    const int textWidth = std::min(WidestText(canvas, legend.Texts), area.Width() / 3 - step);
    if (textWidth < canvas.TextHeight() / 2) {
        return area;
    }
    const TRect rest{area.Left, area.Top, area.Right - textWidth - step - 2 * kChartGap, area.Bottom};
    if (pass == TChartPass::Measure) {
        return rest;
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
    return rest;
}

/// Whether the values of all the marks, in the canvas's font, would cover less than the area: where they would not,
/// no smaller type lets every mark show its value.
bool MarksCouldFit(const TCanvas& canvas, const TChart& chart, const TRect& area) {
    const int line = canvas.TextHeight();
    long long covered = 0;
    for (const TChartSeriesData& series : chart.Data.Series) {
        for (const TMarkText& mark : MarkTexts(chart, series)) {
            covered += static_cast<long long>(line) * canvas.TextWidth(mark.Value.isEmpty() ? kNoRoomMark : mark.Value);
        }
    }
    return covered < static_cast<long long>(area.Width()) * area.Height();
}

/// The legend and the panels in the canvas's font.
TPanelMarks DrawParts(TCanvas& canvas, const TChart& chart, TRect area, TChartPass pass) {
    if (chart.Settings.ShowLegend) {
        area = DrawLegend(canvas, LegendOf(chart), area, pass);
    }
    std::vector<std::size_t> pies;
    std::vector<std::size_t> onAxes;
    for (std::size_t index = 0; index < chart.Data.Series.size(); ++index) {
        (IsPie(chart.Data.Series[index]) ? pies : onAxes).push_back(index);
    }
    TPanelMarks marks;
    TRect panel = area;
    panel.Right = area.Left + area.Width() / (static_cast<int>(pies.size()) + (onAxes.empty() ? 0 : 1));
    if (!onAxes.empty()) {
        marks.Append(DrawAxesPanel(canvas, chart, onAxes, panel, pass));
        panel = panel.Moved(panel.Width(), 0);
    }
    for (const std::size_t pie : pies) {
        marks.Append(DrawPiePanel(canvas, chart, pie, panel, pass));
        panel = panel.Moved(panel.Width(), 0);
    }
    return marks;
}

}  // namespace

std::vector<TChartMark> DrawChart(TCanvas& canvas, const TChart& chart, const TRect& rect) {
    TRect area = rect.Inflated(-kChartGap, -kChartGap);
    if (chart.Data.Labels.isEmpty() || chart.Data.Series.empty() || area.IsEmpty()) {
        return {};
    }
    const TCanvasStateGuard state(canvas);
    // Where marks lose their values, or leave a pie small, the whole chart tries smaller type, down to the least that
    // still reads well, and keeps the largest size that shows the most marks.
    TFont font;
    int best = font.Size();
    font.SetSize(kLeastChartPoints);
    canvas.SetFont(font);
    if (chart.Settings.ShowMarks && MarksCouldFit(canvas, chart, area)) {
        std::pair fewestLost{std::numeric_limits<std::size_t>::max(), std::size_t{0}};
        for (int points = best; points >= kLeastChartPoints && fewestLost != std::pair<std::size_t, std::size_t>();
             --points) {
            font.SetSize(points);
            canvas.SetFont(font);
            const TPanelMarks marks = DrawParts(canvas, chart, area, TChartPass::Measure);
            if (const std::pair lost{marks.Lost(), marks.Cramped}; lost < fewestLost) {
                fewestLost = lost;
                best = points;
            }
        }
    }
    font.SetSize(best);
    canvas.SetFont(font);
    return DrawParts(canvas, chart, area, TChartPass::Paint).Marks;
}

}  // namespace qv
