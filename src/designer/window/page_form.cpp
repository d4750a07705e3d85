/*
 * Converts between the outer geometry of the subwindow and bounds that hold its position with its
 * content size, and raises OnResize when those bounds change by other means than SetBounds.
 */
#include "designer/window/page_form.h"

#include <QCloseEvent>

#include "platform/scope_guard.h"
#include "widgets/icons.h"

namespace qv {

TQvPageForm::TQvPageForm(QWidget* parent) : QMdiSubWindow(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowIcon(Icon(TIcon::Application));
    setFocusPolicy(Qt::NoFocus);
}

TRect TQvPageForm::Bounds() const {
    return TRect::FromQt({pos(), contentsRect().size()});
}

void TQvPageForm::SetBounds(const TRect& bounds) {
    const TScopedValue placing(FPlacing, true);
    // With margins of 4 on each side, a content width of 300 gives a window width of 308.
    setGeometry(QRect(bounds.TopLeft().ToQt(), bounds.ToQt().size().grownBy(contentsMargins())));
    // ReportChange skips its own update while FPlacing is set, so the new bounds are recorded
    // here; a late event then finds no difference.
    FKnownBounds = Bounds();
}

void TQvPageForm::ReportChange() {
    // Qt also sends both events when the window is first shown.
    if (!FPlacing && std::exchange(FKnownBounds, Bounds()) != Bounds()) {
        Fire(OnResize);
    }
}

void TQvPageForm::moveEvent(QMoveEvent* event) {
    QMdiSubWindow::moveEvent(event);
    ReportChange();
}

void TQvPageForm::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    ReportChange();
}

void TQvPageForm::closeEvent(QCloseEvent* event) {
    event->ignore();
}

}  // namespace qv
