/*
 * Applies formats to whatever is selected. Most setters pass a small change to FormatCells, which
 * runs it on the grid cells and the selected free cells and repaints; those whose change can
 * affect the size or place of text then call RelayoutGrid. Row height, cell width, padding,
 * automatic merging and clearing reach the grid cells alone. Border sets are applied from tables
 * of rules that pair a part bit with a side of the cell and a line of the set.
 */
#include <span>

#include "model/grid/cell_shaping.h"
#include "model/grid/report_ctrl.h"
#include "model/report.h"

namespace qv {
namespace {

// When the bit Part is asked for, the cell's Side gets the line of the set that the member pointer
// Line selects.
struct TBorderRule {
    TQvBorderPart Part;
    TQvSide Side;
    TQvCellBorder TQvBorderSet::*Line;
};

// The line between two cells is the bottom of one and the top of the other, or the right of one
// and the left of the other, so each inner part needs two rules.
constexpr TBorderRule kInnerRules[] = {
    {kBorderInnerHorizontal, TQvSide::Top, &TQvBorderSet::InnerHorizontal},
    {kBorderInnerHorizontal, TQvSide::Bottom, &TQvBorderSet::InnerHorizontal},
    {kBorderInnerVertical, TQvSide::Left, &TQvBorderSet::InnerVertical},
    {kBorderInnerVertical, TQvSide::Right, &TQvBorderSet::InnerVertical},
};

constexpr TBorderRule kOuterRules[] = {
    {kBorderLeft, TQvSide::Left, &TQvBorderSet::Left},
    {kBorderRight, TQvSide::Right, &TQvBorderSet::Right},
    {kBorderTop, TQvSide::Top, &TQvBorderSet::Top},
    {kBorderBottom, TQvSide::Bottom, &TQvBorderSet::Bottom},
};

/// With an outline, only the sides that lie on it change.
void ApplyRules(std::span<const TBorderRule> rules, const TQvBorderSet& set, unsigned parts, const TQvCellList& cells,
                const TSelectionOutline* outline = nullptr) {
    for (TQvReportCell* cell : cells) {
        for (const TBorderRule& rule : rules) {
            if ((parts & rule.Part) != 0 && (!outline || outline->IsOuter(*cell, rule.Side))) {
                cell->SetBorder(rule.Side, set.*rule.Line);
            }
        }
    }
}

// DiagonalLines comes from the set itself; colour, width and style come from its Diagonal line.
void ApplyDiagonals(const TQvBorderSet& set, TQvReportCell& cell) {
    cell.DiagonalLines = set.DiagonalLines;
    cell.DiagonalColor = set.Diagonal.Color;
    cell.DiagonalWidth = set.Diagonal.Width;
    cell.DiagonalStyle = set.Diagonal.Style;
}

}  // namespace

/// Changes the selected grid cells and, on a report page, the selected free cells.
void TQvReportCtrl::FormatCells(const std::function<void(TQvReportCell&)>& change) {
    // This walks the live selection, so `change` must not select or unselect cells.
    for (TQvReportCell* cell : SelectedCells()) {
        change(*cell);
    }
    if (!FReport->IsDialog()) {
        for (TQvReportCell* cell : SelectedFreeCells()) {
            change(*cell);
            cell->UpdateBounds();
        }
    }
    Refresh();
}

// Sets the height of the row in which each cell stands, not of further rows that a merged cell
// covers. Several selected cells of one row just set the same height again.
void TQvReportCtrl::SetSelRowHeight(int height) {
    for (TQvReportCell* cell : SelectedCells()) {
        cell->Line->SetHeight(height);
    }
    RelayoutGrid();
}

void TQvReportCtrl::SetSelCellWidth(int width) {
    for (TQvReportCell* cell : SelectedCells()) {
        SetMergeWidth(*cell, width);
    }
    RelayoutGrid();
}

void TQvReportCtrl::SetSelPadding(int margin) {
    for (TQvReportCell* cell : SelectedCells()) {
        cell->SetInnerMargin(margin);
    }
}

void TQvReportCtrl::SetSelAutoMerge(TQvAutoMerge mode) {
    for (TQvReportCell* cell : SelectedCells()) {
        cell->SetAutoMerge(mode);
    }
}

void TQvReportCtrl::ClearSelText() {
    for (TQvReportCell* cell : SelectedCells()) {
        cell->SetText({});
        cell->ClearContent();
    }
    Refresh();
}

void TQvReportCtrl::SetSelWrapMode(TQvWrapMode mode) {
    FormatCells([mode](TQvReportCell& cell) { cell.SetWrapMode(mode); });
    RelayoutGrid();
}

void TQvReportCtrl::SetSelSpacing(int charExtra, int lineExtra, bool keepWords) {
    FormatCells([=](TQvReportCell& cell) {
        cell.SetCharExtra(charExtra);
        cell.SetLineExtra(lineExtra);
        cell.SetOption(kCellKeepWords, keepWords);
    });
    RelayoutGrid();
}

void TQvReportCtrl::SetSelHAlign(TQvHAlign alignment) {
    FormatCells([alignment](TQvReportCell& cell) { cell.HAlign = alignment; });
    RelayoutGrid();
}

void TQvReportCtrl::SetSelVAlign(TQvVAlign alignment) {
    FormatCells([alignment](TQvReportCell& cell) { cell.VAlign = alignment; });
    RelayoutGrid();
}

// Colours change no measurement, so the repaint in FormatCells is enough.
void TQvReportCtrl::SetSelFontColor(TColor color) {
    FormatCells([color](TQvReportCell& cell) { cell.SetFontColor(color); });
}

void TQvReportCtrl::SetSelFillColor(TColor color) {
    FormatCells([color](TQvReportCell& cell) { cell.SetFillColor(color); });
}

void TQvReportCtrl::SetSelBorders(TQvSide side, TQvCellBorder border) {
    for (const TQvCellList& cells : {SelectedCells(), SelectedFreeCells()}) {
        for (TQvReportCell* cell : cells) {
            cell->SetBorder(side, border);
        }
    }
    RelayoutGrid();
}

void TQvReportCtrl::SetSelBorderLines(const TQvBorderSet& set, unsigned parts) {
    if (FReport->IsDialog()) {
        return;
    }
    Refresh();
    ApplyRules(kOuterRules, set, parts, SelectedFreeCells());
    if (!HasSelectedCells()) {
        return;
    }
    if (parts == kBorderWholeSet) {
        parts = kBorderOutline | kBorderInside | kBorderDiagonal;
    }
    if ((parts & kBorderDiagonal) != 0) {
        // Only the cell selected first gets the diagonals.
        ApplyDiagonals(set, *SelectedCells().front());
    }
    // The inner rules run without the outline and so touch the outer sides too; the outer rules
    // must come second to put their lines over those. With two cells side by side and all parts
    // asked for, the shared edge keeps InnerVertical, while the left of the first and the right of
    // the second end up with Left and Right.
    const TSelectionOutline outline(SelectedCells());
    ApplyRules(kInnerRules, set, parts, SelectedCells());
    ApplyRules(kOuterRules, set, parts, SelectedCells(), &outline);
}

std::optional<TFont> TQvReportCtrl::GetSelFont() const {
    // The cell selected first answers for all, even when the fonts differ.
    if (HasSelectedCells()) {
        return TFont(SelectedCells().front()->LogFont);
    }
    const TQvCellList cells = SelectedFreeCells();
    return cells.empty() ? std::nullopt : std::optional(TFont(cells.front()->LogFont));
}

void TQvReportCtrl::SetSelFontRecord(const TLogFont& font) {
    // One or the other: while grid cells are selected, selected free cells keep their font.
    for (TQvReportCell* cell : HasSelectedCells() ? SelectedCells() : SelectedFreeCells()) {
        cell->SetLogFont(font);
        cell->UpdateBounds();
    }
    RelayoutGrid();
}

}  // namespace qv
