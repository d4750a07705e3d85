// The cross table: the row data set is walked downwards as in a list, and the cells of the cross area are repeated to
// the right for each record of the column data set. What passes the right margin goes on continuation pages.
#pragma once

#include <optional>

#include "model/styles/style.h"
#include "platform/geometry.h"

namespace qv {

struct TCrossSettings {
    int ReportHeadRow = kNoBandRow;
    int PageHeadRow = kNoBandRow;
    int DetailRow = kNoBandRow;
    int PageFootRow = kNoBandRow;
    int ReportFootRow = kNoBandRow;
    // The display names of the two data sets.
    TText DataListCol;
    TText DataListRow;
    /// The area's first rows in which equal neighbours become one cell.
    int MergeTitleRows = 0;
};

class TQVStyleCross final : public TQvStyle, public TCrossSettings {
public:
    static constexpr std::int32_t kStyleCode = 1267;
    using TQvStyle::TQvStyle;

    const TQvStyleClass& StyleClass() const override { return StyleClassOf<TQVStyleCross>(); }
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;
    void Assign(const TQvStyle& other) override;
    void DrawDesign(TCanvas& canvas) override;
    void Invalidate() override;

    /// Texts 0 to 2 are DataListCol and DataListRow, which an empty text leaves as they are, and CrossArea.
    void SetText(int n, const TText& text);
    /// The first and the last cell as "row:column,row:column", counted from 1.
    const TText& CrossArea() const { return FCrossArea; }
    /// Columns and rows counted from 0, all four included; none when the text names no area.
    std::optional<TRect> GetCrossArea() const;

private:
    std::vector<TBandField> BandFields() override;
    void Execute() override;
    void InvalidateArea();
    template <class Io, class Self>
    static void Fields(Io& io, Self& style);

    TText FCrossArea;
};

}  // namespace qv
