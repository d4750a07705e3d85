// The window, inside the design area, in which a dialog or data page is designed. It cannot be closed.
#pragma once

#include <QMdiSubWindow>

#include "platform/geometry.h"
#include "widgets/events.h"

namespace qv {

class TQvPageForm : public QMdiSubWindow {
public:
    explicit TQvPageForm(QWidget* parent);

    /// The place of the window with the size of its content.
    TRect Bounds() const;
    /// Does not raise OnResize.
    void SetBounds(const TRect& bounds);

    /// The user has moved or sized it.
    TNotifyEvent OnResize;

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ReportChange();

    TRect FKnownBounds;
    bool FPlacing = false;
};

}  // namespace qv
