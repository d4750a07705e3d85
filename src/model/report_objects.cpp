// The free objects of a page.
#include <algorithm>

#include "model/page_observer.h"
#include "model/report.h"
#include "model/styles/style_label.h"

namespace qv {
namespace {

// Views enter the page's list through InsertObject, which sets their page and identifier, and
// leave through TakeObject, which clears the page pointer and gives ownership to the caller.
// Look-ups share one linear search that yields -1 for no match. PrepareObjects ties views to the
// cells under their top left corners, and ClearObjects takes the page back to an empty state.
template <class TMatches>
int IndexWhere(const TQvViewList& views, TMatches matches) {
    const auto found = std::ranges::find_if(views, [&](const auto& view) { return matches(*view); });
    return found == views.end() ? -1 : static_cast<int>(found - views.begin());
}

TQvReportCell* CellAt(const TQvReport& page, TPoint point) {
    for (const auto& row : page.Rows) {
        // A hidden row keeps its old place, under the row that follows it. No cell reaches above its own row.
        if (!row->IsVisible() || row->Top > point.Y) {
            continue;
        }
        // From the right, so where rectangles in a row overlap, the cell with the higher index is
        // found.
        for (int i = row->CellCount() - 1; i >= 0; --i) {
            if (row->Cells[i]->CellRect.Contains(point)) {
                return row->Cells[i].get();
            }
        }
    }
    return nullptr;
}

}  // namespace

TQvView& TQvReport::AddObject(std::unique_ptr<TQvView> view) {
    return InsertObject(ObjectCount(), std::move(view));
}

TQvView& TQvReport::InsertObject(int index, std::unique_ptr<TQvView> view) {
    view->Report = this;
    // Zero stands for no identifier yet; a view that brings one keeps it.
    if (view->ObjectID == 0) {
        view->ObjectID = NextObjectID();
    }
    if (auto* cell = dynamic_cast<TQvReportCell*>(view.get()); cell && cell->TextRect == TRect{}) {
        cell->UpdateBounds();
    }
    // An index out of range is pulled in: in a list of 4, -3 inserts at the front and 99 appends.
    return **Objects.insert(Objects.begin() + std::clamp(index, 0, ObjectCount()), std::move(view));
}

std::unique_ptr<TQvView> TQvReport::TakeObject(int index) {
    if (index < 0 || index >= ObjectCount()) {
        return nullptr;
    }
    // Moved out first, because the erase destroys whatever the slot still owns.
    std::unique_ptr<TQvView> view = std::move(Objects[index]);
    Objects.erase(Objects.begin() + index);
    view->Report = nullptr;
    // The control hears of the cell while it still exists; the caller may destroy it at once.
    if (const auto* cell = Control ? dynamic_cast<const TQvReportCell*>(view.get()) : nullptr) {
        Control->ForgetCell(*cell);
    }
    return view;
}

void TQvReport::DeleteObject(int index) {
    TakeObject(index).reset();
}

int TQvReport::IndexOfObject(const TQvView& view) const {
    return IndexWhere(Objects, [&](const TQvView& object) { return &object == &view; });
}

int TQvReport::IndexOfObjectID(int id) const {
    return IndexWhere(Objects, [id](const TQvView& object) { return object.ObjectID == id; });
}

TQvView* TQvReport::FindObject(const TText& name) const {
    const int index = IndexWhere(Objects, [&](const TQvView& object) { return SameText(object.Name, name); });
    if (index >= 0) {
        return Objects[index].get();
    }
    // Sub-pages are searched depth first after the page's own views, so of two equal names the
    // earlier one in that order wins.
    for (const auto& page : Pages) {
        if (TQvView* view = page->FindObject(name)) {
            return view;
        }
    }
    return nullptr;
}

void TQvReport::RefreshObjectNames() {
    for (const auto& view : Objects) {
        view->SetPropValue("NAME", view->Name);
    }
}

void TQvReport::PrepareObjects() {
    for (const auto& view : Objects) {
        // The old tie goes before the look-up, so a view that lies over no cell gets no new
        // anchor.
        TQvCellOwnerViewList::Unanchor(*view);
        if (TQvReportCell* cell = CellAt(*this, {view->Left, view->Top})) {
            cell->OwnerViews.Add(*view);
            cell->OwnerViews.SetAnchor(*view);
        }
    }
}

void TQvReport::FreeObjects() {
    while (!Objects.empty()) {
        DeleteObject(ObjectCount() - 1);
    }
}

void TQvReport::ClearObjects() {
    if (Control && HasState(kStateDesigning)) {
        Control->ClearSelection();
    }
    FreeObjects();
    ClearRows();
    Macros.Clear();
    Styler = std::make_unique<TQVStyleLabel>(*this);
    Columns = 1;
    Header.RichText.Clear();
    Footer.RichText.Clear();
    ClearPages();
    ClearTemplateData();
    BackPicture.Clear();
    ExtendProps = 0;
    HostPrinter.reset();
}

}  // namespace qv
