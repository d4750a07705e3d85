#include "model/styles/filler_rows.h"

#include "model/report.h"
#include "model/styles/style.h"
#include "model/units.h"

namespace qv {

namespace {

/// So small that the empty cell never makes its row higher.
constexpr int kBlankFontSize = 2;

// Unlike SetBorder this leaves the neighbours alone: the bands around the filler keep their lines.
TQvCellBorder& BorderOf(TQvReportCell& cell, TQvSide side) {
    return cell.Borders[static_cast<int>(side)];
}

void RemoveLines(TQvReportCell& cell, int styleFlags) {
    if ((styleFlags & kFillerHorizontalLines) == 0) {
        BorderOf(cell, TQvSide::Top).Style = TQvLineStyle::None;
        BorderOf(cell, TQvSide::Bottom) = cell.GetBorder(TQvSide::Top);
    }
    if ((styleFlags & kFillerVerticalLines) == 0) {
        TQvCellBorder none = cell.GetBorder(TQvSide::Left);
        none.Style = TQvLineStyle::None;
        if (cell.ColIndex > 0) {
            BorderOf(cell, TQvSide::Left) = none;
        }
        if (cell.ColIndex < cell.Line->CellCount() - 1) {
            BorderOf(cell, TQvSide::Right) = none;
        }
    }
}

/// These would repeat the last record in every filler row.
void DeleteCalculatedViews(TQvReportCell& cell) {
    TQvReport& page = *cell.GetReport();
    for (TQvView* view : std::vector(cell.OwnerViews.Views())) {
        const TText text = view->Memo.Text();
        if (text.StartsWith('=') || text.StartsWith('\'')) {
            page.DeleteObject(page.IndexOfObject(*view));
        }
    }
}

}  // namespace

void MakeFillerRow(TQvReportLine& row, int styleFlags) {
    // Cleared by hand first: changing the text or the kind would calculate the cell, and a sub-report frees its row.
    for (const auto& cell : row.Cells) {
        DeleteCalculatedViews(*cell);
        cell->Script.Clear();
        cell->Memo.Clear();
        cell->ClearContent();
    }
    for (int column = 0; column < row.CellCount(); ++column) {
        TQvReportCell& cell = *row.ReplaceCell(column, TQvReportCell::kClass);
        cell.ClearContent();
        RemoveLines(cell, styleFlags);
        cell.CalcHeight();
    }
}

std::unique_ptr<TQvReportLine> MakeBlankRow(TQvReport& page, int height, const TQvReportLine* framedRow) {
    auto row = std::make_unique<TQvReportLine>(&page);
    row->AddCells(page.MarginPx.Left, 1, RowWidth(*page.Rows.back()));
    TQvReportCell& cell = *row->GetCell(0);
    if (framedRow && framedRow->CellCount() > 0) {
        BorderOf(cell, TQvSide::Left) = framedRow->Cells.front()->GetBorder(TQvSide::Left);
        BorderOf(cell, TQvSide::Right) = framedRow->Cells.back()->GetBorder(TQvSide::Right);
    }
    cell.LogFont.SetSize(kBlankFontSize);
    cell.CalcHeight();
    row->SetHeight(height);
    return row;
}

int RowWidth(const TQvReportLine& row) {
    int width = 0;
    for (const auto& cell : row.Cells) {
        width = LimitCoordinate(width + cell->CellWidth);
    }
    return width;
}

}  // namespace qv
