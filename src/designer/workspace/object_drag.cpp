/*
 * Implements the kinds of drag behind TObjectDrag: moving, resizing one object, scaling a group,
 * and shifting the edge between two neighbours. GripAt picks one from the selection and the point,
 * after which the caller feeds it pointer steps and ends with Finish. The first three change the
 * objects at each step, while the split waits for Finish and shows a guide line until then.
 * Objects are held by weak references and tested through Allows before each change.
 */
#include "designer/workspace/object_drag.h"

#include <utility>
#include <vector>

#include "model/units.h"
#include "model/view.h"
#include "platform/rounding.h"

namespace qv {
namespace {

using TViewRef = TWeakRef<TQvView>;

// False for an object that has been freed, so callers may dereference the reference after a true
// result.
bool Allows(const TViewRef& view, unsigned restrictions) {
    return view && (view->DesignFlags & restrictions) == 0;
}

class TMoveDrag final : public TObjectDrag {
public:
    // The selection is copied into weak references, so a later change to it does not affect the
    // drag.
    explicit TMoveDrag(TObjectSpan selection) : FViews(selection.begin(), selection.end()) {}

    Qt::CursorShape Cursor() const override { return Qt::ArrowCursor; }

    void Step(TPoint delta) override {
        for (const TViewRef& view : FViews) {
            if (Allows(view, kDontMove)) {
                // Steps are added to the present position; a member that must not move stays
                // behind while the others go on.
                view->SetLeft(view->Left + delta.X);
                view->SetTop(view->Top + delta.Y);
            }
        }
    }

private:
    std::vector<TViewRef> FViews;
};

class TResizeDrag final : public TObjectDrag {
public:
    TResizeDrag(TQvView& view, THandle handle) : FView(&view), FBounds(view.ViewRect()), FHandle(handle) {}

    Qt::CursorShape Cursor() const override { return FHandle.Cursor(); }

    void Step(TPoint delta) override {
        if (!Allows(FView, kDontSize)) {
            return;
        }
        if (FHandle.X != 0) {
            (FHandle.X < 0 ? FBounds.Left : FBounds.Right) += delta.X;
        }
        if (FHandle.Y != 0) {
            (FHandle.Y < 0 ? FBounds.Top : FBounds.Bottom) += delta.Y;
        }
        if (FBounds != FBounds.Normalized()) {
            FBounds = FBounds.Normalized();
            FHandle = FHandle.Opposite();
        }
        SetViewBounds(*FView, FBounds);
    }

private:
    TViewRef FView;
    TRect FBounds;  // as dragged: an object may refuse a size
    THandle FHandle;
};

class TGroupResizeDrag final : public TObjectDrag {
public:
    // FStart stays as the measure for the whole drag, and FBounds follows the pointer.
    explicit TGroupResizeDrag(TObjectSpan group) : FStart(GroupBounds(group)), FBounds(FStart) {
        for (TQvView* view : group) {
            FMembers.push_back({view, view->ViewRect()});
        }
    }

    Qt::CursorShape Cursor() const override { return kBottomRightHandle.Cursor(); }

    void Step(TPoint delta) override {
        const TRect grown{FBounds.Left, FBounds.Top, FBounds.Right + delta.X, FBounds.Bottom + delta.Y};
        // A step that would turn the group inside out is dropped, and the last bounds stay in
        // force.
        if (grown == grown.Normalized()) {
            FBounds = grown;
        }
        // Edges are scaled, not sizes, so that members which touch still do.
        const auto x = [this](int edge) { return Scaled(edge, FStart.Left, FStart.Width(), FBounds.Width()); };
        const auto y = [this](int edge) { return Scaled(edge, FStart.Top, FStart.Height(), FBounds.Height()); };
        for (const TMember& member : FMembers) {
            if (Allows(member.View, kDontSize)) {
                const TRect& start = member.Start;
                // Computed from the starting rectangle, not the present one, so rounding does not
                // build up from step to step.
                SetViewBounds(*member.View, {x(start.Left), y(start.Top), x(start.Right), y(start.Bottom)});
            }
        }
    }

private:
    struct TMember {
        TViewRef View;
        TRect Start;
    };

    // With origin 100 and an extent growing from 200 to 300, edge 150 becomes 100 + 50 * 300 / 200
    // = 175. Members reaching beyond the group's bounds are scaled by the same factor.
    static int Scaled(int edge, int origin, int oldExtent, int newExtent) {
        // A group without extent on this axis has no ratio to scale by, so its edges stay and no
        // division by zero arises.
        if (oldExtent == 0) {
            return edge;
        }
        return origin + LimitCoordinate(RoundEven(static_cast<double>(edge - origin) * newExtent / oldExtent));
    }

    const TRect FStart;
    TRect FBounds;
    std::vector<TMember> FMembers;
};

class TSplitDrag final : public TObjectDrag {
public:
    explicit TSplitDrag(const TColumnSplit& split)
        : FLeft(split.LeftObject), FRight(split.RightObject), FLine(split.Line) {}

    Qt::CursorShape Cursor() const override { return Qt::SplitHCursor; }
    void Step(TPoint delta) override { FOffset += delta.X; }
    void DrawGuide(TCanvas& canvas) const override { DrawOutline(canvas, FLine.Moved(FOffset, 0)); }

    void Finish() override {
        // The right object must allow moving as well as sizing, because its left edge shifts. Both
        // widths must stay positive, or nothing changes at all.
        if (Allows(FLeft, kDontSize) && Allows(FRight, kDontSize | kDontMove) && FLeft->Width + FOffset > 0 &&
            FRight->Width - FOffset > 0) {
            // Widths 80 and 60 with an offset of 20 become 100 and 40, and the right object's
            // right edge stays where it was.
            FLeft->SetWidth(FLeft->Width + FOffset);
            FRight->SetLeft(FRight->Left + FOffset);
            FRight->SetWidth(FRight->Width - FOffset);
        }
    }

private:
    TViewRef FLeft;
    TViewRef FRight;
    TRect FLine;
    int FOffset = 0;
};

}  // namespace

// A single object offers its handles. For several, a shared edge is tried before the group's
// handle and so wins where the two overlap.
std::unique_ptr<TObjectDrag> GripAt(TObjectSpan selection, TPoint point) {
    if (selection.size() == 1) {
        const std::optional<THandle> handle = HandleAt(selection.front()->ViewRect(), point);
        return handle ? std::make_unique<TResizeDrag>(*selection.front(), *handle) : nullptr;
    }
    if (const std::optional<TColumnSplit> split = ColumnSplitAt(selection, point)) {
        return std::make_unique<TSplitDrag>(*split);
    }
    // The emptiness test must come first, since GroupBounds needs at least one object.
    if (!selection.empty() && kBottomRightHandle.IsHit(GroupBounds(selection), point)) {
        return std::make_unique<TGroupResizeDrag>(selection);
    }
    return nullptr;
}

std::unique_ptr<TObjectDrag> DragToMove(TObjectSpan selection) {
    return std::make_unique<TMoveDrag>(selection);
}

// The bounds should be normalized, since width and height are passed on as they come.
void SetViewBounds(TQvView& view, const TRect& bounds) {
    view.SetLeft(bounds.Left);
    view.SetTop(bounds.Top);
    view.SetWidth(bounds.Width());
    view.SetHeight(bounds.Height());
}

}  // namespace qv
