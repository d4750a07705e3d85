// The canvas's points and rectangles as Qt's, and back.
#pragma once

#include <QPoint>
#include <QRect>

#include "platform/geometry.h"
#include "platform/graphics/drawing_limits.h"

namespace qv {

// Exact, since a double holds each int value without rounding.
inline QPointF ToPointF(TPoint point) {
    return QPointF(point.X, point.Y);
}

inline QRectF ToRectF(const TRect& rect) {
    // Built from two corners, so the width is Right - Left: edges 2 and 5 give 3.
    return QRectF(QPointF(rect.Left, rect.Top), QPointF(rect.Right, rect.Bottom));
}

inline TPoint RoundPoint(QPointF point, int limit = kMaxCoordinate) {
    return {ToCoordinate(point.x(), limit), ToCoordinate(point.y(), limit)};
}

// Rounds each edge by itself, not an origin and a size, so rectangles that share an edge still
// share it afterwards.
inline TRect RoundRectEdges(const QRectF& rect, int limit = kMaxCoordinate) {
    return {ToCoordinate(rect.left(), limit), ToCoordinate(rect.top(), limit), ToCoordinate(rect.right(), limit),
            ToCoordinate(rect.bottom(), limit)};
}

}  // namespace qv
