#include "model/cells/chart/chart_parts.h"

#include <algorithm>
#include <cmath>

#include "platform/number_format.h"
#include "platform/rounding.h"

namespace qv {

TColor PaletteColor(std::size_t index) {
    constexpr TColor kPalette[] = {
        MakeColor(68, 114, 196), MakeColor(237, 125, 49), MakeColor(112, 173, 71),  MakeColor(255, 192, 0),
        MakeColor(192, 80, 77),  MakeColor(75, 172, 198), MakeColor(128, 100, 162), MakeColor(165, 165, 165),
        MakeColor(38, 68, 120),  MakeColor(158, 72, 14),  MakeColor(67, 104, 43),   MakeColor(230, 145, 180),
    };
    return kPalette[index % std::size(kPalette)];
}

TColor Shaded(TColor color, double amount) {
    const QColor rgb = ToQColor(color);
    const auto shade = [amount](int level) { return RoundHalfUp(level + amount * (amount > 0 ? 255 - level : level)); };
    return MakeColor(shade(rgb.red()), shade(rgb.green()), shade(rgb.blue()));
}

TColor SeriesShade(TColor color, std::size_t seriesIndex) {
    constexpr double kShades[] = {0, 0.5, -0.4, 0.75};
    return Shaded(color, kShades[seriesIndex % std::size(kShades)]);
}

TColor PointColor(const TChart& chart, std::size_t seriesIndex, std::size_t point) {
    return chart.Settings.MultiColor ? SeriesShade(PaletteColor(point), seriesIndex) : PaletteColor(seriesIndex);
}

QString Elided(const TCanvas& canvas, const QString& text, int width) {
    if (canvas.TextWidth(text) <= width) {
        return text;
    }
    const QString ellipsis = "…";
    qsizetype length = 0;
    while (length < text.size() && canvas.TextWidth(text.left(length + 1) + ellipsis) <= width) {
        ++length;
    }
    return length > 0 ? text.left(length) + ellipsis : QString();
}

int WidestText(const TCanvas& canvas, const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts) {
        widest = std::max(widest, canvas.TextWidth(text));
    }
    return widest;
}

QStringList MarkTexts(const TChart& chart, const TChartSeriesData& series) {
    double total = 0;
    for (const double value : series.Values) {
        total += std::abs(value);
    }
    QStringList texts;
    for (qsizetype point = 0; point < chart.Data.Labels.size(); ++point) {
        const double value = series.Values[point];
        const QString& label = chart.Data.Labels[point];
        const QString number = FormatFloat(",0.###", value).Wide();
        const QString percent = FormatFloat("0.#%", total > 0 ? 100 * value / total : 0).Wide();
        switch (chart.Settings.MarksStyle) {
            case TQvMarksStyle::Percent: texts.append(percent); break;
            case TQvMarksStyle::Label: texts.append(label); break;
            case TQvMarksStyle::LabelAndPercent: texts.append(label + ' ' + percent); break;
            case TQvMarksStyle::LabelAndValue: texts.append(label + ' ' + number); break;
            default: texts.append(number); break;
        }
    }
    return texts;
}

void FillPolygon(TCanvas& canvas, std::initializer_list<TPoint> corners, TColor color) {
    canvas.Pen = {color};
    canvas.Brush = {color};
    canvas.Polygon(corners);
}

bool TMarkPlacer::Place(const QString& text, TPoint anchor, TPoint direction) {
    const QString shown = Elided(FCanvas, text, FFrame.Width());
    const int width = FCanvas.TextWidth(shown);
    const int height = FCanvas.TextHeight();
    if (shown.isEmpty() || height > FFrame.Height()) {
        return false;
    }
    const int left = std::clamp(anchor.X + (direction.X - 1) * width / 2 + direction.X * kChartGap, FFrame.Left,
                                FFrame.Right - width);
    const int top = anchor.Y + (direction.Y - 1) * height / 2 + direction.Y * kChartGap / 2;
    // A second try lies on the other side of the anchor.
    for (const int shift : {0, -direction.Y * (height + 3 * kChartGap)}) {
        const TRect box =
            TRect::FromBounds(left, std::clamp(top + shift, FFrame.Top, FFrame.Bottom - height), width, height);
        if (std::ranges::none_of(FTaken, [&](const TRect& taken) { return taken.Intersects(box); })) {
            FTaken.push_back(box.Inflated(kChartGap, 0));
            if (FBackground != kColorNone) {
                FCanvas.FillRect(box.Inflated(1, 0).Intersected(FFrame), FBackground);
            }
            FCanvas.TextOut(box.Left, box.Top, shown);
            return true;
        }
    }
    return false;
}

}  // namespace qv
