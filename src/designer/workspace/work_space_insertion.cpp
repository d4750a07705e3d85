// How new objects come onto the work space: with a tool of the palette, or as a field dropped from the browser.
#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QToolBar>

#include "designer/editors/field_browser.h"
#include "designer/workspace/object_drag.h"
#include "designer/workspace/work_space.h"
#include "model/control.h"
#include "model/designer_link.h"
#include "model/report.h"

namespace qv {
namespace {

/// A dragged field's outline starts this far above and left of the pointer.
constexpr TPoint kFieldGrip{4, 4};

// The font comes by value, so setting its colour to black leaves the caller's NewObjectFont as it
// was.
void ApplyNewObjectLook(TQvView& view, TFont font) {
    if (view.ObjectKind() != TQvObjectKind::AddIn) {
        view.FrameWidth = 0;
    }
    view.FrameColor = kColorBlack;
    view.FillColor = kColorWhite;
    if (auto* cell = dynamic_cast<TQvReportCell*>(&view)) {
        cell->FrameTyp = 0;
        font.Color = kColorBlack;
        cell->SetFont(font);
    }
}

}  // namespace

// With kFirstAddInTag at 10, tag 12 means the add-in at index 2. Other tags except the select
// tool's are cast straight to a kind, so the palette's numbers must match the enumeration.
std::unique_ptr<TQvView> CreatePaletteObject(int tag) {
    if (tag >= kFirstAddInTag) {
        return CreateReportObject(TQvObjectKind::AddIn, CheckedAt(AddInObjects(), tag - kFirstAddInTag).Class->Name);
    }
    return tag == kSelectToolTag ? nullptr : CreateReportObject(static_cast<TQvObjectKind>(tag));
}

// The first checked action decides. Null means that no object is to be inserted, whether the
// select tool or nothing at all is checked.
const QAction* TQvWorkSpace::InsertionTool() const {
    for (const QAction* tool : FDesigner.GetObjectsBar().actions()) {
        if (tool->isChecked()) {
            return tool == &FDesigner.GetSelectTool() ? nullptr : tool;
        }
    }
    return nullptr;
}

TRect TQvWorkSpace::DefaultRectAt(TPoint topLeft) const {
    // Asking the designer makes a sample object, which is too much for every move of the mouse.
    const TSize size = FOutline ? FOutline->Size() : FDesigner.GetDefaultObjectSize();
    return TRect::FromBounds(topLeft.X, topLeft.Y, size.Width, size.Height);
}

void TQvWorkSpace::ShowOutline(TPoint topLeft) {
    // Must come before HideOutline(), since DefaultRectAt() takes its size from the outline on
    // show; in the other order each mouse move would ask the designer again.
    const TRect outline = DefaultRectAt(topLeft);
    HideOutline();
    FOutline = outline;
    // HideOutline() has already invalidated the old place, so both the old and the new rectangle
    // get repainted.
    InvalidateRect(outline);
}

void TQvWorkSpace::HideOutline() {
    if (FOutline) {
        InvalidateRect(*FOutline);
        FOutline.reset();
    }
}

// A rectangle without an area leaves the object its own size.
void TQvWorkSpace::InsertObject(std::unique_ptr<TQvView> object, const TRect& rect) {
    TQvView& view = Report().AddObject(std::move(object));
    view.CreateUniqueName();
    // An empty rectangle still gives the position: one at 40, 60 with an object 100 wide and 20
    // high ends up as 40, 60, 100, 20.
    SetViewBounds(view, rect.IsEmpty() ? TRect::FromBounds(rect.Left, rect.Top, view.Width, view.Height) : rect);
    ApplyNewObjectLook(view, NewObjectFont);
    SelectObjects({&view});
    FDesigner.SaveUndo(TQvUndoKind::Insert);
}

void TQvWorkSpace::FinishInsertion(const QAction& tool, const TRect& band) {
    // A plain click leaves a band of zero size and gets the default rectangle. On a dialog page
    // the empty band is passed on, and InsertObject() keeps the object's own size. So does a band
    // with only one side of zero, on either kind of page.
    const bool takesOutline = band.Size() == TSize() && !Report().IsDialog();
    const TRect rect = takesOutline ? DefaultRectAt(band.TopLeft()) : band;
    FDesigner.GetSelectTool().setChecked(true);
    unsetCursor();
    std::unique_ptr<TQvView> object = CreatePaletteObject(tool.data().toInt());
    if (!object) {
        return;
    }
    // Worked out before the move below, after which the pointer is null and the cast would no
    // longer recognise a control.
    const bool opensEditor = EditorOptions().EditAfterInsert && !dynamic_cast<TQvControl*>(object.get());
    InsertObject(std::move(object), rect);
    if (opensEditor) {
        FDesigner.UpdateTools();
        FDesigner.EditSelected();
    }
}

void TQvWorkSpace::dragEnterEvent(QDragEnterEvent* event) {
    HideOutline();
    event->setAccepted(event->mimeData()->hasFormat(kFieldMimeType) && !Report().IsDialog());
}

void TQvWorkSpace::dragMoveEvent(QDragMoveEvent* event) {
    const TPoint point = ToPage(event->position().toPoint());
    // Over a grid cell a drop fills that cell, so no outline of a new object is shown.
    if (CellAtPoint(point)) {
        HideOutline();
    } else {
        // The grip is taken off after snapping. With AlignToGrid and steps of 8, the pointer at
        // 103, 57 snaps to 96, 56 and the outline starts at 92, 52.
        ShowOutline(SnapPoint(point) - kFieldGrip);
    }
    event->accept();
}

void TQvWorkSpace::dragLeaveEvent(QDragLeaveEvent*) {
    HideOutline();
}

void TQvWorkSpace::dropEvent(QDropEvent* event) {
    const TText field(QString::fromUtf8(event->mimeData()->data(kFieldMimeType)));
    event->accept();
    // The drop works out its rectangle afresh from the same snapped point, and with the outline
    // gone DefaultRectAt() asks the designer for the size.
    HideOutline();
    RunReportingErrors([&] { DropField(field, ToPage(event->position().toPoint())); });
    FDesigner.UpdateTools();
}

void TQvWorkSpace::DropField(const TText& field, TPoint point) {
    EndEdit();
    FDesigner.GetSelectTool().setChecked(true);
    TQvReportCell* gridCell = CellAtPoint(point);
    if (gridCell) {
        SelectObjects({});
        SetSelection({gridCell});
        FDesigner.SetModified(true);
        gridCell->SetText("=" + field);
        RelayoutGrid();
    } else {
        const int cellTag = FDesigner.GetPaletteButton2().data().toInt();
        InsertObject(CreatePaletteObject(cellTag), DefaultRectAt(SnapPoint(point) - kFieldGrip));
        // Relies on the inserted object being the last in the report's list.
        Report().Objects.back()->SetMemo({"=" + field});
    }
}

}  // namespace qv
