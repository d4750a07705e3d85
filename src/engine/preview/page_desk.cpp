#include "engine/preview/page_desk.h"

#include <algorithm>

#include <QPainter>

#include "model/grid/report_ctrl.h"
#include "model/report_context.h"

namespace qv {
namespace {

constexpr QSize kMinGap(10, 1);
constexpr int kShadowWidth = 4;
constexpr QColor kShadowLayer(0, 0, 0, 22);

/// Shows values instead of expressions, also while a designer is open elsewhere in the process.
class TPreparedPageCtrl final : public TQvReportCtrl {
public:
    using TQvReportCtrl::TQvReportCtrl;

private:
    bool event(QEvent* event) override {
        const TRunModeGuard runMode(true);
        return TQvReportCtrl::event(event);
    }
};

}  // namespace

TPageDesk::TPageDesk() : FPage(new TPreparedPageCtrl(this)) {
    FPage->ShowPageObjects = true;
    FPage->hide();
}

void TPageDesk::Arrange() {
    const QSize needed = FPage->isHidden() ? QSize(0, 0) : FPage->size() + 2 * kMinGap;
    setMinimumSize(needed.boundedTo({QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}));
    Centre();
}

void TPageDesk::Centre() {
    const QSize spare = size() - FPage->size();
    FPage->move(std::max(spare.width() / 2, kMinGap.width()), std::max(spare.height() / 2, kMinGap.height()));
    update();
}

void TPageDesk::resizeEvent(QResizeEvent* /*event*/) {
    Centre();
}

void TPageDesk::paintEvent(QPaintEvent* /*event*/) {
    if (FPage->isHidden()) {
        return;
    }
    QPainter painter(this);
    for (int spread = 1; spread <= kShadowWidth; ++spread) {
        painter.fillRect(FPage->geometry().adjusted(-spread / 2, -spread / 2, spread, spread), kShadowLayer);
    }
}

}  // namespace qv
