// A path under construction, held as its operator lines in PDF units (points, y upwards).
//
// A content stream allows nothing between a path and the operator that paints it. Collecting the path apart lets
// callers set colours and clips at any time before painting, and keep a path to use it again.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace qv {

struct TPDFPoint {
    static TPDFPoint From(TPoint point) { return {1.0 * point.X, 1.0 * point.Y}; }

    double X = 0;
    double Y = 0;
};

/// Two opposite corners.
struct TPDFBox {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;

    static TPDFBox From(const TRect& rect) {
        return {1.0 * rect.Left, 1.0 * rect.Top, 1.0 * rect.Right, 1.0 * rect.Bottom};
    }
    TPDFPoint Center() const { return {(X1 + X2) / 2, (Y1 + Y2) / 2}; }
    bool operator==(const TPDFBox&) const = default;
};

/// The same box with X1 <= X2 and Y1 <= Y2.
TPDFBox NormalizeRectF(const TPDFBox& box);

double DegreesToRadians(double degrees);
TPDFPoint RotatePoint(TPDFPoint point, double degrees);

/// Appends one line of a content stream: the operands, then the operator.
void AppendPDFOperator(std::string& out, std::initializer_list<double> operands, std::string_view name);

/// An ellipse as arcs see it. Angles are parametric, in radians, and grow clockwise on the page.
struct TPDFArcEllipse {
    /// The radii are half a unit short of the box.
    explicit TPDFArcEllipse(const TPDFBox& box);

    TPDFPoint PointAt(double angle) const;
    /// The angle at which the ray from the centre through `point` meets the ellipse.
    double AngleTowards(TPDFPoint point) const;
    /// From the direction of one point to that of the other; a full turn when they are the same.
    double ClockwiseSweep(TPDFPoint from, TPDFPoint to) const;

    TPDFPoint Center;
    double RadiusX;
    double RadiusY;
};

class TPDFPath {
public:
    void MoveTo(TPDFPoint point);
    void LineTo(TPDFPoint point);
    void CurveTo(TPDFPoint first, TPDFPoint second, TPDFPoint end);
    void Close();

    void Rectangle(TPDFPoint corner, double width, double height);
    void Rectangle(const TPDFBox& box);
    void RotatedRectangle(TPDFPoint corner, double width, double height, double degrees);
    void Ellipse(const TPDFBox& box);
    /// Begins a figure with an arc; a negative sweep runs counterclockwise. Returns the arc's start.
    TPDFPoint Arc(const TPDFArcEllipse& ellipse, double start, double sweep);
    /// Continues the open figure with a line to the start of an arc, and the arc.
    void JoinArc(const TPDFArcEllipse& ellipse, double start, double sweep);

    bool IsEmpty() const { return FOperators.empty(); }
    const std::string& Operators() const { return FOperators; }
    void Clear() { FOperators.clear(); }

private:
    void AddArcCurves(const TPDFArcEllipse& ellipse, double start, double sweep);
    void ArcSegment(const TPDFArcEllipse& ellipse, double start, double sweep);

    std::string FOperators;
};

/// How far the control points of a quarter ellipse lie from its ends, in radii.
inline constexpr double kQuarterArcControl = 0.5522847498;

}  // namespace qv
