#include "model/styles/wide_page.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <unordered_set>

#include "model/report.h"
#include "model/styles/filler_rows.h"

namespace qv {

namespace {

/// Edges that are this close count as one.
constexpr int kEdgeTolerance = 3;

/// A row that is being shared out.
struct TSplitRow {
    TQvReportLine* Line;
    bool IsTitle;
    /// The cells that every sheet has.
    int FixedCount = 0;
    /// The cells of the sheets to come; they still have their places on the wide page.
    std::deque<std::unique_ptr<TQvReportCell>> Waiting;
};

/// Rows right below the table that are exactly as wide are cut with it.
void AddEquallyWideRows(const TQvReport& page, std::vector<TCrossRow>& rows) {
    const int width = RowWidth(*page.GetRow(rows.front().Index));
    for (int next = rows.back().Index + 1; next < page.RowCount() && RowWidth(*page.GetRow(next)) == width; ++next) {
        rows.push_back({next, false});
    }
}

/// A merge cannot reach from a cell that moves to one that stays.
void UnlinkMergesLeaving(TQvReport& page, const std::vector<TCrossRow>& rows, int areaLeft) {
    std::unordered_set<int> indexes;
    for (const TCrossRow& row : rows) {
        indexes.insert(row.Index);
    }
    const auto moves = [&](const TQvReportCell& cell) {
        return cell.CellLeft >= areaLeft - kEdgeTolerance && indexes.contains(cell.Line->Index);
    };
    for (const auto& row : page.Rows) {
        for (const auto& cell : row->Cells) {
            if (cell->OwnerCell() && moves(*cell) != moves(*cell->OwnerCell())) {
                cell->SetOwnerCell(nullptr);
            }
        }
    }
}

TSplitRow TakeCrossCells(TQvReportLine& line, bool isTitle, int areaLeft) {
    TSplitRow row{&line, isTitle, 0, {}};
    while (line.CellCount() > 0 && line.Cells.back()->CellLeft >= areaLeft - kEdgeTolerance) {
        row.Waiting.push_front(line.TakeCell(*line.Cells.back()));
    }
    row.FixedCount = line.CellCount();
    return row;
}

/// The left edge, on the wide page, of the first of the row's waiting cells that finds no room; none when all do.
std::optional<int> FindCut(const TSplitRow& row, int room) {
    const int start = row.Waiting.front()->CellLeft;
    const auto beyond = std::ranges::find_if(row.Waiting, [&](const auto& cell) {
        return cell->CellLeft > start + kEdgeTolerance && cell->CellLeft + cell->CellWidth - start > room;
    });
    return beyond == row.Waiting.end() ? std::nullopt : std::optional((*beyond)->CellLeft);
}

void PlaceCellsBefore(TSplitRow& row, std::optional<int> cut) {
    while (!row.Waiting.empty() && (!cut || row.Waiting.front()->CellLeft < *cut - kEdgeTolerance)) {
        row.Line->AppendCell(std::move(row.Waiting.front()));
        row.Waiting.pop_front();
    }
}

void MergeEqualTitleCells(TQvReport& page, const TSplitRow& row) {
    // From the right, so that a merge leaves the columns that are still to come in their places.
    for (int last = row.Line->CellCount() - 1; last > row.FixedCount;) {
        const TText text = row.Line->GetCell(last)->GetText();
        TQvCellList run;
        for (; last >= row.FixedCount && SameText(row.Line->GetCell(last)->GetText(), text); --last) {
            run.push_back(row.Line->GetCell(last));
        }
        std::ranges::reverse(run);
        if (std::ranges::none_of(run, &TQvReportCell::OwnerCell)) {
            page.MergeCells(run, TQvRelayout::Later);
        }
    }
}

void DropPlacedCells(TSplitRow& row) {
    while (row.Line->CellCount() > row.FixedCount) {
        row.Line->TakeCell(*row.Line->Cells.back());
    }
}

}  // namespace

void SplitWidePage(TQvReport& page, std::vector<TCrossRow> rows, int areaLeft, const std::function<void()>& store) {
    if (rows.empty()) {
        store();
        return;
    }
    AddEquallyWideRows(page, rows);
    UnlinkMergesLeaving(page, rows, areaLeft);
    std::deque<TSplitRow> splitRows;
    for (const TCrossRow& row : rows) {
        splitRows.push_back(TakeCrossCells(*page.GetRow(row.Index), row.IsTitle, areaLeft));
    }

    const int room = page.PageWidthPx - page.MarginPx.Right - areaLeft;
    const TSplitRow& top = splitRows.front();
    std::optional<int> cut;
    do {
        cut = top.Waiting.empty() ? std::nullopt : FindCut(top, room);
        for (TSplitRow& row : splitRows) {
            PlaceCellsBefore(row, cut);
        }
        page.UpdateAllRows();
        for (const TSplitRow& row : splitRows) {
            if (row.IsTitle) {
                MergeEqualTitleCells(page, row);
            }
        }
        store();
        std::ranges::for_each(splitRows, DropPlacedCells);
    } while (cut);
}

}  // namespace qv
