/*
 * Connects the inspector's rows to what is selected in the designer. FillInspector shows the
 * selected objects, else the selected grid cells, else the page, and SetProperty follows the same
 * precedence, so an edit reaches what the rows describe. A committed row runs through
 * PropertyChanged to one of the three setters, and then the rows are filled afresh from the model.
 * With several objects a row stands for a property they all have, and its value is empty where
 * they differ.
 */
#include "designer/inspector/inspector_binding.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "model/control.h"
#include "model/designer_link.h"
#include "model/grid/report_ctrl.h"
#include "model/print/printer.h"
#include "model/report.h"
#include "model/report_context.h"
#include "model/units.h"

namespace qv {
namespace {

TText PageLabel(std::ptrdiff_t index) {
    return "Page" + TText::Number(index + 1);
}

/// The model's visible properties that all the objects have, sorted by name.
std::vector<const TQvPropRec*> CommonProperties(const std::vector<TQvObject*>& objects, const TQvObject& model,
                                                std::uint16_t excludedKinds) {
    // Starts with all of the model's records and strikes out those that some object lacks or
    // hides. The model is one of the objects, so its own hidden records go the same way.
    std::vector<const TQvPropRec*> records;
    for (const TQvPropRec& record : model.Properties().Records()) {
        records.push_back(&record);
    }
    const TQvPropTable* previous = nullptr;
    for (const TQvObject* object : objects) {
        const TQvPropTable& table = object->Properties();
        // Neighbours in the list often share a property table, which then needs checking only
        // once. A table that returns later is checked again, with the same result.
        if (std::exchange(previous, &table) != &table) {
            std::erase_if(records, [&](const TQvPropRec* record) {
                const TQvPropRec* own = table.FindProperty(record->Name);
                return !own || own->Type == kPropScriptOnly || (own->Type & excludedKinds) != 0;
            });
        }
    }
    std::ranges::sort(records, [](auto* left, auto* right) { return CompareText(left->Name, right->Name) < 0; });
    return records;
}

constexpr const char* kGeometry[] = {"Left", "Top", "Width", "Height"};

bool IsGeometry(const TText& name) {
    return std::ranges::any_of(kGeometry, [&](const char* known) { return SameText(name, known); });
}

/// A cell of the grid takes its place from its column and row; its own free-cell geometry is not used there.
const TQvReportCell* GridCellOf(const TQvObject& object) {
    const auto* cell = dynamic_cast<const TQvReportCell*>(&object);
    return cell && cell->Line ? cell : nullptr;
}

/// Scripts read the paper's size in whole millimetres; the inspector shows it as it is kept, which a commit keeps.
TVariant ValueOf(TQvObject& object, const TText& name) {
    if (const TQvReportCell* cell = GridCellOf(object); cell && IsGeometry(name)) {
        const TRect& rect = cell->CellRect;  // a merge's master spans the merge
        // The order must match kGeometry, whose index picks the value: "Width" is found at 2 and
        // gives rect.Width(). The search cannot fail, as IsGeometry has just matched the name.
        const int values[] = {rect.Left, rect.Top, rect.Width(), rect.Height()};
        return values[std::ranges::find_if(kGeometry, [&](const char* known) { return SameText(name, known); }) -
                      std::begin(kGeometry)];
    }
    if (const auto* page = dynamic_cast<const TQvReport*>(&object); page && !page->IsDialog()) {
        if (SameText(name, "Width")) {
            // The paper is kept in tenths of a millimetre, so a width of 2105 is shown as 210.5.
            return page->PaperWidth / kTenthsPerMM;
        }
        if (SameText(name, "Height")) {
            return page->PaperHeight / kTenthsPerMM;
        }
    }
    return object.GetPropValue(name);
}

/// Empty when the objects disagree.
TVariant CommonValue(const std::vector<TQvObject*>& objects, const TQvPropRec& record) {
    // A property that only its editor can change shows its name instead of a value, such as
    // "(Font)", and the objects are not compared.
    if ((record.Type & kPropEditor) != 0 && (record.Type & kPropText) == 0) {
        return "(" + record.Name + ")";
    }
    // There must be at least one object. Widths of 100, 100 and 120 give an empty value, and so
    // does a first object without a value.
    const TVariant value = ValueOf(*objects.front(), record.Name);
    const auto agrees = [&](TQvObject* object) { return ValueOf(*object, record.Name) == value; };
    if (!value.HasValue() || !std::all_of(objects.begin() + 1, objects.end(), agrees)) {
        return {};
    }
    return (record.Type & kPropLength) != 0 ? LengthText(value.ToDouble()) : value;
}

TProp RowFor(const TQvPropRec& record, TQvObject& model, bool onDialogPage) {
    TProp row{.Name = record.Name, .RowKind = record.Type, .HintText = record.Hint};
    // A length has no number format of its own: on a dialog page it is edited as a whole number,
    // elsewhere with decimals.
    if (record.Type == kPropLength) {
        row.RowKind |= onDialogPage ? kPropInteger : kPropFloat;
    }
    if (record.EnumItems) {
        row.EnumItems = record.EnumItems(model);
    }
    if (record.Editor) {
        // The row may outlive the object, so the object is held weakly and a late click does
        // nothing. The editor is held by reference and relies on the property table staying alive.
        row.EditorProc = [&editor = record.Editor, object = TWeakRef(&model)] {
            if (object) {
                editor(*object);
            }
        };
    }
    return row;
}

// Properties outside the table may always be changed here. With kDontMove set, Left and Top are
// refused while Width still passes.
bool MayChange(const TQvView& view, const TText& property) {
    static constexpr std::pair<const char*, TQvDesignRestriction> kRestrictions[] = {
        {"Name", kDontModify}, {"Left", kDontMove}, {"Top", kDontMove}, {"Width", kDontSize}, {"Height", kDontSize},
    };
    return std::ranges::none_of(kRestrictions, [&](const auto& restriction) {
        return (view.DesignFlags & restriction.second) != 0 && SameText(property, restriction.first);
    });
}

/// Another paper or orientation brings its own size with it.
void ApplyPaper(TQvReport& page, int formerPaper, TPrinterOrientation formerOrientation) {
    TSize size{page.PaperWidth, page.PaperHeight};
    const bool turned = page.Orientation != formerOrientation;
    if (!Printer().IsCustomPaper(page.PaperSize) && (turned || page.PaperSize != formerPaper)) {
        size = {};
    } else if (turned) {
        std::swap(size.Width, size.Height);
    }
    page.SetPaper(page.PaperSize, size.Width, page.Orientation, page.PaperBin, size.Height);
}

}  // namespace

bool ObjectNameIsFree(const TQvView& view, const TText& name) {
    // The object's own name counts as taken too, so committing it unchanged makes SetOnObjects
    // leave the object alone.
    if (CurReport() && CurReport()->FindObject(name)) {
        return false;
    }
    return !dynamic_cast<const TQvControl*>(&view) || !FindComponentByPath(view.GetReport(), name);
}

TInspectorBinding::TInspectorBinding(TQvDesigner& designer, TQvInspForm& inspector)
    : FDesigner(designer), FInspector(&inspector) {
    inspector.OnChangeProperty = [this](int row) { PropertyChanged(row); };
    inspector.OnGetObjects = [this](TStringList& names) { FillObjectNames(names); };
    inspector.OnSelectObject = [this](const TText& name) { FDesigner.SelectByName(name); };
}

// The callbacks capture `this`, so they must be gone before the binding is.
TInspectorBinding::~TInspectorBinding() {
    if (FInspector) {
        FInspector->OnChangeProperty = nullptr;
        FInspector->OnGetObjects = nullptr;
        FInspector->OnSelectObject = nullptr;
    }
}

TQvReport& TInspectorBinding::Page() const {
    return FDesigner.GetWorkSpace().Report();
}

std::vector<TQvView*> TInspectorBinding::SelectedCells() const {
    // A dialog page has no grid cells to offer, so without selected objects its own properties are
    // shown.
    if (Page().IsDialog()) {
        return {};
    }
    const TQvCellList& cells = FDesigner.GetWorkSpace().SelectedCells();
    return {cells.begin(), cells.end()};
}

void TInspectorBinding::FillInspector() {
    // This also forgets the inspected object, which is set again below only for a page or a single
    // view.
    FInspector->ClearProperties();
    const std::vector<TQvView*> objects = FDesigner.GetSelection();
    const std::vector<TQvView*> views = objects.empty() ? SelectedCells() : objects;
    if (views.empty()) {
        const std::vector<TQvReport*> pages = Page().TopReport().GetAllPages();
        FInspector->InspectedObject = &Page();
        // The label follows the page's position: the third page has index 2 and becomes "Page3".
        FInspector->InspectedName = PageLabel(std::ranges::find(pages, &Page()) - pages.begin());
        AddRows({&Page()}, Page(), 0);
    } else {
        if (views.size() == 1) {
            FInspector->InspectedObject = views.front();
            FInspector->InspectedName = views.front()->GetViewName();
        }
        // The first cell is the model among cells, but the last object among objects. Properties
        // marked kPropSingleOnly are left out for several objects, though not for several cells.
        AddRows({views.begin(), views.end()}, objects.empty() ? *views.front() : *views.back(),
                objects.size() > 1 ? kPropSingleOnly : 0);
    }
    FInspector->Rebuild();
}

/// `model` is the one among the objects that supplies hints, choices and editors.
void TInspectorBinding::AddRows(const std::vector<TQvObject*>& objects, TQvObject& model, std::uint16_t excludedKinds) {
    for (const TQvPropRec* record : CommonProperties(objects, model, excludedKinds)) {
        FInspector->AddProperty(RowFor(*record, model, Page().IsDialog()), CommonValue(objects, *record));
    }
}

// Lists the pages first, then the current page's objects, then its grid cells row by row. A name
// picked from this list comes back through SelectByName.
void TInspectorBinding::FillObjectNames(TStringList& names) const {
    const std::ptrdiff_t pageCount = std::ssize(Page().TopReport().GetAllPages());
    for (std::ptrdiff_t index = 0; index < pageCount; ++index) {
        names.Add(PageLabel(index));
    }
    for (const auto& object : Page().Objects) {
        names.Add(object->GetViewName());
    }
    if (Page().IsDialog()) {
        return;
    }
    for (const auto& row : Page().Rows) {
        for (const auto& cell : row->Cells) {
            names.Add(cell->GetViewName());
        }
    }
}

// The row's text is converted inside the guarded call, so text that does not suit the property is
// reported like any other failure and nothing is set.
void TInspectorBinding::PropertyChanged(int row) {
    const TText name = FInspector->Row(row).Name;
    // After a failure too the rows are filled again, which brings the old value back.
    RunReportingErrors([&] { SetProperty(name, FInspector->GetValue(row)); });
    FillInspector();
    FDesigner.RedrawPage();
    FDesigner.UpdateTools();
}

// Must keep the precedence of FillInspector, or a value would go to something other than what the
// rows show.
void TInspectorBinding::SetProperty(const TText& name, const TVariant& value) {
    if (const std::vector<TQvView*> objects = FDesigner.GetSelection(); !objects.empty()) {
        SetOnObjects(objects, name, value);
    } else if (!SelectedCells().empty()) {
        SetOnCells(name, value);
    } else {
        SetOnPage(name, value);
    }
}

void TInspectorBinding::SetOnObjects(const std::vector<TQvView*>& objects, const TText& name, const TVariant& value) {
    // Saved once, before the first change, so the whole selection shares one undo step.
    FDesigner.SaveUndo(TQvUndoKind::Modify);
    for (TQvView* object : objects) {
        // An object that may not take the value is passed over silently, and the others still get
        // it. A new name must also be free at the moment it is set.
        if (MayChange(*object, name) && (!SameText(name, "Name") || ObjectNameIsFree(*object, value.ToText()))) {
            object->SetPropValue(name, value);
        }
    }
}

void TInspectorBinding::SetOnCells(const TText& name, const TVariant& value) {
    // A grid cell's place is its column and row: its edges move as dragging them does, and its left and top stay.
    if (SameText(name, "Name") || SameText(name, "Left") || SameText(name, "Top")) {
        return;
    }
    TQvReportCtrl& grid = FDesigner.GetWorkSpace();
    // A width moves the right edge of the cells and a height the bottom one. Cells that must not
    // be sized are left out beforehand.
    if (const bool width = SameText(name, "Width"); width || SameText(name, "Height")) {
        TQvCellList sizable;
        std::ranges::copy_if(grid.SelectedCells(), std::back_inserter(sizable),
                             [&](const TQvReportCell* cell) { return MayChange(*cell, name); });
        constexpr double kFarOff = 1e6;  // the drag's limits take over long before
        // Clamped before rounding, because a huge number would not fit an int: 1e12 becomes
        // 1000000, while 120.6 becomes 121.
        grid.SizeAsDragged(sizable, width ? TQvSide::Right : TQvSide::Bottom,
                           static_cast<int>(std::lround(std::clamp(value.ToDouble(), -kFarOff, kFarOff))));
        return;
    }
    FDesigner.BeforeChange();
    for (TQvReportCell* cell : grid.SelectedCells()) {
        if (MayChange(*cell, name)) {
            cell->SetPropValue(name, value);
        }
        // A new text may need another height, so it is calculated here, before the rows are laid
        // out.
        if (SameText(name, "Text")) {
            cell->CalcHeight();
        }
    }
    // Done once, after all cells have their values, instead of once per cell.
    grid.RelayoutRows();
}

void TInspectorBinding::SetOnPage(const TText& name, const TVariant& value) {
    FDesigner.BeforeChange();
    TQvReport& page = Page();
    // The former paper and orientation must be read before SetPropValue overwrites them, since
    // ApplyPaper tells by them what has changed.
    const int paper = page.PaperSize;
    const TPrinterOrientation orientation = page.Orientation;
    page.SetPropValue(name, value);
    FDesigner.SetModified(true);
    if (!page.IsDialog()) {
        ApplyPaper(page, paper, orientation);
    }
    // Comes last, so that listeners find the page with its final paper size.
    Fire(OnPageChanged);
}

}  // namespace qv
