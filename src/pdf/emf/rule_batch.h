// Solid horizontal and vertical lines of one colour and width that wait to be stroked together.
//
// A table arrives as four lines for each cell, most of them twice. With round ends, and with flat ones alike, lines
// that touch or overlap along one axis cover just what a single line would, so the table is written as one line for
// each row and column.
#pragma once

#include <compare>
#include <vector>

#include "pdf/path.h"
#include "platform/color.h"

namespace qv {

class TRuleBatch {
public:
    /// The points share their X or their Y.
    void Add(TPDFPoint from, TPDFPoint to);
    bool IsEmpty() const { return FRules.empty(); }
    /// Whether a line comes near enough to paint inside the area.
    bool Touches(const TPDFBox& area) const;
    /// The merged lines, in the units in which they were added. The batch is empty afterwards.
    TPDFPath Take();

    TColor Color = kColorBlack;
    double Width = 0;
    bool FlatEnds = false;

private:
    struct TRule {
        bool Vertical;
        double Across;
        double Start;
        double End;

        auto operator<=>(const TRule&) const = default;
    };

    void Merge();

    std::vector<TRule> FRules;
    std::size_t FMergedCount = 0;
};

}  // namespace qv
