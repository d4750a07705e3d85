/*
 * RegisterDesigner assigns three callbacks, and each creates its form anew when it is called, so
 * nothing is built at registration.
 */
#include "designer/registration.h"

#include "designer/design_form.h"
#include "designer/editors/editor_form.h"
#include "model/report.h"
#include "model/report_context.h"
#include "model/script_binding.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

bool EditPreparedPage(TQvReport& page) {
    const TCurReportGuard current(&page);
    const TParserBindingGuard binding(page);
    // The guards are declared before the form and so outlive it: the form is destroyed while the
    // page is still current, bound and marked as designing.
    const TScopedValue designing(page.State, page.State | kStateDesigning);
    TQvDesignForm form(TDesignerMode::PreviewPage);
    form.AttachReport(&page);
    return form.ShowModal();
}

}  // namespace

void RegisterDesigner() {
    TQvDesignerLink& link = DesignerLink();
    link.CreateDesignWindow = [] { return std::make_unique<TQvDesignForm>(); };
    link.EditPreparedPage = EditPreparedPage;
    link.EditTextAndScript = [](TQvView& view) { return TQvEditorForm().Execute(view); };
}

}  // namespace qv
