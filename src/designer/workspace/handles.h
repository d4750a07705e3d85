// Where the selected objects can be gripped: the eight handles of one object, the one handle that scales several, and
// the edges that two of them share. All of it follows from the objects' present bounds.
#pragma once

#include <optional>
#include <span>

#include <Qt>

#include "platform/geometry.h"

namespace qv {

class TCanvas;
class TQvView;

using TObjectSpan = std::span<TQvView* const>;

/// A handle, by the side that it lies on along each axis: -1 left or top, 0 the middle, 1 right or bottom.
struct THandle {
    int X = 0;
    int Y = 0;

    TPoint PositionOn(const TRect& bounds) const;
    bool IsHit(const TRect& bounds, TPoint point) const;
    THandle Opposite() const { return {-X, -Y}; }
    Qt::CursorShape Cursor() const;

    friend bool operator==(THandle, THandle) = default;
};

inline constexpr THandle kTopLeftHandle{-1, -1};
inline constexpr THandle kBottomRightHandle{1, 1};

std::optional<THandle> HandleAt(const TRect& bounds, TPoint point);

/// The member of a group whose bottom-right handle scales it: the rightmost, and of those the lowest.
const TQvView& ReferenceObject(TObjectSpan group);
/// From the group's top-left corner to that handle, which need not be its lowest point.
TRect GroupBounds(TObjectSpan group);

/// The vertical edge between two objects that touch.
struct TColumnSplit {
    TQvView* LeftObject;
    TQvView* RightObject;
    TRect Line;  ///< of no width
};

std::optional<TColumnSplit> ColumnSplitAt(TObjectSpan group, TPoint point);

void DrawHandles(TCanvas& canvas, TObjectSpan selection);
/// A line around the rectangle, its right and bottom edges included, that shows on any background.
void DrawOutline(TCanvas& canvas, const TRect& rect);

}  // namespace qv
