// The bands of a style, their labels in the design grid, and the style record.
#include "model/styles/style.h"

#include <algorithm>
#include <utility>

#include "model/grid/page_painter.h"
#include "model/page_observer.h"
#include "model/report.h"
#include "model/styles/progress_window.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text_layout.h"
#include "platform/prompts.h"
#include "platform/record_io.h"

namespace qv {

namespace {

constexpr int kLabelLeft = 6;
constexpr int kLabelHeight = 20;
constexpr int kLabelFontSize = 11;
constexpr int kSmallestOneLineLabelSize = 9;
constexpr int kSmallestLabelFontSize = 7;
constexpr TTextFlags kWrappedLabel = kTextWordBreak | kTextEditControl;
constexpr TColor kLabelColor = MakeColor(201, 201, 201);

/// The row's place on the page, or kNoBandRow. Its own Index is right except in the middle of a grid operation.
int FindRow(const TQvReport& page, const TQvReportLine* row) {
    // A null row, or one that belongs to another page, has no place here; CheckBands then drops
    // its band.
    if (!row || row->Report != &page) {
        return kNoBandRow;
    }
    if (page.GetRow(row->Index) == row) {
        return row->Index;
    }
    const auto found = std::ranges::find(page.Rows, row, &std::unique_ptr<TQvReportLine>::get);
    return found == page.Rows.end() ? kNoBandRow : static_cast<int>(found - page.Rows.begin());
}

struct TLabelLayout {
    TFont Font;
    TTextFlags Flags = kTextLeft;
    TSize Size;
};

/// A label stays on one line while a slightly smaller size lets it; else it wraps, and gets smaller until it fits.
TLabelLayout FitLabel(const TFont& font, const TRect& room, const TText& name) {
    TLabelLayout layout{font};
    const auto fits = [&](int size, TTextFlags flags) {
        layout.Font.SetSize(size);
        layout.Flags = flags;
        layout.Size = MeasureText(layout.Font.ToLogFont(), name, room.Width(), flags);
        return layout.Size.Width <= room.Width() && layout.Size.Height <= room.Height();
    };
    // Sizes 11, 10 and 9 are tried on one line, then 11 down to 8 wrapped.
    for (int size = kLabelFontSize; size >= kSmallestOneLineLabelSize; --size) {
        if (fits(size, kTextLeft)) {
            return layout;
        }
    }
    for (int size = kLabelFontSize; size > kSmallestLabelFontSize; --size) {
        if (fits(size, kWrappedLabel)) {
            return layout;
        }
    }
    // Size 7 is taken whether it fits or not; the call is made for the layout it fills in, whose
    // size may exceed the room.
    fits(kSmallestLabelFontSize, kWrappedLabel);
    return layout;
}

}  // namespace

TQvStyle::TQvStyle(TQvReport& report) : Report(report) {}

// Defined here, where TQvProgressWindow is a complete type: the header only declares it, and the
// unique_ptr member has to delete it.
TQvStyle::~TQvStyle() = default;

TQvDataList& TQvStyle::DataSets() const {
    return *Report.DataSets;
}

void TQvStyle::LoadFromStream(TStream& stream) {
    // FlagsField reads the word only for versions above 18; for an older report Flags keeps the
    // value it already has.
    TRecordReader reader(stream, Report.Version);
    FlagsField(reader, *this);
}

void TQvStyle::SaveToStream(TStream& stream) const {
    TRecordWriter writer(stream);
    FlagsField(writer, *this);
}

void TQvStyle::Assign(const TQvStyle& other) {
    Flags = other.Flags;
}

int* TQvStyle::IndexedSetting(int n) {
    const std::vector<TBandField> fields = BandFields();
    // The table is local, but its Row pointers lead to the band-row settings themselves, so the
    // result outlives it.
    return n >= 0 && n < std::ssize(fields) ? fields[n].Row : nullptr;
}

int TQvStyle::GetBandRow(int n) {
    const int* const setting = IndexedSetting(n);
    return setting ? *setting : kNoBandRow;
}

void TQvStyle::SetBandRow(int n, int value) {
    int* const setting = IndexedSetting(n);
    // The exchange stores the new value and answers the old one, so writing an equal value causes
    // no repaint.
    if (!setting || std::exchange(*setting, value) != value) {
        Invalidate();
    }
}

void TQvStyle::SetNthText(std::initializer_list<TText*> texts, int n, const TText& text) {
    if (n >= 0 && n < std::ssize(texts)) {
        *texts.begin()[n] = text;
    }
}

bool TQvStyle::IsValidRow(int index) const {
    return Report.GetRow(index) != nullptr;
}

void TQvStyle::RebuildBands() {
    FBands.clear();
    for (const TBandField& field : BandFields()) {
        if (IsValidRow(*field.Row)) {
            FBands.push_back({Report.GetRow(*field.Row), field.Row, field.Name});
        }
    }
}

void TQvStyle::CheckBands() {
    if (FBands.empty()) {
        RebuildBands();
    }
    // Each item refers to the row itself, so its index can be found again: after one row is
    // inserted above a band at row 3, the field becomes 4. For a row that has gone the field
    // becomes kNoBandRow, by which the erase below finds the item.
    for (const TQvStyleBandItem& band : FBands) {
        *band.RowRef = FindRow(Report, band.Row.Get());
    }
    std::erase_if(FBands, [](const TQvStyleBandItem& band) { return *band.RowRef == kNoBandRow; });
    Invalidate();
}

TBandRows TQvStyle::FindBand(const TText& name) const {
    const auto band =
        std::ranges::find_if(FBands, [&](const TQvStyleBandItem& item) { return SameText(item.Name, name); });
    if (band == FBands.end()) {
        return {};
    }
    const auto next = std::next(band);
    // With bands at rows 0, 2 and 5 of 8 rows, the second spans 2 to 4 and the last 5 to 7. Two
    // neighbours on one row leave the upper one empty.
    return {*band->RowRef, (next == FBands.end() ? Report.RowCount() : *next->RowRef) - 1};
}

bool TQvStyle::BandsValid() const {
    int previous = kNoBandRow;
    for (const TQvStyleBandItem& band : FBands) {
        // Starting from -1 lets row 0 pass; after that each band must start strictly below the one
        // before, so two bands on one row fail.
        if (!IsValidRow(*band.RowRef) || *band.RowRef <= previous) {
            return false;
        }
        previous = *band.RowRef;
    }
    return !FBands.empty();
}

bool TQvStyle::Validate(bool showMessage) const {
    const bool valid = BandsValid();
    if (!valid && showMessage) {
        ShowWarning(kBadBandsMessage);
    }
    return valid;
}

void TQvStyle::DrawDesign(TCanvas& canvas) {
    if (FBands.empty()) {
        RebuildBands();
    }
    const TCanvasStateGuard state(canvas);
    canvas.Pen.Mode = TPenMode::NotMerge;
    canvas.TextBackground.reset();
    const TFont font = LabelsHot ? TFont("Arial", kLabelFontSize, kFontBold | kFontUnderline, kColorBlue)
                                 : TFont("Arial", kLabelFontSize, 0, kLabelColor);
    for (auto band = FBands.begin(); band != FBands.end(); ++band) {
        if (const TQvReportLine* row = Report.GetRow(*band->RowRef)) {
            // A label keeps left of the row numbers and above the next label.
            const TRect room{kLabelLeft, row->Top, Report.MarginPx.Left - kRowMarkerWidth,
                             std::max(row->Bottom(), NextLabelTop(band))};
            const TLabelLayout layout = FitLabel(font, room, band->Name);
            canvas.SetFont(layout.Font);
            canvas.DrawText(band->Name, room, layout.Flags);
            // Drawing never lowers these maxima, and IsOverBandLabel takes its hit area from them.
            // They are capped at the room because a label at the smallest size may still overflow
            // it.
            LabelWidth = std::max(LabelWidth, std::min(layout.Size.Width, room.Width()));
            LabelHeight = std::max(LabelHeight, std::min(layout.Size.Height, room.Height()));
        }
    }
}

int TQvStyle::NextLabelTop(std::vector<TQvStyleBandItem>::const_iterator band) const {
    for (auto next = std::next(band); next != FBands.end(); ++next) {
        // A band whose index reaches no row is passed over, so the label above may extend to the
        // one after it.
        if (const TQvReportLine* row = Report.GetRow(*next->RowRef)) {
            return row->Top;
        }
    }
    return Report.PageHeightPx;
}

void TQvStyle::Invalidate() {
    if (Report.Control) {
        // The labels stay within the left margin, so only that strip is repainted.
        Report.Control->InvalidateRect({0, 0, Report.MarginPx.Left, Report.PageHeightPx});
    }
}

bool TQvStyle::IsOverBandLabel(int x, int y) const {
    const auto isBeside = [&](const TQvStyleBandItem& band) {
        const TQvReportLine* row = Report.GetRow(*band.RowRef);
        // Every label counts as being as tall as the tallest drawn so far, and at least 20 pixels,
        // so the area may reach below a short label's text.
        return row && y >= row->Top && y <= row->Top + std::max(kLabelHeight, LabelHeight);
    };
    return x >= kLabelLeft && x <= LabelWidth + kLabelLeft && std::ranges::any_of(FBands, isBeside);
}

}  // namespace qv
