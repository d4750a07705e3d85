/*
 * Offers the file name, the two PDF options and the page range, in that order from top to bottom.
 * Both options start ticked each time, as no earlier choice is passed in.
 */
#include "export/pdf/export_pdf_dialog.h"

#include <QCheckBox>

namespace qv {

TDlgQVExportPDF::TDlgQVExportPDF(const QString& fileName, int pageCount) : TExportOptionsDialog("报表导出为PDF文件") {
    AddFileEdit(fileName, {{"PDF文档(*.pdf)", "*.pdf"}});

    QGroupBox& options = AddGroup("选项");
    FCompress = &AddCheckBox(options, "CBCompress", "压缩格式(生成文件更小)", true);
    FOpenAfter = &AddCheckBox(options, "CBOpenExcel", "完成后打开文件", true);

    AddPageRange(pageCount);
}

bool TDlgQVExportPDF::Compress() const {
    return FCompress->isChecked();
}

bool TDlgQVExportPDF::OpenAfter() const {
    return FOpenAfter->isChecked();
}

}  // namespace qv
