// What a page asks of the grid control that shows it (TQvReport::Control). Neither owns the
// other; whichever goes first cuts the link. Rectangles are in page pixels.
#pragma once

#include <vector>

#include "platform/geometry.h"

namespace qv {

class TQvReportCell;

class TQvPageObserver {
public:
    virtual void InvalidateRect(const TRect& rect) = 0;
    /// Repaints everything.
    virtual void Refresh() = 0;
    /// The paper or the whole content has changed.
    virtual void AdjustSize() = 0;

    virtual void ClearSelection() = 0;
    virtual const std::vector<TQvReportCell*>& SelectedCells() const = 0;
    /// The cell is being freed or leaves the page: drop every reference, without touching it or
    /// firing events.
    virtual void ForgetCell(const TQvReportCell& cell) = 0;

    virtual void BeginEdit(TQvReportCell& cell) = 0;
    /// Closes the in-place editor, if it is open.
    virtual void EndEdit() = 0;
    virtual bool IsEditing(const TQvReportCell& cell) const = 0;

    /// The page is about to be destroyed; it is still whole.
    virtual void PageDestroyed() = 0;

protected:
    ~TQvPageObserver() = default;
};

}  // namespace qv
