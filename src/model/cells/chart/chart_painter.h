// Draws a chart on a canvas: its legend, one panel with axes for the series that need them, and a panel for each pie.
#pragma once

#include <vector>

#include "model/cells/chart/chart_model.h"
#include "platform/geometry.h"

namespace qv {

class TCanvas;

/// The text of a point's mark and where it was written.
struct TChartMark {
    QString Text;
    TRect Box;
};

/// Paints no background and leaves the canvas's state as it was. Returns the marks of the points.
std::vector<TChartMark> DrawChart(TCanvas& canvas, const TChart& chart, const TRect& rect);

}  // namespace qv
