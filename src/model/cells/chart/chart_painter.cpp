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

/// Whether the marks with one character of their labels, in the canvas's font, would cover less than the area: where
/// they would not, no smaller type or shorter label lets every mark show.
bool MarksCouldFit(const TCanvas& canvas, const TChart& chart, const TRect& area) {
    const int line = canvas.TextHeight();
    long long covered = 0;
    for (const TChartSeriesData& series : chart.Data.Series) {
        for (const TMarkText& mark : MarkTexts(chart, series, {.LabelCharacters = 1})) {
            covered += static_cast<long long>(line) * canvas.TextWidth(mark.Whole());
        }
    }
    return covered < static_cast<long long>(area.Width()) * area.Height();
}

/// The legend and the panels in the canvas's font.
TPanelMarks DrawParts(TCanvas& canvas, const TChart& chart, TRect area, const TMarkFit& fit, TChartPass pass) {
    if (chart.Settings.ShowLegend && fit.Legend) {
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
        marks.Append(DrawAxesPanel(canvas, chart, onAxes, panel, fit, pass));
        panel = panel.Moved(panel.Width(), 0);
    }
    for (const std::size_t pie : pies) {
        marks.Append(DrawPiePanel(canvas, chart, pie, panel, fit, pass));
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
    TFont font;
    const auto drawIn = [&](const TMarkFit& fit, TChartPass pass) {
        font.SetSize(fit.Points);
        canvas.SetFont(font);
        return DrawParts(canvas, chart, area, fit, pass);
    };
    TMarkFit best{.Points = font.Size()};
    font.SetSize(kLeastChartPoints);
    canvas.SetFont(font);
    if (!chart.Settings.ShowMarks || !MarksCouldFit(canvas, chart, area)) {
        return drawIn(best, TChartPass::Paint).Marks;
    }
    // Where marks find no room, or leave a pie small, the chart tries smaller type, down to the least that still reads
    // well, each size with the labels beside their values and above them; then the least type with labels shortened,
    // down to one character and "…".
    qsizetype longest = 0;
    for (const QString& label : chart.Data.Labels) {
        longest = std::max(longest, label.size());
    }
    std::vector<TMarkFit> fits;
    for (int points = best.Points; points >= kLeastChartPoints; --points) {
        fits.push_back({points});
        fits.push_back({points, TMarkFit::kWholeLabels, true});
    }
    // Shorter by a quarter each time, yet trying three characters, two and one.
    std::vector<int> lengths;
    for (auto characters = static_cast<int>(longest) - 1; characters >= 1;
         characters = std::min(characters - 1, std::max(characters * 3 / 4, 3))) {
        lengths.push_back(characters);
    }
    for (const int characters : lengths) {
        fits.push_back({kLeastChartPoints, characters});
        fits.push_back({kLeastChartPoints, characters, true});
    }
    // A fit is graded by the marks that it loses, then by lines across a pie, then by small pies; lower is better, and
    // of equal grades the first, with the larger type and the longer labels, is kept.
    using TGrade = std::pair<std::size_t, int>;
    // The fits tried with or without the legend and the labels along the axis, best first.
    const auto search = [&](bool legend, bool axisLabels) {
        std::vector<std::pair<TGrade, TMarkFit>> tried;
        for (TMarkFit fit : fits) {
            fit.Legend = legend;
            fit.AxisLabels = axisLabels;
            const TPanelMarks marks = drawIn(fit, TChartPass::Measure);
            const int tier = marks.Lost() > 0 ? 3 : marks.Crossed > 0 ? 2 : marks.Cramped > 0 ? 1 : 0;
            tried.emplace_back(TGrade{marks.Lost(), tier}, fit);
            if (tried.back().first == TGrade()) {
                break;
            }
        }
        std::ranges::stable_sort(tried, {}, &std::pair<TGrade, TMarkFit>::first);
        return tried;
    };
    auto tried = search(true, true);
    // Where the legend and the labels along the axis only repeat the labels that the marks show, they give way to
    // marks that would else be lost or reached across a pie: first the legend, then the labels.
    if (chart.Settings.MarksStyle >= TQvMarksStyle::Label) {
        const bool legendRepeats = chart.Settings.ShowLegend && LegendOf(chart).Texts == chart.Data.Labels;
        for (const auto& [legend, axisLabels] : {std::pair(!legendRepeats, true), std::pair(!legendRepeats, false)}) {
            const TMarkFit& fit = tried.front().second;
            if (tried.front().first > TGrade(0, 1) && (legend != fit.Legend || axisLabels != fit.AxisLabels)) {
                if (auto yielding = search(legend, axisLabels); yielding.front().first < tried.front().first) {
                    tried = std::move(yielding);
                }
            }
        }
    }
    // Marks that find no room beside their points go where some is left, for the first fit that so shows them all.
    TMarkFit chosen = tried.front().second;
    chosen.Leftovers = true;
    constexpr int kMostRetries = 3;
    for (int i = 0; i < std::min<int>(kMostRetries, static_cast<int>(tried.size())) && tried.front().first.first > 0;
         ++i) {
        TMarkFit fit = tried[static_cast<std::size_t>(i)].second;
        fit.Leftovers = true;
        if (const TPanelMarks marks = drawIn(fit, TChartPass::Measure); marks.Lost() == 0) {
            chosen = fit;
            break;
        }
    }
    return drawIn(chosen, TChartPass::Paint).Marks;
}

}  // namespace qv
