#include "engine/preview/preview.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <QDialog>
#include <QScrollBar>
#include <QWheelEvent>

#include "engine/preview/page_changes.h"
#include "engine/preview/page_desk.h"
#include "model/grid/report_ctrl.h"
#include "model/report.h"
#include "model/report_context.h"
#include "platform/number_format.h"

namespace qv {
namespace {

constexpr std::chrono::milliseconds kPollInterval{5};
constexpr TColor kDeskColor = 0xA4A0A0;
constexpr QSize kInitialSize(100, 150);
constexpr int kScrollStep = 24;
constexpr int kMinZoom = 1;
constexpr int kMaxZoom = 1000;
constexpr int kMinListedZoom = 10;
constexpr int kMaxListedZoom = 500;

}  // namespace

TQvPreview::TQvPreview(QWidget* parent)
    : QScrollArea(parent), FDefaultReport(std::make_unique<TQvReport>()), FDesk(new TPageDesk) {
    setFrameShape(NoFrame);
    setWidget(FDesk);
    setWidgetResizable(true);
    resize(kInitialSize);
    SetColor(kDeskColor);

    PageControl().OnResize = [this] { PageResized(); };
    PageControl().AfterDocChanged = [this](const QString&) { PageChanged(); };
    PageControl().OnCellEdited = [this] { PageChanged(); };

    FPollTimer.setInterval(kPollInterval);
    FPollTimer.callOnTimeout(this, [this] { RunReportingErrors([this] { Poll(); }); });
}

TQvPreview::~TQvPreview() {
    DropWeakRefs();
    if (!Report().Busy) {
        Report().ClearPrepared();
    }
}

TQvReport& TQvPreview::Report() const {
    return FReport ? *FReport : *FDefaultReport;
}

TQvReportCtrl& TQvPreview::PageControl() const {
    return FDesk->Page();
}

void TQvPreview::SetColor(TColor color) {
    QPalette colors = FDesk->palette();
    colors.setColor(FDesk->backgroundRole(), ToQColor(color));
    FDesk->setPalette(colors);
}

void TQvPreview::SetViewMode(bool on) {
    PageControl().ViewMode = on;
    PageControl().Refresh();
}

// ---- Following a report ----

void TQvPreview::Bind(TQvReport* report) {
    WriteBack();
    std::erase_if(Report().Previews, [this](const auto& preview) { return !preview || preview == this; });
    FReport = report;
    Report().Previews.emplace_back(this);
}

void TQvPreview::ShowReport(TQvReport& report) {
    Bind(&report);
    FPollTimer.start();
    ApplyZoomOption();
    if (PageCount() > 0) {
        LoadPage(std::clamp(FCurrentPage, 1, PageCount()));
    } else {
        HidePage();
    }
}

bool TQvPreview::ShowOwnerWindow(bool modal) {
    if (isWindow()) {
        return false;
    }
    if (auto* dialog = qobject_cast<QDialog*>(window()); dialog && modal) {
        ShowModal(*dialog);
        return true;
    }
    window()->show();
    // Only a dialog can be waited for; the pages must stay for any other window.
    return !modal;
}

void TQvPreview::PagesCleared() {
    FPageDirty = false;
    HidePage();
    FPollTimer.start();
}

void TQvPreview::Poll() {
    const bool finished = !Report().IsPreparing();
    if (finished) {
        FPollTimer.stop();
    }
    if (PageCount() > 0) {
        // Headers, footers and page totals are filled in last, so the page on view is loaded once more.
        if (finished || FCurrentPage == kNoPage) {
            RunReportingErrors([this] { GotoPage(std::clamp(FCurrentPage, 1, PageCount())); });
        }
        Fire(OnShowReport);
    }
    if (finished) {
        Fire(OnPrepareEnd);
    }
}

// ---- Pages ----

int TQvPreview::PageCount() const {
    return Report().PreparedPageCount();
}

void TQvPreview::GotoPage(int number) {
    if (number >= 1 && number <= PageCount()) {
        WriteBack();
        LoadPage(number);
    }
}

void TQvPreview::TurnTo(int number) {
    GotoPage(number);
    verticalScrollBar()->setValue(0);
}

void TQvPreview::LoadPage(int number) {
    TQvReportCtrl& page = PageControl();
    const TQvReport& report = Report();
    if (FCurrentPage == kNoPage) {
        SetViewMode(true);
    }
    // Taken first: a damaged page is then reported once, and the user can turn past it.
    FCurrentPage = number;
    const TScopeExit announce([this] {
        FDesk->Arrange();
        Fire(AfterPageChanged);
    });
    try {
        const TScopedValue loading(FLoadingPage, true);
        const TScopedValue zoom(page.Report().Zoom);
        const TRunModeGuard runMode(true);
        report.LoadPreparedPage(number - 1, page.Report());
    } catch (...) {
        page.hide();
        throw;
    }
    page.AdjustSize();
    page.ReadOnly = !report.IfCanModify;
    page.GridReset = report.IfGridResetOnPreview;
    page.setEnabled(!page.ReadOnly || page.GridReset);
    page.show();
    FitIfPending();
}

void TQvPreview::HidePage() {
    FCurrentPage = kNoPage;
    PageControl().hide();
    FDesk->Arrange();
}

void TQvPreview::PageChanged() {
    if (Report().IfCanModify) {
        FPageDirty = true;
    } else {
        RewritePages(CopyColumnEdge);
    }
}

void TQvPreview::WriteBack() {
    const TRunModeGuard runMode(true);
    PageControl().EndEdit();
    if (FPageDirty && FCurrentPage >= 1 && FCurrentPage <= PageCount()) {
        TQvReport& page = PageControl().Report();
        const TScopedValue zoom(page.Zoom);
        Report().PreparedPages[FCurrentPage - 1].Store(page, true);
    }
    FPageDirty = false;
}

// ---- Zooming and scrolling ----

int TQvPreview::GetZoom() const {
    return PageControl().GetZoom();
}

void TQvPreview::SetZoom(int percent) {
    FFitPending = false;
    percent = std::clamp(percent, kMinZoom, kMaxZoom);
    if (percent != GetZoom()) {
        PageControl().SetZoom(percent);
        FDesk->Arrange();
        Fire(AfterZoomChanged);
    }
}

void TQvPreview::FitPage() {
    const TQvReportCtrl& page = PageControl();
    if (page.height() >= height() || GetZoom() < TQvReportCtrl::kActualSize) {
        SetZoom(height() * TQvReportCtrl::kActualSize / std::max(page.Report().PageHeightPx, 1));
    }
}

void TQvPreview::ApplyZoomOption() {
    const TQvPreviewOptions& options = Report().PreviewOptions;
    if (options.ZoomType == TQvZoomType::aztCustom) {
        SetZoom(options.ZoomScale());
    }
    FFitPending = options.ZoomType == TQvZoomType::aztPageSize;
}

void TQvPreview::FitIfPending() {
    if (isVisible() && FCurrentPage != kNoPage && std::exchange(FFitPending, false)) {
        FitPage();
    }
}

void TQvPreview::SetZooms(const TStringList& zooms) {
    for (const TText& line : zooms) {
        const std::optional<int> percent = TryStrToInt(line);
        if (!percent) {
            ShowWarning("参数值设置错误，每行的值只能为数字!");
            return;
        }
        if (*percent < kMinListedZoom || *percent > kMaxListedZoom) {
            ShowWarning("参数值设置错误，每行的值只能在10-500之间!");
            return;
        }
    }
    FZooms = zooms;
}

void TQvPreview::PageResized() {
    // A page is loaded at its stored zoom, and arranging it at that size would lose the scroll position.
    if (!FLoadingPage) {
        FDesk->Arrange();
    }
}

void TQvPreview::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    FitIfPending();
}

void TQvPreview::ScrollByWheel(QWheelEvent& event) {
    const QPoint distance = event.angleDelta() * kScrollStep / QWheelEvent::DefaultDeltasPerStep;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - distance.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() - distance.y());
    event.accept();
}

void TQvPreview::wheelEvent(QWheelEvent* event) {
    ScrollByWheel(*event);
}

}  // namespace qv
