// The options dialog of the positioned HTML export.
#pragma once

#include "export/html/html_options.h"
#include "export/scale_dialog.h"

namespace qv {

class TQVHTML2ExportForm : public TScaleOptionsDialog {
public:
    explicit TQVHTML2ExportForm(const THtmlExportOptions& options);

    /// Changes the options that the dialog shows; the navigator keeps its look.
    void Store(THtmlExportOptions& options) const;

private:
    /// An option that is enabled only while `master` is ticked.
    QCheckBox& AddDependent(QCheckBox& master, const char* name, const QString& text, bool checked);

    QLineEdit* FScale;
    QCheckBox* FImages;
    QCheckBox* FAllJpeg;
    QCheckBox* FMultiPage;
    QCheckBox* FAtTop;
    QCheckBox* FAtBottom;
    QCheckBox* FInFrame;
    QCheckBox* FWide;
};

}  // namespace qv
