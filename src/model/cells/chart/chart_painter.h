// Draws a chart on a canvas: its legend, one panel with axes for the series that need them, and a panel for each pie.
#pragma once

#include "model/cells/chart/chart_model.h"
#include "platform/geometry.h"

namespace qv {

class TCanvas;

/// Paints no background and leaves the canvas's state as it was.
void DrawChart(TCanvas& canvas, const TChart& chart, const TRect& rect);

}  // namespace qv
