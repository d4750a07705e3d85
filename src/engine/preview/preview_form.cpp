/*
 * Puts a preview pane in a window of its own and ties the window's life to the report's work. The
 * pane's events switch the file, edit and cancel tools as a preparation starts and ends, and its
 * close event rejects the dialog. Closing stops the preparation, and a window that is not modal
 * then waits until the report is idle before it deletes itself.
 */
#include "engine/preview/preview_form.h"

#include <chrono>

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QScreen>

#include "engine/preview/preview.h"
#include "engine/preview/preview_pane.h"
#include "model/report.h"
#include "platform/application.h"
#include "widgets/icons.h"

namespace qv {
namespace {

using enum TPreviewTool;

// The order here is the order on the tool bar. Both boxes must be in the list, as the pane
// requires.
constexpr TPreviewTool kTools[] = {
    Open,     Save,     ExportPdf, ExportExcel, PageSetup, EditPage,  Print,     PrintPage, PrintDoubleSided,
    Cancel,   FitPage,  ZoomIn,    ZoomOut,     ZoomBox,   Separator, FirstPage, PriorPage, PageBox,
    NextPage, LastPage, Close,
};

constexpr std::chrono::milliseconds kIdleCheckInterval{20};

/// The window may be closed from inside a preparation, a print job or a question that will still return into it.
void FreeWhenIdle(TQvPreviewForm& form) {
    const TQvReport& report = form.Pane().Preview().Report();
    if (report.Busy || report.IsPreparing() || QApplication::activeModalWidget()) {
        // The form is the timer's context, so a form deleted in the meantime takes the pending
        // call with it, and the captured reference is not used after its end.
        QTimer::singleShot(kIdleCheckInterval, &form, [&form] { FreeWhenIdle(form); });
    } else {
        form.deleteLater();
    }
}

}  // namespace

TQvPreviewForm::TQvPreviewForm() : QDialog(nullptr, Qt::Window), FPane(new TPreviewPane(kTools)) {
    setWindowTitle("QVReport 打印预览");
    setWindowIcon(Icon(TIcon::Preview));
    resize(screen()->availableSize());
    setWindowState(Qt::WindowMaximized);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(FPane);
    FPane->setFocus();

    FPane->OnShowReport = [this] { ShowPreparing(); };
    FPane->OnPrepareEnd = [this] { ShowPrepared(); };
    FPane->OnClose = [this] { reject(); };
}

void TQvPreviewForm::ShowReport(TQvReport& report) {
    const TQvPreviewOptions& options = report.PreviewOptions;
    setWindowTitle(options.PreviewFormTitle.Wide());
    FPane->ShowButtons(options.Buttons);
    // With a progress window the report is prepared before its preview opens.
    EnableFileTools(options.ShowProgress);
    FPane->Action(Cancel).setEnabled(!options.ShowProgress);
    // Comes after the tools are set, because the preview's events run ShowPreparing and
    // ShowPrepared, which set the same actions and must have the last word.
    FPane->Preview().ShowReport(report);
}

void TQvPreviewForm::done(int result) {
    TQvReport& report = FPane->Preview().Report();
    report.StopPrepare();
    if (report.PrepareTimer) {
        report.PrepareTimer->stop();
    }
    QDialog::done(result);
}

void TQvPreviewForm::EnableFileTools(bool enabled) {
    for (const TPreviewTool tool : {Open, Save, ExportPdf}) {
        FPane->Action(tool).setEnabled(enabled);
    }
}

void TQvPreviewForm::ShowPreparing() {
    FPane->Action(Cancel).setEnabled(true);
    FPane->Action(EditPage).setEnabled(false);
}

void TQvPreviewForm::ShowPrepared() {
    FPane->Action(Cancel).setEnabled(false);
    FPane->Action(EditPage).setEnabled(true);
    EnableFileTools(true);
    // A report that ends without pages has nothing to show, so its window closes. The visibility
    // test matters because ShowReport runs before the window is opened, when there is nothing to
    // reject yet.
    if (FPane->Preview().PageCount() == 0 && isVisible()) {
        reject();
    }
}

/// Escape belongs to the editors in the window; it does not close it as it does a dialog.
void TQvPreviewForm::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);  // NOLINT(bugprone-parent-virtual-call)
}

void TQvPreviewForm::wheelEvent(QWheelEvent* event) {
    FPane->Preview().ScrollByWheel(*event);
}

void ShowPreviewWindow(TQvReport& report) {
    EnsureApplication();
    // For a modal window this pointer frees the form on return, also if showing it throws. Past
    // that branch the form is released and FreeWhenIdle takes over its deletion.
    auto form = std::make_unique<TQvPreviewForm>();
    form->ShowReport(report);
    if (report.PreviewOptions.Modal) {
        ShowModal(*form);
        return;
    }
    TQvPreviewForm* window = form.release();
    QObject::connect(window, &QDialog::finished, window, [window] { FreeWhenIdle(*window); });
    window->show();
}

}  // namespace qv
