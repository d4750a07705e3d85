/*
 * Folds axis-parallel lines that touch or overlap into single ones and hands them out as one path.
 * Add stores a line as its orientation, its place across that axis and its extent along it. Merge,
 * run by Add as the list grows and by Take at the end, sorts and folds in place, while Touches
 * also works on rules not yet folded.
 */
#include "pdf/emf/rule_batch.h"

#include <algorithm>
#include <cmath>

namespace qv {

void TRuleBatch::Add(TPDFPoint from, TPDFPoint to) {
    const TPDFBox box = NormalizeRectF({from.X, from.Y, to.X, to.Y});
    // What is not a number could not be sorted.
    if (std::isfinite(from.X + from.Y + to.X + to.Y)) {
        FRules.push_back(box.Y1 == box.Y2 ? TRule{false, box.Y1, box.X1, box.X2} : TRule{true, box.X1, box.Y1, box.Y2});
    }
    // Keeps the list short for Touches.
    constexpr std::size_t kUnmergedAtLeast = 64;
    // With 100 rules left by the last merge, the next waits for the 265th, so sorting stays rare.
    if (FRules.size() > 2 * FMergedCount + kUnmergedAtLeast) {
        Merge();
    }
}

void TRuleBatch::Merge() {
    std::sort(FRules.begin(), FRules.end());
    FMergedCount = 0;
    for (const TRule& rule : FRules) {
        TRule* last = FMergedCount > 0 ? &FRules[FMergedCount - 1] : nullptr;
        // Sorted rules of one axis are neighbours in order of Start, so the last kept one is
        // enough to compare with: 0 to 10 takes in 10 to 15, and 2 to 5 leaves its End at 10.
        if (last && last->Vertical == rule.Vertical && last->Across == rule.Across && rule.Start <= last->End) {
            last->End = std::max(last->End, rule.End);
        } else {
            FRules[FMergedCount++] = rule;
        }
    }
    FRules.resize(FMergedCount);
}

bool TRuleBatch::Touches(const TPDFBox& area) const {
    const TPDFBox box = NormalizeRectF(area);
    const auto overlaps = [this](double start, double end, double low, double high) {
        // The margin is the whole Width on either side, edges included.
        return start - Width <= high && end + Width >= low;
    };
    return std::ranges::any_of(FRules, [&](const TRule& rule) {
        return rule.Vertical ? overlaps(rule.Across, rule.Across, box.X1, box.X2) &&
                                   overlaps(rule.Start, rule.End, box.Y1, box.Y2)
                             : overlaps(rule.Across, rule.Across, box.Y1, box.Y2) &&
                                   overlaps(rule.Start, rule.End, box.X1, box.X2);
    });
}

TPDFPath TRuleBatch::Take() {
    Merge();
    TPDFPath path;
    for (const auto& [vertical, across, start, end] : FRules) {
        path.MoveTo(vertical ? TPDFPoint{across, start} : TPDFPoint{start, across});
        path.LineTo(vertical ? TPDFPoint{across, end} : TPDFPoint{end, across});
    }
    FRules.clear();
    FMergedCount = 0;
    return path;
}

}  // namespace qv
