// TQvStyle decides how the template rows of a page become prepared pages. It names row ranges as bands and keeps them
// current while the template is edited; each kind walks its data and hands finished pages to the report.
//
// A report page owns its style, and the style owns its band items and its progress window.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/text.h"
#include "platform/weak_ref.h"

namespace qv {

class TCanvas;
class TQvDataList;
class TQvProgressWindow;
class TQvReport;
class TQvReportLine;
class TQvStyle;
class TStream;

/// A kind of style. There is one object per kind, so kinds compare by address.
struct TQvStyleClass {
    std::int32_t Code;  ///< names the kind in a template
    std::unique_ptr<TQvStyle> (*Create)(TQvReport& report);
};

/// The band row of a band that is not used.
inline constexpr int kNoBandRow = -1;

/// What a style says when its bands cannot make a report.
inline constexpr const char* kBadBandsMessage = "报表样式设置错误。";

inline constexpr const char* kReportHeadBand = "表头";
inline constexpr const char* kPageHeadBand = "页头";
inline constexpr const char* kGroupHeadBand = "组头";
inline constexpr const char* kMasterBand = "主项";
inline constexpr const char* kDetailBand = "明细";
inline constexpr const char* kDetailItemBand = "细项";
inline constexpr const char* kDetailFootBand = "细项合计";
inline constexpr const char* kGroupFootBand = "组尾";
inline constexpr const char* kPageFootBand = "页尾";
inline constexpr const char* kReportFootBand = "表尾";

// The bits of TQvStyle::Flags: which lines the rows that fill up a page show.
inline constexpr int kFillerVerticalLines = 1;
inline constexpr int kFillerHorizontalLines = 2;

/// A band starts at its row and ends before the next band.
struct TQvStyleBandItem {
    TWeakRef<TQvReportLine> Row;
    int* RowRef = nullptr;  ///< the style's band-row field, which follows the row
    TText Name;
};

/// Row indexes, both included; empty when Last is below First.
struct TBandRows {
    int First = 0;
    int Last = -1;

    int Count() const { return Last < First ? 0 : Last - First + 1; }
};

class TQvStyle {
public:
    explicit TQvStyle(TQvReport& report);
    virtual ~TQvStyle();
    TQvStyle(const TQvStyle&) = delete;
    TQvStyle& operator=(const TQvStyle&) = delete;

    TQvReport& Report;
    bool ShowProgress = false;
    /// The mouse is over a band label in the design grid.
    bool LabelsHot = false;
    /// The widest band label drawn so far, in pixels.
    int LabelWidth = 10;
    /// The tallest band label drawn so far, in pixels.
    int LabelHeight = 0;
    std::int32_t Flags = kFillerVerticalLines | kFillerHorizontalLines;
    /// Set while the pages that the style makes are cut into final pages afterwards, which are numbered then.
    bool NumbersFinalPages = false;

    virtual const TQvStyleClass& StyleClass() const = 0;
    TQvDataList& DataSets() const;
    bool HasFlag(int bit) const { return (Flags & bit) != 0; }
    void SetFlag(int bit, bool on) { Flags = on ? Flags | bit : Flags & ~bit; }

    /// The record after the style code, in the layout of the report's Version.
    virtual void LoadFromStream(TStream& stream);
    virtual void SaveToStream(TStream& stream) const;
    /// Takes over the settings that the other kind has in common with this one.
    virtual void Assign(const TQvStyle& other);

    // Bands

    const std::vector<TQvStyleBandItem>& Bands() const { return FBands; }
    /// The start row of the kind's n-th band from the top, used or not; kNoBandRow for any other n.
    int GetBandRow(int n);
    /// Takes effect with RebuildBands.
    void SetBandRow(int n, int value);
    /// Makes the band items anew from the band rows.
    virtual void RebuildBands();
    /// Lets the band rows follow their rows after these were inserted, moved or deleted.
    virtual void CheckBands();
    /// Empty when the band is not used.
    TBandRows FindBand(const TText& name) const;
    /// True when there are bands and they follow one another from top to bottom.
    bool Validate(bool showMessage) const;

    // The design grid

    virtual void DrawDesign(TCanvas& canvas);
    /// Repaints what DrawDesign draws, when the page is shown in a grid control.
    virtual void Invalidate();
    bool IsOverBandLabel(int x, int y) const;

    // Preparing

    /// Appends the prepared pages to the report's. The caller ends the progress display afterwards.
    void StartPrepare();
    /// Raises when the bands that the kind needs do not follow one another from top to bottom.
    void RequireValidBands();
    /// Numbers the page about to be made, before any of its cells is calculated, and lets the host renumber it; with
    /// NumbersFinalPages the host hears of the final pages alone.
    void BeginPage();
    /// Finishes and stores the page, then each of its sub-pages as a page of its own.
    void AddPage(TQvReport& page);
    /// The user has asked this page, or the report that holds it, to stop.
    bool IsStopped() const;
    void BeginProgress();
    /// Counts a page and lets pending events run.
    void StepProgress();
    void EndProgress();

protected:
    struct TBandField {
        const char* Name;
        int* Row;
    };

    /// The kind's bands from top to bottom.
    virtual std::vector<TBandField> BandFields() = 0;
    /// What GetBandRow and SetBandRow reach, or none.
    virtual int* IndexedSetting(int n);
    /// Builds the pages; the bands are valid, unless NeedsValidBands is false.
    virtual void Execute() = 0;
    virtual bool NeedsValidBands() const { return true; }
    /// Called for every page that AddPage has finished, before it is stored.
    virtual void AfterPage(TQvReport& page);

    static void SetNthText(std::initializer_list<TText*> texts, int n, const TText& text);
    /// The flags word, with which most records begin.
    template <class Io, class Self>
    static void FlagsField(Io& io, Self& style) {
        if (io.Version() > 18) {
            io.Integer(style.Flags);
        }
    }
    /// The flags word and the five bands of the list and cross-tab kinds, with which their records begin.
    template <class Io, class Self>
    static void PageBandFields(Io& io, Self& style) {
        FlagsField(io, style);
        io.Integer(style.ReportHeadRow);
        io.Integer(style.PageHeadRow);
        io.Integer(style.DetailRow);
        io.Integer(style.PageFootRow);
        io.Integer(style.ReportFootRow);
    }
    template <class Self>
    static std::vector<TBandField> PageBands(Self& style) {
        return {{kReportHeadBand, &style.ReportHeadRow},
                {kPageHeadBand, &style.PageHeadRow},
                {kDetailBand, &style.DetailRow},
                {kPageFootBand, &style.PageFootRow},
                {kReportFootBand, &style.ReportFootRow}};
    }

private:
    bool BandsValid() const;
    bool IsValidRow(int index) const;
    void FinishPage(TQvReport& page);
    /// Where the label of the band after this one begins, or the foot of the page.
    int NextLabelTop(std::vector<TQvStyleBandItem>::const_iterator band) const;

    std::vector<TQvStyleBandItem> FBands;
    std::unique_ptr<TQvProgressWindow> FProgress;
    bool FHasAutoMerge = false;
};

/// The class of the style T.
template <class T>
const TQvStyleClass& StyleClassOf() {
    static constexpr TQvStyleClass kClass{
        T::kStyleCode, [](TQvReport& report) -> std::unique_ptr<TQvStyle> { return std::make_unique<T>(report); }};
    return kClass;
}

}  // namespace qv
