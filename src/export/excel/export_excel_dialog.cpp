/*
 * Builds the options dialog from a table of format boxes and reads the answers back through the
 * same table, so a further format needs just one more row there. Ticking the data-only box clears
 * and disables the whole format group.
 */
#include "export/excel/export_excel_dialog.h"

#include <QCheckBox>
#include <QGroupBox>

namespace qv {
namespace {

struct TFormatBox {
    const char* Name;
    const char* Text;
    bool TExcelFormats::*Option;
};

// Name is both what the box is created with and what Options looks it up by, so it must be unique
// within the group.
constexpr TFormatBox kFormatBoxes[] = {
    {"CBFName", "字体名称", &TExcelFormats::FontName}, {"CBFColor", "字体颜色", &TExcelFormats::FontColor},
    {"CBFSize", "字体大小", &TExcelFormats::FontSize}, {"CBFrame", "单元格边框", &TExcelFormats::Frame},
    {"CBAlign", "对齐方式", &TExcelFormats::Align},    {"CBFillColor", "填充颜色", &TExcelFormats::FillColor},
};
constexpr int kFormatColumns = 3;

}  // namespace

TDlgQVExportExcel::TDlgQVExportExcel(int pageCount) : TExportOptionsDialog("报表导出到Excel") {
    FFormatGroup = &AddGroup("格式选项", kFormatColumns);
    for (const TFormatBox& box : kFormatBoxes) {
        AddCheckBox(*FFormatGroup, box.Name, box.Text, true);
    }

    QGroupBox& options = AddGroup("导出选项");
    FOpenAfter = &AddCheckBox(options, "CBOpenExcel", "完成后打开Excel", true);
    FShowDuring = &AddCheckBox(options, "CBDispExcel", "导出过程中打开Excel", false);
    FOnlyData = &AddCheckBox(options, "CBOnlyData", "仅导出数据(最快)", false);
    // The signal comes on a change only; the box starts unticked, which agrees with the format
    // group being enabled at first.
    connect(FOnlyData, &QCheckBox::toggled, this, [this](bool onlyData) { OfferFormats(!onlyData); });

    AddPageRange(pageCount);
}

void TDlgQVExportExcel::OfferFormats(bool offered) {
    FFormatGroup->setEnabled(offered);
    // Disabling alone would leave the ticks for Options to read. Offering the formats again ticks
    // all of them, whatever was chosen before.
    for (QCheckBox* box : FFormatGroup->findChildren<QCheckBox*>()) {
        box->setChecked(offered);
    }
}

TExcelExportOptions TDlgQVExportExcel::Options() const {
    TExcelExportOptions options;
    for (const TFormatBox& box : kFormatBoxes) {
        // The box found is used without a check, so every row of the table needs its box in this
        // group.
        options.Formats.*box.Option = FFormatGroup->findChild<QCheckBox*>(box.Name)->isChecked();
    }
    options.OpenAfter = FOpenAfter->isChecked();
    options.ShowDuring = FShowDuring->isChecked();
    options.OnlyData = FOnlyData->isChecked();
    return options;
}

}  // namespace qv
