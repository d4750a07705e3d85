// How the work space shares the mouse between the grid and the objects, and how it selects and drags those.
#include <algorithm>
#include <utility>

#include <QMouseEvent>

#include "designer/workspace/object_drag.h"
#include "designer/workspace/work_space.h"
#include "model/designer_link.h"
#include "model/report.h"

namespace qv {
namespace {

// Searches from the end of the list because later objects are drawn above earlier ones, so the
// first hit is the one the user sees. Gives null when no object contains the point.
TQvView* TopObjectAt(const TQvViewList& objects, TPoint point) {
    const auto hit = std::find_if(objects.rbegin(), objects.rend(),
                                  [&](const auto& view) { return view->GetClipRgn(false).Contains(point); });
    return hit == objects.rend() ? nullptr : hit->get();
}

}  // namespace

// A step that the stored options make 0 or less counts as one pixel.
TPoint CutToGrid(TPoint offset) {
    const TQvEditorOptions& options = EditorOptions();
    // The remainder has the sign of the offset, which makes the cut go toward zero on both sides:
    // with a step of 8, 13 becomes 8 and -13 becomes -8.
    return offset - TPoint{offset.X % std::max(options.GridSizeX, 1), offset.Y % std::max(options.GridSizeY, 1)};
}

TPoint TQvWorkSpace::SnapPoint(TPoint point) const {
    return AlignToGrid ? CutToGrid(point) : point;
}

// While this holds, grips are not offered and DragObjects() does nothing, but a click can still
// select an object.
bool TQvWorkSpace::ObjectsAreFrozen() const {
    return !GridReset || Report().GetFlag(IfLockGrid);
}

// The selected objects' grips are tested apart from the objects themselves, so that a press on a
// handle goes to the object layer even where ObjectAtPoint() finds nothing.
bool TQvWorkSpace::ObjectLayerActive(TPoint point) const {
    return Report().IsDialog() || !HasRows() || InsertionTool() || ObjectAtPoint(point) ||
           (!ObjectsAreFrozen() && GripAt(SelectedObjects(), point));
}

void TQvWorkSpace::MouseDown(const QMouseEvent& event) {
    // True when no other button is held, so whatever drag is still recorded is left over. A second
    // button pressed during a drag does not pass this test, and the layer keeps the mouse.
    if (event.buttons() == event.button()) {
        EndDrag();  // a menu or a message box may have taken the last release
    }
    if (FMouseOwner == TLayer::None) {
        FMouseOwner = ObjectLayerActive(ToPage(event.pos())) ? TLayer::Objects : TLayer::Grid;
    }
    if (FMouseOwner == TLayer::Grid) {
        SelectObjects({});
        TQvReportCtrl::MouseDown(event);
        FDesigner.UpdateTools();
    } else {
        Fire(OnMouseDown, event);
        PressObjects(event);
    }
}

void TQvWorkSpace::PressObjects(const QMouseEvent& event) {
    const TPoint point = ToPage(event.pos());
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    EndEdit();
    if (event.button() != Qt::LeftButton) {
        // Read before EndDrag() clears both. Another button pressed during a drag only cancels it;
        // without a drag it selects what is under the pointer, unless a tool is chosen or the
        // pointer is on a grip.
        const bool wasDragging = FBand || FDrag;
        EndDrag();
        if (!wasDragging && !InsertionTool() && !GripAt(SelectedObjects(), point)) {
            SelectAt(point, shift);
        }
        FDesigner.UpdateTools();
        return;
    }

    const QAction* tool = InsertionTool();
    // Control starts a rubber band even on top of an object or a grip, where a plain press would
    // begin a drag.
    const bool forcesBand = tool || event.modifiers().testFlag(Qt::ControlModifier);
    FLastPoint = tool ? SnapPoint(point) : point;
    // Grips are tried before objects, so a handle that lies over another object drags the
    // selection instead of selecting that object.
    if (!forcesBand && !ObjectsAreFrozen()) {
        FDrag = GripAt(SelectedObjects(), point);
    }
    // SelectAt() changes the selection first, and the drag is then built from the result, so a
    // newly hit object moves at once.
    if (!forcesBand && !FDrag && SelectAt(point, shift)) {
        FDrag = DragToMove(SelectedObjects());
    }
    if (!FDrag) {
        HideOutline();
        SelectObjects({});
        FBand = TBand{TRect::FromBounds(FLastPoint.X, FLastPoint.Y, 0, 0), tool};
    }
    Refresh();
}

// A plain click on a selected object keeps the selection, so that a group can be dragged by any member.
bool TQvWorkSpace::SelectAt(TPoint point, bool toggle) {
    TQvView* hit = TopObjectAt(Report().Objects, point);
    std::vector<TQvView*> selection = SelectedObjects();
    // With A and B selected, a plain click on C leaves C alone, and a toggling click on C gives A,
    // B and C. A toggling click on B leaves A. A click on empty space clears the selection,
    // toggling or not.
    if (!hit || (!toggle && !hit->Selected)) {
        selection.clear();
    }
    if (hit && !hit->Selected) {
        selection.push_back(hit);
    } else if (toggle) {
        std::erase(selection, hit);
    }
    SelectObjects(selection);
    return hit != nullptr;
}

void TQvWorkSpace::MouseMove(const QMouseEvent& event) {
    // A move without any button means that the release never arrived, so the drag must not go on.
    if (event.buttons() == Qt::NoButton) {
        EndDrag();
    }
    const TPoint point = ToPage(event.pos());
    // The layer that took the press gets the moves wherever the pointer goes; only when neither
    // owns the mouse does the position decide.
    if (FMouseOwner == TLayer::Objects) {
        Fire(OnMouseMove, event);
        DragObjects(event);
    } else if (FMouseOwner == TLayer::None && ObjectLayerActive(point)) {
        Fire(OnMouseMove, event);
        Hover(point);
    } else {
        HideOutline();
        TQvReportCtrl::MouseMove(event);
    }
}

void TQvWorkSpace::Hover(TPoint point) {
    const bool inserting = InsertionTool() != nullptr;
    const auto grip = inserting || ObjectsAreFrozen() ? nullptr : GripAt(SelectedObjects(), point);
    setCursor(inserting ? Qt::CrossCursor : grip ? grip->Cursor() : Qt::ArrowCursor);
    if (inserting && !ObjectsAreFrozen() && !Report().IsDialog()) {
        ShowOutline(SnapPoint(point));
    } else {
        HideOutline();
    }
}

void TQvWorkSpace::DragObjects(const QMouseEvent& event) {
    if (ObjectsAreFrozen()) {
        return;
    }
    const TPoint point = ToPage(event.pos());
    if (FBand) {
        const TPoint corner = FBand->Tool ? SnapPoint(point) : point;
        // Only the far corner moves. The rectangle may therefore be inverted here, and whoever
        // reads it has to normalize it.
        FBand->Rect = {FBand->Rect.Left, FBand->Rect.Top, corner.X, corner.Y};
        Refresh();
        return;
    }
    // What snapping cuts off is not lost: it counts toward the next step.
    const bool snapping = AlignToGrid != event.modifiers().testFlag(Qt::AltModifier);
    // With a step of 8, a last point of 100 and the pointer at 113, the offset 13 is cut to 8 and
    // the last point becomes 108. At 116 the offset is 8 again, which makes the next step.
    const TPoint delta = snapping ? CutToGrid(point - FLastPoint) : point - FLastPoint;
    if (!FDrag || delta == TPoint() || NothingSelected(false)) {
        return;
    }
    // The undo step is saved before the first change, so that it holds the state to go back to,
    // and just once per drag. A click that never moves anything saves none.
    if (!std::exchange(FMoved, true)) {
        FDesigner.SaveUndo(TQvUndoKind::Modify);
    }
    FDrag->Step(delta);
    // Advances by the step taken and not to the pointer, which would throw the cut-off rest away.
    FLastPoint = FLastPoint + delta;
    Refresh();
}

void TQvWorkSpace::MouseUp(const QMouseEvent& event) {
    if (FMouseOwner == TLayer::Grid) {
        // The grid keeps the mouse while any button is still down, so releasing one of two does
        // not pass the rest of the drag to the objects.
        FMouseOwner = event.buttons() == Qt::NoButton ? TLayer::None : TLayer::Grid;
        TQvReportCtrl::MouseUp(event);
        FDesigner.UpdateTools();
        return;
    }
    Fire(OnMouseUp, event);
    if (FMouseOwner == TLayer::Objects && event.button() == Qt::LeftButton) {
        ReleaseObjects();
    }
}

void TQvWorkSpace::ReleaseObjects() {
    // A copy, because EndDrag() clears FBand. The mouse state has to be reset before the insertion
    // below, which may open an editor.
    const std::optional<TBand> band = FBand;
    if (FDrag && FMoved) {
        FDrag->Finish();
    }
    EndDrag();
    if (band && band->Tool) {
        FinishInsertion(*band->Tool, band->Rect.Normalized());
    } else if (band) {
        SelectTouchedBy(band->Rect.Normalized());
    }
    FDesigner.UpdateTools();
}

void TQvWorkSpace::SelectTouchedBy(const TRect& band) {
    std::vector<TQvView*> touched;
    for (const auto& view : Report().Objects) {
        const TRect bounds = view->ViewRect();
        // Touching is enough, and shared edges count. A band without size acts as a point: one at
        // 50, 50 selects an object whose bounds run from 10 to 50 both ways.
        if (bounds.Left <= band.Right && bounds.Right >= band.Left && bounds.Top <= band.Bottom &&
            bounds.Bottom >= band.Top) {
            touched.push_back(view.get());
        }
    }
    SelectObjects(touched);
}

void TQvWorkSpace::EndDrag() {
    // Repaints only if a band or a drag was on show, but the owner is reset in any case, since a
    // press may have started neither. The insertion outline is left to HideOutline().
    if (FBand || FDrag) {
        Refresh();
    }
    FMouseOwner = TLayer::None;
    FBand.reset();
    FDrag.reset();
    FMoved = false;
}

void TQvWorkSpace::ResetMouseState() {
    EndDrag();
    HideOutline();
    unsetCursor();
}

void TQvWorkSpace::DblClick(const QMouseEvent& event) {
    EndDrag();
    const std::vector<TQvView*> selection = SelectedObjects();
    // Without selected objects the grid takes the double-click, except on a dialog page, where it
    // opens the page's script. With two or more selected only the event is fired.
    if (selection.empty() && !Report().IsDialog()) {
        TQvReportCtrl::DblClick(event);
        return;
    }
    Fire(OnDblClick);
    if (selection.empty()) {
        Report().EditPageScript();
    } else if (selection.size() == 1) {
        selection.front()->Edit();
        FDesigner.AfterChange();
    }
}

void TQvWorkSpace::DoMouseLeave() {
    TQvReportCtrl::DoMouseLeave();
    HideOutline();
}

}  // namespace qv
