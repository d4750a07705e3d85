// TQvReportCtrl: the widget that shows one page as a grid and lets the user select, size and edit its cells. It is the
// page view of the preview and the base of the designer's work space.
//
// It works on the bound page in place and does not own it; either may be destroyed first. No command records an undo
// step, and a command whose selection does not suit it does nothing. Points and rectangles are in page pixels.
// Each duty has its own source file.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "model/grid/border_set.h"
#include "model/grid/cell_selection.h"
#include "model/line.h"
#include "model/page_observer.h"
#include "widgets/events.h"

namespace qv {

class TEdgeDrag;
class TQvEdit;
class TQvPage;

class TQvReportCtrl : public QWidget, public TQvPageObserver {
public:
    /// The zoom at which the mouse selects, sizes and edits.
    static constexpr int kActualSize = 100;

    explicit TQvReportCtrl(QWidget* parent = nullptr);
    ~TQvReportCtrl() override;

    // ---- The page, its size and its layout (report_ctrl.cpp) ----
    TQvReport& Report() const { return *FReport; }
    /// None binds the control's own empty page.
    void SetReport(TQvReport* report);
    const TQvRowList& Rows() const;
    bool HasRows() const { return !Rows().empty(); }
    /// The percentage is kept in the page.
    int GetZoom() const;
    void SetZoom(int percent);
    TPoint ToPage(QPoint widgetPoint) const;
    QRect ToWidget(const TRect& pageRect) const;

    /// Sizes the control to the zoomed paper, or to the form of a dialog page.
    void AdjustSize() override;
    /// Measures every cell, then lays out the rows.
    void RelayoutGrid();
    void RelayoutRows();
    void InvalidateRect(const TRect& rect) override;
    void Refresh() override;

    // Edges count as inside. A covered cell yields its master.
    TQvReportCell* CellAtPoint(TPoint point) const;
    TQvView* ObjectAtPoint(TPoint point) const;
    /// Safe for a pointer to a cell that is gone.
    bool IsGridCell(const TQvReportCell* cell) const;

    // ---- Selection (report_ctrl_selection.cpp) ----
    /// In the order in which they were selected.
    const TQvCellList& SelectedCells() const override { return FSelection.Cells(); }
    /// The cell selected last, or none.
    TQvReportCell* CurrentCell() const { return HasSelectedCells() ? SelectedCells().back() : nullptr; }
    bool IsSelected(const TQvReportCell* cell) const { return FSelection.Contains(cell); }
    bool HasSelectedCells() const { return !SelectedCells().empty(); }
    /// True when no free object is selected and, if asked, no cell either.
    bool NothingSelected(bool includeCells) const;
    // Both answer whether the selection changed.
    bool SelectCell(TQvReportCell* cell);
    bool UnselectCell(TQvReportCell* cell);
    /// Replaces the selection, with a single OnSelectChange.
    void SetSelection(const TQvCellList& cells);
    void ClearSelection() override { SetSelection({}); }
    /// The lowest and highest cell index (Left, Right) and row index (Top, Bottom); inverted without a selection.
    TRect GetSelectionRange() const;
    /// The pixels that the selected cells span; inverted without a selection.
    TRect GetSelectionRect() const;

    // ---- In-place editing (report_ctrl_editing.cpp) ----
    /// The cell being edited, or none.
    TQvReportCell* EditCell() const { return FEditCell; }
    bool IsEditing(const TQvReportCell& cell) const override { return FEditCell == &cell; }
    void BeginEdit(TQvReportCell& cell) override;
    /// Closes the editor and calculates a formula; a faulty one is shown in a box.
    void EndEdit() override;
    /// EndEdit, after which the cell is selected.
    void StopEditing();
    /// Opens the editor that the kind of the one selected cell has.
    void EditSelectedCell();

    // ---- Rows, columns, merging and splitting (report_ctrl_structure.cpp) ----
    /// Only on a page without rows; otherwise it warns.
    void NewTable(int columns, int rows);
    void AddRow();
    void InsertRow();
    void DeleteRows();
    void InsertCell();
    /// None stands for the row of the one selected cell.
    void AppendCell(TQvReportLine* row = nullptr);
    void DeleteCells();
    void AddColumn();
    void InsertColumn();
    /// While designing, it asks first when some row has no cell of just that column.
    void DeleteColumn();
    void MergeSelection();
    bool CanUnmerge() const;
    void UnmergeSelCell();
    /// More than two parts need a single selected cell.
    void SplitCells(int parts);
    /// Splits along the cell edges of the row above or below; answers the number of parts, 0 when it did nothing.
    int SplitLikeNeighbourRow();
    /// Lines up the Left or the Right edges of cells of different rows, or of one cell with a neighbouring row.
    void AlignColumns(TQvSide edge);

    // ---- Formats (report_ctrl_format.cpp) ----
    // For the selected grid cells:
    void SetSelRowHeight(int height);
    void SetSelCellWidth(int width);
    /// Gives each of these grid cells the width (edge Right) or height (edge Bottom), as dragging its edge there
    /// does, all in one undo step. A covered cell is left to its master, and nothing changes where dragging can't.
    void SizeAsDragged(const TQvCellList& cells, TQvSide edge, int size);
    void SetSelPadding(int margin);
    void SetSelAutoMerge(TQvAutoMerge mode);
    void ClearSelText();
    // For those and the selected free cells:
    void SetSelWrapMode(TQvWrapMode mode);
    void SetSelSpacing(int charExtra, int lineExtra, bool keepWords);
    void SetSelHAlign(TQvHAlign alignment);
    void SetSelVAlign(TQvVAlign alignment);
    void SetSelFontColor(TColor color);
    void SetSelFillColor(TColor color);
    void SetSelBorders(TQvSide side, TQvCellBorder border);
    /// `parts` is a set of TQvBorderPart bits.
    void SetSelBorderLines(const TQvBorderSet& set, unsigned parts);
    // For the selected grid cells or, without any, the selected free cells. The font's colour takes no part.
    std::optional<TFont> GetSelFont() const;
    void SetSelFont(const TFont& font) { SetSelFontRecord(font.ToLogFont()); }
    void SetSelFontRecord(const TLogFont& font);

    // ---- Clipboard (report_ctrl_clipboard.cpp). It refers to the cells; one that is freed drops out. ----
    bool CanCopy() const { return HasSelectedCells(); }
    bool CanPaste() const;
    void CopySelection();
    /// The cells stay until they are pasted.
    void CutSelection();
    /// Onto one selected cell the grid grows as needed; several selected cells limit what is filled.
    void Paste();
    void ClearLocalClipboard() { FCopiedCells.clear(); }

    // ---- Output (report_ctrl_paint.cpp) ----
    /// Prints the bare grid as one page on the current printer. Raises when the printer fails.
    void PrintGrid();

    // ---- Switches; AdjustSize or Refresh shows a change ----
    /// The control grows past the paper to hold the whole grid.
    bool AutoStretch = false;
    /// The user can neither select nor edit.
    bool ReadOnly = false;
    /// Row heights and cell widths can be dragged.
    bool GridReset = true;
    /// Free objects are painted even outside run mode.
    bool ShowPageObjects = false;
    /// The page looks as on paper: header and footer, but no design marks and no selection.
    bool ViewMode = false;
    /// Only the background is painted.
    bool PaintSuspended = false;
    TColor Color = kColorWhite;

    // ---- Events ----
    std::function<void(const TQvCellList& cells)> OnSelectChange;
    /// Before an edge drag, with the caption of its undo step.
    std::function<void(const QString& infos)> BeforeDocChanged;
    /// After an edge drag, with the same caption; after a cell's editor was opened, with none.
    std::function<void(const QString& infos)> AfterDocChanged;
    /// The in-place editor is about to store another text in its cell.
    std::function<void(const TQvReportCell& cell)> BeforeCellEdited;
    /// The in-place editor has stored another text in its cell.
    TNotifyEvent OnCellEdited;
    /// Every move of a selection drag.
    std::function<void(int x, int y)> OnMouseDrag;
    // These four come before the control's own handling.
    std::function<void(const QMouseEvent&)> OnMouseDown;
    std::function<void(const QMouseEvent&)> OnMouseMove;
    std::function<void(const QMouseEvent&)> OnMouseUp;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnResize;
    /// A band label of the page's style was clicked.
    TNotifyEvent OnRptStyleAreaClick;

protected:
    // What a derived control overrides; an exception from the mouse handlers is shown in a box.
    /// Runs last in every repaint, on any kind of page. Only `area` needs painting.
    virtual void PaintObjects(TCanvas& /*canvas*/, const TRect& /*area*/) {}
    virtual void MouseDown(const QMouseEvent& event);
    virtual void MouseMove(const QMouseEvent& event);
    virtual void MouseUp(const QMouseEvent& event);
    virtual void DblClick(const QMouseEvent& event);
    virtual void DoMouseEnter();
    virtual void DoMouseLeave();
    virtual void DoResize();

    /// True from the press that starts a selection or an edge drag until its release.
    bool IsDragging() const { return FBandStart || FEdgeDrag; }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ForgetCell(const TQvReportCell& cell) override;
    void PageDestroyed() override;
    void Rebind(TQvReport& report);
    double Scale() const;
    TSize PageExtent() const;

    TQvReportCell* SingleSelectedCell() const;
    TQvCellList SelectedFreeCells() const;
    void AddToSelectionArea(const TQvReportCell& cell);
    void SelectionChanged();
    void FormatCells(const std::function<void(TQvReportCell&)>& change);
    TQvCellList CopiedCells() const;

    void PaintContent(TCanvas& canvas, const TRect& area);

    TQvReportCell* CellUnderMouse(QPoint position) const;
    void StartBand(TPoint point, bool keepSelection);
    void DragBand(TPoint point, bool keepSelection);
    void StartEdgeDrag(TQvReportCell& cell, TQvSide edge, TPoint point);
    void DragEdge(TPoint point);
    void FinishEdgeDrag(TPoint point);
    void CancelDrag();
    void Hover(QPoint position);
    void SetLabelsHot(bool hot);

    bool IsLocked(const TQvReportCell& cell) const;
    void RunCellEditor(TQvReportCell& cell);
    void StoreEditorText();
    void RelayoutAround(TQvReportCell& cell);
    void PlaceEditor();
    void CloseEditor();

    const std::unique_ptr<TQvPage> FDefaultPage;
    TQvReport* FReport;
    TCellSelection FSelection;
    TRect FSelectionArea;  // any change of the selection may change its outline anywhere in here

    TQvReportCell* FEditCell = nullptr;
    TQvEdit* FEditor = nullptr;  // a child widget while there is an edit cell

    TQvReportCell* FBandStart = nullptr;
    TPoint FDragOrigin;
    std::unique_ptr<TEdgeDrag> FEdgeDrag;

    std::vector<TWeakRef<TQvReportCell>> FCopiedCells;
    bool FCutPending = false;
};

}  // namespace qv
