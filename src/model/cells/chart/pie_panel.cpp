// The pie: slices clockwise from twelve o'clock, always in many colours, with their marks around the rim.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>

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
    /// The pie fills the height of the room, or its width where that is narrower, and stands centred in it.
    TPie(TCanvas& canvas, const TRect& room, bool tilted) : FCanvas(canvas), FSquash(tilted ? kTilt : 1) {
        const double thickness = tilted ? 0.15 : 0;
        FRadius = RadiusFor(room.Size(), tilted);
        FDepth = Truncate(FRadius * thickness);
        FCenter = {(room.Left + room.Right) / 2, (room.Top + room.Bottom - FDepth) / 2};
    }

    static double RadiusFor(TSize room, bool tilted) {
        return std::min(room.Width / 2.0, room.Height / (2 * (tilted ? kTilt : 1) + (tilted ? 0.15 : 0)));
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

    /// The point on the rim in the middle of the slice, and the end of a short line outward from it.
    std::pair<TPoint, TPoint> Leader(const TSlice& slice) const {
        const double middle = (slice.From + slice.To) / 2;
        const TPoint drop{0, middle > 0.25 && middle < 0.75 ? FDepth : 0};
        return {At(middle, FRadius) + drop, At(middle, FRadius + kLeaderLength / FSquash) + drop};
    }
    int Left() const { return FCenter.X - Truncate(FRadius); }
    int Right() const { return FCenter.X + Truncate(FRadius) + 1; }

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

bool IsOnTheRight(const TSlice& slice) {
    return slice.From + slice.To < 1;
}

/// How far the middle of the slice lies from twelve or six o'clock, where its mark may go to either side.
double FromTheVertical(const TSlice& slice) {
    const double middle = (slice.From + slice.To) / 2;
    return std::min({middle, std::abs(middle - 0.5), 1 - middle});
}

/// The marks of the slices on one side of the pie, one below the other beside it, each as near to its slice as the
/// others leave room for.
class TMarkColumn {
public:
    TMarkColumn(const TCanvas& canvas, const TRect& frame, bool isRight)
        : FCanvas(canvas), FFrame(frame), FIsRight(isRight) {}

    std::vector<TSlice> Slices;

    int Capacity() const { return FFrame.Height() / FCanvas.TextHeight(); }
    /// The width that the column asks for: its widest mark, within `most`.
    int Width(const std::vector<TMarkText>& texts, int most) const {
        int widest = 0;
        for (const TSlice& slice : Slices) {
            widest = std::max(widest, FCanvas.TextWidth(texts[slice.Point].Whole()));
        }
        return std::min(widest, most);
    }

    /// Places the marks between the edge of the pie and that of the frame and, when painting, writes them with a line
    /// to each slice.
    void Draw(TCanvas& canvas, const TPie& pie, const std::vector<TMarkText>& texts, std::vector<TChartMark>& marks,
              TChartPass pass) const {
        const int line = FCanvas.TextHeight();
        const int inner = FIsRight ? pie.Right() + kLeaderLength : pie.Left() - kLeaderLength;
        const int room = FIsRight ? FFrame.Right - inner : inner - FFrame.Left;
        std::vector<TSlice> shown = Slices;
        // More marks than lines: the largest slices keep theirs, and "…" says that the others have none.
        const bool isCut = std::ssize(shown) > Capacity();
        if (isCut) {
            std::ranges::stable_sort(shown, std::greater(), [](const TSlice& slice) { return slice.To - slice.From; });
            shown.resize(std::max(Capacity(), 0));
        }
        std::ranges::sort(shown, {}, [&](const TSlice& slice) { return pie.Leader(slice).second.Y; });
        std::vector<int> tops;
        for (const TSlice& slice : shown) {
            const int wanted = pie.Leader(slice).second.Y - line / 2;
            tops.push_back(std::max({wanted, FFrame.Top, tops.empty() ? FFrame.Top : tops.back() + line}));
        }
        for (int i = static_cast<int>(tops.size()) - 1, bottom = FFrame.Bottom; i >= 0; bottom = tops[i--]) {
            tops[i] = std::min(tops[i], bottom - line);
        }
        canvas.Pen = {kChartAxisColor};
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const bool standsForRest = isCut && i + 1 == shown.size();
            // A mark is whole or says "…": its value is never left out.
            QString text = standsForRest ? kNoRoomMark : texts[shown[i].Point].Whole();
            text = FCanvas.TextWidth(text) > room ? kNoRoomMark : text;
            const int width = FCanvas.TextWidth(text);
            if (width > room) {
                continue;
            }
            const TRect box = TRect::FromBounds(FIsRight ? inner : inner - width, tops[i], width, line);
            const auto [rim, end] = pie.Leader(shown[i]);
            marks.push_back({text, box, rim});
            if (pass == TChartPass::Paint) {
                canvas.Line(rim.X, rim.Y, FIsRight ? box.Left - 1 : box.Right, box.Top + line / 2);
                canvas.TextOut(box.Left, box.Top, text);
            }
        }
    }

private:
    const TCanvas& FCanvas;
    TRect FFrame;
    bool FIsRight;
};

}  // namespace

TPanelMarks DrawPiePanel(TCanvas& canvas, const TChart& chart, std::size_t series, const TRect& rect,
                         const TMarkFit& fit, TChartPass pass) {
    const TChartSeriesData& data = chart.Data.Series[series];
    const std::vector<TSlice> slices = SlicesOf(data.Values);
    const bool tilted = chart.Settings.View3D;
    const std::vector<TMarkText> texts = MarkTexts(chart, data, fit);
    std::array columns{TMarkColumn(canvas, rect, false), TMarkColumn(canvas, rect, true)};
    if (chart.Settings.ShowMarks) {
        for (const TSlice& slice : slices) {
            columns[IsOnTheRight(slice) ? 1 : 0].Slices.push_back(slice);
        }
        // Slices near twelve and six o'clock lend their marks to the side that has room for them.
        for (int from = 0; from < 2; ++from) {
            TMarkColumn& full = columns[from];
            TMarkColumn& other = columns[1 - from];
            while (std::ssize(full.Slices) > full.Capacity() && std::ssize(other.Slices) < other.Capacity()) {
                const auto moved = std::ranges::min_element(full.Slices, {}, FromTheVertical);
                other.Slices.push_back(*moved);
                full.Slices.erase(moved);
            }
        }
    }

    // The marks of each side take the width they ask for, the pie has the rest, and the three stand together centred.
    // Where two columns leave the pie no room, or lose marks, one column may hold all the marks; of those that lose
    // some, the one that loses the fewest and then leaves the largest pie is kept.
    const auto pieRoom = [&](const std::array<TMarkColumn, 2>& sides) {
        std::array<int, 2> widths{};
        for (std::size_t side = 0; side < 2; ++side) {
            if (!sides[side].Slices.empty()) {
                widths[side] = sides[side].Width(texts, rect.Width()) + kLeaderLength + kChartGap;
            }
        }
        return TRect{rect.Left + widths[0], rect.Top + kChartGap, rect.Right - widths[1], rect.Bottom - kChartGap};
    };
    const auto hasRoom = [&](const TRect& room) { return std::min(room.Width(), room.Height()) > canvas.TextHeight(); };
    const auto pieIn = [&](const TRect& room) {
        const double radius = TPie::RadiusFor(room.Size(), tilted);
        const int spare = std::max(0, room.Width() - Truncate(2 * radius)) / 2;
        return TPie(canvas, {room.Left + spare, room.Top, room.Right - spare, room.Bottom}, tilted);
    };
    std::array oneColumn{TMarkColumn(canvas, rect, false), TMarkColumn(canvas, rect, true)};
    oneColumn[1].Slices = columns[0].Slices;
    std::ranges::copy(columns[1].Slices, std::back_inserter(oneColumn[1].Slices));
    const std::array layouts{columns, oneColumn};
    // The layout, the marks that it loses and the radius of its pie.
    std::optional<std::tuple<std::size_t, std::size_t, double>> chosen;
    for (std::size_t layout = 0; layout < layouts.size() && chart.Settings.ShowMarks; ++layout) {
        const TRect room = pieRoom(layouts[layout]);
        if (!hasRoom(room)) {
            continue;
        }
        TPanelMarks trial{{}, slices.size()};
        for (const TMarkColumn& column : layouts[layout]) {
            column.Draw(canvas, pieIn(room), texts, trial.Marks, TChartPass::Measure);
        }
        // Two columns before one, whose lines cross the pie.
        const double radius = TPie::RadiusFor(room.Size(), tilted);
        if (!chosen || std::pair(trial.Lost(), -radius) < std::pair(std::get<1>(*chosen), -std::get<2>(*chosen))) {
            chosen = {layout, trial.Lost(), radius};
        }
        if (trial.Lost() == 0) {
            break;
        }
    }
    // A cell too small for marks still gets its pie.
    const bool hasMarks = chosen.has_value();
    const TRect room = hasMarks ? pieRoom(layouts[std::get<0>(*chosen)]) : rect;
    const double radius = TPie::RadiusFor(room.Size(), tilted);
    TPie pie = pieIn(room);
    if (pass == TChartPass::Paint) {
        pie.Draw(slices);
    }

    const bool isCrossed = hasMarks && std::get<0>(*chosen) == 1 && !columns[0].Slices.empty();
    TPanelMarks marks{
        {}, chart.Settings.ShowMarks ? slices.size() : 0, 8 * radius < rect.Height() ? 1U : 0U, isCrossed ? 1U : 0U};
    if (hasMarks) {
        for (const TMarkColumn& column : layouts[std::get<0>(*chosen)]) {
            column.Draw(canvas, pie, texts, marks.Marks, pass);
        }
    }
    return marks;
}

}  // namespace qv
