/*
 * Works out grip points, group bounds and shared edges from the objects' rectangles, and draws the
 * marks for them. PositionOn is the common base: both hit testing and drawing take a handle's
 * place from it, so they agree. A group is measured by its reference object, whose bottom-right
 * handle gets a border of its own.
 */
#include "designer/workspace/handles.h"

#include <algorithm>
#include <utility>

#include "model/grid/grid_geometry.h"
#include "model/view.h"
#include "platform/graphics/canvas.h"

namespace qv {
namespace {

constexpr int kReach = 2;
constexpr TColor kHandleColor = 0x800000;
constexpr TColor kGroupHandleBorder = 0x808000;

/// Where the handles of a small object overlap, the earlier one is gripped.
constexpr THandle kHandles[] = {kTopLeftHandle, kBottomRightHandle, {1, -1}, {-1, 1}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};

// The two main corners show even on a flat object, the other corners need an area, and the side
// handles also need the object to be selected alone.
bool IsShown(THandle handle, const TRect& bounds, bool alone) {
    if (handle == kTopLeftHandle || handle == kBottomRightHandle) {
        return true;
    }
    const bool isCorner = handle.X != 0 && handle.Y != 0;
    return bounds.Width() != 0 && bounds.Height() != 0 && (isCorner || alone);
}

}  // namespace

TPoint THandle::PositionOn(const TRect& bounds) const {
    // Multiplying before halving matters: for a width of 101 the middle is 101 * 1 / 2 = 50,
    // whereas (X + 1) / 2 alone would be 0.
    return {bounds.Left + bounds.Width() * (X + 1) / 2, bounds.Top + bounds.Height() * (Y + 1) / 2};
}

bool THandle::IsHit(const TRect& bounds, TPoint point) const {
    return Touches({-kReach, -kReach, kReach + 1, kReach + 1}, point - PositionOn(bounds));
}

Qt::CursorShape THandle::Cursor() const {
    if (X == 0 || Y == 0) {
        return X == 0 ? Qt::SizeVerCursor : Qt::SizeHorCursor;
    }
    // Equal signs mean the top-left or bottom-right corner, which lie on the same diagonal.
    return X == Y ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
}

std::optional<THandle> HandleAt(const TRect& bounds, TPoint point) {
    const auto* hit = std::ranges::find_if(kHandles, [&](THandle handle) { return handle.IsHit(bounds, point); });
    return hit == std::end(kHandles) ? std::nullopt : std::optional(*hit);
}

// The group must not be empty, as the result of the search is dereferenced. Pairs compare the
// right edge first: of (200, 50) and (200, 80) the second wins, and (150, 90) loses to both.
const TQvView& ReferenceObject(TObjectSpan group) {
    return **std::ranges::max_element(
        group, {}, [](const TQvView* view) { return std::pair(view->ViewRect().Right, view->ViewRect().Bottom); });
}

TRect GroupBounds(TObjectSpan group) {
    // Right and bottom come from the reference object alone. If it ends at (200, 50) and another
    // member at (150, 90), the bounds end at 50, where the handle is drawn.
    TRect bounds = ReferenceObject(group).ViewRect();
    for (const TQvView* view : group) {
        bounds.Left = std::min(bounds.Left, view->Left);
        bounds.Top = std::min(bounds.Top, view->Top);
    }
    return bounds;
}

std::optional<TColumnSplit> ColumnSplitAt(TObjectSpan group, TPoint point) {
    std::optional<TColumnSplit> found;
    for (TQvView* view : group) {
        const TRect bounds = view->ViewRect();
        if (!Touches(bounds, point)) {
            continue;
        }
        for (TQvView* other : group) {
            if (other == view) {
                continue;
            }
            // The edges must coincide exactly. For objects spanning 0 to 100 and 100 to 180, the
            // split is gripped from 98 to 100 in the left one and from 100 to 102 in the right
            // one.
            if (other->ViewRect().Right == bounds.Left && point.X <= bounds.Left + kReach) {
                // A later match replaces this one, so the last in group order counts. The line
                // takes its height from the object under the point.
                found = TColumnSplit{other, view, {bounds.Left, bounds.Top, bounds.Left, bounds.Bottom}};
            } else if (other->Left == bounds.Right && point.X >= bounds.Right - kReach) {
                found = TColumnSplit{view, other, {bounds.Right, bounds.Top, bounds.Right, bounds.Bottom}};
            }
        }
    }
    return found;
}

void DrawHandles(TCanvas& canvas, TObjectSpan selection) {
    const auto draw = [&](const TRect& bounds, THandle handle, TColor border) {
        const TPoint at = handle.PositionOn(bounds);
        const TRect box{at.X - 2, at.Y - 3, at.X + 4, at.Y + 3};
        canvas.FillRect(box, kHandleColor);
        canvas.FrameRect(box, border);
    };
    for (const TQvView* view : selection) {
        for (const THandle handle : kHandles) {
            if (IsShown(handle, view->ViewRect(), selection.size() == 1)) {
                draw(view->ViewRect(), handle, kColorBlack);
            }
        }
    }
    if (selection.size() > 1) {
        // Drawn after the loop so that its border covers the black one already there.
        draw(ReferenceObject(selection).ViewRect(), kBottomRightHandle, kGroupHandleBorder);
    }
}

void DrawOutline(TCanvas& canvas, const TRect& rect) {
    const TCanvasStateGuard state(canvas);
    // Drawing the same outline again over an unchanged picture removes it, which is how xor works.
    canvas.Pen = {.Color = kColorSilver, .Mode = TPenMode::Xor};
    canvas.Brush = kNoBrush;
    if (rect.Width() == 0 || rect.Height() == 0) {
        canvas.Line(rect.Left, rect.Top, rect.Right, rect.Bottom);  // a flat rectangle would undo itself
    } else {
        canvas.Rectangle({rect.Left, rect.Top, rect.Right + 1, rect.Bottom + 1});
    }
}

}  // namespace qv
