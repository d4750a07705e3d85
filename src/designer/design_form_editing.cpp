// The designer's selection, and the changes that are made to it.
#include <algorithm>

#include <QAction>

#include "designer/design_form.h"
#include "designer/dialogs/expression_builder.h"
#include "designer/dialogs/pickers.h"
#include "designer/editors/editor_form.h"
#include "designer/workspace/work_space.h"
#include "model/report.h"
#include "platform/number_format.h"

namespace qv {
namespace {

// The captions of the steps that take back a cell's typed text, and any other change to grid cells.
constexpr const char* kTypingStep = "输入文字";
constexpr const char* kCellStep = "修改单元格";
constexpr const char* kPageStep = "修改页面属性";

TQvView* FindByName(const TQvReport& page, const TText& name) {
    const auto found =
        std::ranges::find_if(page.Objects, [&](const auto& object) { return SameText(object->Name, name); });
    return found == page.Objects.end() ? nullptr : found->get();
}

TQvReportCell* FindGridCell(const TQvReport& page, const TText& name) {
    for (const auto& row : page.Rows) {
        for (const auto& cell : row->Cells) {
            if (SameText(cell->GetViewName(), name)) {
                return cell.get();
            }
        }
    }
    return nullptr;
}

}  // namespace

bool TQvDesignForm::GetModified() const {
    return GetReport().TopReport().Modified;
}

// Both flags sit on the top report, whichever page is shown. Modified follows the argument, while
// ComponentModified can only be raised here: SetModified(false) leaves it as it was.
void TQvDesignForm::SetModified(bool modified) {
    TQvReport& report = GetReport().TopReport();
    report.Modified = modified;
    report.ComponentModified |= modified;
}

void TQvDesignForm::SaveUndoSnapshot(const QString& description) {
    FHistory.RecordSnapshot(Page(), description);
    SetModified(true);
    UpdateUndoCommands();
}

// The page is captured before the change runs, but the step is recorded only when the change
// returns true, so a cancelled change leaves the history alone. A change that altered the page
// must therefore return true, or nothing can take it back.
void TQvDesignForm::ChangeWithUndo(const QString& description, const std::function<bool()>& change) {
    TQvUndoRec before = FHistory.Capture(Page());
    if (change()) {
        FHistory.RecordCaptured(std::move(before), description);
        SetModified(true);
        UpdateUndoCommands();
    }
}

// Typing on in one cell shares a single undo step. If Steps() gives 5 after the snapshot, the next
// key in that cell finds 5 again and records nothing; another cell, or a step that has moved the
// value since, starts a new snapshot.
void TQvDesignForm::BeforeTyping(const TQvReportCell& cell) {
    if (FTyping.Cell != &cell || FTyping.Steps != FHistory.Steps()) {
        SaveUndoSnapshot(kTypingStep);
        // Steps() is read after the snapshot, so that the value kept already counts the typing
        // step itself.
        FTyping = {&cell, FHistory.Steps()};
    }
    SetModified(true);
}

void TQvDesignForm::SaveUndo(TQvUndoKind kind) {
    std::vector<TQvView*> objects;
    for (const auto& object : Page().Objects) {
        // A reorder records every object of the page, because moving one shifts the places of
        // others that are not selected.
        if (object->Selected || kind == TQvUndoKind::Reorder) {
            objects.push_back(object.get());
        }
    }
    SaveUndo(kind, objects);
}

void TQvDesignForm::SaveUndo(TQvUndoKind kind, std::span<TQvView* const> objects) {
    FHistory.RecordObjects(Page(), kind, objects);
    SetModified(true);
    UpdateUndoCommands();
}

// Going back to an earlier state counts as a modification too. ShowPages lists the pages afresh
// and, through LoadPage and CancelTool, drops the selection and refreshes the undo commands.
void TQvDesignForm::ApplyUndo(TUndoHistory::TDirection direction) {
    const int zoom = WorkSpace().GetZoom();
    if (FHistory.Apply(direction, Page())) {
        SetModified(true);
        WorkSpace().SetZoom(zoom);
        ShowPages(Page());
    }
}

// Must run before the change, with AfterChange following it. Selected objects take precedence over
// selected cells.
void TQvDesignForm::BeforeChange() {
    if (!GetSelection().empty()) {
        SaveUndo(TQvUndoKind::Modify);
        return;
    }
    // Grid cells and the page itself are no page objects: a step of the whole page takes their change back.
    SaveUndoSnapshot(!Page().IsDialog() && WorkSpace().HasSelectedCells() ? kCellStep : kPageStep);
}

void TQvDesignForm::AfterChange() {
    SetModified(true);
    RedrawPage();
    UpdateTools();
}

// The order is that of the page's objects, not of the user's clicks, so back() in the callers
// below is the last selected object on the page. The pointers stay owned by the page.
std::vector<TQvView*> TQvDesignForm::GetSelection() const {
    std::vector<TQvView*> selection;
    for (const auto& object : Page().Objects) {
        if (object->Selected) {
            selection.push_back(object.get());
        }
    }
    return selection;
}

// Replaces the whole selection, grid cells included; an empty list deselects everything.
void TQvDesignForm::SelectObjects(const std::vector<TQvView*>& objects) {
    WorkSpace().ClearSelection();
    for (const auto& object : Page().Objects) {
        object->Selected = std::ranges::find(objects, object.get()) != objects.end();
    }
    RedrawPage();
    UpdateTools();
}

// Objects come first, then grid cells, then page names, so an object called "Page2" hides the
// second page. "Page3" leads to index 2; "Page" without a number gives 0 - 1 = -1, which
// SetPageIndex ignores.
void TQvDesignForm::SelectByName(const TText& name) {
    const TText pagePrefix = "Page";
    if (TQvView* object = FindByName(Page(), name)) {
        SelectObjects({object});
    } else if (TQvReportCell* cell = FindGridCell(Page(), name)) {
        // Has to come before SetSelection, because it clears the work space's selection.
        SelectObjects({});
        WorkSpace().SetSelection({cell});
    } else if (name.StartsWith(pagePrefix)) {
        SetPageIndex(TryStrToInt(name.Sub(pagePrefix.Size())).value_or(0) - 1);
    }
}

// A single selected object decides alone: the result is null when it is not a cell. With none or
// several selected, the grid's current cell is taken.
TQvReportCell* TQvDesignForm::ActiveCell() const {
    const std::vector<TQvView*> objects = GetSelection();
    return objects.size() == 1 ? dynamic_cast<TQvReportCell*>(objects.front()) : WorkSpace().CurrentCell();
}

void TQvDesignForm::CancelTool() {
    GetSelectTool().setChecked(true);
    WorkSpace().ResetMouseState();
    SelectObjects({});
}

void TQvDesignForm::EditSelected() {
    const std::vector<TQvView*> objects = GetSelection();
    if (objects.empty()) {
        Page().EditPageScript();
    } else if ((objects.back()->DesignFlags & kDontEditContents) == 0) {
        objects.back()->Edit();
        AfterChange();
    }
}

void TQvDesignForm::ShowEditor(TQvView* view) {
    const std::vector<TQvView*> objects = GetSelection();
    // A view passed in wins over the selection; with neither, nothing is edited.
    view = view || objects.empty() ? view : objects.back();
    if (!FEditor) {
        FEditor = std::make_unique<TQvEditorForm>();
    }
    if (view && FEditor->Execute(*view)) {
        AfterChange();
    }
}

TText TQvDesignForm::PickDataField() {
    // The qualification is needed, since the member of the same name hides the free function.
    return qv::PickDataField(GetReport());
}

TText TQvDesignForm::EditExpression() {
    return BuildExpression({}, &GetReport());
}

}  // namespace qv
