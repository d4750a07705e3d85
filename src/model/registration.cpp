/*
 * Fills the model's registries once per process, then clears away page files left behind. The cell
 * kinds come first, and several of their classes are registered again as add-in objects under
 * names of their own. The numeric and date kinds also receive preset formats, each written as a
 * pattern, a bar and a sample text. The dialog controls follow, and the deletion of stale files
 * and folders comes last.
 */
#include "model/registration.h"

#include <utility>

#include "model/cells/barcode/barcode2d_cell.h"
#include "model/cells/barcode/barcode_cell.h"
#include "model/cells/chart/chart_cell.h"
#include "model/cells/format_manager.h"
#include "model/cells/money_cell.h"
#include "model/cells/numeric_cell.h"
#include "model/cells/ole/ole_cell.h"
#include "model/cells/picture_cell.h"
#include "model/cells/report_view_cell.h"
#include "model/cells/rich_text_cell.h"
#include "model/cells/sub_report_cell.h"
#include "model/dialog/registration.h"
#include "model/page_files.h"

namespace qv {
namespace {

// In the order of the designer's list of kinds.
void RegisterCellKinds() {
    // Moving a line here changes the list that the designer shows. The texts are what the user
    // reads, while the class constants tie each kind to its code.
    TQVFormatManager& kinds = FormatManager();
    kinds.AddKind(TQvChart::kClass, "图表对象");
    kinds.AddKind(TQvReportCell::kClass, "常规");
    kinds.AddKind(TQVNumeric::kClass, "数值");
    kinds.AddKind(TQVDateTime::kClass, "日期/时间");
    kinds.AddKind(TQVRichText::kClass, "Rich文本");
    kinds.AddKind(TQVPicture::kClass, "图像");
    kinds.AddKind(TQVBarC::kClass, "条形码");
    kinds.AddKind(TQVMoney::kClass, "中式帐薄");
    kinds.AddKind(TQVSubReport::kClass, "子报表");
    kinds.AddKind(TQVReportView::kClass, "报表视图");
    kinds.AddKindEx(TQVOLE::kClass, "OLE对象", "在这个单元格插入一个OLE对象");
    kinds.AddKind(TQvBarCode2D::kClass, "二维条码");

    // These names are separate from the kinds above: a new cell kind doesn't become an add-in
    // object until it has a line here too.
    RegisterAddInObject(TQvChart::kClass, "QV_CHARTVIEW", "图表");
    RegisterAddInObject(TQVBarC::kClass, "QV_BARCODEVIEW", "条形码");
    RegisterAddInObject(TQVRichText::kClass, "QV_RICHVIEW", "Rich文本");
    RegisterAddInObject(TQVMoney::kClass, "QV_MONEYVIEW", "中国财务帐薄");
    RegisterAddInObject(TQVReportView::kClass, "QV_REPORTVIEW", "报表视图");
    RegisterAddInObject(TQVOLE::kClass, "QV_OLEVIEW", "OLE对象");
    // The picture class is handed over through a reference instead of an add-in name.
    PictureCellClass() = &TQVPicture::kClass;

    *kinds.FormatsOf(TQVNumeric::kClass) = {
        "0.00|12.10/总是固定两位小数点，有利于对齐。", ",0.00|-1,233.03/自动分节",      ",0.000|23.320", "#.##|23.2",
        ",#.##|23/自动分节，最多保留2位小数",          ",0.##|0.32/至少保留一个整数位",
    };
    *kinds.FormatsOf(TQVDateTime::kClass) = {
        "YYYY-MM-DD|2003-07-18/只显示日期部分(标准格式)。",
        "YYYY-MM-DD HH:MM:SS|2003-07-18 12:01:00 /日期时间完全格式",
        "YY-M-D HH:MM|03-7-18 12:01/日期时间简单格式",
        "YYYY/MM/DD| 2003/07/19",
    };
}

}  // namespace

void RegisterModel() {
    static bool registered = false;
    // The flag is set before the work starts, so a nested call returns at once. It also stays set
    // if a step below throws, and a later call won't try again.
    if (std::exchange(registered, true)) {
        return;
    }
    RegisterCellKinds();
    RegisterDialogControls();
    DeleteStalePageFiles(HostPageFolderPath());
    DeleteStaleStandInFolders(TPageFileFolder::DefaultStandInParent());
}

}  // namespace qv
