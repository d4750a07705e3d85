/*
 * Shows the RTF options in check boxes and reads them back into a new struct.
 */
#include "export/rtf/export_rtf_dialog.h"

#include <QCheckBox>

namespace qv {

TDlgQVExportRtf::TDlgQVExportRtf(const TRtfExportOptions& options)
    : TScaleOptionsDialog("导出报表到RTF文档", "导出选项") {
    AddScaleEdits("E1", "E2", options.Scale);
    FPageBreaks = &AddOption("CB5", "按QVR报表页面进行分页", options.PageBreaks);
    FExportBitmaps = &AddOption("CB2", "导出图片单元格", options.ExportBitmaps);
    // Without the tick, rows become paragraphs with tab stops, not a table without lines.
    FConvertToTable = &AddOption("CB3", "导出表格线边框", options.ConvertToTable);
}

TRtfExportOptions TDlgQVExportRtf::Options() const {
    // TQVExportRTF::Export calls this after a cancel too, when the scale edits may hold unfinished
    // input.
    return {.Scale = Scale(ScaleOrOne),
            .PageBreaks = FPageBreaks->isChecked(),
            .ExportBitmaps = FExportBitmaps->isChecked(),
            .ConvertToTable = FConvertToTable->isChecked()};
}

}  // namespace qv
