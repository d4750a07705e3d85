/*
 * Places a popup frame beside an anchor widget, keeps it on the screen where it can, and reports
 * when it is hidden. Popup remembers the anchor, which mousePressEvent needs later to recognise a
 * press on it.
 */
#include "widgets/popup_panel.h"

#include <QMouseEvent>
#include <QScreen>

namespace qv {

TQvPopupPanel::TQvPopupPanel(QWidget* parent) : QFrame(parent, Qt::Popup) {
    setFrameStyle(static_cast<int>(StyledPanel) | Raised);
}

void TQvPopupPanel::Popup(QWidget& anchor, TPopupAlignment alignment) {
    FAnchor = &anchor;
    // Must come before the placing below, which uses the final width and height.
    if (!testAttribute(Qt::WA_Resized)) {
        adjustSize();
    }
    const QRect screen = anchor.screen()->availableGeometry();
    const QRect from(anchor.mapToGlobal(QPoint()), anchor.size());

    // Near an edge of the screen the panel hangs from the anchor's other side.
    const int fromLeft = from.x();
    const int fromRight = from.x() + from.width() - width();
    const bool leftFits = fromLeft + width() <= screen.x() + screen.width();
    // On a screen from 0 to 1920, a panel 320 wide at an anchor from 1800 to 1900 would end at
    // 2120, so it starts at 1580 instead. If that side does not fit, it stays left-aligned.
    const bool alignRight = fromRight >= screen.x() && (alignment == TPopupAlignment::Right || !leftFits);
    const int below = from.y() + from.height();
    const int above = from.y() - height();
    const bool upwards = below + height() > screen.y() + screen.height() && above >= screen.y();

    setGeometry(alignRight ? fromRight : fromLeft, upwards ? above : below, width(), height());
    setAttribute(Qt::WA_NoMouseReplay, false);
    show();
    setFocus();
}

void TQvPopupPanel::ClosePopup() {
    close();
}

bool TQvPopupPanel::IsPoppedUp() const {
    return isVisible();
}

void TQvPopupPanel::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    // Hiding is the common end of ClosePopup and a press outside, so OnClose covers both.
    Fire(OnClose);
}

void TQvPopupPanel::mousePressEvent(QMouseEvent* event) {
    // A press on the anchor only closes the panel; passed on, it would open it again.
    if (FAnchor && FAnchor->rect().contains(FAnchor->mapFromGlobal(event->globalPosition().toPoint()))) {
        // Must be set before the base handler, which closes the popup on a press outside it.
        setAttribute(Qt::WA_NoMouseReplay);
    }
    QFrame::mousePressEvent(event);
}

}  // namespace qv
