/*
 * Edits a copy of a cell's border set, which the dialog fetches once the user accepts. Constant
 * tables tie each line to its button, its record or flag and its place in the preview, so that
 * buttons, painting and clicks all work from the same data. Presets, side buttons and preview
 * clicks end in SetSide, diagonal buttons in SetDiagonal. Both use the line picked at that moment
 * and finish in BordersChanged, which marks the sheet as changed and repaints the preview from the
 * shared set.
 */
#include "designer/dialogs/format/border_sheet.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "designer/dialogs/controls.h"
#include "model/bits.h"
#include "model/cell.h"
#include "platform/graphics/painter_canvas.h"
#include "widgets/line_style_box.h"

namespace qv {
namespace {

/// A place on one axis of the preview.
enum TStop { kNear, kMiddle, kFar };

// The ends of a line are stops, not pixels, so the line scales with the widget. {kNear, kMiddle,
// kFar, kMiddle} runs from left to right at half height.
struct TPreviewLine {
    TStop FromX;
    TStop FromY;
    TStop ToX;
    TStop ToY;

    bool IsHorizontal() const { return FromY == ToY; }
};

// The index of an entry in kSides is also the side number given to SetSide and the index of its
// button in FSideButtons.
struct TSide {
    const char* Name;
    TIcon Glyph;
    TQvBorderPart Part;
    // A pointer to a member, so that one loop can read or write the record of whichever side it
    // has reached.
    TQvCellBorder TQvBorderSet::*Record;
    TPreviewLine Line;
};

// clang-format off
constexpr TSide kSides[TBorderSheet::kSideCount] = {
    {"SBLeft", TIcon::BorderLeft, kBorderLeft, &TQvBorderSet::Left, {kNear, kNear, kNear, kFar}},
    {"SBTop", TIcon::BorderTop, kBorderTop, &TQvBorderSet::Top, {kNear, kNear, kFar, kNear}},
    {"SBHInternal", TIcon::BorderInnerHorizontal, kBorderInnerHorizontal, &TQvBorderSet::InnerHorizontal,
     {kNear, kMiddle, kFar, kMiddle}},
    {"SBVInternal", TIcon::BorderInnerVertical, kBorderInnerVertical, &TQvBorderSet::InnerVertical,
     {kMiddle, kNear, kMiddle, kFar}},
    {"SBRight", TIcon::BorderRight, kBorderRight, &TQvBorderSet::Right, {kFar, kNear, kFar, kFar}},
    {"SBBottom", TIcon::BorderBottom, kBorderBottom, &TQvBorderSet::Bottom, {kNear, kFar, kFar, kFar}},
};
// clang-format on

struct TDiagonal {
    const char* Name;
    TIcon Glyph;
    TQvDiagonal Flag;
    TPreviewLine Line;
};

// These entries have a flag bit each but no record of their own: they share the single line in
// FBorderSet.Diagonal.
constexpr TDiagonal kDiagonals[] = {
    {"SBLeft1", TIcon::DiagonalToCorner, kDiagonalLeftToCorner, {kNear, kNear, kFar, kFar}},
    {"SBLeft2", TIcon::DiagonalToSide, kDiagonalLeftToSide, {kNear, kNear, kFar, kMiddle}},
    {"SBLeft3", TIcon::DiagonalToBottom, kDiagonalLeftToBottom, {kNear, kNear, kMiddle, kFar}},
    {"SBRight1", TIcon::BackDiagonalToCorner, kDiagonalRightToCorner, {kFar, kNear, kNear, kFar}},
    {"SBRight2", TIcon::BackDiagonalToSide, kDiagonalRightToSide, {kFar, kNear, kNear, kMiddle}},
    {"SBRight3", TIcon::BackDiagonalToBottom, kDiagonalRightToBottom, {kFar, kNear, kMiddle, kFar}},
};

// Parts is a mask tested against TSide::Part. Drawn tells whether the matching sides take the
// picked line or are cleared; sides outside the mask stay as they are.
struct TPreset {
    const char* Name;
    const char* Hint;
    TIcon Glyph;
    unsigned Parts;
    bool Drawn;
};

constexpr TPreset kPresets[] = {
    {"SBGrid", "No Border", TIcon::BorderNone, kBorderOutline | kBorderInside, false},
    {"SBBorder", "External", TIcon::BorderFrame, kBorderOutline, true},
    {"SBInside", "Internal", TIcon::BorderInside, kBorderInside, true},
    {"SBAll", "All", TIcon::BorderAll, kBorderOutline | kBorderInside, true},
};

QToolButton* NewLineButton(const char* name, TIcon glyph, bool down) {
    auto* button = NewNamed<QToolButton>(name);
    button->setIcon(Icon(glyph));
    button->setCheckable(true);
    button->setChecked(down);
    return button;
}

}  // namespace

/// Draws a border set that it does not own, and tells which side a click is meant for.
class TBorderPreview : public QWidget {
public:
    // Keeps a reference, so the set must exist first: TBorderSheet declares FBorderSet before
    // FPreview for that reason.
    explicit TBorderPreview(const TQvBorderSet& set) : FSet(set) {
        setMinimumSize(160, 110);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setCursor(Qt::CrossCursor);
    }

    std::function<void(int side)> OnSideClick;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(palette().color(QPalette::Mid));
        // A one pixel pen paints drawRect one pixel wider and higher than the rectangle, so
        // without the shrink the right and bottom edges would be cut off.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        TPainterCanvas canvas(painter);
        for (const TSide& side : kSides) {
            Draw(canvas, FSet.*side.Record, side.Line);
        }
        for (const TDiagonal& diagonal : kDiagonals) {
            if ((FSet.DiagonalLines & diagonal.Flag) != 0) {
                Draw(canvas, FSet.Diagonal, diagonal.Line);
            }
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            return;
        }
        // The loop goes on after a hit: a click at the centre, where the bands of the two inner
        // lines cross, reaches both.
        for (int side = 0; side < TBorderSheet::kSideCount; ++side) {
            if (BandOf(kSides[side].Line).contains(event->pos())) {
                Fire(OnSideClick, side);
            }
        }
    }

private:
    static constexpr int kInset = 5;
    static constexpr int kReach = 7;

    // The stop is the array index, so TStop must keep its order. A width of 160 gives 5, 80 and
    // 155.
    static int Place(TStop stop, int extent) { return std::array{kInset, extent / 2, extent - kInset}[stop]; }
    QPoint From(const TPreviewLine& line) const { return {Place(line.FromX, width()), Place(line.FromY, height())}; }
    QPoint To(const TPreviewLine& line) const { return {Place(line.ToX, width()), Place(line.ToY, height())}; }

    /// A band stops short of those that it meets at its ends; the top one takes the top left corner.
    QRect BandOf(const TPreviewLine& line) const {
        // At 160 by 110 the top band covers x -2 to 147 and y -2 to 12, the left one x -2 to 12
        // and y 13 to 97, the bottom one x 13 to 147 and y 98 to 112. The extra pixel keeps them
        // from overlapping, so a click near a corner does not change two sides.
        const QRect stroke(From(line), To(line));
        if (!line.IsHorizontal()) {
            return stroke.adjusted(-kReach, kReach + 1, kReach, -kReach - 1);
        }
        return stroke.adjusted(line.FromY == kNear ? -kReach : kReach + 1, -kReach, -kReach - 1, kReach);
    }

    void Draw(TCanvas& canvas, const TQvCellBorder& pen, const TPreviewLine& line) const {
        // The style alone decides whether a line exists; a cleared record still holds a width and
        // a colour.
        if (pen.Style == TQvLineStyle::None) {
            return;
        }
        TQVDraw drawer(canvas);
        drawer.SetPen(pen);
        drawer.MoveTo(From(line).x(), From(line).y());
        drawer.LineTo(To(line).x(), To(line).y());
    }

    const TQvBorderSet& FSet;
};

// Copies the values and keeps no reference to the cell, so edits stay in FBorderSet until the
// caller takes them with BorderSet().
TBorderSheet::TBorderSheet(const TQvReportCell& cell)
    : FBorderSet{.Left = cell.GetBorder(TQvSide::Left),
                 .Top = cell.GetBorder(TQvSide::Top),
                 .InnerHorizontal = cell.GetBorder(TQvSide::Bottom),
                 .InnerVertical = cell.GetBorder(TQvSide::Right),
                 .Right = cell.GetBorder(TQvSide::Right),
                 .Bottom = cell.GetBorder(TQvSide::Bottom),
                 .DiagonalLines = cell.DiagonalLines,
                 .Diagonal = {cell.DiagonalWidth, cell.DiagonalStyle, cell.DiagonalColor}},
      FPreview(NewNamed<TBorderPreview>("BordersBox", FBorderSet)),
      FLineStyleBox(NewNamed<TQVLineStyleBox>("LineStyleBox")) {
    auto* halves = new QHBoxLayout(this);
    QBoxLayout& lines = AddCrossBox(*halves, 1);
    AddPresets(AddColumnGroup(lines, "预置"));
    AddPreview(AddColumnGroup(lines, "边框"));
    AddDiagonals(AddColumnGroup(lines, "斜线"));
    AddLinePicker(AddColumnGroup(*halves, "线条"));
}

void TBorderSheet::AddPresets(QBoxLayout& group) {
    QBoxLayout& row = AddCrossBox(group);
    for (const TPreset& preset : kPresets) {
        // The entry may be captured by reference because kPresets has static storage and outlives
        // the button.
        QToolButton* button = NewToolButton(preset.Glyph, preset.Hint, [this, &preset] {
            for (int side = 0; side < kSideCount; ++side) {
                if ((preset.Parts & kSides[side].Part) != 0) {
                    // Going through SetSide also brings the side's own button up to date.
                    // Diagonals are not part of a preset.
                    SetSide(side, preset.Drawn);
                }
            }
        });
        button->setObjectName(preset.Name);
        button->setIconSize({2 * kIconSize, 2 * kIconSize});
        row.addWidget(button);
    }
}

// Each button stands in line with its side: those of the level lines left of the preview, the others below it.
void TBorderSheet::AddPreview(QBoxLayout& group) {
    auto* grid = new QGridLayout;
    group.addLayout(grid);
    // The preview fills rows 0 to 2 of columns 1 to 3, which leaves column 0 and row 3 to the
    // buttons. Only the middle row and column stretch, so the outer buttons stay near the edges.
    grid->addWidget(FPreview, 0, 1, 3, 3);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(2, 1);
    FPreview->OnSideClick = [this](int side) { PreviewClicked(side); };
    for (int index = 0; index < kSideCount; ++index) {
        const TSide& side = kSides[index];
        QToolButton* button =
            NewLineButton(side.Name, side.Glyph, (FBorderSet.*side.Record).Style != TQvLineStyle::None);
        // Qt toggles a checkable button before it emits clicked, so isChecked() is already the
        // wanted state.
        Connect(button, &QToolButton::clicked, [this, index, button] { SetSide(index, button->isChecked()); });
        if (side.Line.IsHorizontal()) {
            // A stop doubles as a grid offset: the inner level line (kMiddle) gets row 1, and the
            // right side (kFar) gets column 3 in the branch below.
            grid->addWidget(button, side.Line.FromY, 0, Qt::AlignCenter);
        } else {
            grid->addWidget(button, 3, 1 + side.Line.FromX, Qt::AlignCenter);
        }
        FSideButtons[index] = button;
    }
}

void TBorderSheet::AddDiagonals(QBoxLayout& group) {
    QBoxLayout& row = AddCrossBox(group);
    for (const TDiagonal& diagonal : kDiagonals) {
        const int flag = diagonal.Flag;
        QToolButton* button = NewLineButton(diagonal.Name, diagonal.Glyph, (FBorderSet.DiagonalLines & flag) != 0);
        Connect(button, &QToolButton::clicked, [this, flag, button] { SetDiagonal(flag, button->isChecked()); });
        row.addWidget(button);
    }
}

void TBorderSheet::AddLinePicker(QBoxLayout& group) {
    auto* color = new TColorButton("PanelGColor");
    // The style box keeps the colour, and PickedLine reads it back from there.
    color->OnChange = [this, color] { FLineStyleBox->SetLineColor(color->Color()); };
    group.addWidget(FLineStyleBox);
    group.addWidget(new QLabel("边框线颜色"));
    group.addWidget(color);
    group.addStretch();
}

// Reads the controls afresh on each call, so picking another style or colour changes no border
// until a side or diagonal is next set.
TQvCellBorder TBorderSheet::PickedLine() const {
    const TQvLineStyleItem picked = FLineStyleBox->GetSelectedStyle();
    return {static_cast<std::uint8_t>(picked.Width), picked.Style, FLineStyleBox->LineColor()};
}

void TBorderSheet::SetSide(int side, bool drawn) {
    TQvCellBorder& record = FBorderSet.*kSides[side].Record;
    record = PickedLine();
    if (!drawn) {
        record.Style = TQvLineStyle::None;
    }
    // With the None style picked, drawing a side leaves it empty and its button must come up
    // again. setChecked() emits no clicked signal, so this does not call SetSide again.
    FSideButtons[side]->setChecked(record.Style != TQvLineStyle::None);
    BordersChanged();
}

// As the record is shared, switching one diagonal on or off also redraws the others with the
// picked line.
void TBorderSheet::SetDiagonal(int flag, bool drawn) {
    FBorderSet.Diagonal = PickedLine();
    SetBits(FBorderSet.DiagonalLines, flag, drawn);
    BordersChanged();
}

// A side that differs from the picked line takes it, and an equal one is cleared. With red picked,
// a black side turns red on the first click, vanishes on the second and returns in red on the
// third.
void TBorderSheet::PreviewClicked(int side) {
    SetSide(side, FBorderSet.*kSides[side].Record != PickedLine());
}

void TBorderSheet::BordersChanged() {
    // Stays set even if later edits restore the first borders.
    FChanged = true;
    FPreview->update();
}

}  // namespace qv
