// The master-detail report: each master record opens a page, on which its detail records and their total follow.
#pragma once

#include "model/styles/style.h"

namespace qv {

struct TMasterDetailSettings {
    int ReportHeadRow = kNoBandRow;
    int PageHeadRow = kNoBandRow;
    int MasterRow = kNoBandRow;
    int DetailRow = kNoBandRow;
    int DetailFootRow = kNoBandRow;
    int PageFootRow = kNoBandRow;
    int ReportFootRow = kNoBandRow;
    // The display names of the two data sets and of their key fields. Without both keys, the data sets' own
    // master/detail link selects the detail records.
    TText DataListMaster;
    TText DataListDt;
    TText MasterKey;
    TText DetailKey;
};

class TQVStylerMD final : public TQvStyle, public TMasterDetailSettings {
public:
    static constexpr std::int32_t kStyleCode = 1004;
    using TQvStyle::TQvStyle;

    const TQvStyleClass& StyleClass() const override { return StyleClassOf<TQVStylerMD>(); }
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;
    void Assign(const TQvStyle& other) override;

    /// Texts 0 to 3 are DataListMaster, DataListDt, MasterKey and DetailKey.
    void SetText(int n, const TText& text);

private:
    std::vector<TBandField> BandFields() override;
    void Execute() override;
    template <class Io, class Self>
    static void Fields(Io& io, Self& style);
};

}  // namespace qv
