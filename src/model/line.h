// TQvReportLine: one row of a page's grid. It owns its cells and tiles them from the left margin.
// A row is owned by its page, or by whoever cut it out; it must not outlive its Report.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "model/cell.h"

namespace qv {

/// Bits of TQvReportLine::Flags.
enum TQvRowFlag : std::uint8_t { kRowVisible = 1, kRowAutoHeight = 2 };

/// How AssignLine copies the cells.
struct TQvAssignLineOptions {
    bool SameClasses = false;  ///< otherwise the copies are plain cells
    bool InsertIntoMerge = false;
    bool WithText = false;
};

class TQvReportLine : public TTrackable {
public:
    explicit TQvReportLine(TQvReport* report = nullptr) : Report(report) {}
    TQvReportLine(const TQvReportLine&) = delete;
    TQvReportLine& operator=(const TQvReportLine&) = delete;
    ~TQvReportLine();

    int CellCount() const { return static_cast<int>(Cells.size()); }
    /// None for an index outside the row.
    TQvReportCell* GetCell(int index) const;
    /// The cell's position, or -1.
    int IndexOf(const TQvReportCell& cell) const;
    // These three keep the cells' Line and ColIndex right; they lay nothing out.
    TQvReportCell& AppendCell(std::unique_ptr<TQvReportCell> cell);
    TQvReportCell& InsertCell(int index, std::unique_ptr<TQvReportCell> cell);
    /// Takes a cell of this row out of it; drop the result to free the cell.
    std::unique_ptr<TQvReportCell> TakeCell(TQvReportCell& cell);
    /// Moves all cells of another row to the end of this one.
    void AppendCellsOf(TQvReportLine& other);

    /// Appends `count` plain cells of equal width without borders.
    void AddCells(int left, int count, int totalWidth);
    /// The same with default borders; cell i is of classes[i] where there is one.
    void AddCellsOfClasses(std::span<const TQvClass* const> classes, int left, int count, int totalWidth);
    /// Takes the source's page, heights and flags, and appends copies of its cells.
    void AssignLine(const TQvReportLine& source, TQvAssignLineOptions options);
    /// Changes the kind of a cell, keeping its text, format and merges. None outside the row.
    TQvReportCell* ReplaceCell(int index, const TQvClass& cellClass);

    /// Tiles the cells and derives CalcHeight and the cells' bounds.
    void LayoutCells();
    /// LayoutCells without the bounds, for a caller that goes on to GetRect.
    void TileCells();
    int GetHeight() const { return HasFlag(kRowAutoHeight) || Height < CalcHeight ? CalcHeight : Height; }
    void SetHeight(int height);
    void SetTop(int top);
    int Bottom() const { return Top + GetHeight(); }
    /// Brings the cells' bounds and Rect up to date. Use Bottom() where that is all you need.
    TRect GetRect();

    /// Calculates the cells. A sub-report cell ends it, and may take this row off its page. With `readers`, a cell
    /// that reads other cells is not calculated but added to it, for the caller to calculate once those cells are.
    void Calc(std::vector<TWeakRef<TQvReportCell>>* readers = nullptr);
    void ClearCells();

    bool HasFlag(TQvRowFlag flag) const { return (Flags & flag) != 0; }
    void SetFlag(TQvRowFlag flag, bool on);
    bool IsVisible() const { return HasFlag(kRowVisible); }
    void SetVisible(bool visible);
    void SetFillColor(TColor color);
    void Invalidate() const;

    /// The cells must exist already: the page's record names their kinds.
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;

    TQvReport* Report;  ///< none while the row is cut out
    std::vector<std::unique_ptr<TQvReportCell>> Cells;
    TQvViewList CarriedViews;  ///< the views anchored in the cells while the row is cut out
    int Index = 0;
    int CalcHeight = 0;  ///< what the tallest cell needs
    int Height = 0;      ///< the fixed height
    /// When positive, what the texts of the cells may make the row grow to at most, instead of the printable height of
    /// the page; a style bounds a record's rows so. It is not stored.
    int MaxHeight = 0;
    int Top = 0;
    TRect Rect;
    std::uint8_t Flags = kRowVisible;

private:
    void RenumberCells(int from);
    void UpdateCellBounds();
};

using TQvRowList = std::vector<std::unique_ptr<TQvReportLine>>;

/// A range of rows of one page, named by the rows themselves so that it follows them.
struct TQvBand {
    TQvReportLine* First = nullptr;
    TQvReportLine* Last = nullptr;

    explicit operator bool() const { return First && Last; }
};

/// From the first row's top to the last row's bottom, plus 1; 0 when a row is missing.
int BandHeight(const TQvBand& band);
int SumRowHeights(const TQvRowList& rows);

}  // namespace qv
