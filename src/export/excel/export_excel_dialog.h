// The options dialog of the export through the spreadsheet application.
#pragma once

#include "export/excel/export_excel.h"
#include "export/options_dialog.h"

namespace qv {

class TDlgQVExportExcel : public TExportOptionsDialog {
public:
    explicit TDlgQVExportExcel(int pageCount);

    TExcelExportOptions Options() const;

private:
    void OfferFormats(bool offered);

    QGroupBox* FFormatGroup;
    QCheckBox* FOpenAfter;
    QCheckBox* FShowDuring;
    QCheckBox* FOnlyData;
};

}  // namespace qv
