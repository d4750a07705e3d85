// The commands on the look of cells: font, alignment, colours, borders and the fitting of text.
#include "designer/commands/command.h"
#include "designer/design_form.h"
#include "designer/dialogs/format/format_dialog.h"
#include "designer/dialogs/grid_dialogs.h"
#include "designer/window/format_tools.h"
#include "designer/workspace/work_space.h"
#include "model/report.h"

namespace qv {
namespace {

using enum TNeed;

// These undo texts are shared by groups of rows, so that every command of a group appears under
// one name in the undo history.
constexpr const char* kBorders = "设置边框";
constexpr const char* kWrap = "设置文本控制方式";
constexpr const char* kAutoMerge = "设置单元格自动向下合并相同的项";
constexpr const char* kAlign = "设置对齐方式";
constexpr const char* kDiagonal = "设置斜线";
// For commands that are checkable and also mark the report modified.
constexpr unsigned kSwitch = kToggles | kChanges;

// The dialog receives a callback for the snapshot instead of one being taken here, so the undo
// step gets the caption that the dialog passes. That is why the row has no undo text.
void EditFormat(const TCall& call) {
    EditCellFormat(call.Grid, call.Grid.CurrentCell(),
                   [&](const QString& caption) { call.Form.SaveUndoSnapshot(caption); });
}

// The dialog starts from the values of the active cell, but the result goes to the whole
// selection. With no active cell, or after a cancel, spacing is empty and neither a snapshot nor a
// change is made.
void EditSpacing(const TCall& call) {
    const TQvReportCell* cell = call.Form.ActiveCell();
    const auto spacing =
        cell ? AskCellSpacing({cell->CharExtra, cell->LineExtra, cell->HasOption(kCellKeepWords)}) : std::nullopt;
    if (spacing) {
        call.Form.SaveUndoSnapshot("设置字符间距和行间距");
        call.Grid.SetSelSpacing(spacing->CharExtra, spacing->LineExtra, spacing->KeepWords);
    }
}

// Reads the selection's font, switches one style on or off by the state of the button, and writes
// the font back. Without a font to read nothing happens. BeforeChange must come ahead of
// SetSelFont, and stands in for the undo text that these rows lack.
template <TFontStyles kStyle>
void SetFontStyle(const TCall& call) {
    if (std::optional<TFont> font = call.Grid.GetSelFont()) {
        call.Form.BeforeChange();
        font->SetStyle(kStyle, call.Checked);
        call.Grid.SetSelFont(*font);
    }
}

// Makes a command function out of a grid setter and a fixed value, so that a table row can point
// to it. For example, kSetHAlign<TQvHAlign::Left> calls SetSelHAlign(TQvHAlign::Left). Checked is
// not looked at, so triggering an alignment that is already on applies it again and does not
// remove it.
template <auto kSet, auto kValue>
void Set(const TCall& call) {
    (call.Grid.*kSet)(kValue);
}

void SetTextColor(const TCall& call) {
    call.Grid.SetSelFontColor(call.Form.FormatTools().TextColor());
}

void SetFillColor(const TCall& call) {
    // The colour is kept in a local because the button's own colour may be changed below, after
    // the cells have been filled.
    const TColor color = call.Form.FormatTools().FillColor();
    call.Grid.SetSelFillColor(color);
    // Having taken the fill away, the button offers white, not another "no fill".
    if (color == kColorNone) {
        call.Form.FormatTools().SetFillColor(kColorWhite);
    }
}

// Goes through the sides one by one with the same black line. With the style None this takes the
// borders away, so one template serves both "no borders" and "all borders".
template <TQvLineStyle kStyle>
void SetAllBorders(const TCall& call) {
    for (const TQvSide side : kAllSides) {
        call.Grid.SetSelBorders(side, {1, kStyle, kColorBlack});
    }
}

// The six places all get the same line, and parts selects the ones that are to change. Hiding a
// border means setting a line of style None, not skipping it.
void SetLines(const TCall& call, unsigned parts, bool shown) {
    const TQvCellBorder line{1, shown ? TQvLineStyle::Solid : TQvLineStyle::None, kColorBlack};
    call.Grid.SetSelBorderLines({line, line, line, line, line, line}, parts);
}

// Ignores the state of the action, as the outline and inside commands are not checkable and can
// only draw.
template <unsigned kParts>
void DrawLines(const TCall& call) {
    SetLines(call, kParts, true);
}

// Here the state decides: checking the button draws the line and unchecking it removes the line.
template <unsigned kParts>
void ToggleLines(const TCall& call) {
    SetLines(call, kParts, call.Checked);
}

// Changes one bit and keeps the other diagonals, so several can be shown together. With a bit of
// 4, for example, lines of 1 become 5 when checked and 1 again when unchecked. Only the current
// cell is changed, not the whole selection, and the code relies on the rows' need of Cells to have
// one.
template <TQvDiagonal kBit>
void ToggleDiagonal(const TCall& call) {
    std::int32_t& lines = call.Grid.CurrentCell()->DiagonalLines;
    lines = call.Checked ? lines | kBit : lines & ~kBit;
}

// These shorthands name an instance of Set by its value alone, which keeps the table rows short.
// In the two alignment ones the template parameter kAlign hides the undo text of the same name,
// which the table uses again further down.
template <TQvWrapMode kMode>
constexpr auto kSetWrap = Set<&TQvReportCtrl::SetSelWrapMode, kMode>;
template <TQvAutoMerge kMode>
constexpr auto kSetAutoMerge = Set<&TQvReportCtrl::SetSelAutoMerge, kMode>;
template <TQvHAlign kAlign>
constexpr auto kSetHAlign = Set<&TQvReportCtrl::SetSelHAlign, kAlign>;
template <TQvVAlign kAlign>
constexpr auto kSetVAlign = Set<&TQvReportCtrl::SetSelVAlign, kAlign>;

constexpr TNeed kAny = CellsOrObjects;

// Rows with an undo text rely on Execute for the snapshot. Those without one, such as the format,
// spacing and font style rows, call functions that prepare the undo step themselves. The functions
// that read Checked need kToggles on their rows, since an action that is not checkable always
// reports false.
constexpr TCommand kCommands[] = {
    {"N29", "单元格类型和格式...", TIcon::CellFormat, EditFormat, Cells},
    {"N89", "字符间距和行间距设置...", TIcon::Spacing, EditSpacing, kAny},

    {"BBold", "粗体", TIcon::Bold, SetFontStyle<kFontBold>, kAny, nullptr, kToggles},
    {"BItalic", "斜体", TIcon::Italic, SetFontStyle<kFontItalic>, kAny, nullptr, kToggles, "Ctrl+I"},
    {"BUnderline", "下划线", TIcon::Underline, SetFontStyle<kFontUnderline>, kAny, nullptr, kToggles, "Ctrl+U"},
    {"BTextColor", "字体颜色", TIcon::TextColor, SetTextColor, kAny, "设置字体颜色"},
    {"BCellColor", "填充颜色", TIcon::FillColor, SetFillColor, kAny, "设置填充颜色"},

    {"BLeft", "左对齐", TIcon::AlignLeft, kSetHAlign<TQvHAlign::Left>, kAny, kAlign, kSwitch},
    {"BCenter", "水平居中", TIcon::AlignCenter, kSetHAlign<TQvHAlign::Center>, kAny, kAlign, kSwitch},
    {"BRight", "右对齐", TIcon::AlignRight, kSetHAlign<TQvHAlign::Right>, kAny, kAlign, kSwitch},
    {"BTop", "上对齐", TIcon::AlignTop, kSetVAlign<TQvVAlign::Top>, kAny, kAlign, kSwitch},
    {"BVCenter", "垂直居中", TIcon::AlignMiddle, kSetVAlign<TQvVAlign::Center>, kAny, kAlign, kSwitch},
    {"BBottom", "下对齐", TIcon::AlignBottom, kSetVAlign<TQvVAlign::Bottom>, kAny, kAlign, kSwitch},

    {"NAutoBreak", "自动换行/根据文本长度自动调整单元格高度", {}, kSetWrap<TQvWrapMode::Grow>, kAny, kWrap, kToggles},
    {"NStretch", "自动调整字体大小/上对齐时会自动换行", {}, kSetWrap<TQvWrapMode::Shrink>, kAny, kWrap, kToggles},
    {"NCutText", "截断文字/自动换行,超出单元格部分截断", {}, kSetWrap<TQvWrapMode::Clip>, kAny, kWrap, kToggles},
    {"NNone", "无控制/自动换行,文本可超出单元格", {}, kSetWrap<TQvWrapMode::Uncontrolled>, kAny, kWrap, kToggles},

    {"NAutoMerge0", "无自动合并", {}, kSetAutoMerge<TQvAutoMerge::None>, Cells, kAutoMerge, kToggles},
    {"NAutoMerge1",
     "自动合并上下单元格中相同的项",
     {},
     kSetAutoMerge<TQvAutoMerge::Equal>,
     Cells,
     kAutoMerge,
     kToggles},
    {"NAutoMerge2",
     "约束合并上下单元格中相同的项(受左边最近一个合并列的约束)",
     {},
     kSetAutoMerge<TQvAutoMerge::WithinLeftBlock>,
     Cells,
     kAutoMerge,
     kToggles},

    {"BRemoveBorders", "无边框", TIcon::BorderNone, SetAllBorders<TQvLineStyle::None>, kAny, kBorders, 0, "Ctrl+D"},
    {"BAllBorders", "所有边框", TIcon::BorderAll, SetAllBorders<TQvLineStyle::Solid>, kAny, kBorders},
    {"BFrameBorders", "外边框", TIcon::BorderFrame, DrawLines<kBorderOutline>, kAny, kBorders},
    {"BInsideBorders", "内边框", TIcon::BorderInside, DrawLines<kBorderInside>, kAny, kBorders},
    {"BLeftBorder", "左边框", TIcon::BorderLeft, ToggleLines<kBorderLeft>, kAny, kBorders, kToggles},
    {"BVMidBorder", "内部竖线", TIcon::BorderInnerVertical, ToggleLines<kBorderInnerVertical>, kAny, kBorders,
     kToggles},
    {"BRightBorder", "右边框", TIcon::BorderRight, ToggleLines<kBorderRight>, kAny, kBorders, kToggles},
    {"BTopBorder", "上边框", TIcon::BorderTop, ToggleLines<kBorderTop>, kAny, kBorders, kToggles},
    {"BHMidBorder", "内部横线", TIcon::BorderInnerHorizontal, ToggleLines<kBorderInnerHorizontal>, kAny, kBorders,
     kToggles},
    {"BBottomBorder", "下边框", TIcon::BorderBottom, ToggleLines<kBorderBottom>, kAny, kBorders, kToggles},
    {"BLeft1Border", "对角斜线", TIcon::DiagonalToCorner, ToggleDiagonal<kDiagonalLeftToCorner>, Cells, kDiagonal,
     kToggles},
    {"BLeft2Border", "斜线至右边", TIcon::DiagonalToSide, ToggleDiagonal<kDiagonalLeftToSide>, Cells, kDiagonal,
     kToggles},
    {"BLeft3Border", "斜线至下边", TIcon::DiagonalToBottom, ToggleDiagonal<kDiagonalLeftToBottom>, Cells, kDiagonal,
     kToggles},
};

}  // namespace

std::span<const TCommand> FormatCommands() {
    return kCommands;
}

}  // namespace qv
