// The pie: slices clockwise from twelve o'clock, always in many colours, with their marks around the rim.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/cells/chart/chart_parts.h"
#include "platform/rounding.h"

namespace qv {
namespace {

constexpr double kTilt = 0.6;
constexpr int kLeaderLength = 6;
/// Rays end this far out, so that whole pixels give their angles closely.
constexpr double kRayLength = 4000;

/// From and To are fractions of the full turn.
struct TSlice {
    std::size_t Point;
    double From;
    double To;
};

std::vector<TSlice> SlicesOf(const std::vector<double>& values) {
    double total = 0;
    for (const double value : values) {
        total += std::abs(value);
    }
    std::vector<TSlice> slices;
    double done = 0;
    for (std::size_t point = 0; point < values.size(); ++point) {
        if (const double size = std::abs(values[point]); size > 0) {
            slices.push_back({point, done / total, (done + size) / total});
            done += size;
        }
    }
    return slices;
}

class TPie {
public:
    TPie(TCanvas& canvas, const TRect& room, bool tilted) : FCanvas(canvas), FSquash(tilted ? kTilt : 1) {
        const double thickness = tilted ? 0.15 : 0;
        FRadius = std::min(room.Width() / 2.0, room.Height() / (2 * FSquash + thickness));
        FDepth = Truncate(FRadius * thickness);
        FCenter = {(room.Left + room.Right) / 2, (room.Top + room.Bottom - FDepth) / 2};
    }

    void Draw(std::span<const TSlice> slices) {
        // The rim is the front half of the pie, drawn lower again and again.
        for (int drop = FDepth; drop > 0; --drop) {
            for (const auto& [point, from, to] : slices) {
                const TColor color = Shaded(PaletteColor(point), -0.3);
                DrawSlice(std::max(from, 0.25), std::min(to, 0.75), drop, color, color);
            }
        }
        for (const auto& [point, from, to] : slices) {
            DrawSlice(from, to, 0, PaletteColor(point), to - from > 0.01 ? kColorWhite : PaletteColor(point));
        }
    }

    void Mark(TMarkPlacer& marks, const TSlice& slice, const QString& text) {
        const double middle = (slice.From + slice.To) / 2;
        const TPoint outward = At(middle, 1.3) - FCenter;
        const TPoint direction{outward.X, RoundHalfUp(-1.3 * std::cos(2 * std::numbers::pi * middle))};
        const TPoint drop{0, middle > 0.25 && middle < 0.75 ? FDepth : 0};
        const TPoint rim = At(middle, FRadius) + drop;
        const TPoint end = At(middle, FRadius + kLeaderLength / FSquash) + drop;
        if (marks.Place(text, end, direction)) {
            FCanvas.Pen = {kChartAxisColor};
            FCanvas.Line(rim.X, rim.Y, end.X, end.Y);
        }
    }

private:
    TPoint At(double turn, double radius) const {
        const double angle = 2 * std::numbers::pi * turn;
        return FCenter +
               TPoint{RoundHalfUp(radius * std::sin(angle)), RoundHalfUp(-radius * FSquash * std::cos(angle))};
    }

    void DrawSlice(double from, double to, int drop, TColor fill, TColor outline) {
        const TPoint shift{0, drop};
        const TPoint start = At(to, kRayLength) + shift;
        const TPoint end = At(from, kRayLength) + shift;
        // Equal rays stand for the whole ellipse, which a sliver must not get.
        if (to <= from || (start == end && to - from < 0.5)) {
            return;
        }
        const TRect box = TRect::FromBounds(FCenter.X, FCenter.Y + drop, 1, 1)
                              .Inflated(Truncate(FRadius), Truncate(FRadius * FSquash));
        FCanvas.Pen = {outline};
        FCanvas.Brush = {fill};
        start == end ? FCanvas.Ellipse(box) : FCanvas.Pie(box, start, end);
    }

    TCanvas& FCanvas;
    double FSquash;
    double FRadius = 0;
    int FDepth = 0;
    TPoint FCenter;
};

}  // namespace

void DrawPiePanel(TCanvas& canvas, const TChart& chart, std::size_t series, const TRect& rect) {
    const TChartSeriesData& data = chart.Data.Series[series];
    const QStringList texts = chart.Settings.ShowMarks ? MarkTexts(chart, data) : QStringList();
    const int markWidth = std::min(WidestText(canvas, texts), rect.Width() / 4);
    const int margin = kLeaderLength + kChartGap;
    const TRect room = texts.isEmpty() ? rect : rect.Inflated(-markWidth - 2 * margin, -canvas.TextHeight() - margin);

    // A cell too small for marks still gets its pie.
    const bool hasRoom = std::min(room.Width(), room.Height()) > canvas.TextHeight();
    TPie pie(canvas, hasRoom ? room : rect, chart.Settings.View3D);
    std::vector<TSlice> slices = SlicesOf(data.Values);
    pie.Draw(slices);
    if (texts.isEmpty() || !hasRoom) {
        return;
    }
    // Where marks compete for room, the larger slices win.
    std::ranges::stable_sort(slices, std::greater(), [](const TSlice& slice) { return slice.To - slice.From; });
    TMarkPlacer marks(canvas, rect);
    for (const TSlice& slice : slices) {
        pie.Mark(marks, slice, Elided(canvas, texts[static_cast<qsizetype>(slice.Point)], markWidth));
    }
}

}  // namespace qv
