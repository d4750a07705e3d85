// TObjectDrag: one drag of the selected objects, from the press to the release. It changes the objects in place, as far
// as their restrictions allow. It does not own them, and passes over any that are freed meanwhile.
#pragma once

#include <memory>

#include "designer/workspace/handles.h"

namespace qv {

class TObjectDrag {
public:
    virtual ~TObjectDrag() = default;

    virtual Qt::CursorShape Cursor() const = 0;
    /// The pointer has moved by this much since the last step.
    virtual void Step(TPoint delta) = 0;
    /// The button was released.
    virtual void Finish() {}
    /// What the drag shows beside the outlines of the objects.
    virtual void DrawGuide(TCanvas& /*canvas*/) const {}
};

/// The drag of the handle or shared edge at the point; none when there is neither. Making it changes nothing.
std::unique_ptr<TObjectDrag> GripAt(TObjectSpan selection, TPoint point);
std::unique_ptr<TObjectDrag> DragToMove(TObjectSpan selection);

void SetViewBounds(TQvView& view, const TRect& bounds);

}  // namespace qv
