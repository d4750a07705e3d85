// The cell that is a window onto another page: in the designer onto the sub-page that it names, in output onto its own
// copy of one of that sub-page's prepared pages.
#pragma once

#include <memory>

#include "model/cell.h"

namespace qv {

enum class TQvMultiPageMode : std::uint8_t {
    FirstPage,   ///< every page shows the source's first page
    SameNumber,  ///< each page shows the source page of its own number
};

/// Bits of TQVReportView::ViewOptions.
enum TQvReportViewOption : std::uint8_t { kViewAutoHeight = 1 };

class TQVReportView : public TQvReportCell {
public:
    static const TQvClass kClass;

    TQVReportView();
    ~TQVReportView() override;

    const TQvClass& Class() const override { return kClass; }
    TText EmbeddedPageName() const override { return SourceName; }
    void AssignCell(const TQvReportCell& source, TQvAssignOptions options) override;
    /// Takes the source's prepared page as the stored copy, and then forgets SourceName.
    void Calculate() override;
    void Draw(TCanvas& canvas, const TRect& rect) override;
    void Paint(TCanvas& canvas) override;
    void Edit() override;
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;
    void MarkFilledIn() override;

    /// The page that the designer shows: the named sub-page, or else the stored copy.
    TQvReport& SourceReport() const;
    /// How many pages a template's view in "same page number" mode shows one by one: the prepared pages of its
    /// source. 0 in the other mode, and before the source is prepared.
    int SourcePagesToShow() const;
    bool GetViewOption(TQvReportViewOption option) const { return (ViewOptions & option) != 0; }
    void SetViewOption(TQvReportViewOption option, bool on);

    TText SourceName;
    bool UseStoredCopy = false;  ///< the designer too shows the stored copy
    TQvMultiPageMode MultiPageMode = TQvMultiPageMode::FirstPage;
    std::uint8_t ViewOptions = 0;
    const std::unique_ptr<TQvReport> StoredReport;

private:
    void TakeSourcePage(TQvReport& source, TQvReport& templatePage);
    void GrowToStoredRows();

    // The stored copy is output, a prepared page of the source or the template's copy once calculated, and is
    // not filled in again. A stored record does not say so: only a copy made in memory, or a page of prepared
    // output, knows it.
    bool FHoldsOutput = false;
};

}  // namespace qv
