/*
 * Reorders, aligns, sizes and moves free objects, and finds the neighbour of one in a given
 * direction. The functions for neighbours share one device: Facing turns a rectangle so that the
 * direction always points right, and the distance code then handles that one case. StepToward
 * leads back from a direction to page coordinates. Flags on an object can forbid moving or sizing
 * in NudgeObjects and PushAgainst, whereas aligning and equalising do not look at them.
 */
#include "designer/commands/object_arrangement.h"

#include <algorithm>

#include "model/report.h"

namespace qv {
namespace {

constexpr int kSmallestExtent = 3;
// Stands for "not ahead" and is also the search limit: an object at this distance or farther is
// not found.
constexpr int kOutOfReach = 10'000;

void MakeSame(TObjectSpan objects, TExtreme extreme, int limit, int TQvView::*extent, void (TQvView::*set)(int)) {
    if (objects.size() < 2) {
        return;
    }
    const auto [smallest, largest] = std::ranges::minmax(objects, {}, extent);
    // The limit is applied first and the lower bound afterwards, so kSmallestExtent wins over a
    // smaller limit. With extents 40 and 900 and a limit of 800, Largest gives 800 and Smallest
    // gives 40.
    const int value = std::min((extreme == TExtreme::Largest ? largest : smallest)->*extent, limit);
    for (TQvView* object : objects) {
        (object->*set)(std::max(value, kSmallestExtent));
    }
}

/// The object's rectangle as it is when the direction points to the right.
TRect Facing(const TQvView& object, TQvSide direction) {
    // Mirroring swaps the edges as well as their signs, which keeps Left below Right: for the
    // direction Left, an object from 10 to 30 becomes -30 to -10. The vertical directions also
    // exchange the axes.
    const auto [left, top, right, bottom] = object.ViewRect();
    switch (direction) {
        case TQvSide::Left: return {-right, top, -left, bottom};
        case TQvSide::Top: return {-bottom, left, -top, right};
        case TQvSide::Bottom: return {top, left, bottom, right};
        default: return {left, top, right, bottom};
    }
}

int SidewaysGap(const TRect& from, const TRect& to) {
    if (to.Bottom < from.Top) {
        return from.Top - to.Bottom;
    }
    if (to.Top > from.Bottom) {
        return to.Top - from.Bottom;
    }
    // The two overlap sideways here. One that covers the whole side of `from` counts as straight
    // ahead, with 0; otherwise the offset of the top edges counts.
    return to.Top > from.Top || to.Bottom < from.Bottom ? to.Top - from.Top : 0;
}

// Measures from the right edge, or from the left edge when the two overlap along the direction.
// With `from` spanning 0 to 100 and no sideways gap, an object starting at 130 is 30 away and one
// starting at 40 is 40 away, so the clear one is nearer.
int DistanceAhead(const TRect& from, const TRect& to) {
    if (to.Left <= from.Left) {
        return kOutOfReach;
    }
    return SidewaysGap(from, to) + to.Left - (to.Left < from.Right ? from.Left : from.Right);
}

void Move(TQvView& object, TPoint step) {
    if ((object.DesignFlags & kDontMove) == 0) {
        object.SetLeft(object.Left + step.X);
        object.SetTop(object.Top + step.Y);
    }
}

}  // namespace

// Each object is taken out and appended in turn: with A and C selected, A B C D becomes B D A C.
void BringToFront(TQvReport& page, TObjectSpan objects) {
    for (const TQvView* object : objects) {
        page.AddObject(page.TakeObject(page.IndexOfObject(*object)));
    }
}

// The rising index puts each object behind the one before it: with C and D selected, A B C D
// becomes C D A B.
void SendToBack(TQvReport& page, TObjectSpan objects) {
    int index = 0;
    for (const TQvView* object : objects) {
        page.InsertObject(index++, page.TakeObject(page.IndexOfObject(*object)));
    }
}

// The first object is its own reference and stays put. An empty span is fine, because front() is
// read only inside the loop.
void AlignObjects(TObjectSpan objects, TQvSide edge) {
    for (TQvView* object : objects) {
        const TRect reference = objects.front()->ViewRect();
        switch (edge) {
            case TQvSide::Left: object->SetLeft(reference.Left); break;
            case TQvSide::Top: object->SetTop(reference.Top); break;
            case TQvSide::Right: object->SetLeft(reference.Right - object->Width); break;
            case TQvSide::Bottom: object->SetTop(reference.Bottom - object->Height); break;
        }
    }
}

void SameWidth(TObjectSpan objects, TExtreme extreme, int limit) {
    MakeSame(objects, extreme, limit, &TQvView::Width, &TQvView::SetWidth);
}

void SameHeight(TObjectSpan objects, TExtreme extreme, int limit) {
    MakeSame(objects, extreme, limit, &TQvView::Height, &TQvView::SetHeight);
}

void NudgeObjects(TObjectSpan objects, TPoint step, bool resize) {
    for (TQvView* object : objects) {
        if (resize && (object->DesignFlags & kDontSize) == 0) {
            // Shrinking stops at 0, so an extent never turns negative.
            object->SetWidth(std::max(object->Width + step.X, 0));
            object->SetHeight(std::max(object->Height + step.Y, 0));
        } else {
            Move(*object, step);
        }
    }
}

// The object itself drops out because its left edge is not beyond its own. At equal distances the
// one earlier in the page's list wins.
TQvView* NearestObject(const TQvReport& page, const TQvView& from, TQvSide direction) {
    TQvView* nearest = nullptr;
    int shortest = kOutOfReach;
    for (const auto& object : page.Objects) {
        const int distance = DistanceAhead(Facing(from, direction), Facing(*object, direction));
        if (!object->Selected && distance < shortest) {
            nearest = object.get();
            shortest = distance;
        }
    }
    return nearest;
}

void PushAgainst(TQvView& object, const TQvView& other, TQvSide direction) {
    // An object that already touches or overlaps the other gives 0 and stays. With a right edge of
    // 100 and the other's left edge at 130, the gap is 30 and the step to the right is {30, 0}.
    const int gap = std::max(Facing(other, direction).Left - Facing(object, direction).Right, 0);
    const TPoint step = StepToward(direction);
    Move(object, {step.X * gap, step.Y * gap});
}

TPoint StepToward(TQvSide direction) {
    // Indexed by the value of TQvSide, so the entries must keep the order Left, Top, Right,
    // Bottom.
    constexpr TPoint kSteps[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    return kSteps[static_cast<int>(direction)];
}

}  // namespace qv
