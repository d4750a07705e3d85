/*
 * Creates the field browser and the inspector, docks them over the design area and keeps their
 * visibility in step with the form's menu commands. The binding connects the inspector to the form
 * and passes page changes on to the design area. The form is held by reference, so it must outlive
 * this object.
 */
#include "designer/window/tool_windows.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>

#include "designer/design_form.h"
#include "designer/editors/field_browser.h"
#include "designer/editors/tool_window.h"
#include "designer/inspector/inspector_binding.h"
#include "designer/inspector/inspector_form.h"
#include "designer/window/design_area.h"
#include "designer/window/dock_site.h"
#include "designer/window/layout_store.h"

namespace qv {

TToolWindows::TToolWindows(TQvDesignForm& form)
    : FForm(form),
      FBrowser(new TQvInsFieldsForm),
      FInspector(new TQvInspForm),
      FBinding(std::make_unique<TInspectorBinding>(form, *FInspector)) {
    auto* site = new TQvDockSite(&form.Area());
    form.PanelDsgClient().setCentralWidget(site);
    FBrowserWindow = &site->AddWindow("TQvInsFieldsForm", "资源浏览", FBrowser);
    FInspectorWindow = &site->AddWindow("TQvInspForm", "对象查看器", FInspector);
    RestoreFormPosition(*FBrowserWindow);

    const auto follow = [&form](const QDockWidget& window, const char* command) {
        // Closing a dock window by its own button thus unchecks the command too.
        QObject::connect(window.toggleViewAction(), &QAction::toggled, &form.Command(command), &QAction::setChecked);
    };
    follow(*FBrowserWindow, "NFieldBrowser");
    follow(*FInspectorWindow, "NInspector");
    FBinding->OnPageChanged = [&form] { form.Area().ShowPage(form.PageIndex()); };
}

// Defined here, where TInspectorBinding is complete, as the unique_ptr needs for deleting it.
TToolWindows::~TToolWindows() = default;

void TToolWindows::ShowInspector(bool show) {
    show ? FInspectorWindow->ShowRestored() : FInspectorWindow->hide();
    // Qt updates this action on show and hide events, which do not come while the surrounding
    // window is hidden. Setting it here keeps the command right in that case as well.
    FInspectorWindow->toggleViewAction()->setChecked(show);
}

void TToolWindows::ShowFieldBrowser(bool show) {
    // The fields are reloaded before the window appears, so it does not open with an outdated
    // list.
    RefreshFields();
    show ? FBrowserWindow->ShowRestored() : FBrowserWindow->hide();
    FBrowserWindow->toggleViewAction()->setChecked(show);
}

void TToolWindows::FillInspector() {
    FBinding->FillInspector();
}

void TToolWindows::RefreshFields() {
    FBrowser->ShowReport(&FForm.GetReport());
}

}  // namespace qv
