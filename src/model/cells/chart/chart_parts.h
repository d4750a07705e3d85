// What the panels of a chart share: colours, texts and the placing of marks.
#pragma once

#include <span>
#include <vector>

#include "model/cells/chart/chart_model.h"
#include "platform/graphics/canvas.h"

namespace qv {

inline constexpr int kChartGap = 4;
inline constexpr TColor kChartAxisColor = MakeColor(110, 110, 110);

/// The n-th colour of the palette, which repeats.
TColor PaletteColor(std::size_t index);
/// Toward white above 0 and toward black below, by that fraction.
TColor Shaded(TColor color, double amount);
/// Where every point has its own colour, the series differ by their shade of it.
TColor SeriesShade(TColor color, std::size_t seriesIndex);
TColor PointColor(const TChart& chart, std::size_t seriesIndex, std::size_t point);

/// The text, cut with "…" where it is wider than the width.
QString Elided(const TCanvas& canvas, const QString& text, int width);
int WidestText(const TCanvas& canvas, const QStringList& texts);
/// What the marks of a series say.
QStringList MarkTexts(const TChart& chart, const TChartSeriesData& series);
void FillPolygon(TCanvas& canvas, std::initializer_list<TPoint> corners, TColor color);

/// Writes marks inside a frame, leaving out any that finds no free place.
class TMarkPlacer {
public:
    /// A background keeps marks readable where lines cross them.
    TMarkPlacer(TCanvas& canvas, const TRect& frame, TColor background = kColorNone)
        : FCanvas(canvas), FFrame(frame), FBackground(background) {}

    /// Puts the text beside the anchor, on the side that `direction` points to (-1, 0 or 1 on each axis).
    bool Place(const QString& text, TPoint anchor, TPoint direction);

private:
    TCanvas& FCanvas;
    TRect FFrame;
    TColor FBackground;
    std::vector<TRect> FTaken;
};

// The panels. They take the indexes of their series.
void DrawAxesPanel(TCanvas& canvas, const TChart& chart, std::span<const std::size_t> series, const TRect& rect);
void DrawPiePanel(TCanvas& canvas, const TChart& chart, std::size_t series, const TRect& rect);

}  // namespace qv
