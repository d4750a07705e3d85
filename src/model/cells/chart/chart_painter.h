// Draws a chart on a canvas: its legend, one panel with axes for the series that need them, and a panel for each pie.
#pragma once

#include <vector>

#include "model/cells/chart/chart_model.h"
#include "platform/geometry.h"

namespace qv {

class TCanvas;

/// The text of a point's mark, where it was written and the place on the chart that it names: the tip of a line,
/// bar or dot, or the rim of a slice. The text of a mark in two lines holds a line break.
struct TChartMark {
    QString Text;
    TRect Box;
    TPoint Point;
    /// The mark found no room beside its point, and a line leads to it.
    bool IsAway = false;
};

/// Paints no background and leaves the canvas's state as it was. Returns the marks of the points.
std::vector<TChartMark> DrawChart(TCanvas& canvas, const TChart& chart, const TRect& rect);

}  // namespace qv
