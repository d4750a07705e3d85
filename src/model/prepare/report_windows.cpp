// The ways in which a report opens its preview and its designer.
#include <chrono>

#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include "model/control.h"
#include "model/designer_link.h"
#include "model/preview_link.h"
#include "model/report.h"
#include "model/report_context.h"
#include "platform/application.h"
#include "platform/data/field.h"
#include "platform/prompts.h"
#include "platform/scope_guard.h"

namespace qv {

namespace {

/// Long enough for a preview to open, which then shows the pages as they come.
constexpr std::chrono::milliseconds kPrepareDelay{30};

/// Keeps the failure for whoever asked for the preview: a deferred one is shown, and the caller has returned.
void PrepareKeepingFailure(TQvReport& report) {
    // The catch stores the exception and throws it on, so the failure reaches both
    // PreviewPrepareFailure and whoever called: directly, or through RunReportingErrors when the
    // timer fired.
    try {
        report.Prepare();
    } catch (...) {
        report.PreviewPrepareFailure = std::current_exception();
        throw;
    }
}

/// False when the report was prepared at once and has no page.
bool PrepareForPreview(TQvReport& report, bool deferred) {
    // Cleared first, so that a failure kept from an earlier preview does not pass for one of this
    // run.
    report.PreviewPrepareFailure = nullptr;
    if (!deferred) {
        PrepareKeepingFailure(report);
        return report.PreparedPageCount() > 0;
    }
    // The timer is created once and then reused. Its callback holds the report by reference, which
    // works because the report keeps the timer in its own PrepareTimer.
    if (!report.PrepareTimer) {
        EnsureApplication();
        report.PrepareTimer = std::make_unique<QTimer>();
        report.PrepareTimer->setSingleShot(true);
        report.PrepareTimer->callOnTimeout(
            [&report] { RunReportingErrors([&report] { PrepareKeepingFailure(report); }); });
    }
    // Starting a timer that is already running restarts the delay, so two quick requests lead to
    // one preparation. The true returned below means only that a preparation is scheduled, not
    // that there are pages.
    report.PrepareTimer->start(kPrepareDelay);
    return true;
}

void DropPreviewedPages(TQvReport& report) {
    // Stopped first, as a pending timeout would prepare the report again after its pages were
    // dropped.
    if (report.PrepareTimer) {
        report.PrepareTimer->stop();
    }
    report.ClearPrepared();
}

void LoadTemplateIfEmpty(TQvReport& report) {
    // A report with rows is left alone, so a template being edited is not replaced. Otherwise the
    // blob field goes before the file.
    if (report.RowCount() > 0) {
        return;
    }
    if (report.BlobField) {
        report.LoadFromBlobField(*report.BlobField);
    } else if (const QString fileName = report.FileName; QFileInfo(fileName).isFile()) {
        report.LoadFromFile(fileName);
    }
}

void GetReadyForDesign(TQvReport& report) {
    report.ClearPrepared();
    LoadTemplateIfEmpty(report);
    SetCurReport(&report);
    report.BuildCustomData();
}

void AttachToDesigner(TQvReport& report, TQvDesignWindow& window) {
    window.AttachReport(&report);
    report.SetState(report.State | kStateDesigning);
    report.BindParser();
}

bool RunDesigner(TQvReport& report) {
    const std::unique_ptr<TQvDesignWindow> window = DesignerLink().CreateDesignWindow();
    // Declared after the window, so it runs before the window is destroyed, and set up before
    // attaching, so an exception from there or from ShowModal also ends the designing state.
    const TScopeExit detach([&] {
        report.SetState(report.State & ~kStateDesigning);
        window->AttachReport(nullptr);
        report.Control = nullptr;
        DialogForm().hide();
    });
    AttachToDesigner(report, *window);
    return window->ShowModal();
}

}  // namespace

bool TQvReport::IsPreparing() const {
    return FInPrepare || (PrepareTimer && PrepareTimer->isActive());
}

void TQvReport::ShowPreview(bool forcePrepare) {
    Stopped = false;
    PrintCancelled = false;
    // With ShowProgress the report is prepared at once, and a result without pages ends the call
    // before BeforePreview. Without it the preview opens while the preparation still waits for its
    // timer.
    if ((forcePrepare || PreparedPages.empty()) && !PrepareForPreview(*this, !PreviewOptions.ShowProgress)) {
        return;
    }
    Notify(BeforePreview);
    if (Stopped || PrintCancelled) {
        DropPreviewedPages(*this);
    } else if (CustomPreview) {
        ShowInPreview(*CustomPreview, PreviewOptions.Modal, false);
    } else {
        const bool modal = PreviewOptions.Modal;
        PreviewLink().ShowPreviewWindow(*this);
        if (modal) {
            DropPreviewedPages(*this);
        }
    }
}

// ShowProgress has the opposite effect here to the one in ShowPreview; hosts rely on both.
void TQvReport::ShowInPreview(TQvPreviewSite& preview, bool modal, bool prepare) {
    if (prepare && !PrepareForPreview(*this, PreviewOptions.ShowProgress)) {
        return;
    }
    Notify(BeforePreview);
    preview.ShowReport(*this);
    // Pages go only after a modal window has closed. A window that stays open still needs them,
    // and without an owner window nothing has been closed.
    if (preview.ShowOwnerWindow(modal) && modal) {
        DropPreviewedPages(*this);
    }
}

bool TQvReport::DesignReport() {
    Notify(BeforeDesign);
    GetReadyForDesign(*this);
    const bool confirmed = RunDesigner(*this);
    Notify(AfterDesign);
    return confirmed;
}

void TQvReport::DesignInForm(TQvDesignWindow& window, bool show) {
    Notify(BeforeDesign);
    GetReadyForDesign(*this);
    window.SetWindowVisible(false);
    // Unlike RunDesigner, this returns with the report still attached and its designing flag set,
    // since the window stays open.
    AttachToDesigner(*this, window);
    window.KeepOpen();
    if (show) {
        window.SetWindowVisible(true);
    }
}

}  // namespace qv
