/*
 * Builds the dialog's controls from a set of options and copies their state back when asked. The
 * picture and multi-page boxes are masters: unticking one greys the boxes that depend on it but
 * leaves their ticks alone.
 */
#include "export/html/export_html_dialog.h"

#include <QCheckBox>
#include <QPushButton>

namespace qv {

TQVHTML2ExportForm::TQVHTML2ExportForm(const THtmlExportOptions& options)
    : TScaleOptionsDialog("报表另存为HTML文档", "导出选项") {
    OkButton().setObjectName("Button1");
    CancelButton().setObjectName("Button2");

    FScale = &AddScaleEdit("E2", options.Scale);
    FImages = &AddOption("cbImages", "导出图片", options.ExportPictures);
    // AddDependent reads the master's tick, so a master has to be made before its dependents.
    FAllJpeg = &AddDependent(*FImages, "cbJPEG", "所有图片都转换为JPG", options.AllJPEG);

    const THNavigator& navigator = options.Navigator;
    FMultiPage = &AddOption("cbMultiPage", "多页设置", options.MultiPage);
    FAtTop = &AddDependent(*FMultiPage, "cbNavigatorTop", "在页面上方显示导航条", navigator.AtTop);
    FAtBottom = &AddDependent(*FMultiPage, "cbNavigatorBottom", "在页面下方显示导航条", navigator.AtBottom);
    FInFrame = &AddDependent(*FMultiPage, "cbNavigatorInFrame", "显示导航条边框", navigator.InFrame);
    FWide = &AddDependent(*FMultiPage, "cbNavigatorWide", "显示导航条外边框", navigator.WideInFrame);
}

QCheckBox& TQVHTML2ExportForm::AddDependent(QCheckBox& master, const char* name, const QString& text, bool checked) {
    QCheckBox& box = AddOption(name, text, checked);
    // The signal reports later changes only, so the starting state is set here.
    box.setEnabled(master.isChecked());
    connect(&master, &QCheckBox::toggled, &box, &QWidget::setEnabled);
    return box;
}

// Greyed boxes are read as well, so their ticks are kept for the next time; HasNavigator ignores
// the navigator's ticks while MultiPage is off.
void TQVHTML2ExportForm::Store(THtmlExportOptions& options) const {
    options.Scale = ScaleOrOne(*FScale);
    options.ExportPictures = FImages->isChecked();
    options.AllJPEG = FAllJpeg->isChecked();
    options.MultiPage = FMultiPage->isChecked();
    options.Navigator.AtTop = FAtTop->isChecked();
    options.Navigator.AtBottom = FAtBottom->isChecked();
    options.Navigator.InFrame = FInFrame->isChecked();
    options.Navigator.WideInFrame = FWide->isChecked();
}

}  // namespace qv
