/*
 * Fills the hooks through which the lower layers reach the designer's dialogs: the editor of each
 * style kind, the factory of the progress window and the functions of the designer link. The
 * layers below call these without including a dialog.
 */
#include "designer/dialogs/registration.h"

#include <memory>

#include "designer/dialogs/expression_builder.h"
#include "designer/dialogs/lines_editor.h"
#include "designer/dialogs/page_options.h"
#include "designer/dialogs/pickers.h"
#include "designer/dialogs/picture_dialogs.h"
#include "designer/dialogs/progress_form.h"
#include "designer/dialogs/rich_text_dialogs.h"
#include "designer/dialogs/styles/kind_editors.h"
#include "designer/dialogs/sub_page_dialogs.h"
#include "model/designer_link.h"

namespace qv {

void RegisterDesignerDialogs() {
    RegisterStyleEditors();
    // Each call makes a new window, so its page count starts at zero.
    ProgressWindowFactory() = [] { return std::make_unique<TQvProgrForm>(); };

    TQvDesignerLink& link = DesignerLink();
    // Plain assignments, so a second call replaces the same entries.
    link.EditPageOptions = EditPageOptions;
    link.EditLines = EditLines;
    link.EditRichText = EditRichText;
    link.EditPicture = EditPictureCell;
    link.EditSubReport = EditSubReportCell;
    link.EditReportView = EditReportViewCell;
    link.BuildExpression = BuildExpression;
    link.PickDataTable = PickDataTable;
}

}  // namespace qv
