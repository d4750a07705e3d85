// Two-colour gradients for panels, rulers and the inspector.
#pragma once

class QColor;
class QPainter;
class QRect;

namespace qv {

/// Each kind says where the second colour stands; the first colour is on the opposite side or at the edges.
enum class TGradientDirection {
    gdDiagonalUp,        ///< top-right corner
    gdDiagonalDown,      ///< bottom-right corner
    gdHorizontalEnd,     ///< bottom edge
    gdHorizontalCenter,  ///< horizontal middle line
    gdHorizontalBox,     ///< a horizontal bar in the middle
    gdVerticalEnd,       ///< right edge
    gdVerticalCenter,    ///< vertical middle line
    gdVerticalBox,       ///< a vertical bar in the middle
    gdSquareBox,         ///< the centre
    gdBigSquareBox,      ///< a rectangle in the centre
};

void DrawGradient(QPainter& painter, const QRect& rect, TGradientDirection kind, const QColor& first,
                  const QColor& second);

}  // namespace qv
