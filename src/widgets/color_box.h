// The colour grid: an "Auto" row that stands for no colour, above 56 colours in two blocks.
#pragma once

#include <array>

#include <QWidget>

#include "platform/color.h"
#include "widgets/events.h"

namespace qv {

class TQvColorBox : public QWidget {
public:
    static constexpr int kColorCount = 56;
    static constexpr int kAutoIndex = -1;
    static constexpr int kNoCell = -2;
    using TPalette = std::array<TColor, kColorCount>;

    explicit TQvColorBox(QWidget* parent = nullptr);

    int ActiveIndex() const { return FActiveIndex; }
    /// An index past the colours is the Auto row; kNoCell is ignored.
    void SetActiveIndex(int index);
    /// Both are kColorNone for the Auto row.
    TColor GetSelectedColor() const { return GetColorAt(FActiveIndex); }
    TColor GetColorAt(int index) const;
    /// Activates the first cell of that colour, or else the Auto row.
    void SelectColor(TColor color);
    int CellAt(int x, int y) const;

    bool ShowAuto() const { return FShowAuto; }
    /// The control grows or shrinks by the row.
    void SetShowAuto(bool show);
    /// True while the grid shows the shared palette.
    bool Global() const { return FGlobal; }
    void SetGlobal(bool global);
    /// The grid's own colours, shown while it is not Global.
    TPalette Palette;

    /// The active index has changed.
    TNotifyEvent OnChange;
    /// The left button was released over the grid.
    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int AutoRowHeight() const;
    QRect CellRect(int index) const;
    void PaintAutoRow(QPainter& painter) const;
    void PaintCell(QPainter& painter, int index) const;
    void PaintSeparator(QPainter& painter) const;

    int FActiveIndex = kAutoIndex;
    bool FShowAuto = true;
    bool FGlobal = true;
};

}  // namespace qv
