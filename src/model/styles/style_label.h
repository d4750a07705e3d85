// The fixed table, the style of a new page: the template is calculated once and cut into as many pages as it needs.
#pragma once

#include "model/styles/style.h"

namespace qv {

class TQVStyleLabel final : public TQvStyle {
public:
    static constexpr std::int32_t kStyleCode = 1225;
    using TQvStyle::TQvStyle;

    const TQvStyleClass& StyleClass() const override { return StyleClassOf<TQVStyleLabel>(); }
    /// The one band covers the whole grid, whichever rows come and go.
    void RebuildBands() override;
    void CheckBands() override;

private:
    std::vector<TBandField> BandFields() override;
    void Execute() override;
    bool NeedsValidBands() const override { return false; }

    int FStyleRow = 0;
};

}  // namespace qv
