/*
 * Joins a tool button for a command with a popup grid of colours. A press on the arrow opens the
 * popup, a press elsewhere is left to QToolButton. Both the grid and the custom dialog end in
 * Choose, which triggers the command, whereas SetColor merely changes what the button shows.
 */
#include "designer/window/color_selector.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionToolButton>
#include <QVBoxLayout>

#include "widgets/color_box.h"
#include "widgets/dialog_form.h"
#include "widgets/popup_panel.h"

namespace qv {

TColorSelector::TColorSelector(QAction& command, TColor color, TColor automatic)
    : FColor(color),
      FAutomatic(automatic),
      FPopup(NewNamed<TQvPopupPanel>("PopupColors", this)),
      FColors(NewNamed<TQvColorBox>("Colors")) {
    setDefaultAction(&command);
    // Gives the button a separate arrow part. No menu is set, so mousePressEvent opens the popup
    // itself.
    setPopupMode(MenuButtonPopup);
    setAutoRaise(true);
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(FPopup);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(FColors);
    layout->addWidget(NewPushButton("自定义颜色", [this] { ChooseCustom(); }));
    // Dragging over the grid shows the colour under the pointer; a release applies it.
    FColors->OnChange = [this] {
        // mousePressEvent selects a cell before the popup opens; a change reported at that moment
        // must not alter the colour.
        if (FPopup->IsPoppedUp()) {
            SetColor(ChosenColor());
        }
    };
    FColors->OnClick = [this] { Choose(ChosenColor()); };
}

void TColorSelector::SetColor(TColor color) {
    FColor = color;
    update();
}

TColor TColorSelector::ChosenColor() const {
    const TColor color = FColors->GetSelectedColor();
    return color == kColorNone ? FAutomatic : color;
}

void TColorSelector::Choose(TColor color) {
    FPopup->ClosePopup();
    // Set before the trigger, so that a handler of the command finds the new colour in Color().
    SetColor(color);
    defaultAction()->trigger();
}

void TColorSelector::ChooseCustom() {
    FPopup->ClosePopup();
    // The dialog lives to the end of the if statement, so its colour can still be read; cancelling
    // leaves the colour as it was.
    if (QColorDialog dialog(ToQColor(FColor), window()); ShowModal(dialog)) {
        Choose(FromQColor(dialog.currentColor()));
    }
}

void TColorSelector::mousePressEvent(QMouseEvent* event) {
    QStyleOptionToolButton option;
    initStyleOption(&option);
    if (style()
            ->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, this)
            .contains(event->pos())) {
        FColors->SelectColor(FColor);
        FPopup->Popup(*this, TPopupAlignment::Left);
    } else {
        QToolButton::mousePressEvent(event);
    }
}

void TColorSelector::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    if (isEnabled()) {
        QStyleOptionToolButton option;
        initStyleOption(&option);
        QRect stripe(QPoint(), iconSize());
        stripe.moveCenter(
            style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, this).center());
        // The bottom of a QRect belongs to it, so the stripe is 4 pixels high, along the lower
        // edge of the icon's area.
        stripe.setTop(stripe.bottom() - 3);
        QPainter(this).fillRect(stripe, ToQColor(FColor));
    }
}

}  // namespace qv
