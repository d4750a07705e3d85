#include "widgets/gradient.h"

#include <algorithm>

#include <QLinearGradient>
#include <QPainter>

namespace qv {
namespace {

struct TColors {
    QColor First;
    QColor Second;

    QColor At(double share) const {
        const auto mix = [share](int from, int to) { return from + qRound((to - from) * share); };
        return {mix(First.red(), Second.red()), mix(First.green(), Second.green()), mix(First.blue(), Second.blue())};
    }
};

/// The axis runs through the unit square, which is stretched over the rectangle: diagonal bands stay parallel to the
/// rectangle's diagonal. The first colour comes back at the axis' end when `mirrored`.
void FillGradientLinear(QPainter& painter, const QRect& rect, const TColors& colors, QLineF axis, bool mirrored) {
    QLinearGradient gradient(axis.p1(), axis.p2());
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, colors.First);
    gradient.setColorAt(mirrored ? 0.5 : 1, colors.Second);
    if (mirrored) {
        gradient.setColorAt(1, colors.First);
    }
    painter.fillRect(rect, gradient);
}

/// Rings from the edges to a core that reaches `core` pixels to each side of the centre.
void FillGradientRect(QPainter& painter, const QRect& rect, const TColors& colors, QSize core) {
    painter.fillRect(rect, colors.First);
    if (rect.width() < 3 || rect.height() < 3) {
        return;
    }
    const int spanX = (rect.width() - 1) / 2 - core.width();
    const int spanY = (rect.height() - 1) / 2 - core.height();
    const int rings = std::max(spanX, spanY);
    for (int ring = 1; ring <= rings; ++ring) {
        // Rounded up, so that every edge keeps the first colour.
        const int x = (spanX * ring + rings - 1) / rings;
        const int y = (spanY * ring + rings - 1) / rings;
        painter.fillRect(rect.adjusted(x, y, -x, -y), colors.At(static_cast<double>(ring) / rings));
    }
}

}  // namespace

void DrawGradient(QPainter& painter, const QRect& rect, TGradientDirection kind, const QColor& first,
                  const QColor& second) {
    const QRect area = rect.normalized();
    if (area.isEmpty()) {
        return;
    }
    const TColors colors{first, second};
    const QSize quarter(area.width() / 4, area.height() / 4);
    using enum TGradientDirection;
    switch (kind) {
        case gdDiagonalUp: return FillGradientLinear(painter, area, colors, {0, 1, 1, 0}, false);
        case gdDiagonalDown: return FillGradientLinear(painter, area, colors, {0, 0, 1, 1}, false);
        case gdHorizontalEnd: return FillGradientLinear(painter, area, colors, {0, 0, 0, 1}, false);
        case gdHorizontalCenter: return FillGradientLinear(painter, area, colors, {0, 0, 0, 1}, true);
        case gdVerticalEnd: return FillGradientLinear(painter, area, colors, {0, 0, 1, 0}, false);
        case gdVerticalCenter: return FillGradientLinear(painter, area, colors, {0, 0, 1, 0}, true);
        case gdHorizontalBox: return FillGradientRect(painter, area, colors, {quarter.width(), 0});
        case gdVerticalBox: return FillGradientRect(painter, area, colors, {0, quarter.height()});
        case gdSquareBox: return FillGradientRect(painter, area, colors, {0, 0});
        case gdBigSquareBox: return FillGradientRect(painter, area, colors, quarter);
    }
}

}  // namespace qv
