/*
 * Ties free views to a grid cell through a list here and a back pointer in each view, which have
 * to change together. SetAnchor stores an offset that PlaceView later turns back into a position.
 */
#include "model/owner_views.h"

#include "model/report.h"

namespace qv {

TQvCellOwnerViewList::~TQvCellOwnerViewList() {
    while (!FViews.empty()) {
        TQvView& view = *FViews.back();
        FViews.pop_back();
        // Unlinked before the deletion, so that the dying view has no way back into this list. A
        // view without a page is only let go.
        view.FAnchorCell = nullptr;
        if (TQvReport* page = view.Report) {
            page->DeleteObject(page->IndexOfObject(view));
        }
    }
}

void TQvCellOwnerViewList::Add(TQvView& view) {
    Unanchor(view);
    FViews.push_back(&view);
    view.FAnchorCell = &FCell;
}

void TQvCellOwnerViewList::Unanchor(TQvView& view) {
    if (TQvReportCell* cell = std::exchange(view.FAnchorCell, nullptr)) {
        std::erase(cell->OwnerViews.FViews, &view);
    }
}

void TQvCellOwnerViewList::SetAnchor(TQvView& view) const {
    // A view at 130 in a cell at 100 keeps 30; once the cell is at 150, PlaceView moves the view
    // to 180.
    view.AnchorX = view.Left - FCell.CellRect.Left;
    view.AnchorY = view.Top - FCell.CellRect.Top;
}

void TQvCellOwnerViewList::PlaceView(TQvView& view) const {
    // Moving a cell measures its text, and most layouts move nothing.
    const TPoint place = FCell.CellRect.TopLeft() + TPoint{view.AnchorX, view.AnchorY};
    if (view.Left != place.X) {
        view.SetLeft(place.X);
    }
    if (view.Top != place.Y) {
        view.SetTop(place.Y);
    }
}

void TQvCellOwnerViewList::PlaceViews() const {
    for (TQvView* view : FViews) {
        PlaceView(*view);
    }
}

void TQvCellOwnerViewList::CalcViews() const {
    // Goes by index and asks Count() each turn, since a calculation or script may change the list
    // and invalidate iterators.
    for (int i = 0; i < Count(); ++i) {
        TQvView& view = *FViews[i];
        if (auto* cell = dynamic_cast<TQvReportCell*>(&view)) {
            cell->Calculate();
        }
        if (TQvReport* page = FCell.GetReport()) {
            page->RunPageScript(view.Script);
        }
    }
}

}  // namespace qv
