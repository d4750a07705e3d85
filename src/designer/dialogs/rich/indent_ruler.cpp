/*
 * Draws three indent markers over a line of tab ticks and lets the mouse drag them. The indents
 * are kept in points; MarkerRect turns them into pixels for painting and hit tests, and DragTo
 * turns the mouse position back into points. A press picks the marker, moves shift it and the
 * release reports the result once. SetIndents reports nothing, so an owner can refresh the ruler
 * from within its own handlers.
 */
#include "designer/dialogs/rich/indent_ruler.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

#include "platform/graphics/font.h"
#include "platform/richtext/rtf.h"
#include "platform/rounding.h"
#include "widgets/events.h"

namespace qv {
namespace {

constexpr int kHeight = 22;
constexpr int kMarkerSize = 10;
/// Where a marker's left edge stands at indent 0, from the ruler's left end and from its right end.
constexpr int kLeftRest = 2;
// At indent 0 a left marker covers pixels 2 to 11, which puts its middle at about the gutter of 6.
constexpr int kRightRest = 14;

// Fractions are cut off. At 0.75 points per pixel, 35 points give 46 pixels, which would come back
// as 34 points; so the indents stay in points and a drag recomputes just the marker that it moves.
int ToPixels(int points) {
    return Truncate(points / kPointsPerPixel);
}

// The lower bound of 0 keeps a drag from producing a negative indent.
int ToPoints(int pixels) {
    return std::max(Truncate(pixels * kPointsPerPixel), 0);
}

}  // namespace

TIndentRuler::TIndentRuler() {
    setFixedHeight(kHeight);
}

void TIndentRuler::SetIndents(TIndents indents) {
    FIndents = indents;
    update();
}

// The first-line marker takes rows 0 to 9 and the others rows 12 to 21, so the first and left
// markers can be picked apart even at the same indent.
QRect TIndentRuler::MarkerRect(TMarker marker) const {
    const int left = marker == TMarker::RightInd
                         ? width() - kRightRest - ToPixels(FIndents.Right)
                         : kLeftRest + ToPixels(marker == TMarker::FirstInd ? FIndents.First : FIndents.Left);
    return {left, marker == TMarker::FirstInd ? 0 : kHeight - kMarkerSize, kMarkerSize, kMarkerSize};
}

void TIndentRuler::paintEvent(QPaintEvent* /*event*/) {
    constexpr int kMiddle = kHeight / 2;
    constexpr int kTick = 4;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(kGutter, kMiddle, width() - kGutter, kMiddle);
    for (int x = kGutter + kDefaultTabWidth; x < width() - kGutter; x += kDefaultTabWidth) {
        painter.drawLine(x, kMiddle - kTick, x, kMiddle);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().highlight());
    for (const TMarker marker : kMarkers) {
        const QRectF box = MarkerRect(marker);
        const bool pointsDown = marker == TMarker::FirstInd;
        const double base = pointsDown ? box.top() : box.bottom();
        const QPointF tip(box.center().x(), pointsDown ? box.bottom() : box.top());
        painter.drawPolygon(QPolygonF({{box.left(), base}, {box.right(), base}, tip}));
    }
}

void TIndentRuler::mousePressEvent(QMouseEvent* event) {
    for (const TMarker marker : kMarkers) {
        // The loop does not stop at a hit, so where the two lower markers overlap, the right one,
        // last in kMarkers, is taken.
        if (event->button() == Qt::LeftButton && MarkerRect(marker).contains(event->pos())) {
            FDragged = marker;
        }
    }
}

void TIndentRuler::mouseMoveEvent(QMouseEvent* event) {
    if (FDragged) {
        DragTo(event->pos().x());
    }
}

void TIndentRuler::mouseReleaseEvent(QMouseEvent* event) {
    if (FDragged) {
        DragTo(event->pos().x());
        // DragTo needs FDragged, so it is cleared after the last step, yet before OnChange runs,
        // whose handler then finds no drag in progress.
        FDragged.reset();
        Fire(OnChange, FIndents);
    }
}

// The marker is held by its middle, and stays on the ruler.
void TIndentRuler::DragTo(int x) {
    constexpr int kRightInset = 8;
    // In a ruler 400 pixels wide x stays within 6 and 392, where the left and right indents are 0.
    // The outer max lets the gutter win if the ruler is too narrow for both limits.
    x = std::max(kGutter, std::min(x, width() - kRightInset));
    if (FDragged == TMarker::RightInd) {
        FIndents.Right = ToPoints(width() - kRightInset - x);
    } else {
        (FDragged == TMarker::FirstInd ? FIndents.First : FIndents.Left) = ToPoints(x - kGutter);
    }
    update();
}

}  // namespace qv
