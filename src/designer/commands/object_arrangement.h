// Ordering, aligning, sizing and finding a page's free objects. Nothing here records an undo step or repaints.
#pragma once

#include <span>

#include "model/cell.h"

namespace qv {

using TObjectSpan = std::span<TQvView* const>;

// Both keep the objects' order among themselves.
void BringToFront(TQvReport& page, TObjectSpan objects);
void SendToBack(TQvReport& page, TObjectSpan objects);

/// Lines that edge of every object up with the first one's.
void AlignObjects(TObjectSpan objects, TQvSide edge);

enum class TExtreme { Largest, Smallest };
/// Gives two or more objects the same extent, at most `limit`.
void SameWidth(TObjectSpan objects, TExtreme extreme, int limit);
void SameHeight(TObjectSpan objects, TExtreme extreme, int limit);

/// Resizes where that is asked for and allowed, and otherwise moves where that is allowed.
void NudgeObjects(TObjectSpan objects, TPoint step, bool resize);

/// The nearest unselected object in the direction, or none.
TQvView* NearestObject(const TQvReport& page, const TQvView& from, TQvSide direction);
/// Moves the object in the direction until it touches the other, when that lies ahead of it.
void PushAgainst(TQvView& object, const TQvView& other, TQvSide direction);

/// One pixel in the direction.
TPoint StepToward(TQvSide direction);

}  // namespace qv
