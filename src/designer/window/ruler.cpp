/*
 * Paints a ruler whose tick spacing follows the scale and whose geometry is written once for all
 * four edges. The setters store a value and schedule a repaint, and paintEvent draws everything
 * from the stored state. Band turns distances along and away from the page's edge into widget
 * rectangles, so the painting code above it seldom asks for the direction.
 */
#include "designer/window/ruler.h"

#include <algorithm>

#include <QPainter>

#include "platform/color.h"
#include "platform/graphics/font.h"
#include "platform/rounding.h"

namespace qv {
namespace {

/// The small ticks have the first pixels from the page's side; then comes the band with the labels.
constexpr int kBandStart = 8;
constexpr int kFontPixels = 10;
constexpr TColor kGlow = 0xE6F0F2;
constexpr TColor kSpanColor = 0xFADEC5;

struct TStep {
    int UpToScale;
    double Step;
};
// Sorted by UpToScale, as the binary search in SetScale requires. The first entry not below the
// scale applies: 99 gives a step of 1, and 100 gives 0.5.
constexpr TStep kSteps[] = {{1, 100}, {2, 50}, {5, 25},    {8, 20},     {12, 10},   {25, 5},    {35, 4},
                            {50, 2},  {99, 1}, {300, 0.5}, {400, 0.25}, {500, 0.2}, {1000, 0.1}};

}  // namespace

TQVDesigRuler::TQVDesigRuler(TRulerDir direction, QWidget* parent) : QWidget(parent), Direction(direction) {
    IsHorizontal() ? setFixedHeight(kThickness) : setFixedWidth(kThickness);
    QFont small = font();
    small.setPixelSize(kFontPixels);
    setFont(small);
}

void TQVDesigRuler::SetScale(int scale) {
    if (scale > 0) {
        FScale = scale;
        const TStep* step = std::ranges::lower_bound(kSteps, scale, {}, &TStep::UpToScale);
        // Above the last entry, 1000, the step in use is kept.
        FStep = step != std::end(kSteps) ? step->Step : FStep;
        update();
    }
}

void TQVDesigRuler::SetHairLinePos(int position) {
    FHairLinePos = position;
    update();
}

void TQVDesigRuler::SetMarks(int start, int end) {
    FMarkStart = start;
    FMarkEnd = end;
    update();
}

void TQVDesigRuler::SetOrigin(int origin) {
    FOrigin = origin;
    update();
}

// For a top ruler, near 8 and far 21 give y from 3 to 16, since depth counts up from the bottom
// edge; for a bottom ruler they give 8 to 21. Vertical rulers swap the axes at the end.
QRect TQVDesigRuler::Band(int start, int end, int near, int far) const {
    const bool facesFarSide = Direction == TRulerDir::rdTop || Direction == TRulerDir::rdLeft;
    const QRect band(FOrigin + start, facesFarSide ? kThickness - far : near, end - start, far - near);
    return IsHorizontal() ? band : QRect(band.y(), band.x(), band.height(), band.width());
}

void TQVDesigRuler::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QLinearGradient glow(QPointF(), IsHorizontal() ? QPointF(0, kThickness) : QPointF(kThickness, 0));
    glow.setStops({{0, palette().button().color()}, {1, ToQColor(kGlow)}});
    painter.fillRect(rect(), glow);
    if (!Flat) {
        // Starting at -FOrigin cancels the origin, so the line runs the full length of the widget.
        painter.fillRect(Band(-FOrigin, Length(), 0, 1), palette().mid());
    }

    const int bandEnd = kBandStart + kFontPixels + 3;
    painter.fillRect(Band(0, Length(), kBandStart, bandEnd), palette().base());
    if (0 < FMarkStart && FMarkStart < FMarkEnd) {
        painter.fillRect(Band(FMarkStart, FMarkEnd, kBandStart, bandEnd), ToQColor(kSpanColor));
    }
    PaintScale(painter, bandEnd);

    if (HairLine && FHairLinePos != kNoHairLine) {
        const bool isLine = HairLineStyle == THairLineStyle::hlsLine;
        painter.setCompositionMode(isLine ? QPainter::CompositionMode_SourceOver
                                          : QPainter::CompositionMode_Difference);
        // The line style paints one pixel column or row; the other fills from the start to the
        // pointer, and white in difference mode inverts what is there. It comes last so that it
        // also covers the labels.
        painter.fillRect(Band(isLine ? FHairLinePos : 0, FHairLinePos + 1, kBandStart, bandEnd + 2),
                         isLine ? Qt::blue : Qt::white);
    }
}

void TQVDesigRuler::PaintScale(QPainter& painter, int bandEnd) const {
    // A unit is a millimetre, or a tenth of an inch. At 96 dpi and 100 percent a millimetre takes
    // about 3.78 pixels.
    const double pixelsPerUnit = kScreenDpi / 10.0 * FScale / 100 / (Units == TRulerUnit::ruInch ? 1 : 2.54);
    const double pixelsPerStep = pixelsPerUnit * FStep * Zoom;
    // Zoomed far out, only every second or fourth mark has room.
    const int every = std::max(1, Truncate(3 / pixelsPerStep + 0.99));
    const QBrush& ink = palette().text();
    // Each position is computed afresh from the mark number, so truncation errors do not add up.
    for (int mark = 0, position = 0; position < Length(); position = Truncate(++mark * every * pixelsPerStep)) {
        if (mark % 2 == 0) {
            painter.fillRect(Band(position, position + 1, 1, mark % 10 == 0 ? kBandStart : kBandStart - 3), ink);
        }
        if (mark > 0 && mark % 10 == 0) {
            // With a step of 0.5 and every at 2, mark 10 stands for 10 units: "10" in millimetres,
            // "1" in centimetres.
            PaintLabel(painter, position,
                       QString::number(mark * every * FStep / (Units == TRulerUnit::ruMilli ? 1 : 10)), bandEnd);
        } else if (mark % 10 == 5) {
            painter.fillRect(Band(position, position + 1, 12, 16), ink);
        }
    }
}

void TQVDesigRuler::PaintLabel(QPainter& painter, int position, const QString& text, int bandEnd) const {
    painter.save();
    // With the origin at the middle of the band, the text turns about its own centre, and the
    // empty rectangle below centres it there.
    painter.translate(QRectF(Band(position, position + 1, kBandStart, bandEnd)).center());
    if (!IsHorizontal()) {
        painter.rotate(Direction == TRulerDir::rdLeft ? -90 : 90);
    }
    painter.drawText(QRect(), Qt::AlignCenter | Qt::TextDontClip, text);
    painter.restore();
}

}  // namespace qv
