// The cell that stands for a sub-page: under the list and fixed-table styles, the sub-page's prepared rows take the
// place of the cell's whole row.
#pragma once

#include "model/cell.h"

namespace qv {

class TQVSubReport : public TQvReportCell {
public:
    static const TQvClass kClass;

    const TQvClass& Class() const override { return kClass; }
    bool ReplacesRow() const override { return true; }
    TText EmbeddedPageName() const override { return SubReportName; }
    void AssignCell(const TQvReportCell& source, TQvAssignOptions options) override;
    void ClearContent() override;
    void Calculate() override;
    void Draw(TCanvas& canvas, const TRect& rect) override;
    void Paint(TCanvas& canvas) override;
    void Edit() override;
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

    TText SubReportName;
};

}  // namespace qv
