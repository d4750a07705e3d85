// What a cell offers to scripts and to the inspector.
#include "model/cell.h"
#include "model/designer_link.h"
#include "model/page_observer.h"
#include "model/property_table.h"
#include "model/report.h"
#include "widgets/font_dialog.h"

namespace qv {
namespace {

using TCell = TQvReportCell;
using TArgs = const TQvMethodArgs&;

// The font editor of the inspector serves the whole selection.
void EditFont(TQvObject& object) {
    // The dialog starts from the clicked cell's font and edits this copy. Cancelling returns
    // before BeforeChange, so no change is announced.
    TFont font = static_cast<TCell&>(object).GetFont();
    TQvDesigner* designer = CurrentDesigner();
    if (!designer || !ChooseFont(font)) {
        return;
    }
    designer->BeforeChange();
    std::vector<TQvView*> selection = designer->GetSelection();
    // Cells selected inside a grid are kept by the page's observer, apart from the designer's own
    // selection, so both lists are joined here.
    if (const TQvPageObserver* grid = designer->CurrentPage ? designer->CurrentPage->Control : nullptr) {
        selection.insert(selection.end(), grid->SelectedCells().begin(), grid->SelectedCells().end());
    }
    for (TQvView* view : selection) {
        // The selection can hold views that are not cells. Those are passed over, as are cells
        // whose design flags forbid changes.
        auto* cell = dynamic_cast<TCell*>(view);
        if (cell && !(cell->DesignFlags & kDontModify)) {
            cell->SetFont(font);
        }
    }
    designer->AfterChange();
}

// These names are what the inspector lists. The access behind each is bound under the same name in
// capitals by BindProperties, except Text, which DefineProperties binds.
void ListProperties(TQvPropTable& table) {
    table.AddFontProperties("双击此属性可以设置字体", EditFont);
    table.AddProperty("Text", kPropText, "设置对象的文本和计算公式");
    table.AddProperty("RowIndex", kPropScriptOnly);
    table.AddProperty("ColIndex", kPropScriptOnly);
    table.AddProperty("CharExtra", kPropInteger);
    table.AddProperty("LineExtra", kPropInteger);
    table.AddProperty("IfWordWrap", kPropBoolean, "文本自动换行时是否保持单词的完整性");
    table.AddProperty("CellTag1", kPropText, "对象附加属性1");
    table.AddProperty("CellTag2", kPropText, "对象附加属性2");
    table.AddProperty("CellTag3", kPropText, "对象附加属性3");
}

// Wraps a setter so that a new spacing takes effect on the layout at once: first the bounds, then
// the height. The height is calculated only for a cell that stands in a row.
template <class TGet>
void BindSpacing(TQvPropTable& table, const TText& name, TGet get, void (*set)(TCell&, const TVariant&)) {
    table.Bind<TCell>(name, get, [set](TCell& cell, const TVariant& value) {
        set(cell, value);
        cell.UpdateBounds();
        if (cell.Line) {
            cell.CalcHeight();
        }
    });
}

void BindProperties(TQvPropTable& table) {
    BindFontProps(
        table, [](TQvObject& cell) { return static_cast<TCell&>(cell).GetFont(); },
        [](TQvObject& cell, const TFont& font) { static_cast<TCell&>(cell).SetFont(font); });
    table.BindField("COLOR", &TQvView::FillColor);
    // A cell outside a grid has no row and answers -1.
    table.BindReadOnly<TCell>("ROWINDEX", [](TCell& cell) { return cell.Line ? cell.Line->Index : -1; });
    table.BindReadOnly<TCell>("COLINDEX", &TCell::ColIndex);
    BindSpacing(table, "CHAREXTRA", &TCell::CharExtra,
                [](TCell& cell, const TVariant& value) { cell.SetCharExtra(value.ToInteger()); });
    BindSpacing(table, "LINEEXTRA", &TCell::LineExtra,
                [](TCell& cell, const TVariant& value) { cell.SetLineExtra(value.ToInteger()); });
    BindSpacing(
        table, "IFWORDWRAP", [](TCell& cell) { return cell.HasOption(kCellKeepWords); },
        [](TCell& cell, const TVariant& value) { cell.SetOption(kCellKeepWords, value.ToBoolean()); });
    table.BindField("CELLTAG1", &TCell::CellTag1);
    table.BindField("CELLTAG2", &TCell::CellTag2);
    table.BindField("CELLTAG3", &TCell::CellTag3);
}

// Binds a script method that acts on the whole row of the cell it is called on. Without a row
// nothing happens, and the argument is not even evaluated.
void BindRowMethod(TQvPropTable& table, const TText& name, void (*run)(TQvReportLine&, const TVariant&)) {
    table.BindMethod<TCell>(name, [run](TCell& cell, TArgs args) {
        if (cell.Line) {
            run(*cell.Line, EvaluateArgument(args.P1));
        }
    });
}

// Binds a method that reads another cell of the same report by row and column. Outside a report,
// or where GetCell finds nothing, the script gets Null and no error. It is a template because the
// two readers return different types, which TVariant unites.
template <class TRead>
void BindCellReader(TQvPropTable& table, const TText& name, TRead read) {
    table.BindMethod<TCell>(name, [read](TCell& cell, TArgs args) {
        if (!cell.Line || !cell.Line->Report) {
            return TVariant::Null();
        }
        const int row = EvaluateArgument(args.P1).ToInteger();
        const TCell* other = cell.Line->Report->GetCell(row, EvaluateArgument(args.P2).ToInteger());
        return other ? TVariant((other->*read)()) : TVariant::Null();
    });
}

void BindMethods(TQvPropTable& table) {
    BindRowMethod(table, "SETLINECOLOR",
                  [](TQvReportLine& row, const TVariant& color) { row.SetFillColor(color.ToInteger()); });
    BindRowMethod(table, "SETLINEVISIBLE",
                  [](TQvReportLine& row, const TVariant& on) { row.SetVisible(on.ToBoolean()); });
    BindRowMethod(table, "SETLINEAUTOHEIGHT",
                  [](TQvReportLine& row, const TVariant& on) { row.SetFlag(kRowAutoHeight, on.ToBoolean()); });
    BindCellReader(table, "GETCELLTEXT", &TCell::GetText);
    BindCellReader(table, "GETCELLVALUE", &TCell::GetValue);
    table.BindMethod<TCell>("CALCRECT", [](TCell& cell, TArgs) {
        cell.CalcHeight();
        cell.UpdateBounds();
    });
    // Takes no argument and calculates nothing: the cell shows its own text as written, so a cell
    // holding "=1+2" displays "=1+2", not 3.
    table.BindMethod<TCell>("SETVALUE", [](TCell& cell, TArgs) {
        cell.DisplayValue = cell.GetText().Wide();
        cell.CalcHeight();
    });
}

}  // namespace

void TQvReportCell::DefineProperties(TQvPropTable& table) const {
    TQvView::DefineProperties(table);
    ListProperties(table);
    BindProperties(table);
    BindMethods(table);
    // Assigning TEXT bypasses SetText and therefore Calculate: the new lines become the display
    // value as they are, and a formula among them is evaluated only by a later calculation.
    table.Bind<TCell>("TEXT", &TCell::GetText, [](TCell& cell, const TVariant& value) {
        cell.Memo.SetText(value.ToText());
        cell.MemoLinesChanged();
    });
}

// Some properties, such as COLOR and the cell tags, are bound straight to fields, so the repaint
// is requested here for whatever name was set.
void TQvReportCell::SetPropValue(const TText& name, const TVariant& value) {
    TQvView::SetPropValue(name, value);
    Invalidate();
}

}  // namespace qv
