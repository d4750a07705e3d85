/*
 * Builds paths as text: the drawing methods add operator lines to one string, FOperators, and the
 * shapes are composed from the basic move, line and curve calls. Arcs take a longer way.
 * TPDFArcEllipse converts points to parametric angles and back, AddArcCurves cuts a sweep into
 * pieces of at most a quarter turn, and ArcSegment writes each piece as one curve. LineTo, CurveTo
 * and JoinArc continue from the current point, so a figure must have been begun before them.
 */
#include "pdf/path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pdf/syntax.h"

namespace qv {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr double kFullTurn = std::numbers::pi * 2;
constexpr double kAngleTolerance = 1e-9;
constexpr double kArcOffset = 0.0001;

TPDFPoint WithArcOffset(TPDFPoint point) {
    return {point.X - kArcOffset, point.Y - kArcOffset};
}

// Clamped at zero, so a box side of one unit or less gives a flat ellipse, not a negative radius.
// A side from 0 to 10 gives 4.5.
double ArcRadius(double from, double to) {
    return std::max(0.0, (std::abs(from - to) - 1) / 2);
}

}  // namespace

TPDFBox NormalizeRectF(const TPDFBox& box) {
    return {std::min(box.X1, box.X2), std::min(box.Y1, box.Y2), std::max(box.X1, box.X2), std::max(box.Y1, box.Y2)};
}

double DegreesToRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

TPDFPoint RotatePoint(TPDFPoint point, double degrees) {
    if (degrees == 0) {
        return point;
    }
    const double cosine = std::cos(DegreesToRadians(degrees));
    const double sine = std::sin(DegreesToRadians(degrees));
    return {point.X * cosine - point.Y * sine, point.X * sine + point.Y * cosine};
}

void AppendPDFOperator(std::string& out, std::initializer_list<double> operands, std::string_view name) {
    for (const double operand : operands) {
        AppendPDFFloat(out, operand);
        out += ' ';
    }
    out += name;
    out += kPDFLineEnd;
}

TPDFArcEllipse::TPDFArcEllipse(const TPDFBox& box)
    : Center(box.Center()), RadiusX(ArcRadius(box.X1, box.X2)), RadiusY(ArcRadius(box.Y1, box.Y2)) {}

TPDFPoint TPDFArcEllipse::PointAt(double angle) const {
    return {Center.X + RadiusX * std::cos(angle), Center.Y - RadiusY * std::sin(angle)};
}

// Scaling each offset by the other axis's radius undoes the stretch of the ellipse, which makes
// this the inverse of PointAt. Y is negated because angles grow clockwise while y points up.
double TPDFArcEllipse::AngleTowards(TPDFPoint point) const {
    return std::atan2(-RadiusX * (point.Y - Center.Y), RadiusY * (point.X - Center.X));
}

// From 90 degrees to 0 the difference is -90, which becomes 270. Differences within the tolerance
// of zero count as a full turn.
double TPDFArcEllipse::ClockwiseSweep(TPDFPoint from, TPDFPoint to) const {
    const double sweep = AngleTowards(to) - AngleTowards(from);
    return sweep < kAngleTolerance ? sweep + kFullTurn : sweep;
}

void TPDFPath::MoveTo(TPDFPoint point) {
    AppendPDFOperator(FOperators, {point.X, point.Y}, "m");
}

void TPDFPath::LineTo(TPDFPoint point) {
    AppendPDFOperator(FOperators, {point.X, point.Y}, "l");
}

void TPDFPath::CurveTo(TPDFPoint first, TPDFPoint second, TPDFPoint end) {
    AppendPDFOperator(FOperators, {first.X, first.Y, second.X, second.Y, end.X, end.Y}, "c");
}

void TPDFPath::Close() {
    if (!IsEmpty()) {
        AppendPDFOperator(FOperators, {}, "h");
    }
}

void TPDFPath::Rectangle(TPDFPoint corner, double width, double height) {
    AppendPDFOperator(FOperators, {corner.X, corner.Y, width, height}, "re");
}

void TPDFPath::Rectangle(const TPDFBox& box) {
    const TPDFBox sorted = NormalizeRectF(box);
    Rectangle({sorted.X1, sorted.Y1}, sorted.X2 - sorted.X1, sorted.Y2 - sorted.Y1);
}

// The sides turn about the corner, which stays fixed. The last, empty side leads back to it, so
// the outline is closed without an "h" operator.
void TPDFPath::RotatedRectangle(TPDFPoint corner, double width, double height, double degrees) {
    MoveTo(corner);
    for (const TPDFPoint side : {TPDFPoint{width, 0}, TPDFPoint{width, height}, TPDFPoint{0, height}, TPDFPoint{}}) {
        const TPDFPoint turned = RotatePoint(side, degrees);
        LineTo({corner.X + turned.X, corner.Y + turned.Y});
    }
}

void TPDFPath::Ellipse(const TPDFBox& box) {
    const TPDFPoint center = box.Center();
    const auto at = [&](double u, double v) {
        return TPDFPoint{center.X + u * (box.X2 - box.X1) / 2, center.Y + v * (box.Y2 - box.Y1) / 2};
    };
    constexpr double k = kQuarterArcControl;
    MoveTo(at(1, 0));
    CurveTo(at(1, k), at(k, 1), at(0, 1));
    CurveTo(at(-k, 1), at(-1, k), at(-1, 0));
    CurveTo(at(-1, -k), at(-k, -1), at(0, -1));
    CurveTo(at(k, -1), at(1, -k), at(1, 0));
}

TPDFPoint TPDFPath::Arc(const TPDFArcEllipse& ellipse, double start, double sweep) {
    const TPDFPoint first = ellipse.PointAt(start);
    // The curves shift their points by the arc offset, so the start must be shifted too, to meet
    // them. A zero sweep writes just an unshifted line, and its start stays unshifted as well.
    MoveTo(sweep == 0 ? first : WithArcOffset(first));
    AddArcCurves(ellipse, start, sweep);
    return first;
}

void TPDFPath::JoinArc(const TPDFArcEllipse& ellipse, double start, double sweep) {
    LineTo(ellipse.PointAt(start));
    AddArcCurves(ellipse, start, sweep);
}

void TPDFPath::AddArcCurves(const TPDFArcEllipse& ellipse, double start, double sweep) {
    sweep = std::clamp(sweep, -kFullTurn, kFullTurn);
    const double step = std::copysign(kQuarterTurn, sweep);
    // A sweep of 200 degrees becomes 90, 90 and 20, and one of 180 becomes 90 and 90. The
    // tolerance keeps a rounding error from adding a sliver at the end.
    for (; std::abs(sweep) > kQuarterTurn + kAngleTolerance; start += step, sweep -= step) {
        ArcSegment(ellipse, start, step);
    }
    ArcSegment(ellipse, start, sweep);
}

// One curve for at most a quarter turn. It is laid out on the unit circle, symmetric about the u axis, and then turned
// into place.
void TPDFPath::ArcSegment(const TPDFArcEllipse& ellipse, double start, double sweep) {
    // A vanishing sweep makes s zero, and the control points below divide by it.
    if (std::abs(sweep) < kAngleTolerance) {
        LineTo(ellipse.PointAt(start));
        return;
    }
    const double c = std::cos(sweep / 2);
    const double s = std::sin(sweep / 2);
    // The control points lie on the end tangents, k / s from the ends. For a quarter turn c and s
    // are 0.7071 and k is 0.3905, which gives 0.5523, the value of kQuarterArcControl.
    const double k = 4.0 / 3 * (1 - c);
    const double cosine = std::cos(start + sweep / 2);
    const double sine = std::sin(start + sweep / 2);
    const auto at = [&](double u, double v) {
        return WithArcOffset({ellipse.Center.X + ellipse.RadiusX * (u * cosine + v * sine),
                              ellipse.Center.Y + ellipse.RadiusY * (v * cosine - u * sine)});
    };
    CurveTo(at(c + k, s - k * c / s), at(c + k, k * c / s - s), at(c, -s));
}

}  // namespace qv
