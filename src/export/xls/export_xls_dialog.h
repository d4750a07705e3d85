// The options dialog of the XLS and Office HTML export.
#pragma once

#include "export/options_dialog.h"
#include "export/xls/export_xls.h"

namespace qv {

class TDlgQVExportXls : public TExportOptionsDialog {
public:
    TDlgQVExportXls(const QString& fileName, int pageCount, bool pictureSource);

    /// Takes away the options that only an .xls file has.
    void OfferHtml();
    TXlsExportOptions Options() const;

private:
    QCheckBox* FOpenAfter;
    QCheckBox* FMultiSheet;
    QCheckBox* FReSave;
    QRadioButton* FPictureSource;
};

}  // namespace qv
