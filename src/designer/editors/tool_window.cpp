#include "designer/editors/tool_window.h"

#include <QLayout>
#include <QMainWindow>
#include <QMouseEvent>

#include "widgets/panel.h"

namespace qv {
namespace {

constexpr int kHeadingPadding = 4;

}  // namespace

TToolWindow::TToolWindow(const QString& caption, QWidget* content) : QDockWidget(caption), FContent(content) {
    setWidget(content);
}

void TToolWindow::SetCollapsed(bool collapsed) {
    if (collapsed == IsCollapsed()) {
        return;
    }
    const int wanted = collapsed ? height() - FContent->height() : FRestoreHeight;
    FRestoreHeight = collapsed ? height() : 0;
    FContent->setMaximumHeight(collapsed ? 0 : QWIDGETSIZE_MAX);
    layout()->activate();
    if (auto* site = qobject_cast<QMainWindow*>(parentWidget()); site && !isFloating()) {
        site->resizeDocks({this}, {wanted}, Qt::Vertical);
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
    const bool onOwnCaption = event->type() == QEvent::MouseButtonDblClick &&
                              static_cast<QMouseEvent*>(event)->pos().y() < FContent->y();
    if (onOwnCaption || event->type() == QEvent::NonClientAreaMouseButtonDblClick) {
        SetCollapsed(!IsCollapsed());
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
