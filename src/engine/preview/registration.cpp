/*
 * Assigns two functions to the hooks in PreviewLink, which has to happen before a report uses
 * them.
 */
#include "engine/preview/registration.h"

#include "engine/preview/double_side_form.h"
#include "engine/preview/preview_form.h"
#include "model/preview_link.h"

namespace qv {

void RegisterPreview() {
    PreviewLink().ShowPreviewWindow = ShowPreviewWindow;
    PreviewLink().ShowDoubleSidePrint = TQvDoubleSidePrintForm::Execute;
}

}  // namespace qv
