// A tool button that applies its colour through its command, with a drop-down to choose another.
#pragma once

#include <QToolButton>

#include "platform/color.h"

namespace qv {

class TQvColorBox;
class TQvPopupPanel;

class TColorSelector : public QToolButton {
public:
    /// `automatic` is the colour that the grid's "Auto" row stands for.
    TColorSelector(QAction& command, TColor color, TColor automatic);

    TColor Color() const { return FColor; }
    /// Shows the colour without applying it.
    void SetColor(TColor color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    /// The colour that the grid's active cell stands for.
    TColor ChosenColor() const;
    void Choose(TColor color);
    void ChooseCustom();

    TColor FColor;
    TColor FAutomatic;
    TQvPopupPanel* FPopup;
    TQvColorBox* FColors;
};

}  // namespace qv
