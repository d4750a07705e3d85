// The options dialog of the PDF export.
#pragma once

#include "export/options_dialog.h"

namespace qv {

class TDlgQVExportPDF : public TExportOptionsDialog {
public:
    TDlgQVExportPDF(const QString& fileName, int pageCount);

    bool Compress() const;
    bool OpenAfter() const;

private:
    QCheckBox* FCompress = nullptr;
    QCheckBox* FOpenAfter = nullptr;
};

}  // namespace qv
