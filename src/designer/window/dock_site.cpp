/*
 * Places the design area and an embedded QMainWindow side by side in a splitter, and lets the tool
 * windows dock in the latter. Qt calls createHandle while the constructor adds the two widgets,
 * and the handle made there sends a press on its grip back to ToggleCollapsed.
 */
#include "designer/window/dock_site.h"

#include <algorithm>

#include <QDockWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>

#include "designer/editors/tool_window.h"
#include "widgets/dialog_form.h"

namespace qv {
namespace {

constexpr int kSiteWidth = 240;
constexpr int kSplitterWidth = 6;
constexpr int kGripReach = 20;

class TDockSplitter : public QSplitterHandle {
public:
    explicit TDockSplitter(TQvDockSite& site) : QSplitterHandle(Qt::Horizontal, &site), FSite(site) {
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(0, height() / 2 - 14, width(), 29, QColor(0xD0, 0xD0, 0xC0));
        for (int y = height() / 2 - 9; y < height() / 2 + 10; y += 3) {
            painter.fillRect(2, y, 2, 2, Qt::darkGray);
            painter.fillRect(2, y, 1, 1, Qt::white);
        }
    }

    // After a press on the grip the base class gets no moves, so that the click does not turn into
    // a drag.
    void mouseMoveEvent(QMouseEvent* event) override {
        setCursor(IsOnGrip(*event) ? Qt::PointingHandCursor : Qt::SplitHCursor);
        if (!FGripPressed) {
            QSplitterHandle::mouseMoveEvent(event);
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        FGripPressed = IsOnGrip(*event);
        FGripPressed ? FSite.ToggleCollapsed() : QSplitterHandle::mousePressEvent(event);
    }

private:
    bool IsOnGrip(const QMouseEvent& event) const { return std::abs(event.pos().y() - height() / 2) < kGripReach; }

    TQvDockSite& FSite;
    bool FGripPressed = false;
};

}  // namespace

TQvDockSite::TQvDockSite(QWidget* area) : FSite(new QMainWindow) {
    setObjectName("RightDockSite");
    setHandleWidth(kSplitterWidth);
    // A QMainWindow is a top-level window by default; this flag lets it live inside the splitter.
    FSite->setWindowFlags(Qt::Widget);
    addWidget(area);
    addWidget(FSite);
    setCollapsible(0, false);
    setStretchFactor(0, 1);
    setSizes({kSiteWidth, kSiteWidth});
}

QSplitterHandle* TQvDockSite::createHandle() {
    return new TDockSplitter(*this);
}

TToolWindow& TQvDockSite::AddWindow(const char* name, const QString& caption, QWidget* content) {
    auto* window = NewNamed<TToolWindow>(name, caption, content);
    window->setAllowedAreas(Qt::RightDockWidgetArea);
    FSite->addDockWidget(Qt::RightDockWidgetArea, window);
    connect(window->toggleViewAction(), &QAction::toggled, this, [this] { FollowWindows(); });
    return *window;
}

void TQvDockSite::FollowWindows() {
    // isHidden tells what was hidden explicitly. isVisible would be false for a window inside a
    // hidden site, which then could not come back.
    FSite->setVisible(!std::ranges::all_of(FSite->findChildren<QDockWidget*>(), &QWidget::isHidden));
}

void TQvDockSite::ToggleCollapsed() {
    const int size = sizes().last();
    // The sum of the sizes stays the same: {900, 240} becomes {1140, 0} with 240 remembered, and
    // the next call returns to {900, 240} unless the minimum hint is larger.
    const int wanted = size > 0 ? 0 : std::max(FCollapsedSize, FSite->minimumSizeHint().width());
    FCollapsedSize = size;
    setSizes({sizes().first() + size - wanted, wanted});
}

}  // namespace qv
