// What a chart shows, as plain values: the settings that a template stores and the points collected from the data.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QStringList>

#include "platform/color.h"
#include "platform/text.h"

namespace qv {

enum class TQvChartKind : std::uint8_t { Line, Area, Point, Bar, HorizontalBar, Pie };
enum class TQvMarksStyle : std::uint8_t { Value, Percent, Label, LabelAndPercent, LabelAndValue };

struct TQvChartSettings {
    /// The kind of the first series.
    TQvChartKind ChartKind = TQvChartKind::Line;
    bool View3D = true;
    /// Edited and stored, without effect.
    bool SingleLine = true;
    bool ShowLegend = true;
    bool ShowAxis = false;
    bool ShowMarks = true;
    /// One colour per point.
    bool MultiColor = true;
    TQvMarksStyle MarksStyle = TQvMarksStyle::Value;
    /// Above 0: only that many of the largest values are shown.
    int TopCount = 0;
    std::array<std::uint8_t, 36> Reserved{};
};

struct TChartSeriesData {
    TQvChartKind Kind = TQvChartKind::Line;
    QString Title;
    /// One per label.
    std::vector<double> Values;
};

struct TChartData {
    QStringList Labels;
    std::vector<TChartSeriesData> Series;
};

struct TChart {
    TQvChartSettings Settings;
    TChartData Data;
    QString BottomTitle;
    QString LeftTitle;
};

/// The number in a text such as "￥-1,234.50元"; 0 when there is none.
double ParseChartNumber(const TText& text);

/// Keeps the points with the largest values of the first series, largest first. With a caption, the sums of the other
/// points follow as one more point. Does nothing unless the count is above 0 and below the number of points.
void KeepTopValues(TChartData& data, int count, const QString& othersCaption);

}  // namespace qv
