// The links of a vertical merge. A master is never covered itself, so merges have no chains and no rings.
#include <algorithm>

#include "model/cell.h"

namespace qv {

void TQvReportCell::SetOwnerCell(TQvReportCell* master) {
    // A covered cell stands in for its master: if A covers B, making B the owner of C links C to
    // A.
    if (master && master->FOwnerCell) {
        master = master->FOwnerCell;
    }
    // This also stops a ring, since a master handed one of its own covered cells was turned into
    // itself just above.
    if (master == FOwnerCell || master == this) {
        return;
    }
    if (FOwnerCell) {
        std::erase(FOwnerCell->FCoveredCells, this);
    }
    FOwnerCell = master;
    if (!master) {
        return;
    }
    master->FCoveredCells.push_back(this);
    // Covered cells move along: a cell covering X and Y leaves the new master with the cell, X and
    // Y, in that order.
    for (TQvReportCell* covered : std::exchange(FCoveredCells, {})) {
        covered->FOwnerCell = master;
        master->FCoveredCells.push_back(covered);
    }
}

void TQvReportCell::AddCoveredCell(TQvReportCell* cell) {
    if (cell && cell != this && cell->FOwnerCell != this) {
        cell->SetOwnerCell(this);
        cell->SetText({});
    }
}

void TQvReportCell::RemoveCoveredCell(TQvReportCell* cell) {
    if (cell && cell->FOwnerCell == this) {
        cell->SetOwnerCell(nullptr);
    }
}

void TQvReportCell::ReleaseCoveredCells() {
    for (TQvReportCell* covered : std::exchange(FCoveredCells, {})) {
        covered->FOwnerCell = nullptr;
        covered->CalcHeight();
    }
}

void TQvReportCell::JoinMergeOf(const TQvReportCell& source, bool inFront) {
    // The source must be covered, as its owner is used unchecked.
    TQvReportCell& master = *source.FOwnerCell;
    if (!inFront) {
        master.AddCoveredCell(this);
        return;
    }
    SetOwnerCell(&master);
    // The new link stands last and moves to just before the source: S, T, N becomes N, S, T.
    TQvCellList& covered = master.FCoveredCells;
    if (std::erase(covered, this) > 0) {
        covered.insert(std::ranges::find(covered, &source), this);
    }
}

}  // namespace qv
