// The free views anchored in one grid cell, which move and calculate with it. The page owns the
// views (a cut row, while it travels); a view is in at most one list and leaves it when freed.
#pragma once

#include <vector>

namespace qv {

class TQvReportCell;
class TQvView;

class TQvCellOwnerViewList {
public:
    explicit TQvCellOwnerViewList(TQvReportCell& cell) : FCell(cell) {}
    TQvCellOwnerViewList(const TQvCellOwnerViewList&) = delete;
    TQvCellOwnerViewList& operator=(const TQvCellOwnerViewList&) = delete;
    /// Frees the views: they go with their cell.
    ~TQvCellOwnerViewList();

    int Count() const { return static_cast<int>(FViews.size()); }
    const std::vector<TQvView*>& Views() const { return FViews; }
    /// Anchors the view here, dropping any earlier anchor.
    void Add(TQvView& view);
    /// Takes the view out of the list that it is in, if any.
    static void Unanchor(TQvView& view);

    /// Remembers the view's present offset from the cell.
    void SetAnchor(TQvView& view) const;
    /// Moves the view to its remembered offset.
    void PlaceView(TQvView& view) const;
    void PlaceViews() const;
    void CalcViews() const;

private:
    TQvReportCell& FCell;
    std::vector<TQvView*> FViews;
};

}  // namespace qv
