/*
 * Collapses a dock window to its caption by limiting its content to zero height, and restores it
 * later. FRestoreHeight is both state and memory: zero means open, anything above is the height to
 * go back to. A double click reaches SetCollapsed through event(); a docked window is then resized
 * by its main window, a floating one directly.
 */
#include "designer/editors/tool_window.h"

#include <algorithm>

#include <QLayout>
#include <QMainWindow>
#include <QMouseEvent>

#include "widgets/panel.h"

namespace qv {
namespace {

constexpr int kHeadingPadding = 4;

// The neighbour must give way by the same amount, or the site would share the change out among all.
void ResizeDocked(QMainWindow& site, QDockWidget& window, int height, int growth) {
    QList<QDockWidget*> windows{&window};
    QList<int> heights{height};
    for (QDockWidget* other : site.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != &window && other->isVisible() && !other->isFloating()) {
            windows.append(other);
            // A neighbour of 200 grows to 480 when the window shrinks by 280, and it never gets
            // less than 1.
            heights.append(std::max(other->height() - growth, 1));
            break;
        }
    }
    site.resizeDocks(windows, heights, Qt::Vertical);
}

}  // namespace

TToolWindow::TToolWindow(const QString& caption, QWidget* content) : QDockWidget(caption), FContent(content) {
    setWidget(content);
}

void TToolWindow::SetCollapsed(bool collapsed) {
    if (collapsed == IsCollapsed()) {
        return;
    }
    // Measured before the content is limited. With a window of 300 and a content of 280,
    // collapsing wants 20, a growth of -280; restoring wants 300 again.
    const int wanted = collapsed ? height() - FContent->height() : FRestoreHeight;
    const int growth = wanted - height();
    FRestoreHeight = collapsed ? height() : 0;
    FContent->setMaximumHeight(collapsed ? 0 : QWIDGETSIZE_MAX);
    // Makes the layout take in the new limit before the resize, which the old one could hold back.
    layout()->activate();
    if (auto* site = qobject_cast<QMainWindow*>(parentWidget()); site && !isFloating()) {
        ResizeDocked(*site, *this, wanted, growth);
    } else {
        resize(width(), wanted);
    }
}

void TToolWindow::ShowRestored() {
    show();
    SetCollapsed(false);
}

bool TToolWindow::event(QEvent* event) {
    // A double click that the content leaves unused arrives here too.
    const bool onOwnCaption =
        event->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(event)->pos().y() < FContent->y();
    if (onOwnCaption || event->type() == QEvent::NonClientAreaMouseButtonDblClick) {
        SetCollapsed(!IsCollapsed());
        // The event ends here, or QDockWidget would answer the double click by docking or floating
        // the window.
        return true;
    }
    return QDockWidget::event(event);
}

QWidget* NewHeading(const QString& text) {
    auto* panel = new TQvPanel(nullptr, {.ShowGradient = true, .GradientDirect = TGradientDirection::gdHorizontalEnd});
    panel->SetCaption(text);
    panel->setFixedHeight(panel->fontMetrics().height() + kHeadingPadding);
    return panel;
}

}  // namespace qv
