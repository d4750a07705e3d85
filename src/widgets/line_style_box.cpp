/*
 * Paints a fixed table of line samples and lets a click choose one. The selection is just an index
 * into that table. EntryPosition turns an index into a place, and both painting and hit testing
 * rely on it, so a change of layout reaches both.
 */
#include "widgets/line_style_box.h"

#include <iterator>

#include <QMouseEvent>

#include "platform/graphics/painter_canvas.h"

namespace qv {
namespace {

using enum TQvLineStyle;

// The order sets both the place in the picker and the meaning of the index. {Solid, 1} stands at 1
// and at 5, so a style does not lead back to a single index.
constexpr TQvLineStyleItem kStyleEntries[] = {
    {None, 1},  {Solid, 1}, {Dot, 1},  {Dash, 1},    {DashDot, 1},    {Solid, 1},  {DashDotDot, 1},
    {Solid, 2}, {Dot, 2},   {Dash, 2}, {DashDot, 2}, {DashDotDot, 2}, {Double, 1},
};
constexpr int kEntryCount = std::size(kStyleEntries);

constexpr QSize kDefaultSize(132, 152);
constexpr TPoint kFirstEntry{10, 12};
constexpr int kRowStep = 20;
constexpr int kColumnStep = 62;
constexpr int kSampleLength = 47;
// Around an entry's position; the area that takes a click includes its right and bottom edges.
constexpr TRect kSelectionBox{-5, -5, 52, 5};
constexpr TRect kClickArea{0, -10, 61, 11};
constexpr TColor kSelectionFill = MakeColor(255, 255, 0);
constexpr TColor kSelectionOutline = MakeColor(0, 128, 128);

}  // namespace

TQVLineStyleBox::TQVLineStyleBox(QWidget* parent) : QWidget(parent) {
    setFixedSize(kDefaultSize);
}

TQvLineStyleItem TQVLineStyleBox::GetSelectedStyle() const {
    return kStyleEntries[FSelIndex];
}

void TQVLineStyleBox::SetLineColor(TColor color) {
    FLineColor = color;
    update();
}

// Starts a new column when half a row no longer fits below the position. At a height of 152,
// entries 0 to 6 stand at y 12 to 132; the next would need 152 + 10, so entry 7 goes to (72, 10).
TPoint TQVLineStyleBox::EntryPosition(int index) const {
    TPoint position = kFirstEntry;
    for (int i = 0; i < index; ++i) {
        position.Y += kRowStep;
        if (position.Y + kRowStep / 2 > height()) {
            position = {position.X + kColumnStep, kRowStep / 2};
        }
    }
    return position;
}

void TQVLineStyleBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TPainterCanvas canvas(painter);
    canvas.FillRect(TRect::FromQt(rect()), kColorWhite);
    canvas.FrameRect(TRect::FromQt(rect()), kColorGray);
    for (int index = 0; index < kEntryCount; ++index) {
        PaintEntry(canvas, index);
    }
}

void TQVLineStyleBox::PaintEntry(TCanvas& canvas, int index) const {
    const auto [x, y] = EntryPosition(index);
    if (index == FSelIndex) {
        canvas.Pen = {kSelectionOutline, 1, TPenStyle::Dot};
        canvas.Brush = {kSelectionFill};
        canvas.Rectangle(kSelectionBox.Moved(x, y));
    }
    const TQvLineStyleItem& entry = kStyleEntries[index];
    if (entry.Style == None) {
        canvas.SetFont(TFont());
        canvas.TextOut(x, y - canvas.TextHeight() / 2, TText("无"));
        return;
    }
    TQVDraw drawer(canvas);
    drawer.SetPen({static_cast<std::uint8_t>(entry.Width), entry.Style, FLineColor});
    drawer.MoveTo(x, y);
    drawer.LineTo(x + kSampleLength, y);
}

void TQVLineStyleBox::mousePressEvent(QMouseEvent* event) {
    event->accept();  // or the release would go to the parent
}

// The place of the release decides, so dragging off the widget cancels the click. OnClick is
// raised even if no sample is hit. Areas of neighbouring rows overlap and the lower index wins: in
// the first column y 22 belongs to entries 0 and 1 and picks 0.
void TQVLineStyleBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !rect().contains(event->pos())) {
        return;
    }
    Fire(OnClick);
    for (int index = 0; index < kEntryCount; ++index) {
        if (kClickArea.Contains(TPoint::FromQt(event->pos()) - EntryPosition(index))) {
            FSelIndex = index;
            update();
            return;
        }
    }
}

}  // namespace qv
