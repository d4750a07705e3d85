/*
 * Runs a report's dialog pages one after another, each on a form of its own, until one is
 * cancelled. Every page gets a TActiveDialogPage, and RunDialogPages keeps them all in a deque
 * until it returns. Run places the controls first, then shapes the form, runs the page's script
 * and opens the dialog. On the way out each destructor takes the controls off the form and unlinks
 * it from the page.
 */
#include "model/prepare/dialog_pages.h"

#include <deque>
#include <vector>

#include <QDialog>
#include <QPalette>
#include <QScreen>

#include "model/control.h"
#include "model/report.h"
#include "model/report_context.h"
#include "platform/application.h"
#include "platform/prompts.h"

namespace qv {

namespace {

// The modal results of scripts and buttons. A form that is closed without one has been cancelled too.
constexpr int kNoResult = 0;
constexpr int kCancelResult = 2;

std::vector<TQvControl*> VisualControls(const TQvReport& page) {
    std::vector<TQvControl*> controls;
    for (const auto& view : page.Objects) {
        auto* control = dynamic_cast<TQvControl*>(view.get());
        if (control && !dynamic_cast<TQvNonVisual*>(control)) {
            controls.push_back(control);
        }
    }
    return controls;
}

/// A dialog page while its controls sit on a form of their own, where later pages' scripts can still reach them.
class TActiveDialogPage {
public:
    explicit TActiveDialogPage(TQvReport& page) : FPage(page) {
        FPage.ActiveDialogForm = &FForm;
        FPage.Activated = true;
    }
    ~TActiveDialogPage() {
        // FForm is destroyed after this body, and a QWidget deletes the children it still has, so
        // the controls move off it first.
        for (TQvControl* control : VisualControls(FPage)) {
            control->PlaceControlOnForm(DialogForm());
        }
        FPage.ActiveDialogForm = nullptr;
        FPage.Activated = false;
    }
    // The page holds the address of FForm, so the object must stay where the deque built it.
    TActiveDialogPage(const TActiveDialogPage&) = delete;
    TActiveDialogPage& operator=(const TActiveDialogPage&) = delete;

    /// False when it was cancelled.
    bool Run();

private:
    void ShapeForm();

    TQvReport& FPage;
    QDialog FForm;
};

bool TActiveDialogPage::Run() {
    SetCurrentDialogPage(&FPage);
    const std::vector<TQvControl*> controls = VisualControls(FPage);
    for (TQvControl* control : controls) {
        control->PlaceControlOnForm(FForm);
        control->RefreshProperties();
    }
    // A page with nothing to show still runs its script, but cannot be cancelled.
    if (controls.empty() || !FPage.Visible) {
        FPage.RunPageScript(FPage.PageScript);
        return true;
    }
    ShapeForm();
    FPage.RunPageScript(FPage.PageScript);
    // A result that the script has already set stands, and no dialog opens: 1 goes on to the next
    // page, 2 cancels.
    const int result = FForm.result() != kNoResult ? FForm.result() : Prompts().RunDialog(FForm);
    return result != kNoResult && result != kCancelResult;
}

void TActiveDialogPage::ShapeForm() {
    FForm.setWindowTitle(FPage.DialogCaption.Wide());
    QPalette palette = FForm.palette();
    palette.setColor(QPalette::Window, ToQColor(FPage.Color));
    FForm.setPalette(palette);

    QRect bounds(FPage.DialogLeft, FPage.DialogTop, FPage.DialogWidth, FPage.DialogHeight);
    if (FPage.DialogPosition == TQvDialogPosition::poScreenCenter) {
        bounds.moveCenter(FForm.screen()->availableGeometry().center());
    }
    FForm.setGeometry(bounds);
    if (FPage.DialogBorderStyle != TQvDialogBorder::bsSizeable) {
        // This comes after setGeometry, because it fixes the size set there.
        FForm.setFixedSize(FForm.size());
    }
}

}  // namespace

bool RunDialogPages(TQvReport& report) {
    std::deque<TActiveDialogPage> activePages;
    for (const auto& page : report.Pages) {
        if (!page->IsDialog()) {
            continue;
        }
        EnsureApplication();
        if (!activePages.emplace_back(*page).Run()) {
            return false;
        }
    }
    return true;
}

}  // namespace qv
