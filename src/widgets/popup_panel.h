// A drop-down that shows any controls (mostly a colour grid) under a button.
#pragma once

#include <QFrame>
#include <QPointer>

#include "widgets/events.h"

namespace qv {

enum class TPopupAlignment { Left, Right };

/// Give it a layout and children like any widget. A click outside or Escape closes it.
class TQvPopupPanel : public QFrame {
public:
    explicit TQvPopupPanel(QWidget* parent = nullptr);

    /// Opens the panel below the anchor, with their left or right edges in line.
    void Popup(QWidget& anchor, TPopupAlignment alignment = TPopupAlignment::Right);
    void ClosePopup();
    bool IsPoppedUp() const;
    /// The control that the panel was last opened from.
    QWidget* Anchor() const { return FAnchor; }

    TNotifyEvent OnClose;

protected:
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointer<QWidget> FAnchor;
};

}  // namespace qv
