// The list report: one copy of the detail band per record, between a page head and a page foot, after a report head
// and before a report foot.
#pragma once

#include "model/styles/style.h"

namespace qv {

struct TListSettings {
    int ReportHeadRow = kNoBandRow;
    int PageHeadRow = kNoBandRow;
    int DetailRow = kNoBandRow;
    int PageFootRow = kNoBandRow;
    int ReportFootRow = kNoBandRow;
    /// The display name of the detail data set.
    TText DataListDt;
    /// Fills the last page with empty detail rows.
    bool AutoFillEmpty = false;
    bool DisableFootAtLast = false;
    /// Records per page; 0 or less: as many as fit.
    int DtCount = 0;
    /// Records side by side; 1 or less: one.
    int Cols = 0;
    /// The last rows of the page head, which are repeated for each of those columns.
    int ColTitleCount = 0;
};

class TQVStylerList final : public TQvStyle, public TListSettings {
public:
    static constexpr std::int32_t kStyleCode = 1271;
    // The settings that GetBandRow and SetBandRow reach after the five bands.
    static constexpr int kDtCountSetting = 5;
    static constexpr int kColsSetting = 6;
    using TQvStyle::TQvStyle;

    const TQvStyleClass& StyleClass() const override { return StyleClassOf<TQVStylerList>(); }
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;
    void Assign(const TQvStyle& other) override;
    /// Text 0 is DataListDt.
    void SetDataList(int n, const TText& text);

private:
    std::vector<TBandField> BandFields() override;
    void Execute() override;
    int* IndexedSetting(int n) override;
    template <class Io, class Self>
    static void Fields(Io& io, Self& style);
};

}  // namespace qv
