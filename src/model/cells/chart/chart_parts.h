// What the panels of a chart share: colours, texts and the placing of marks.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "model/cells/chart/chart_painter.h"
#include "platform/graphics/canvas.h"

namespace qv {

inline constexpr int kChartGap = 4;
/// The smallest type, in points, that a chart takes to fit its marks.
inline constexpr int kLeastChartPoints = 7;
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
void FillPolygon(TCanvas& canvas, std::initializer_list<TPoint> corners, TColor color);

/// What the mark of a point says: its label, its value or share, or both.
struct TMarkText {
    QString Label;
    QString Value;

    QString Whole() const;
};

/// How the marks of a chart are written: their type, how many characters of a label they keep, and whether a label
/// stands above its value.
struct TMarkFit {
    static constexpr int kWholeLabels = std::numeric_limits<int>::max();

    int Points = 0;
    int LabelCharacters = kWholeLabels;
    bool TwoLines = false;
    /// False where the legend, or the labels along the axis, give way to the marks.
    bool Legend = true;
    bool AxisLabels = true;
    /// Marks that find no room beside their points go wherever some is left.
    bool Leftovers = false;
};

/// What the marks of a series say, one per label; a label longer than the fit allows keeps its first characters and
/// "…".
std::vector<TMarkText> MarkTexts(const TChart& chart, const TChartSeriesData& series, const TMarkFit& fit = {});
/// Stands for marks that find no room.
inline const QString kNoRoomMark = "…";

/// Lays out the marks of the points inside a frame. Each mark lies beside its point, across the value axis over it,
/// clear of the areas that the chart keeps (bars, dots) and of the other marks: where marks would overlap they move
/// apart along the value axis, with a line from the point to a mark that has moved, the plot giving up room for them
/// (Overflow). No line runs under another mark. A mark that finds no room on its own side of its point may take the
/// other; one that finds none there is left out, or put wherever some room is left.
class TMarkLayout {
public:
    /// `valuesAlongX` for a chart whose value axis runs across.
    TMarkLayout(const TCanvas& canvas, const TRect& frame, bool valuesAlongX, bool twoLines)
        : FCanvas(canvas), FFrame(frame), FValuesAlongX(valuesAlongX), FTwoLines(twoLines) {}

    /// Keeps marks off the area.
    void Keep(const TRect& area) { FKept.push_back(area); }
    /// `outward` is 1 or -1: the direction along the value axis in which the mark moves away from its point. A bar
    /// reaches `halfWidth` pixels to each side of its point across the value axis; its end, or the dot, `clear`
    /// pixels beyond the point along it.
    void Add(const TMarkText& text, TPoint point, int outward, int halfWidth = 0, int clear = kDotClear);
    static constexpr int kDotClear = 4;
    /// Places the marks in their order across the value axis. With `leftovers`, a mark that finds no room beside its
    /// point goes to the free place nearest to it, with a line to it that crosses no other mark.
    void Arrange(bool leftovers = false);
    /// How many pixels beyond the frame the marks would have needed to lie on their own sides of their points.
    int Overflow() const { return FOverflow; }
    /// Writes the marks on a background of their own, and the lines to those that have moved.
    void Draw(TCanvas& canvas, TColor background) const;
    const std::vector<TChartMark>& Marks() const { return FMarks; }

private:
    struct TRequest {
        TMarkText Text;
        TPoint Point;
        int Outward;
        int HalfWidth;
        int Clear;
    };

    QString TextOf(const TMarkText& text) const;
    TSize SizeOf(const QString& text) const;
    /// The first free place beyond the start on that side, moving away from the point, and how far it moved.
    std::pair<TRect, int> FreePlace(TRect box, int outward) const;
    /// The line from the point to a mark that does not touch it; empty when the mark lies beside the point.
    TRect LeaderTo(const TRect& box, TPoint point, int outward, int clear) const;
    bool Place(const TRequest& request);
    void PlaceAway(const TRequest& request);
    bool PlaceAway(const QString& text, TPoint point, bool keepClear);
    bool IsClear(TPoint from, TPoint to, bool keepClear) const;

    const TCanvas& FCanvas;
    TRect FFrame;
    bool FValuesAlongX;
    bool FTwoLines;
    std::vector<TRect> FKept;
    std::vector<TRequest> FRequests;
    std::vector<TChartMark> FMarks;
    std::vector<TRect> FLeaders;
    /// The lines to the marks that found no room beside their points.
    std::vector<std::pair<TPoint, TPoint>> FLongLeaders;
    int FOverflow = 0;
};

/// Writes texts inside a frame, leaving out any that finds no free place: an axis may skip some of its labels.
class TLabelPlacer {
public:
    TLabelPlacer(TCanvas& canvas, const TRect& frame) : FCanvas(canvas), FFrame(frame) {}

    /// Puts the text beside the anchor, on the side that `direction` points to (-1, 0 or 1 on each axis).
    bool Place(const QString& text, TPoint anchor, TPoint direction);

private:
    TCanvas& FCanvas;
    TRect FFrame;
    std::vector<TRect> FTaken;
};

/// A chart is laid out once for each font size that it tries, and painted only in the size that it keeps.
enum class TChartPass : std::uint8_t { Measure, Paint };

/// The marks of a panel, and how many its points ask for.
struct TPanelMarks {
    std::vector<TChartMark> Marks;
    std::size_t Wanted = 0;
    /// The pies that their marks leave less than a quarter of the height of their panels.
    std::size_t Cramped = 0;
    /// The pies that the lines to their marks cross.
    std::size_t Crossed = 0;

    /// The marks that are missing or say only "…".
    std::size_t Lost() const;
    void Append(TPanelMarks more);
};

// The panels. They take the indexes of their series.
TPanelMarks DrawAxesPanel(TCanvas& canvas, const TChart& chart, std::span<const std::size_t> series, const TRect& rect,
                          const TMarkFit& fit, TChartPass pass);
TPanelMarks DrawPiePanel(TCanvas& canvas, const TChart& chart, std::size_t series, const TRect& rect,
                         const TMarkFit& fit, TChartPass pass);

}  // namespace qv
