// The axes of a chart panel: one with a slot per label, and one with a round scale for the values.
// They refer to the canvas and the chart, which must outlive them.
#pragma once

#include "model/cells/chart/chart_parts.h"

namespace qv {

/// A range from one multiple of a round step to another.
struct TValueScale {
    /// The finest scale of about that many steps around the values.
    static TValueScale Around(double low, double high, int steps);

    int FirstTick = 0;
    int LastTick = 1;
    double Step = 1;
};

class TChartAxes {
public:
    struct TNeeds {
        double Low = 0;
        double High = 0;
        /// The labels run down the left side and the values along the bottom.
        bool Sideways = false;
        /// Pixels that stay free beyond the ends of the value axis, for marks.
        int Headroom = 0;
        /// Pixels that the third dimension takes to the right and upward.
        int Depth = 0;
        /// False where the marks name the points and the labels along the axis give way to them.
        bool Labels = true;
    };

    TChartAxes(TCanvas& canvas, const TChart& chart, const TRect& rect, const TNeeds& needs);

    /// False when the rectangle leaves no room to plot in.
    bool HasRoom() const { return !FPlot.IsEmpty(); }
    /// Pixels per label.
    double SlotSize() const;
    /// `slot` runs from 0 to the number of labels.
    TPoint At(double slot, double value) const;
    /// The area that marks may use.
    const TRect& MarkFrame() const { return FMarkFrame; }
    /// Grid, axes, their labels and titles; nothing unless the chart shows its axes.
    void Draw() const;

private:
    QString TickText(int tick) const;
    int WidestTick() const;
    void DrawValueAxis() const;
    void DrawLabelsBelow() const;
    void DrawLabelsAside() const;
    void DrawTitles() const;
    void Line(TPoint from, TPoint to, TColor color) const;

    TCanvas& FCanvas;
    const TChart& FChart;
    TRect FRect;
    TNeeds FNeeds;
    TValueScale FScale;
    int FLabelLines = 1;
    int FLeftLabelWidth = 0;
    TRect FMarkFrame;
    TRect FPlot;
};

}  // namespace qv
