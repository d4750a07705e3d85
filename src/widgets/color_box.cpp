/*
 * Draws a palette of color cells in two blocks, with an optional automatic row above them, and
 * lets the user pick one. Painting and hit testing both take their geometry from CellRect and
 * AutoRowHeight, so they agree by construction. Mouse input and SelectColor end in SetActiveIndex,
 * which alone changes the selection and fires OnChange; OnClick follows separately when the left
 * button is released.
 */
#include "widgets/color_box.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace qv {
namespace {

constexpr int kColumns = 8;
constexpr int kRows = 7;
constexpr int kLowerBlock = 40;  // its first index
constexpr int kBlockGap = 7;
constexpr QSize kDefaultSize(144, 153);

constexpr TQvColorBox::TPalette FromRgb(TQvColorBox::TPalette colors) {
    for (TColor& color : colors) {
        // Splits a number written as 0xRRGGBB into its parts: 0x923000 gives red 0x92, green 0x30
        // and blue 0x00. The order of bytes in a TColor is left to MakeColor.
        color = MakeColor(color >> 16, color >> 8 & 0xFF, color & 0xFF);
    }
    return colors;
}

// Seven rows of eight. Some colors occur twice, for example 0x923060 at indexes 30 and 41, so a
// color does not identify a cell.
constexpr TQvColorBox::TPalette kSharedPalette = FromRgb({
    0x000000, 0x923000, 0x303000, 0x003000, 0x003060, 0x00007F, 0x303092, 0x303030,  //
    0x7F0000, 0xFF6000, 0x7F7F00, 0x007F00, 0x007F7F, 0x0000FF, 0x606092, 0x7F7F7F,  //
    0xFF0000, 0xFF9200, 0x92C800, 0x309760, 0x30C8C8, 0x3060FF, 0x7F007F, 0x929292,  //
    0xFF00FF, 0xFFC800, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x00C8FF, 0x923060, 0xBFBFBF,  //
    0xFF97C8, 0xFFC892, 0xFFFF92, 0xC8FFC8, 0xC8FFFF, 0x92C8FF, 0xC897FF, 0xFFFFFF,  //
    0x9297FF, 0x923060, 0xFFFFC8, 0xC8FFFF, 0x600060, 0xFF7F7F, 0x0064C8, 0xC8C8FF,  //
    0x00007F, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x7F007F, 0x7F0000, 0x007F7F, 0x0000FF,
});

QRect Inset(const QRect& rect, int pixels) {
    return rect.adjusted(pixels, pixels, -pixels, -pixels);
}

}  // namespace

TQvColorBox::TQvColorBox(QWidget* parent) : QWidget(parent), Palette(kSharedPalette) {
    setFixedSize(kDefaultSize);
}

void TQvColorBox::SetActiveIndex(int index) {
    // An index past the end means the automatic choice; one below kAutoIndex is ignored, as is the
    // current one. The field changes before OnChange fires, so a handler already sees the new
    // selection.
    if (index >= kColorCount) {
        index = kAutoIndex;
    }
    if (index < kAutoIndex || index == FActiveIndex) {
        return;
    }
    FActiveIndex = index;
    update();
    Fire(OnChange);
}

TColor TQvColorBox::GetColorAt(int index) const {
    if (index < 0 || index >= kColorCount) {
        return kColorNone;
    }
    return (FGlobal ? kSharedPalette : Palette)[index];
}

void TQvColorBox::SelectColor(TColor color) {
    // Selects the first match, so of the duplicates at 30 and 41 it takes 30. A missing color
    // gives the index past the end, which SetActiveIndex turns into kAutoIndex.
    SetActiveIndex(static_cast<int>(std::ranges::find(Palette, color) - Palette.begin()));
}

int TQvColorBox::CellAt(int x, int y) const {
    if (FShowAuto && y < AutoRowHeight()) {
        return kAutoIndex;
    }
    for (int index = 0; index < kColorCount; ++index) {
        if (CellRect(index).contains(x, y)) {
            return index;
        }
    }
    return kNoCell;
}

void TQvColorBox::SetShowAuto(bool show) {
    // Must be measured before FShowAuto changes, because AutoRowHeight depends on it. With a
    // 12-pixel font the row takes 21 pixels, so showing it takes a height of 153 to 174, and
    // hiding it leads back.
    const int colorsHeight = height() - AutoRowHeight();
    FShowAuto = show;
    setFixedHeight(colorsHeight + AutoRowHeight());
    update();
}

void TQvColorBox::SetGlobal(bool global) {
    FGlobal = global;
    if (global) {
        // Overwrites the box's own palette, so switching global off later keeps the shared colors
        // and does not bring the old ones back.
        Palette = kSharedPalette;
    }
    update();
}

int TQvColorBox::AutoRowHeight() const {
    constexpr int kPadding = 9;
    return FShowAuto ? fontInfo().pixelSize() + kPadding : 0;
}

QRect TQvColorBox::CellRect(int index) const {
    const int top = AutoRowHeight();
    const int cellWidth = width() / kColumns;
    const int cellHeight = (height() - top - (kBlockGap - 1)) / kRows;
    const int gap = index >= kLowerBlock ? kBlockGap : 0;
    // At 144 by 153 without the automatic row, a cell is 144 / 8 = 18 wide and (153 - 6) / 7 = 21
    // high. Index 41 is column 1 of row 5, so it starts at x 18 and y 5 * 21 + 7 = 112.
    return {index % kColumns * cellWidth, top + index / kColumns * cellHeight + gap, cellWidth, cellHeight};
}

void TQvColorBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (FShowAuto) {
        PaintAutoRow(painter);
    }
    for (int index = 0; index < kColorCount; ++index) {
        PaintCell(painter, index);
    }
    PaintSeparator(painter);
}

void TQvColorBox::PaintAutoRow(QPainter& painter) const {
    const QRect button = Inset({0, 0, kColumns * CellRect(0).width(), AutoRowHeight()}, 2);
    const bool active = FActiveIndex == kAutoIndex;
    qDrawShadePanel(&painter, button, palette(), active, 1, active ? &palette().light() : &palette().button());
    painter.drawText(button, Qt::AlignCenter, "Auto");
}

void TQvColorBox::PaintCell(QPainter& painter, int index) const {
    const QRect cell = CellRect(index);
    if (index == FActiveIndex) {
        qDrawShadePanel(&painter, cell, palette(), true, 1, &palette().light());
    }
    const QBrush color(ToQColor(GetColorAt(index)));
    // Drawn after the selection panel and inset by 3 pixels, so the panel's edge stays visible
    // around the color.
    qDrawPlainRect(&painter, Inset(cell, 3), palette().dark().color(), 1, &color);
}

void TQvColorBox::PaintSeparator(QPainter& painter) const {
    const QRect first = CellRect(kLowerBlock);
    // Lies inside the gap between the blocks: with the lower block at y 112, the dark line is at
    // 108 and the light one at 109.
    const QRect line(2, first.top() - kBlockGap + 3, kColumns * first.width() - 4, 1);
    painter.fillRect(line, palette().dark());
    painter.fillRect(line.translated(0, 1), palette().light());
}

void TQvColorBox::mousePressEvent(QMouseEvent* event) {
    SetActiveIndex(CellAt(event->pos().x(), event->pos().y()));
}

void TQvColorBox::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons().testFlag(Qt::LeftButton)) {
        SetActiveIndex(CellAt(event->pos().x(), event->pos().y()));
    }
}

void TQvColorBox::mouseReleaseEvent(QMouseEvent* event) {
    // The press has already made the selection. Releasing outside the box suppresses OnClick but
    // does not undo it, and picking the current cell again fires OnClick without OnChange.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos())) {
        Fire(OnClick);
    }
}

}  // namespace qv
