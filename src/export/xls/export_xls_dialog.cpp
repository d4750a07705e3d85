/*
 * Builds the options dialog of the spreadsheet export and hands its choices back as one set of
 * options.
 */
#include "export/xls/export_xls_dialog.h"

#include <QCheckBox>
#include <QRadioButton>

namespace qv {

TDlgQVExportXls::TDlgQVExportXls(const QString& fileName, int pageCount, bool pictureSource)
    : TExportOptionsDialog("报表导出为Excel文件") {
    AddFileEdit(fileName, {{"Exel文档(*.xls)", "*.xls"}, {"Html文档(*.html)", "*.html"}});

    QGroupBox& options = AddGroup("选项");
    FOpenAfter = &AddCheckBox(options, "CBOpenExcel", "完成后打开文件", true);
    FMultiSheet = &AddCheckBox(options, "CBMultSheet", "使用多工作表", false);
    FReSave = &AddCheckBox(options, "CBReConfirm", "转换为当前电脑上Office版本格式", true);

    AddPageRange(pageCount);

    QGroupBox& pictures = AddGroup("图片选项");
    // Only this button is kept, as the other one of the pair is its opposite.
    FPictureSource = &AddRadioButton(pictures, "RBPicSource", "导出原始图元(对图片不作任何处理)", pictureSource);
    AddRadioButton(pictures, "RBPicView", "导出预览视图(保持与预览效果一致)", !pictureSource);
}

void TDlgQVExportXls::OfferHtml() {
    setWindowTitle("导出报表文档为html");
    // Hiding keeps the check mark, so Options() can still report ReSave; the export ignores it
    // when the chosen file name leads to HTML.
    FReSave->hide();
    FOpenAfter->setChecked(false);
    FOpenAfter->setEnabled(false);
}

TXlsExportOptions TDlgQVExportXls::Options() const {
    return {.PictureSource = FPictureSource->isChecked(),
            .MultiSheet = FMultiSheet->isChecked(),
            .ReSave = FReSave->isChecked(),
            .OpenAfter = FOpenAfter->isChecked()};
}

}  // namespace qv
