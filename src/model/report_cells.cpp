// Finding, copying, deleting, merging and calculating the cells of a page.
#include <algorithm>
#include <map>
#include <unordered_set>

#include "model/report.h"

namespace qv {
namespace {

using TCellsByRow = std::map<int, TQvCellList>;

int RightOf(const TQvReportCell& cell) {
    return cell.CellLeft + cell.CellWidth;
}

// The grid cells of the list, each once, with all that they cover.
TCellsByRow GroupByRow(const TQvCellList& cells) {
    // Keyed by Index, so a walk goes down the page. Index must be current: two rows with the same
    // stale one would fall into one group. Within a group, covered cells follow the listed ones,
    // so the order is not that of the columns.
    TCellsByRow rows;
    std::unordered_set<const TQvReportCell*> seen;
    const auto add = [&](TQvReportCell* cell) {
        if (cell && cell->Line && seen.insert(cell).second) {
            rows[cell->Line->Index].push_back(cell);
        }
    };
    std::ranges::for_each(cells, add);
    for (const TQvReportCell* cell : cells) {
        if (cell) {
            std::ranges::for_each(cell->CoveredCells(), add);
        }
    }
    return rows;
}

// Found by ColIndex, whatever the order of the list. The row must not be empty; GroupByRow makes a
// group only for a cell that it adds.
auto OuterCells(const TQvCellList& row) {
    return std::ranges::minmax(row, {}, &TQvReportCell::ColIndex);
}

bool IsListed(const TCellsByRow& rows, const TQvReportCell& cell) {
    const auto row = cell.Line ? rows.find(cell.Line->Index) : rows.end();
    return row != rows.end() && std::ranges::find(row->second, &cell) != row->second.end();
}

// No gaps, the same edges in every row, and no piece of a merge without its master.
bool FormsRectangle(const TCellsByRow& rows) {
    // Rows 3, 4 and 6 span 4 but make 3 groups, so a missing row is refused.
    if (rows.empty() || rows.rbegin()->first - rows.begin()->first + 1 != std::ssize(rows)) {
        return false;
    }
    const auto top = OuterCells(rows.begin()->second);
    const auto lacksMaster = [&](const TQvReportCell* cell) {
        return cell->OwnerCell() && !IsListed(rows, *cell->OwnerCell());
    };
    return std::ranges::all_of(rows, [&](const auto& entry) {
        const TQvCellList& cells = entry.second;
        const auto outer = OuterCells(cells);
        // Columns 2, 3 and 5 span 4 but are 3 cells: a gap. Edges are compared in pixels, so rows
        // may divide the same width into different numbers of cells.
        return outer.max->ColIndex - outer.min->ColIndex + 1 == std::ssize(cells) &&
               outer.min->CellLeft == top.min->CellLeft && RightOf(*outer.max) == RightOf(*top.max) &&
               std::ranges::none_of(cells, lacksMaster);
    });
}

// The first listed cell that shows keeps its content and takes the others' room.
TQvReportCell& JoinInRow(const TQvCellList& cells) {
    const auto shown = std::ranges::find(cells, nullptr, &TQvReportCell::OwnerCell);
    TQvReportCell& head = shown == cells.end() ? *cells.front() : **shown;
    const auto outer = OuterCells(cells);
    // The width comes before the left edge, as the head may be the rightmost cell. With cells at
    // 100 (50 wide) and 150 (70 wide) it is 220 - 100 = 120; moving a head from 150 to 100 first
    // would give 170 - 100 = 70.
    head.CellWidth = RightOf(*outer.max) - outer.min->CellLeft;
    head.CellLeft = outer.min->CellLeft;
    head.SetOwnerCell(nullptr);
    for (TQvReportCell* cell : cells) {
        cell->Invalidate();
        if (cell != &head) {
            // The other cells leave the row here, so a caller may go on using only the returned
            // head.
            head.Line->TakeCell(*cell);
        }
    }
    return head;
}

}  // namespace

TQvReportCell* TQvReport::GetCell(int row, int column) const {
    const TQvReportLine* line = GetRow(row);
    return line ? line->GetCell(column) : nullptr;
}

TQvCellList TQvReport::GetCellsInRect(const TRect& range, bool skipCovered) const {
    const TQvReportCell* first = GetCell(range.Top, range.Left);
    const TQvReportCell* last = GetCell(range.Bottom, range.Right);
    TQvCellList cells;
    // Cells are chosen by pixel edges, as rows may be divided differently. With outer edges 100
    // and 300, a cell from 80 to 160 is skipped and one from 250 to 320 ends its row, which relies
    // on Cells running from left to right. Requiring both corner cells also keeps Rows[row] within
    // the grid.
    for (int row = range.Top; first && last && row <= range.Bottom; ++row) {
        for (const auto& cell : Rows[row]->Cells) {
            if (RightOf(*cell) > RightOf(*last)) {
                break;
            }
            if (cell->CellLeft >= first->CellLeft && !(skipCovered && cell->OwnerCell())) {
                cells.push_back(cell.get());
            }
        }
    }
    return cells;
}

TRect TQvReport::GetCellRect(const TRect& range, TRect (TQvReportCell::*kind)() const) const {
    const TQvReportCell* first = GetCell(range.Top, range.Left);
    if (!first) {
        return {};
    }
    const TQvReportCell* last = GetCell(range.Bottom, range.Right);
    const TPoint start = (first->*kind)().TopLeft();
    const TPoint end = last ? (last->*kind)().BottomRight() : TPoint{};
    return {start.X, start.Y, end.X, end.Y};
}

TQvCellList TQvReport::CloneCells(const TQvCellList& cells, bool before, TQvRelayout relayout) {
    TQvCellList copies;
    std::map<const TQvReportCell*, TQvReportCell*> copyOfMaster;
    for (auto& [index, sources] : GroupByRow(cells)) {
        std::ranges::sort(sources, {}, &TQvReportCell::ColIndex);
        TQvReportLine& row = *sources.front()->Line;
        // Fixed before the insertions shift the sources. The copies stand together: for columns 2
        // and 4 they take 2 and 3 in front, or 5 and 6 behind.
        int place = before ? sources.front()->ColIndex : sources.back()->ColIndex + 1;
        for (const TQvReportCell* source : sources) {
            const auto master = copyOfMaster.find(source->OwnerCell());
            // A covered cell is copied only after its master, to whose copy it is then tied; the
            // copy of a merge is thus a merge of its own.
            if (source->OwnerCell() && master == copyOfMaster.end()) {
                continue;
            }
            TQvReportCell& copy = row.InsertCell(place, source->Class().CreateCell());
            copy.AssignCell(*source, {.WithText = true, .InsertIntoMerge = true});
            copy.ColIndex = place++;
            copy.SetOwnerCell(source->OwnerCell() ? master->second : nullptr);
            copyOfMaster[source] = &copy;
            copies.push_back(&copy);
        }
    }
    if (!cells.empty() && relayout == TQvRelayout::Now) {
        UpdateAllRows();
    }
    return copies;
}

void TQvReport::CloneCellsInRect(const TRect& range) {
    CloneCells(GetCellsInRect(range, false), true);
}

void TQvReport::DeleteCells(TQvCellList cells, TQvRelayout relayout) {
    // Covered cells go only with their master: GroupByRow adds them again for each master left in
    // the list. One listed alone deletes nothing.
    std::erase_if(cells, [](const TQvReportCell* cell) { return !cell || cell->OwnerCell(); });
    bool emptiedRow = false;
    for (const auto& [index, rowCells] : GroupByRow(cells)) {
        TQvReportLine& row = *rowCells.front()->Line;
        row.Invalidate();
        for (TQvReportCell* cell : rowCells) {
            row.TakeCell(*cell);
        }
        emptiedRow |= row.Cells.empty();
    }
    // An emptied row overrides TQvRelayout::Later: it is removed and the page laid out at once, so
    // row indexes held by the caller may no longer fit.
    if (emptiedRow || relayout == TQvRelayout::Now) {
        std::erase_if(Rows, [](const auto& row) { return row->Cells.empty(); });
        UpdateAllRows();
    }
}

TQvReportCell* TQvReport::ReplaceCell(TPoint position, const TQvClass& cellClass) {
    TQvReportLine* row = GetRow(position.Y);
    return row ? row->ReplaceCell(position.X, cellClass) : nullptr;
}

TQvReportCell* TQvReport::MergeCells(TQvCellList cells, TQvRelayout relayout) {
    const TCellsByRow rows = GroupByRow(cells);
    if (cells.size() < 2 || !FormsRectangle(rows)) {
        return nullptr;
    }
    TQvReportCell* master = nullptr;
    for (const auto& [index, rowCells] : rows) {
        // In a block of 2 by 2, each row is joined into one cell; the upper one becomes the master
        // and covers the lower, whose text is dropped.
        TQvReportCell& head = JoinInRow(rowCells);
        if (!master) {
            master = &head;
            continue;
        }
        // Emptied while it stands alone: a covered cell would have the whole merge measured again.
        head.SetText({});
        master->AddCoveredCell(&head);
    }
    // Cells from a single row leave nothing to cover, so the widened master is measured here.
    if (master->CoveredCount() == 0) {
        master->CalcHeight();
    }
    if (relayout == TQvRelayout::Now) {
        UpdateAllRows();
    }
    return master;
}

TQvReportCell* TQvReport::MergeRect(const TRect& range, TQvRelayout relayout) {
    // Covered cells left out here come back in GroupByRow through a master inside the range. A
    // range that is just one existing merge lists one cell and so merges nothing.
    return MergeCells(GetCellsInRect(range, true), relayout);
}

void TQvReport::CalcRows(int from, int to) {
    if (from < 0 || to >= RowCount()) {
        return;
    }
    // Upward, so that a sub-report which replaces its row moves only rows that are done. The cells that read other
    // cells come last, downward, so that they read the rows as they are shown, those above them included.
    std::vector<TWeakRef<TQvReportCell>> readers;
    std::vector<std::size_t> rowStarts;  // where the readers of each row begin, from the last row up
    for (int i = to; i >= from; --i) {
        if (TQvReportLine* row = GetRow(i)) {
            const std::size_t start = readers.size();
            row->Calc(&readers);
            if (readers.size() > start) {
                rowStarts.push_back(start);
            }
            // A row replaced during its own Calc is kept in this list until Calc has returned;
            // `row` must not be used after this.
            FReplacedRows.clear();
        }
    }
    // If row 2 adds two readers and row 0 adds one, rowStarts is {0, 2}: reader 2 runs first, then
    // 0 and 1.
    for (std::size_t group = rowStarts.size(); group-- > 0;) {
        const std::size_t end = group + 1 < rowStarts.size() ? rowStarts[group + 1] : readers.size();
        for (std::size_t n = rowStarts[group]; n < end; ++n) {
            if (TQvReportCell* cell = readers[n].Get()) {
                cell->Calculate();
            }
        }
    }
}

void TQvReport::CalcBand(const TQvBand& band) {
    if (band) {
        CalcRows(band.First->Index, band.Last->Index);
    }
}

void TQvReport::CalcCellList(const TQvCellList& cells) {
    for (TQvReportCell* cell : cells) {
        cell->Calculate();
    }
}

void TQvReport::CalcObjects(bool secondPass) {
    if (IsDialog()) {
        return;
    }
    // The count is read anew each round, so the index stays inside the list even if a calculation
    // removes objects.
    for (int i = 0; i < ObjectCount(); ++i) {
        auto* cell = dynamic_cast<TQvReportCell*>(Objects[i].get());
        if (cell && !cell->AnchorCell() && (!secondPass || cell->AwaitsSecondPass())) {
            cell->Calculate();
        }
    }
    RunPageScript(PageScript);
}

void TQvReport::CalcAll() {
    // The free cells and the page script run once the rows are done. Without rows the range is 0
    // to -1, and CalcRows does nothing.
    CalcRows(0, RowCount() - 1);
    CalcObjects();
}

}  // namespace qv
