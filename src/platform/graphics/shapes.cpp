/*
 * Stores paths as a flat list of points with verbs and converts them to and from Qt's painter
 * paths, and builds the outlines of figures. The list relies on two conventions: a curve is three
 * Curve points in a row, and closing is a flag on the last point of a figure. Append and
 * ToPainterPath both step over curves in threes because of this.
 */
#include "platform/graphics/shapes.h"

#include <cmath>

#include <QPainterPath>
#include <QtMath>

#include "platform/graphics/qt_geometry.h"

namespace qv {
namespace {

constexpr double kFullTurn = 360;

/// The angle on the ellipse in `box` at which the ray from its centre through the point meets it.
double AngleOfRay(const QRectF& box, TPoint point) {
    const QPointF ray = ToPointF(point) - box.center();
    // Each side is scaled by the other dimension, which turns the ellipse into a circle without
    // dividing by a possibly zero size; y is negated because Qt's angles run counter-clockwise. In
    // a 200 by 100 box, a point 100 right of and 50 above the centre gives atan2(10000, 10000), 45
    // degrees.
    return qRadiansToDegrees(std::atan2(-ray.y() * box.width(), ray.x() * box.height()));
}

QPainterPath ArcOutline(const TFigure& figure, const QRectF& box) {
    // Start and End are in the coordinates of figure.Box, so the angles are taken there and only
    // then applied to `box`.
    const double start = AngleOfRay(ToRectF(figure.Box), figure.Start);
    double sweep = AngleOfRay(ToRectF(figure.Box), figure.End) - start;
    // Keeps the sweep counter-clockwise: from 90 to -90 degrees is -180, which becomes 180. Equal
    // angles become a full turn, not an empty arc.
    if (sweep <= 0) {
        sweep += kFullTurn;
    }

    QPainterPath path;
    if (figure.Kind == TFigureKind::Pie) {
        path.moveTo(box.center());
    } else {
        path.arcMoveTo(box, start);
    }
    // arcTo first draws a line from the current point to the start of the arc. For a pie that is
    // the first radius; otherwise arcMoveTo has already put the point there, so no line appears.
    path.arcTo(box, start, sweep);
    if (figure.Kind != TFigureKind::Arc) {
        path.closeSubpath();
    }
    return path;
}

}  // namespace

void TPath::MoveTo(TPoint point) {
    FPoints.push_back({point, TPathVerb::Move});
}

void TPath::LineTo(TPoint point) {
    FPoints.push_back({point, IsEmpty() ? TPathVerb::Move : TPathVerb::Line});
}

void TPath::CurveTo(TPoint control1, TPoint control2, TPoint end) {
    // A curve needs a point to start from, so on an empty path its first control point serves as
    // one.
    if (IsEmpty()) {
        MoveTo(control1);
    }
    for (const TPoint point : {control1, control2, end}) {
        FPoints.push_back({point, TPathVerb::Curve});
    }
}

void TPath::Close() {
    if (!IsEmpty()) {
        FPoints.back().Closes = true;
    }
}

void TPath::AddPolyline(std::span<const TPoint> points) {
    if (points.empty()) {
        return;
    }
    MoveTo(points.front());
    for (const TPoint point : points.subspan(1)) {
        LineTo(point);
    }
}

void TPath::AddPolygon(std::span<const TPoint> points) {
    AddPolyline(points);
    if (!points.empty()) {
        Close();
    }
}

void TPath::Append(const QPainterPath& path) {
    const auto pointAt = [&](int index) { return RoundPoint(path.elementAt(index)); };
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).isMoveTo()) {
            start = path.elementAt(i);
            MoveTo(pointAt(i));
            continue;
        }
        if (path.elementAt(i).isCurveTo()) {
            CurveTo(pointAt(i), pointAt(i + 1), pointAt(i + 2));
            i += 2;
        } else {
            LineTo(pointAt(i));
        }
        // For a curve, `i` is by now its end point. The comparison uses the unrounded positions,
        // so an open figure whose ends merely round to the same point stays open.
        const bool endsFigure = i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo();
        if (endsFigure && QPointF(path.elementAt(i)) == start) {
            Close();
        }
    }
}

QPainterPath TPath::ToPainterPath(const std::function<TPoint(TPoint)>& map) const {
    const auto pointAt = [&](std::size_t index) { return ToPointF(map(FPoints[index].Point)); };
    QPainterPath path;
    path.setFillRule(FillRule == TFillRule::Winding ? Qt::WindingFill : Qt::OddEvenFill);
    for (std::size_t i = 0; i < FPoints.size(); ++i) {
        switch (FPoints[i].Verb) {
            case TPathVerb::Move: path.moveTo(pointAt(i)); break;
            case TPathVerb::Line: path.lineTo(pointAt(i)); break;
            case TPathVerb::Curve:
                path.cubicTo(pointAt(i), pointAt(i + 1), pointAt(i + 2));
                i += 2;
                break;
        }
        // After a curve, `i` stands on its end point, which is where Close sets the flag.
        if (FPoints[i].Closes) {
            path.closeSubpath();
        }
    }
    return path;
}

QPainterPath TFigure::Outline(const QRectF& box) const {
    QPainterPath path;
    switch (Kind) {
        case TFigureKind::Rectangle: path.addRect(box); break;
        case TFigureKind::RoundRect: {
            const QRectF own = ToRectF(Box);
            // Corner is a full ellipse and Qt wants percent of half the box, so the factors of two
            // cancel: a Corner 20 wide in a Box 200 wide is 10 percent, a radius of 10. As
            // percentages the corners scale with `box`.
            path.addRoundedRect(box, 100.0 * Corner.Width / std::max(1.0, own.width()),
                                100.0 * Corner.Height / std::max(1.0, own.height()), Qt::RelativeSize);
            break;
        }
        case TFigureKind::Ellipse: path.addEllipse(box); break;
        case TFigureKind::Arc:
        case TFigureKind::Chord:
        case TFigureKind::Pie: return ArcOutline(*this, box);
    }
    return path;
}

}  // namespace qv
