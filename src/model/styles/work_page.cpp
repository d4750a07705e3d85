/*
 * Builds one output page at a time from a copy of the template. The page's rows are divided into
 * consecutive sections, and FCounts holds the number of rows in each, so a section's position is
 * the sum of the counts before it. Each method that adds, removes or moves rows therefore has to
 * adjust the counts in the same step. A run opens a page, copies and calculates sections on it,
 * and shrinks rows that do not fit; the report foot is held apart from the page meanwhile.
 */
#include "model/styles/work_page.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <utility>

#include "model/cell_expression.h"
#include "model/cells/report_view_cell.h"
#include "model/styles/filler_rows.h"
#include "model/units.h"

namespace qv {

namespace {

struct TBandSection {
    const char* Band;
    TSection Section;
};

// Both detail bands lead to the one Detail section. Lead has no band: it is whatever stands above
// the first one.
constexpr TBandSection kBandSections[] = {
    {kReportHeadBand, TSection::ReportHead}, {kPageHeadBand, TSection::PageHead},
    {kMasterBand, TSection::Master},         {kGroupHeadBand, TSection::GroupHead},
    {kDetailBand, TSection::Detail},         {kDetailItemBand, TSection::Detail},
    {kGroupFootBand, TSection::GroupFoot},   {kDetailFootBand, TSection::DetailFoot},
    {kPageFootBand, TSection::PageFoot},     {kReportFootBand, TSection::ReportFoot},
};

bool IsRepeatedOnEveryPage(TSection section) {
    return section == TSection::Lead || section == TSection::PageHead || section == TSection::PageFoot;
}

/// A gap up to this height is not worth a row.
constexpr int kMaxUnfilledHeight = 8;
/// Left below a record that fills its page, so that the page does not count as full.
constexpr int kRecordSlack = 3;
/// Far beyond what a sheet holds; it keeps a damaged template from filling the memory.
constexpr int kMaxFillers = 10000;

/// The least that the row can give way to.
int FixedHeight(const TQvReportLine& row) {
    // An auto-height row can shrink to one pixel, any other only to its set height.
    return row.HasFlag(kRowAutoHeight) ? 1 : std::max(row.Height, 1);
}

int OuterHeight(std::span<const std::unique_ptr<TQvReportLine>> rows) {
    // The sum starts at 1 for a list that is not empty: rows of 20 and 30 give 51, and a hidden
    // row adds nothing. LimitCoordinate is applied at each step, not just to the total.
    const auto add = [](int sum, const auto& row) { return LimitCoordinate(sum + VisibleHeight(*row)); };
    return rows.empty() ? 0 : std::accumulate(rows.begin(), rows.end(), 1, add);
}

}  // namespace

void CopyTemplate(TQvReport& page, TQvReport& source) {
    page.State = kStateScratch;
    page.AssignReport(source, false);
    page.ShareDataOf(source);
    page.TemplateReport = &source;
    // The handlers come from the outermost report, so a nested report's template is calculated
    // with those of the top one.
    page.OnFunction = source.TopReport().OnFunction;
    page.OnGetValue = source.TopReport().OnGetValue;
    page.State |= kStatePreparing;
}

int VisibleHeight(const TQvReportLine& row) {
    return row.IsVisible() ? row.GetHeight() : 0;
}

int ContentBottom(const TQvReport& page) {
    const auto last =
        std::find_if(page.Rows.rbegin(), page.Rows.rend(), [](const auto& row) { return row->IsVisible(); });
    // Hidden rows at the end do not count; a page without a visible row ends at its top margin.
    return last == page.Rows.rend() ? page.MarginPx.Top : (*last)->Bottom();
}

int PrintableBottom(const TQvReport& page) {
    return page.PageHeightPx - page.MarginPx.Bottom;
}

TWorkPage::TWorkPage(TQvStyle& style) : FStyle(style) {
    int firstBandRow = style.Report.RowCount();
    for (const auto& [band, section] : kBandSections) {
        if (const TBandRows rows = style.FindBand(band); rows.Count() > 0) {
            FTemplateRows[static_cast<int>(section)] = rows;
            firstBandRow = std::min(firstBandRow, rows.First);
        }
    }
    // With the first band at row 3, Lead is rows 0 to 2; with no band at all it is the whole
    // template.
    FTemplateRows[static_cast<int>(TSection::Lead)] = {0, firstBandRow - 1};
    Open();
    // Measured on the fresh copy, before any expression is calculated.
    FTemplateRecordHeight = RowsHeight(TSection::Detail);
}

void TWorkPage::Open() {
    FStyle.BeginPage();
    FReportFoot.clear();
    CopyTemplate(FPage, FStyle.Report);
    std::ranges::transform(FTemplateRows, FCounts.begin(), &TBandRows::Count);
    // The row ranges were taken once, in the constructor. If the template has gained or lost rows
    // since, the counts no longer describe the copy, and positions computed from them would hit
    // wrong rows.
    if (std::accumulate(FCounts.begin(), FCounts.end(), 0) != FPage.RowCount()) {
        throw EError("报表模板在生成过程中被修改!");
    }
    // The report foot leaves the page at once, so that it takes no room until it is placed; its
    // height stays available through HeldFootHeight.
    FReportFoot = Cut(First(TSection::ReportFoot), FPage.RowCount());
}

void TWorkPage::OpenNextPage() {
    Open();
    Delete(TSection::ReportHead);
}

void TWorkPage::OpenBarePage() {
    Open();
    Cut(Count(TSection::Lead), FPage.RowCount());
}

void TWorkPage::OpenReportFootPage(bool withObjects) {
    OpenBarePage();
    // The bare page still has the lead rows; without them the report foot stands alone.
    Delete(TSection::Lead);
    if (!withObjects) {
        FPage.Objects.clear();
        FPage.PageScript.Clear();
    }
    PlaceReportFoot();
}

void TWorkPage::OpenViewPage() {
    Open();
    for (int section = 0; section < kSectionCount; ++section) {
        if (!IsRepeatedOnEveryPage(static_cast<TSection>(section))) {
            Delete(static_cast<TSection>(section));
        }
    }
}

// Looks at the template, not at the current page, for the report view that needs the most pages,
// among the repeated sections and the free objects. If that one needs 5 and 3 are prepared, 2 are
// missing; the result is never negative.
int TWorkPage::MissingViewPages() const {
    const TQvReport& report = FStyle.Report;
    int pages = 0;
    const auto take = [&pages](const TQvView& view) {
        if (const auto* cell = dynamic_cast<const TQVReportView*>(&view)) {
            pages = std::max(pages, cell->SourcePagesToShow());
        }
    };
    for (int section = 0; section < kSectionCount; ++section) {
        if (!IsRepeatedOnEveryPage(static_cast<TSection>(section))) {
            continue;
        }
        for (int row = FTemplateRows[section].First; row <= FTemplateRows[section].Last; ++row) {
            for (const auto& cell : report.GetRow(row)->Cells) {
                take(*cell);
            }
        }
    }
    for (const auto& object : report.Objects) {
        take(*object);
    }
    return std::max(0, pages - report.PreparedPageCount());
}

// With counts 1, 2 and 3, the third section starts at row 3. An empty section starts where the
// next one does.
int TWorkPage::First(TSection section) const {
    return std::accumulate(FCounts.begin(), FCounts.begin() + static_cast<int>(section), 0);
}

TBandRows TWorkPage::TemplateRows(TSection section) const {
    return FTemplateRows[static_cast<int>(section)];
}

int TWorkPage::Height(TSection section) const {
    return OuterHeight(std::span(FPage.Rows).subspan(First(section), Count(section)));
}

int TWorkPage::HeldFootHeight() const {
    return OuterHeight(FReportFoot);
}

int TWorkPage::RecordRoom(std::initializer_list<TSection> carried) const {
    int room = Limit() - FPage.MarginPx.Top - kRecordSlack - RowsHeight(TSection::Lead);
    for (const TSection section : carried) {
        room -= RowsHeight(section);
    }
    return room;
}

std::vector<TQvReportLine*> TWorkPage::VisibleRows(std::initializer_list<TSection> sections) {
    std::vector<TQvReportLine*> rows;
    for (const TSection section : sections) {
        for (int i = First(section); i < First(section) + Count(section); ++i) {
            if (TQvReportLine* row = FPage.GetRow(i); row->IsVisible()) {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

// Compares the sections' joint height with the room, whereas FitEachRow holds every row against
// the room by itself.
void TWorkPage::FitToRoom(std::initializer_list<TSection> sections, int room) {
    int height = 0;
    for (const TSection section : sections) {
        height += RowsHeight(section);
    }
    if (height > room) {
        FitRows(VisibleRows(sections), room);
    }
}

void TWorkPage::FitEachRow(TSection section, int room) {
    for (TQvReportLine* row : VisibleRows({section})) {
        if (row->GetHeight() > room) {
            FitRows({row}, room);
        }
    }
}

// Shrinks the tallest rows first until the total fits, taking as much from each as its fixed
// height allows. Auto-height rows of 100 and 60 in a room of 120 become 60 and 60; in a room of 50
// the first drops to 1 and the second to 49. If the fixed heights exceed the room, the rows stay
// too tall.
void TWorkPage::FitRows(std::vector<TQvReportLine*> rows, int room) {
    int height = 0;
    for (const TQvReportLine* row : rows) {
        height += row->GetHeight();
    }
    std::ranges::stable_sort(rows, std::greater{}, &TQvReportLine::GetHeight);
    for (TQvReportLine* row : rows) {
        const int excess = height - room;
        if (excess <= 0) {
            return;
        }
        const int before = row->GetHeight();
        if (before <= FixedHeight(*row)) {
            continue;
        }
        row->MaxHeight = std::max(before - excess, FixedHeight(*row));
        // The cells are measured again under the new limit, and the rows from here down are laid
        // out anew, as they move up.
        for (const auto& cell : row->Cells) {
            cell->CalcHeight();
        }
        FPage.UpdateRows(row->Index, FPage.RowCount() - 1);
        // Counts what the row really gave up, which need not be the excess asked for.
        height += row->GetHeight() - before;
    }
}

void TWorkPage::FitBands(std::initializer_list<TSection> bands) {
    const int room = BandRoom();
    int height = 0;
    for (const TSection section : bands) {
        height += RowsHeight(section);
    }
    if (height > room) {
        std::vector<TQvReportLine*> rows = VisibleRows(bands);
        // Levelling first spreads the loss over the tall rows; FitRows then takes off whatever
        // excess is left.
        LevelRows(rows, room);
        FitRows(std::move(rows), room);
    }
}

// Finds the greatest common height limit at which the rows fit, and caps the taller ones at it.
// Auto-height rows of 100, 60 and 20 in a room of 120 get the level 50: 50 + 50 + 20. If no level
// fits, each row is capped at its fixed height.
void TWorkPage::LevelRows(const std::vector<TQvReportLine*>& rows, int room) {
    const auto heightAtLevel = [&](int level) {
        int height = 0;
        for (const TQvReportLine* row : rows) {
            height += std::max(FixedHeight(*row), std::min(row->GetHeight(), level));
        }
        return height;
    };
    int low = 0;
    int high = 0;
    for (const TQvReportLine* row : rows) {
        high = std::max(high, row->GetHeight());
    }
    while (low < high) {
        // Rounded up, so that with high one above low the upper value is tried; rounded down, low
        // would be tried again without end.
        const int level = low + (high - low + 1) / 2;
        if (heightAtLevel(level) <= room) {
            low = level;
        } else {
            high = level - 1;
        }
    }
    for (TQvReportLine* row : rows) {
        if (const int bound = std::max(FixedHeight(*row), low); row->GetHeight() > bound) {
            row->MaxHeight = bound;
            for (const auto& cell : row->Cells) {
                cell->CalcHeight();
            }
            FPage.UpdateRows(row->Index, FPage.RowCount() - 1);
        }
    }
}

// Grants as much of the wanted growth as the room allows: with a room of 200 and bands of 170, a
// growth of 50 is cut to 30. A negative growth counts as 0, which also keeps the bounds of
// std::clamp in order.
int TWorkPage::BandGrowth(std::initializer_list<TSection> bands, int growth) const {
    int height = 0;
    for (const TSection section : bands) {
        height += RowsHeight(section);
    }
    return std::clamp(BandRoom() - height, 0, std::max(growth, 0));
}

void TWorkPage::KeepAboveBottom() {
    const int excess = Bottom() - Limit();
    if (excess <= 0) {
        return;
    }
    std::vector<TQvReportLine*> rows;
    int height = 0;
    int fixedHeight = 0;
    for (const auto& row : FPage.Rows) {
        if (row->IsVisible()) {
            rows.push_back(row.get());
            height += row->GetHeight();
            fixedHeight += std::min(FixedHeight(*row), row->GetHeight());
        }
    }
    // All or nothing: if the rows together cannot give up the whole excess, none is shrunk. With
    // 20 to give and an excess of 25, the page stays as it is.
    if (height - fixedHeight >= excess) {
        FitRows(std::move(rows), height - excess);
    }
}

// Tells how tall the section would be once calculated, and leaves the section itself alone: copies
// are calculated, measured and deleted again. The counts are not touched, because the page ends up
// with as many rows as before.
int TWorkPage::CalculatedRowsHeight(TSection section) {
    if (!Has(section)) {
        return 0;
    }
    const int first = First(section);
    FPage.CopyRowsAbove(first, first + Count(section) - 1);
    // Calculating a sub-report cell replaces its row by its own.
    const int rowsBefore = FPage.RowCount();
    FPage.CalcRows(first, first + Count(section) - 1);
    // If 2 copied rows grow by 3 during the calculation, 5 have to be measured and deleted.
    const int copies = Count(section) + FPage.RowCount() - rowsBefore;
    FPage.UpdateRows(first, FPage.RowCount() - 1);
    int height = 0;
    for (int i = first; i < first + copies; ++i) {
        height += VisibleHeight(*FPage.GetRow(i));
    }
    FPage.DeleteRowRange(first, first + copies - 1);
    return height;
}

// Credits any change in the number of rows to the section, so the edit must not add or remove rows
// elsewhere. The layout is renewed from the section's first row down.
void TWorkPage::Edit(TSection section, const std::function<void()>& edit) {
    const int rowsBefore = FPage.RowCount();
    edit();
    CountRef(section) += FPage.RowCount() - rowsBefore;
    FPage.UpdateRows(First(section), FPage.RowCount() - 1);
}

void TWorkPage::Calc(TSection section) {
    if (Has(section)) {
        // A band calculated again may grow to whatever room it is given then.
        for (int i = First(section); i < First(section) + Count(section); ++i) {
            FPage.GetRow(i)->MaxHeight = 0;
        }
        Edit(section, [this, section] { FPage.CalcRows(First(section), First(section) + Count(section) - 1); });
    }
}

void TWorkPage::Delete(TSection section) {
    const int first = First(section);
    // For an empty section the range ends one before it starts, and so names no row.
    FPage.DeleteRowRange(first, first + std::exchange(CountRef(section), 0) - 1);
}

// The copies land directly above the source, yet are counted for the target. That fits only if the
// target lies before the source with nothing but empty sections between them.
void TWorkPage::Copy(TSection source, TSection target) {
    FPage.CopyRowsAbove(First(source), First(source) + Count(source) - 1);
    CountRef(target) += Count(source);
}

void TWorkPage::CopyAsNewest(TSection source) {
    // The previous record has to give up Newest first, or the two would be counted as one: Records
    // 6 and Newest 2 become 8 and 0 before the copy is added.
    Fold(TSection::Newest, TSection::Records);
    Copy(source, TSection::Newest);
}

// Only the border between the sections moves, not a row, so the two have to be neighbours or have
// just empty sections between them.
void TWorkPage::Fold(TSection source, TSection target) {
    CountRef(target) += std::exchange(CountRef(source), 0);
}

void TWorkPage::OpenGroup() {
    using enum TSection;
    for (const TSection section : {OpenHead, Records, Newest, OpenDetail, OpenFoot}) {
        Fold(section, DoneGroups);
    }
    // Head, detail and foot are copied as one block, which relies on these template sections being
    // adjacent. The folds above have emptied the open sections, so their counts can simply be set.
    FPage.CopyRowsAbove(First(GroupHead), First(GroupFoot) + Count(GroupFoot) - 1);
    CountRef(OpenHead) = Count(GroupHead);
    CountRef(OpenDetail) = Count(Detail);
    CountRef(OpenFoot) = Count(GroupFoot);
}

// Gives the last rows of Records to Newest; the count must not exceed what Records holds.
void TWorkPage::ExtendNewest(int count) {
    CountRef(TSection::Records) -= count;
    CountRef(TSection::Newest) += count;
}

TQvRowList TWorkPage::Cut(int from, int end) {
    TQvRowList rows;
    FPage.CutRows(from, end - 1, rows, TQvRelayout::Later);
    int first = 0;
    for (int& count : FCounts) {
        const int next = first + count;
        // Takes off each section's overlap with the cut. Counts of 2, 3 and 4 with rows 1 to 3 cut
        // become 1, 1 and 4. The bounds are those from before the cut, hence next is computed
        // before count changes.
        count -= std::max(0, std::min(next, end) - std::max(first, from));
        first = next;
    }
    FPage.UpdateRows(from - 1, FPage.RowCount() - 1);
    return rows;
}

void TWorkPage::Append(TSection section, TQvRowList& rows) {
    if (!rows.empty()) {
        // Taken before the count grows; afterwards it would point past the place by the number of
        // new rows.
        const int index = First(section) + Count(section);
        CountRef(section) += static_cast<int>(rows.size());
        FPage.InsertRowList(index, rows);
    }
}

void TWorkPage::ClearCalculated(TSection section) {
    Edit(section, [this, section] {
        for (const auto& row : std::span(FPage.Rows).subspan(First(section), Count(section))) {
            for (const auto& cell : row->Cells) {
                // Fixed text stays, and so does a cell that stands for rows of its own.
                if (!cell->ReplacesRow() && IsExpressionText(cell->GetText())) {
                    cell->ClearContent();
                }
            }
        }
    });
}

void TWorkPage::MakeFiller(TSection section) {
    Edit(section, [this, section] {
        for (const auto& row : std::span(FPage.Rows).subspan(First(section), Count(section))) {
            MakeFillerRow(*row, FStyle.Flags);
        }
    });
}

void TWorkPage::AddFillers(TSection filler, TSection target, const std::function<bool()>& wantsMore) {
    for (int count = 0; count < kMaxFillers && wantsMore(); ++count) {
        const int bottom = Bottom();
        Copy(filler, target);
        // A copy that does not lower the bottom, such as one of hidden rows, would never use up
        // the room, so the loop ends here instead of running to its limit.
        if (Bottom() <= bottom) {
            return;
        }
    }
}

// Puts a blank row above the given section so that the page ends at its limit. The result tells
// only whether that section is on the page: it is true even if the flag is off or the gap is 8
// pixels or less.
bool TWorkPage::FillPageBottom(TSection below) {
    if (!Has(below)) {
        return false;
    }
    // Whatever goes below the section is on the page already.
    const int height = Limit() - Bottom();
    if (FStyle.Report.GetFlag(IfKeepPageFooter) && height > kMaxUnfilledHeight) {
        const TQvReportLine* above = FPage.GetRow(std::max(First(below) - 1, 0));
        TQvRowList rows;
        rows.push_back(MakeBlankRow(FPage, height, FStyle.Report.GetFlag(IfKeepFrame) ? above : nullptr));
        // Counted for the section just before the given one, which therefore cannot be the first.
        Append(static_cast<TSection>(static_cast<int>(below) - 1), rows);
    }
    return true;
}

void TWorkPage::StoreUnprocessed() {
    // Goes past AddPage, so the page gets no merging of equal cells, no AfterPage call and no
    // progress step here.
    FStyle.Report.PreparedPages.emplace_back(FPage, true);
}

}  // namespace qv
