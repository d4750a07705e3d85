// What the panels of a chart share: colours, texts and the placing of marks.
#pragma once

#include <cstdint>
#include <optional>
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
/// What the marks of a series say, one per label.
std::vector<TMarkText> MarkTexts(const TChart& chart, const TChartSeriesData& series);
/// The mark within the width: its label is shortened first, its value is shown whole or not at all.
QString FittedMark(const TCanvas& canvas, const TMarkText& mark, int width);
/// Stands for a mark that finds no room even for its value.
inline const QString kNoRoomMark = "…";

/// Lays out the marks of the points inside a frame. Each mark lies beside its point on the side away from the zero
/// line, clear of the areas that the chart keeps (bars, dots) and of the other marks: where marks would overlap they
/// move apart along the value axis, the plot giving up room for them (Overflow), or shorten their labels. A mark
/// that finds no room there is put on the other side of its point; one that finds none at all says "…", as near to
/// its point as some room is left.
class TMarkLayout {
public:
    /// `valuesAlongX` for a chart whose value axis runs across; `slot` is the room that each point has along the other
    /// axis.
    TMarkLayout(const TCanvas& canvas, const TRect& frame, bool valuesAlongX, int slot)
        : FCanvas(canvas), FFrame(frame), FValuesAlongX(valuesAlongX), FSlot(slot) {}

    /// Keeps marks off the area where they can.
    void Keep(const TRect& area) { FKept.push_back(area); }
    /// `outward` is 1 or -1: the direction along the value axis in which the mark moves away from its point.
    void Add(const TMarkText& text, TPoint point, int outward);
    /// Places the marks, the ones nearest their zero line first.
    void Arrange();
    /// How many pixels beyond the frame the marks would have needed to lie on their own sides of their points.
    int Overflow() const { return FOverflow; }
    /// Writes the marks on a background of their own.
    void Draw(TCanvas& canvas, TColor background) const;
    const std::vector<TChartMark>& Marks() const { return FMarks; }

private:
    struct TRequest {
        TMarkText Text;
        TPoint Point;
        int Outward;
    };

    /// The free place nearest to the point on that side, which may lie beyond the frame, and how far the mark had
    /// to move to reach it.
    std::pair<TRect, int> NearestPlace(const QString& text, TPoint point, int outward, bool keepClear) const;
    void Place(const TRequest& request, bool valuesOnly);
    /// The free place in the frame nearest to the point, wherever it lies.
    std::optional<TRect> FreePlaceNear(const QString& text, TPoint point) const;

    const TCanvas& FCanvas;
    TRect FFrame;
    bool FValuesAlongX;
    int FSlot;
    std::vector<TRect> FKept;
    std::vector<TRequest> FRequests;
    std::vector<TChartMark> FMarks;
    int FOverflow = 0;
    /// Too many marks for each to find a place of its own.
    bool FIsCrowded = false;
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
    /// The pies that their marks leave less than half the height of their panels.
    std::size_t Cramped = 0;

    /// The marks that are missing or say only "…".
    std::size_t Lost() const;
    void Append(TPanelMarks more);
};

// The panels. They take the indexes of their series.
TPanelMarks DrawAxesPanel(TCanvas& canvas, const TChart& chart, std::span<const std::size_t> series, const TRect& rect,
                          TChartPass pass);
TPanelMarks DrawPiePanel(TCanvas& canvas, const TChart& chart, std::size_t series, const TRect& rect, TChartPass pass);

}  // namespace qv
