// TQvWorkSpace: the design surface. It is the grid control with a layer of free objects on top, which the user selects,
// moves, sizes and inserts with the mouse; on a dialog page only that layer is there.
//
// The selection is the objects' own Selected flags and nothing else, so whoever changes them just calls Refresh().
// Handles and outlines are state that every repaint draws last. The designer outlives its work space.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "model/grid/report_ctrl.h"
#include "platform/graphics/font.h"

class QAction;

namespace qv {

class TObjectDrag;
class TQvDesigner;

// The tags of the palette's actions, in QAction::data(). Those from 0 below kFirstAddInTag are a TQvObjectKind.
inline constexpr int kSelectToolTag = -1;
inline constexpr int kFirstAddInTag = 10;  ///< plus the index in AddInObjects()

/// Whole steps of the editor options' grid, toward zero.
TPoint CutToGrid(TPoint offset);

/// A new object of the kind that a palette tag stands for; none for the select tool.
std::unique_ptr<TQvView> CreatePaletteObject(int tag);

class TQvWorkSpace : public TQvReportCtrl {
public:
    explicit TQvWorkSpace(TQvDesigner& designer, QWidget* parent = nullptr);
    ~TQvWorkSpace() override;

    /// In drawing order.
    std::vector<TQvView*> SelectedObjects() const;
    /// Replaces the selected objects without telling the designer. Selecting any unselects the grid cells.
    void SelectObjects(const std::vector<TQvView*>& objects);

    /// True from a press on the object layer until its release.
    bool ButtonDown() const { return FMouseOwner == TLayer::Objects; }
    /// Abandons a drag and takes the insertion outline and the cursor away.
    void ResetMouseState();

    /// Drags go in grid steps unless Alt is held, instead of only then, and new objects start on the grid.
    bool AlignToGrid = false;
    /// The font of new free cells; its colour takes no part.
    TFont NewObjectFont{"宋体", 10};

protected:
    void PaintObjects(TCanvas& canvas, const TRect& area) override;
    void MouseDown(const QMouseEvent& event) override;
    void MouseMove(const QMouseEvent& event) override;
    void MouseUp(const QMouseEvent& event) override;
    void DblClick(const QMouseEvent& event) override;
    void DoMouseLeave() override;

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class TLayer { None, Grid, Objects };

    /// The rubber band, or the rectangle of an object that is being inserted.
    struct TBand {
        TRect Rect;
        const QAction* Tool = nullptr;
    };

    // work_space_mouse.cpp
    bool ObjectLayerActive(TPoint point) const;
    bool ObjectsAreFrozen() const;
    TPoint SnapPoint(TPoint point) const;
    void PressObjects(const QMouseEvent& event);
    bool SelectAt(TPoint point, bool toggle);
    void ReleaseObjects();
    void EndDrag();
    void Hover(TPoint point);
    void DragObjects(const QMouseEvent& event);
    void SelectTouchedBy(const TRect& band);

    // work_space_insertion.cpp
    const QAction* InsertionTool() const;
    TRect DefaultRectAt(TPoint topLeft) const;
    void ShowOutline(TPoint topLeft);
    void HideOutline();
    void InsertObject(std::unique_ptr<TQvView> object, const TRect& rect);
    void FinishInsertion(const QAction& tool, const TRect& band);
    void DropField(const TText& field, TPoint point);

    TQvDesigner& FDesigner;
    TLayer FMouseOwner = TLayer::None;  // the layer that took the press keeps the mouse until the release
    std::optional<TBand> FBand;
    std::unique_ptr<TObjectDrag> FDrag;
    TPoint FLastPoint;              // where the last applied step of the drag ended
    bool FMoved = false;            // the drag has made a step, and so has recorded its undo step
    std::optional<TRect> FOutline;  // where a click or a drop would put a new object
};

}  // namespace qv
