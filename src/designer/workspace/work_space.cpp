// The work space's selection and painting.
#include "designer/workspace/work_space.h"

#include <algorithm>

#include "designer/workspace/object_drag.h"
#include "model/control.h"
#include "model/editor_options.h"
#include "model/report.h"
#include "platform/graphics/canvas.h"

namespace qv {
namespace {

// Compared with the smaller of the two grid steps. Because PaintGridDots returns below this limit,
// a step of zero or less never reaches its remainders and loops, where it would divide by zero or
// run forever.
constexpr int kFinestShownGrid = 3;

void PaintGridDots(TCanvas& canvas, const TRect& area) {
    const TQvEditorOptions& options = EditorOptions();
    if (!options.ShowGrid || std::min(options.GridSizeX, options.GridSizeY) < kFinestShownGrid) {
        return;
    }
    // Starts on a multiple of the step at or before the area's edge, so the dots keep their places
    // whichever part is repainted. With a step of 8 and a top of 21, 21 - 21 % 8 gives 16.
    for (int y = area.Top - area.Top % options.GridSizeY; y < area.Bottom; y += options.GridSizeY) {
        for (int x = area.Left - area.Left % options.GridSizeX; x < area.Right; x += options.GridSizeX) {
            canvas.SetPixel(x, y, options.GridColor);
        }
    }
}

void PaintDialogBackground(TCanvas& canvas, const TQvReport& page, const TRect& client, const TRect& area) {
    if (page.DialogKind == TQvDialogKind::DataModule) {
        canvas.FillRect(area, kColorWhite);
        // The border follows the whole client rectangle, not the area; otherwise each partial
        // repaint would leave a blue box around its own patch.
        canvas.FrameRect(client, kColorBlue);
    } else {
        canvas.FillRect(area, page.Color);
        PaintGridDots(canvas, area);
    }
}

void PaintObject(TCanvas& canvas, TQvView& view) {
    const TCanvasStateGuard state(canvas);
    if (!dynamic_cast<TQvControl*>(&view)) {
        view.ShowFrame(canvas);
    }
    if (const auto* cell = dynamic_cast<TQvReportCell*>(&view)) {
        cell->DrawCellFrame(canvas, false);
    }
    // The contents go over the frame, and the script mark comes last so that the contents cannot
    // cover it.
    view.Paint(canvas);
    if (!view.Script.IsEmpty()) {
        DrawScriptMark(view, canvas);
    }
}

// From the top down, so that even an object without a fill hides those below it.
void PaintTopDown(TCanvas& canvas, const TQvViewList& objects, const TRect& area) {
    const TCanvasStateGuard state(canvas);
    for (auto view = objects.rbegin(); view != objects.rend(); ++view) {
        if ((*view)->GetClipRgn(true).Intersects(area)) {
            PaintObject(canvas, **view);
            // This has to follow PaintObject and stay outside it: the guard there ends with the
            // object, while the exclusion must last for the objects still to come.
            canvas.ExcludeClipRect((*view)->GetClipRgn(false));
        }
    }
}

}  // namespace

TQvWorkSpace::TQvWorkSpace(TQvDesigner& designer, QWidget* parent) : TQvReportCtrl(parent), FDesigner(designer) {
    NewObjectFont.Charset = kAnsiCharset;
    setAcceptDrops(true);
}

// Defined here, where object_drag.h is included, because the header only declares TObjectDrag and
// the unique_ptr needs the complete type to delete it.
TQvWorkSpace::~TQvWorkSpace() = default;

std::vector<TQvView*> TQvWorkSpace::SelectedObjects() const {
    std::vector<TQvView*> selection;
    for (const auto& view : Report().Objects) {
        if (view->Selected) {
            selection.push_back(view.get());
        }
    }
    return selection;
}

void TQvWorkSpace::SelectObjects(const std::vector<TQvView*>& objects) {
    // SelectedObjects() gives drawing order, so the same objects listed in another order do not
    // match and simply take the long way.
    if (objects == SelectedObjects()) {
        return;
    }
    // An empty list leaves the grid's cells selected, which lets MouseDown drop the objects before
    // it hands a press to the grid.
    if (!objects.empty() && HasSelectedCells()) {
        ClearSelection();
    }
    for (const auto& view : Report().Objects) {
        view->Selected = false;
    }
    for (TQvView* view : objects) {
        view->Selected = true;
    }
    Refresh();
}

void TQvWorkSpace::PaintObjects(TCanvas& canvas, const TRect& area) {
    if (Report().IsDialog()) {
        PaintDialogBackground(canvas, Report(), TRect::FromQt(rect()), area);
    }
    PaintTopDown(canvas, Report().Objects, area);

    const std::vector<TQvView*> selection = SelectedObjects();
    if (FDrag) {
        for (const TQvView* view : selection) {
            DrawOutline(canvas, view->ViewRect());
        }
        FDrag->DrawGuide(canvas);
    } else {
        DrawHandles(canvas, selection);
    }
    if (FBand) {
        // The band's Left and Top stay where the press was, so dragging up or left turns the
        // rectangle inside out until it is normalized.
        DrawOutline(canvas, FBand->Rect.Normalized());
    } else if (FOutline) {
        DrawOutline(canvas, *FOutline);
    }
}

}  // namespace qv
