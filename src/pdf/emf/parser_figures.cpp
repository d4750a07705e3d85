// Lines, curves and shapes.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "pdf/emf/parser.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

constexpr qsizetype kBoundsSize = 16;
// Two control points and an end point; the start is wherever the path stands.
constexpr std::size_t kCurvePoints = 3;
constexpr double kFullTurn = 2 * std::numbers::pi;

// Relies on the 16-bit types having consecutive values from PolyBezier16 to PolyDraw16.
bool Has16BitPoints(TEmfRecordType type) {
    return type >= TEmfRecordType::PolyBezier16 && type <= TEmfRecordType::PolyDraw16;
}

// Leaves the reader just behind the points, where PolyDraw goes on to read their kinds.
std::vector<TPoint> ReadPoints(TByteReader& fields, bool is16Bit) {
    fields.Skip(kBoundsSize);
    return fields.Points(fields.UInt32(), is16Bit);
}

/// The point of the ellipse in a logical box at a counterclockwise parametric angle.
TPDFPoint PointOnEllipse(const TPDFBox& box, double angle) {
    // The sine is subtracted because logical y is taken to grow downwards. In a box from (0, 0) to
    // (100, 40), a quarter turn gives (50, 0), the middle of the top edge.
    const TPDFPoint center = box.Center();
    return {center.X + std::abs(box.X2 - box.X1) / 2 * std::cos(angle),
            center.Y - std::abs(box.Y2 - box.Y1) / 2 * std::sin(angle)};
}

// The parametric angle, not the geometric one: each offset is weighted with the other side of the
// box, as if the ellipse were stretched to a circle. For a box from (0, 0) to (100, 40) and the
// point (100, 0), both arguments are 2000 and the angle is an eighth of a turn, though the line to
// the corner is flatter than that.
double AngleTowards(const TPDFBox& box, TPoint point) {
    const TPDFPoint center = box.Center();
    return std::atan2(-std::abs(box.X2 - box.X1) * (point.Y - center.Y),
                      std::abs(box.Y2 - box.Y1) * (point.X - center.X));
}

}  // namespace

// Returns false, with nothing read, when the type is not one of these.
bool TEMWParser::ProcessLineRecord(TEmfRecordType type, TByteReader& fields) {
    const bool is16Bit = Has16BitPoints(type);
    switch (type) {
        case TEmfRecordType::MoveToEx: MoveTo(fields.Point()); break;
        case TEmfRecordType::LineTo: LineTo(fields.Point()); break;
        case TEmfRecordType::Polyline:
        case TEmfRecordType::Polyline16: Polyline(ReadPoints(fields, is16Bit), false); break;
        case TEmfRecordType::Polygon:
        case TEmfRecordType::Polygon16: Polyline(ReadPoints(fields, is16Bit), true); break;
        case TEmfRecordType::PolylineTo:
        case TEmfRecordType::PolylineTo16: PolylineTo(ReadPoints(fields, is16Bit)); break;
        case TEmfRecordType::PolyBezier:
        case TEmfRecordType::PolyBezier16: PolyBezier(ReadPoints(fields, is16Bit)); break;
        case TEmfRecordType::PolyBezierTo:
        case TEmfRecordType::PolyBezierTo16: PolyBezierTo(ReadPoints(fields, is16Bit)); break;
        case TEmfRecordType::PolyPolyline:
        case TEmfRecordType::PolyPolyline16: PolyPolyline(fields, is16Bit, false); break;
        case TEmfRecordType::PolyPolygon:
        case TEmfRecordType::PolyPolygon16: PolyPolyline(fields, is16Bit, true); break;
        case TEmfRecordType::PolyDraw:
        case TEmfRecordType::PolyDraw16: PolyDraw(fields, is16Bit); break;
        default: return false;
    }
    return true;
}

bool TEMWParser::ProcessShapeRecord(TEmfRecordType type, TByteReader& fields) {
    switch (type) {
        case TEmfRecordType::Rectangle: Rectangle(fields.Rect()); break;
        case TEmfRecordType::RoundRect: RoundRect(fields); break;
        case TEmfRecordType::Arc:
        case TEmfRecordType::Chord:
        case TEmfRecordType::Pie: Arc(type, fields); break;
        case TEmfRecordType::ArcTo: ArcTo(fields); break;
        case TEmfRecordType::AngleArc: AngleArc(fields); break;
        case TEmfRecordType::Ellipse:
            // The box is mapped without sorting its corners, and an ellipse, unlike Rectangle, is
            // not checked for zero size here.
            FPage.Ellipse(Map(fields.Rect()));
            PaintShape();
            break;
        default: return false;
    }
    return true;
}

// Outside a bracket only the logical position changes; ContinueFigure starts the page's figure
// from it once something is drawn. Inside a bracket the move belongs to the path and is written at
// once.
void TEMWParser::MoveTo(TPoint point) {
    FDC.Position = TPDFPoint::From(point);
    if (FInPathBracket) {
        FPage.MoveTo(Map(point));
    }
}

void TEMWParser::LineTo(TPoint point) {
    // A line taken into the batch never passes through PolylineTo, so the position has to be
    // advanced here.
    if (AddRule(FDC.Position, TPDFPoint::From(point))) {
        FDC.Position = TPDFPoint::From(point);
    } else {
        PolylineTo(std::array{point});
    }
}

// Inside a bracket the path already has a current point from BeginPath or a later record, and
// another move would break the figure in two.
void TEMWParser::ContinueFigure() {
    if (!FInPathBracket) {
        FPage.MoveTo(Map(FDC.Position));
    }
}

void TEMWParser::AddLines(TPoints points) {
    for (const TPoint point : points) {
        FPage.LineTo(Map(point));
    }
}

void TEMWParser::AddCurves(TPoints points) {
    // Points left over after the last whole curve are dropped: seven points make two curves.
    for (; points.size() >= kCurvePoints; points = points.subspan(kCurvePoints)) {
        FPage.CurveTo(Map(points[0]), Map(points[1]), Map(points[2]));
    }
}

// Stands apart from the current position, neither starting there nor changing it. Only a closed
// figure is filled.
void TEMWParser::Polyline(TPoints points, bool closed) {
    if (points.empty()) {
        return;
    }
    FPage.MoveTo(Map(points.front()));
    AddLines(points.subspan(1));
    if (closed) {
        FPage.ClosePath();
    }
    Paint(closed, true, FDC.FillRule);
}

void TEMWParser::PolylineTo(TPoints points) {
    if (points.empty()) {
        return;
    }
    // Must come before the position is updated, since the figure starts at the old one.
    ContinueFigure();
    AddLines(points);
    FDC.Position = TPDFPoint::From(points.back());
    StrokeFigure();
}

void TEMWParser::PolyBezier(TPoints points) {
    // A start point and one whole curve take four points; with fewer there is nothing to draw.
    if (points.size() <= kCurvePoints) {
        return;
    }
    FPage.MoveTo(Map(points.front()));
    AddCurves(points.subspan(1));
    StrokeFigure();
}

void TEMWParser::PolyBezierTo(TPoints points) {
    // Cuts the list to whole curves first, so that back() below is the end of a curve and not a
    // control point. Eight points become six.
    points = points.first(points.size() - points.size() % kCurvePoints);
    if (points.empty()) {
        return;
    }
    ContinueFigure();
    AddCurves(points);
    FDC.Position = TPDFPoint::From(points.back());
    StrokeFigure();
}

void TEMWParser::PolyPolyline(TByteReader& fields, bool is16Bit, bool closed) {
    fields.Skip(kBoundsSize);
    const qsizetype figureCount = fields.UInt32();
    const std::uint32_t pointCount = fields.UInt32();
    // The table of figure sizes, four bytes each, comes before the points of all figures, so it
    // gets a reader of its own.
    TByteReader sizes(fields.Bytes(figureCount * 4));
    const std::vector<TPoint> points = fields.Points(pointCount, is16Bit);

    std::vector<TPoints> figures;
    for (TPoints rest = points; sizes.Remaining() > 0; rest = rest.subspan(figures.back().size())) {
        const std::size_t size = sizes.UInt32();
        // The sizes are checked in full before the page's path is touched, so a bad table draws
        // nothing. With sizes 3 and 4 but five points, the second figure asks for 4 of the
        // remaining 2 and the record is dropped.
        if (size > rest.size()) {
            return;
        }
        figures.push_back(rest.first(size));
    }
    // Left until the loop is over, because its step takes the size of the figure added last. The
    // drawing below needs a first point in each figure.
    std::erase_if(figures, [](TPoints figure) { return figure.empty(); });
    for (const TPoints figure : figures) {
        FPage.MoveTo(Map(figure.front()));
        AddLines(figure.subspan(1));
        // A closed figure gets a line back to its first point; an open one gets an empty list
        // here.
        AddLines(figure.first(closed ? 1 : 0));
    }
    Paint(closed, true, FDC.FillRule);
}

// The 16-bit record has square ends and bevelled joins, and takes two moves in a row for a line.
void TEMWParser::PolyDraw(TByteReader& fields, bool is16Bit) {
    const std::vector<TPoint> points = ReadPoints(fields, is16Bit);
    // One byte per point, stored after all the points.
    const QByteArrayView kinds = fields.Bytes(std::ssize(points));
    // The line cap is put back when the function returns, after StrokeFigure has used it.
    const TScopedValue cap(FLineCap, is16Bit ? TPDFLineCap::Square : FLineCap);
    if (is16Bit) {
        FLineJoin = TPDFLineJoin::Bevel;
    }
    ContinueFigure();
    // In logical units, like the position, so that closing a figure can assign it back.
    TPDFPoint figureStart = FDC.Position;
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        const bool isMove = kinds[i] == emf::kPointMoveTo;
        // Moves are compared as a whole value and tested before the bit tests. A second move in a
        // 16-bit record falls through to the line branch, and so does not start a new figure.
        if (isMove && !(is16Bit && i > 0 && kinds[i - 1] == emf::kPointMoveTo)) {
            FPage.MoveTo(Map(points[i]));
            figureStart = TPDFPoint::From(points[i]);
        } else if (kinds[i] & emf::kPointLineTo) {
            FPage.LineTo(Map(points[i]));
        } else if ((kinds[i] & emf::kPointBezierTo) && i + kCurvePoints <= points.size()) {
            AddCurves(TPoints(points).subspan(i, kCurvePoints));
            // Steps to the end point of the curve, so that the position and the close flag below
            // are taken from it. A curve that begins at index 4 leaves i at 6.
            i += kCurvePoints - 1;
        } else {
            continue;
        }
        FDC.Position = TPDFPoint::From(points[i]);
        // Closing returns the position to the start of the figure, and a following line sets out
        // from there.
        if (kinds[i] & emf::kPointCloseFigure) {
            FPage.LineTo(Map(figureStart));
            FDC.Position = figureStart;
        }
    }
    StrokeFigure();
}

void TEMWParser::Rectangle(const TRect& box) {
    // A box without width or height is left out altogether, outline included.
    if (box.Left != box.Right && box.Top != box.Bottom) {
        FPage.Rectangle(Map(box));
        PaintShape();
    }
}

void TEMWParser::RoundRect(TByteReader& fields) {
    const TPDFBox box = Map(fields.Rect());
    const TPoint corner = fields.Point();
    // Box and corner are rounded to whole caller units. UnitSize has no sign, so a mirrored
    // mapping does not turn the corner sizes negative.
    FPage.RoundRect({std::rint(box.X1), std::rint(box.Y1), std::rint(box.X2), std::rint(box.Y2)},
                    std::rint(corner.X * UnitSize().X), std::rint(corner.Y * UnitSize().Y));
    PaintShape();
}

void TEMWParser::Arc(TEmfRecordType type, TByteReader& fields) {
    const TPDFBox box = Map(fields.Rect());
    // The start point is stored before the end point; separate statements keep the reads in that
    // order.
    TPDFPoint from = Map(fields.Point());
    TPDFPoint to = Map(fields.Point());
    // The page draws arcs clockwise.
    if (FDC.Counterclockwise) {
        std::swap(from, to);
    }
    if (type == TEmfRecordType::Pie) {
        FPage.Pie(box, from, to);
    } else if (const TPDFPoint start = FPage.Arc(box, from, to); type == TEmfRecordType::Chord) {
        // Arc returns the point to which the chord has to lead back.
        FPage.LineTo(start);
    }
    Paint(type != TEmfRecordType::Arc, true, FDC.FillRule);
}

void TEMWParser::ArcTo(TByteReader& fields) {
    // Kept in logical units, since JoinArc does the mapping itself.
    const TPDFBox box = TPDFBox::From(fields.Rect());
    const double start = AngleTowards(box, fields.Point());
    const double turn = AngleTowards(box, fields.Point()) - start;
    const double direction = FDC.Counterclockwise ? 1 : -1;
    // Makes the sweep run in the arc direction of the device context. Going clockwise from 0 to a
    // quarter turn, the turn has the wrong sign and becomes minus three quarters. Equal angles
    // give a turn of 0, which becomes a full ellipse.
    JoinArc(box, start, turn * direction > 0 ? turn : turn + direction * kFullTurn);
}

void TEMWParser::AngleArc(TByteReader& fields) {
    const TPDFPoint center = TPDFPoint::From(fields.Point());
    const double radius = fields.UInt32();
    const double start = DegreesToRadians(fields.Float());
    const double sweep = DegreesToRadians(fields.Float());
    // An infinite or NaN angle makes the sum non-finite too, so one test covers both and keeps
    // such values out of path and position.
    if (std::isfinite(start + sweep)) {
        JoinArc({center.X - radius, center.Y - radius, center.X + radius, center.Y + radius}, start, sweep);
    }
}

void TEMWParser::JoinArc(const TPDFBox& logical, double start, double sweep) {
    // The page's angles run the other way, and a mapping that mirrors an axis mirrors them too.
    const TPDFBox box = Map(NormalizeRectF(logical));
    const bool mirrorsX = box.X2 < box.X1;
    const bool mirrorsY = box.Y2 < box.Y1;
    // Mirroring x turns an angle a into pi - a, and mirroring y changes its sign, which cancels
    // the change of direction. A start of 0 under a mirrored x becomes -pi, the left end of the
    // box. One mirrored axis reverses the sweep, two leave it as it was.
    const double pageStart = (mirrorsX ? std::numbers::pi - start : start) * (mirrorsY ? 1 : -1);
    ContinueFigure();
    FPage.PdfPath().JoinArc(TPDFArcEllipse(FPage.ToPdf(box)), pageStart, mirrorsX == mirrorsY ? -sweep : sweep);

    // Computed from the logical box with the original angles, because the position is kept in
    // logical units. It is rounded to whole units, so the next figure may start a fraction away
    // from the drawn end.
    const TPDFPoint end = PointOnEllipse(logical, start + sweep);
    FDC.Position = {std::rint(end.X), std::rint(end.Y)};
    StrokeFigure();
}

}  // namespace qv
