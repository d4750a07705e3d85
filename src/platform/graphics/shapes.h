// The outlines that a canvas draws: paths of lines and curves, and figures inscribed in a box. Plain values in
// logical coordinates.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/geometry.h"

class QPainterPath;
class QRectF;

namespace qv {

enum class TFillRule : std::uint8_t { EvenOdd, Winding };

/// What a point of a path means. A curve takes three points in a row: two controls and its end.
enum class TPathVerb : std::uint8_t { Move, Line, Curve };

struct TPathPoint {
    TPoint Point;
    TPathVerb Verb = TPathVerb::Move;
    bool Closes = false;  ///< the figure is closed after this point
};

/// Any number of figures, each beginning with a move.
class TPath {
public:
    TFillRule FillRule = TFillRule::EvenOdd;

    void MoveTo(TPoint point);
    /// On an empty path these begin a figure at their first point.
    void LineTo(TPoint point);
    void CurveTo(TPoint control1, TPoint control2, TPoint end);
    void Close();
    void AddPolyline(std::span<const TPoint> points);
    void AddPolygon(std::span<const TPoint> points);
    /// Appends the figures with their coordinates rounded; one that ends where it began is closed.
    void Append(const QPainterPath& path);

    bool IsEmpty() const { return FPoints.empty(); }
    std::span<const TPathPoint> Points() const { return FPoints; }
    /// With every point passed through `map`.
    QPainterPath ToPainterPath(const std::function<TPoint(TPoint)>& map) const;

private:
    std::vector<TPathPoint> FPoints;
};

enum class TFigureKind : std::uint8_t { Rectangle, RoundRect, Ellipse, Arc, Chord, Pie };

struct TFigure {
    TFigureKind Kind = TFigureKind::Rectangle;
    TRect Box;
    /// Arc, chord and pie run counter-clockwise from the ray through Start to the ray through End.
    TPoint Start{};
    TPoint End{};
    /// The ellipse that rounds the corners of a RoundRect.
    TSize Corner{};

    /// The outline, fitted to `box` in place of Box.
    QPainterPath Outline(const QRectF& box) const;
};

}  // namespace qv
