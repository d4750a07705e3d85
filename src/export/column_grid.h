// The columns of a sheet that can hold report rows with different cell edges: one column between each two edges.
#pragma once

#include <vector>

namespace qv {

class TQvReport;
class TQvReportCell;

/// Consecutive columns, counted from 0.
struct TColumnSpan {
    int First = 0;
    int Count = 0;
};

class TColumnGrid {
public:
    /// Adds the edges of every cell of the rows that the page shows.
    void AddEdges(const TQvReport& page);

    int Count() const { return FEdges.empty() ? 0 : static_cast<int>(FEdges.size()) - 1; }
    /// In page pixels, ascending.
    const std::vector<int>& Edges() const { return FEdges; }
    /// In page pixels.
    int Width(int column) const { return FEdges[column + 1] - FEdges[column]; }
    /// The columns under a cell of an added page; none for a cell without width.
    TColumnSpan SpanOf(const TQvReportCell& cell) const;

private:
    void AddEdge(int x);

    std::vector<int> FEdges;  ///< Ascending.
};

}  // namespace qv
