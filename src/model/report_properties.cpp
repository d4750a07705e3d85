// What a page offers to scripts and to the inspector. Every name works on every page; only the list depends on its
// type.
#include <QDialog>

#include "model/control.h"
#include "model/designer_link.h"
#include "model/print/printer.h"
#include "model/property_table.h"
#include "model/report.h"
#include "model/units.h"
#include "platform/rounding.h"

namespace qv {
namespace {

// Builds the property table of a page in two steps: a list of names, editor kinds and hints chosen
// by page type, then accessors that read and write the page's fields. Paper sizes and margins are
// kept in tenths of a millimetre, and the accessors turn them into millimetres and back. Scripts
// take another path: the list entry calls EditPageScript, which lends the text to a temporary
// control for the editor.
constexpr double kTenthsPerMm = 10;

// Carries a page's script through the editor of objects.
class TScriptCarrier final : public TQvControl {
public:
    const TQvClass& Class() const override {
        static constexpr TQvClass kClass{"TQvControl", 0, 0, CreateView<TScriptCarrier>};
        return kClass;
    }
};

void EditScript(TQvObject& page) {
    // The callback receives the base type. The cast holds because this function is local to the
    // file and is given just to the two page lists.
    static_cast<TQvReport&>(page).EditPageScript();
}

TQvEnumItems Papers(const TQvObject& /*page*/) {
    const TQVPrinter& printer = Printer();
    // Names and codes are matched by position, so the two lists must keep the same order. They are
    // fetched from the printer when this function is called, not when the table is built.
    return {printer.PaperNames(), {printer.PaperCodes().begin(), printer.PaperCodes().end()}};
}

void ListDialogProperties(TQvPropTable& table) {
    // The numbers belong to the names by position: bsDialog is stored as 3 and bsSizeable as 2.
    table.AddEnumProperty("BorderStyle", "bsDialog;bsSizeable", "设置窗口样式", {3, 2});
    table.AddProperty("Caption", kPropText, "设置窗口标题");
    table.AddProperty("Color", kPropColor, "设置窗颜色");
    table.AddProperty("Left", kPropLength);
    table.AddProperty("Top", kPropLength);
    // Whole pixels here, whereas the paper list declares the same names as lengths; BindSize makes
    // the same distinction when it reads and writes.
    table.AddProperty("Width", kPropInteger);
    table.AddProperty("Height", kPropInteger);
    table.AddEnumProperty("Position", "poDesigned;poScreenCenter", {}, {0, 4});
    // BindProperties has no accessor for this name or for OnBeforePrint; the script is changed
    // through the callback.
    table.AddProperty("OnActivate", kPropLongText, "窗口激活时执行的脚本", EditScript);
}

void ListPaperProperties(TQvPropTable& table) {
    table.AddProperty("Width", kPropLength);
    table.AddProperty("Height", kPropLength);
    table.AddEnumProperty("Size", Papers, "设置纸张类型");
    table.AddProperty("LeftMargin", kPropLength, "左边距");
    table.AddProperty("TopMargin", kPropLength, "上边距");
    table.AddProperty("RightMargin", kPropLength, "右边距");
    table.AddProperty("BottomMargin", kPropLength, "下边距");
    table.AddEnumProperty("Orientation", "poPortrait;poLandscape", "纸张方向", {0, 1});
    table.AddProperty("Columns", kPropInteger, "设置报表栏数");
    table.AddProperty("IfGridResetOnPreview", kPropBoolean, "预览时可以调整表格线(列宽)");
    table.AddProperty("IfCanModify", kPropBoolean, "预览时可编辑页面");
    table.AddProperty("IfTwicePrepare", kPropBoolean, "两遍扫描报表,用到\"#总页数\"变量时需要此选项");
    table.AddProperty("IfPrintFill", kPropBoolean, "是否套打模板");
    table.AddProperty("IfDontPrintBkPic", kPropBoolean, "不打印背景图片");
    table.AddProperty("IfKeepPageFooter", kPropBoolean,
                      "保持页尾在底部，页尾部分包括\"页尾\"、\"表尾\"及\"组尾\"等带区");
    table.AddProperty("OnBeforePrint", kPropLongText, "设置页面脚本代码", EditScript);
}

int TenthsOf(const TVariant& millimetres) {
    // 12.34 mm becomes 123.4 and is stored as 123. LimitExtent comes after the rounding, so that
    // it bounds the value that is really stored.
    return LimitExtent(RoundEven(millimetres.ToDouble() * kTenthsPerMm));
}

// The form's size in pixels on a dialog page, the paper's in millimetres on a report page.
void BindSize(TQvPropTable& table, const TText& name, int TQvReport::*ofDialog, int TQvReport::*ofPaper) {
    // Each access looks at the page type anew. A paper width of 2100 reads as 210, and writing 210
    // stores 2100; on a dialog page 210 stays 210. Reading paper gives whole millimetres, so 2159
    // reads as 216, while writing keeps tenths.
    table.Bind<TQvReport>(
        name,
        [=](TQvReport& page) { return page.IsDialog() ? page.*ofDialog : RoundEven(page.*ofPaper / kTenthsPerMm); },
        [=](TQvReport& page, const TVariant& value) {
            if (page.IsDialog()) {
                page.*ofDialog = LimitExtent(value.ToInteger());
            } else {
                page.*ofPaper = TenthsOf(value);
            }
        });
}

void BindMargin(TQvPropTable& table, const TText& name, int TRect::*side) {
    // Unlike a paper size, a margin is read with its fraction: 125 gives 12.5.
    table.Bind<TQvReport>(
        name, [side](TQvReport& page) { return page.Margin.*side / kTenthsPerMm; },
        [side](TQvReport& page, const TVariant& value) {
            // One side is changed in a copy and the full rectangle goes through SetMargins, so the
            // other three sides pass along unchanged and the page gets to handle the change as
            // one.
            TRect margins = page.Margin;
            margins.*side = TenthsOf(value);
            page.SetMargins(margins);
        });
}

void BindFlag(TQvPropTable& table, const TText& name, TQvPageFlag flag) {
    table.Bind<TQvReport>(
        name, [flag](TQvReport& page) { return page.GetFlag(flag); },
        [flag](TQvReport& page, const TVariant& value) { page.SetFlag(flag, value.ToBoolean()); });
}

void SetCaption(TQvReport& page, const TVariant& value) {
    page.DialogCaption = value.ToText();
    // The stored caption is enough while no form is open; an open one has its title set from it at
    // once.
    if (page.ActiveDialogForm) {
        page.ActiveDialogForm->setWindowTitle(page.DialogCaption.Wide());
    }
}

void BindProperties(TQvPropTable& table) {
    // Without a setter, so a script cannot turn a report page into a dialog page by assignment.
    table.BindReadOnly<TQvReport>("TYPE", &TQvReport::PageType);
    table.BindField("NAME", &TQvObject::Name);
    table.BindField("VISIBLE", &TQvReport::Visible);
    table.BindField("BORDERSTYLE", &TQvReport::DialogBorderStyle);
    table.Bind<TQvReport>("CAPTION", &TQvReport::DialogCaption, SetCaption);
    table.BindField("COLOR", &TQvReport::Color);
    table.BindField("LEFT", &TQvReport::DialogLeft);
    table.BindField("TOP", &TQvReport::DialogTop);
    BindSize(table, "WIDTH", &TQvReport::DialogWidth, &TQvReport::PaperWidth);
    BindSize(table, "HEIGHT", &TQvReport::DialogHeight, &TQvReport::PaperHeight);
    table.BindField("POSITION", &TQvReport::DialogPosition);
    table.BindField("SIZE", &TQvReport::PaperSize);
    BindMargin(table, "LEFTMARGIN", &TRect::Left);
    BindMargin(table, "TOPMARGIN", &TRect::Top);
    BindMargin(table, "RIGHTMARGIN", &TRect::Right);
    BindMargin(table, "BOTTOMMARGIN", &TRect::Bottom);
    table.BindField("ORIENTATION", &TQvReport::Orientation);
    table.BindField("COLUMNS", &TQvReport::Columns);
    table.BindField("IFGRIDRESETONPREVIEW", &TQvReport::IfGridResetOnPreview);
    table.BindField("IFCANMODIFY", &TQvReport::IfCanModify);
    table.BindField("IFTWICEPREPARE", &TQvReport::IfTwicePrepare);
    BindFlag(table, "IFPRINTFILL", IfPrintFillRep);
    BindFlag(table, "IFDONTPRINTBKPIC", IfDontPrintBkPic);
    BindFlag(table, "IFKEEPPAGEFOOTER", IfKeepPageFooter);
}

}  // namespace

void TQvReport::DefineProperties(TQvPropTable& table) const {
    table.AddProperty("Name", kPropScriptOnly);
    table.AddEnumProperty("Type", "ptReport;ptDialog", "页面类型,该属性只读", {0, 1});
    table.AddProperty("Visible", kPropScriptOnly);
    (IsDialog() ? ListDialogProperties : ListPaperProperties)(table);
    BindProperties(table);
}

TVariant TQvReport::GetPropValue(const TText& name) {
    // A name without an accessor yields an empty variant here and does not reach the base class.
    return Properties().FindAccessor(name) ? TQvObject::GetPropValue(name) : TVariant();
}

void TQvReport::EditPageScript() {
    // The carrier lives just for this call, so its text is copied in and out. If the editor
    // throws, the last assignment is skipped and PageScript stays as it was.
    TScriptCarrier carrier;
    carrier.Script = PageScript;
    EditObjectText(&carrier);
    PageScript = carrier.Script;
}

}  // namespace qv
