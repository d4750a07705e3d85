// The grouped report: the records of one data set, split by the value of an expression. The groups come in ascending
// order, each between a group head and a group foot; Null values make the first group.
#pragma once

#include "model/styles/style.h"

namespace qv {

// The bits of TGroupSettings::Options.
/// Fills a group's last page with empty detail rows; needs GroupStartNewPage.
inline constexpr int kGroupFillEmptyRows = 1;
/// A group that is longer than a page shows its foot on every page.
inline constexpr int kGroupFootOnEveryPage = 2;

struct TGroupSettings {
    int ReportHeadRow = kNoBandRow;
    int PageHeadRow = kNoBandRow;
    int GroupHeadRow = kNoBandRow;
    int DetailRow = kNoBandRow;
    int GroupFootRow = kNoBandRow;
    int PageFootRow = kNoBandRow;
    int ReportFootRow = kNoBandRow;
    /// The display name of the detail data set.
    TText DataListDt;
    TText GroupExpr;
    TText GroupField;
    /// Groups by GroupExpr, not by GroupField.
    bool GroupByExpr = false;
    /// Without it no page but the first opens with a group head.
    bool GroupHeadOnNewPage = false;
    bool GroupStartNewPage = false;
    std::uint8_t Options = 0;
};

class TQVStyleGroup final : public TQvStyle, public TGroupSettings {
public:
    static constexpr std::int32_t kStyleCode = 1270;
    using TQvStyle::TQvStyle;

    const TQvStyleClass& StyleClass() const override { return StyleClassOf<TQVStyleGroup>(); }
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;
    void Assign(const TQvStyle& other) override;

    /// Texts 0 to 2 are DataListDt, GroupField and GroupExpr.
    void SetText(int n, const TText& text);
    bool HasOption(int bit) const { return (Options & bit) != 0; }
    void SetOption(int bit, bool on) { Options = static_cast<std::uint8_t>(on ? Options | bit : Options & ~bit); }
    /// The expression that the records are grouped by.
    TText GetGroupExpr() const;

private:
    std::vector<TBandField> BandFields() override;
    void Execute() override;
    template <class Io, class Self>
    static void Fields(Io& io, Self& style);
};

}  // namespace qv
