// The options dialog of the RTF export.
#pragma once

#include "export/rtf/export_rtf.h"
#include "export/scale_dialog.h"

namespace qv {

class TDlgQVExportRtf : public TScaleOptionsDialog {
public:
    explicit TDlgQVExportRtf(const TRtfExportOptions& options);

    TRtfExportOptions Options() const;

private:
    QCheckBox* FPageBreaks;
    QCheckBox* FExportBitmaps;
    QCheckBox* FConvertToTable;
};

}  // namespace qv
