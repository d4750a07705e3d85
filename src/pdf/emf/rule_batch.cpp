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
}

TPDFPath TRuleBatch::Take() {
    std::sort(FRules.begin(), FRules.end());
    TPDFPath path;
    for (auto next = FRules.begin(); next != FRules.end();) {
        TRule rule = *next++;
        const auto continues = [&rule](const TRule& other) {
            return other.Vertical == rule.Vertical && other.Across == rule.Across && other.Start <= rule.End;
        };
        for (; next != FRules.end() && continues(*next); ++next) {
            rule.End = std::max(rule.End, next->End);
        }
        const auto at = [&rule](double along) {
            return rule.Vertical ? TPDFPoint{rule.Across, along} : TPDFPoint{along, rule.Across};
        };
        path.MoveTo(at(rule.Start));
        path.LineTo(at(rule.End));
    }
    FRules.clear();
    return path;
}

}  // namespace qv
