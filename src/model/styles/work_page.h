// The scratch page on which a style builds one prepared page after another.
//
// Its rows fall into sections, which are kept as row counts: calculating a sub-report cell replaces its row, so no
// row can stand for a band.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "model/report.h"
#include "model/styles/style.h"

namespace qv {

/// From the top of the page down. Those without a remark are the template's bands.
enum class TSection {
    Lead,  ///< the template's rows above its first band
    ReportHead,
    PageHead,
    Master,
    DoneGroups,  ///< the groups before the open one
    OpenHead,    ///< the open group's copy of the group head
    Records,     ///< the records placed before the newest, and rows carried over from the page before
    Newest,      ///< the record placed last
    OpenDetail,  ///< the open group's copy of the detail band; in a list, the filler rows
    OpenFoot,    ///< the open group's copy of the group foot
    GroupHead,
    Detail,
    GroupFoot,
    DetailFoot,
    PageFoot,
    ReportFoot,
};

/// Makes the page a copy of the template, without sub-pages, that calculates as a part of the template's preparation.
void CopyTemplate(TQvReport& page, TQvReport& source);

/// What the row takes up on the page: nothing while it is hidden.
int VisibleHeight(const TQvReportLine& row);
/// The bottom of the last visible row.
int ContentBottom(const TQvReport& page);
int PrintableBottom(const TQvReport& page);

class TWorkPage {
public:
    /// Opens the first page. On every page the report foot is held back until PlaceReportFoot.
    explicit TWorkPage(TQvStyle& style);

    TQvReport& Page() { return FPage; }
    const TQvReport& Page() const { return FPage; }
    /// Starts over from the template, without the report head.
    void OpenNextPage();
    /// Starts over with nothing but the rows outside the bands.
    void OpenBarePage();
    /// Starts over with nothing but the report foot, and the template's objects and script if asked.
    void OpenReportFootPage(bool withObjects);
    /// Starts over with what every page repeats, the page head and foot and the rows outside the bands, and no record.
    void OpenViewPage();
    /// How many pages of their own the sources of "same page number" views, which every page repeats, still need
    /// after the pages stored so far: a view on page k shows its source's page k.
    int MissingViewPages() const;

    bool Has(TSection section) const { return Count(section) > 0; }
    int Count(TSection section) const { return FCounts[static_cast<int>(section)]; }
    /// Where the section starts, or would.
    int First(TSection section) const;
    /// Where the section's band lies in the template.
    TBandRows TemplateRows(TSection section) const;
    /// Counts both outer lines, so it is 1 more than the rows' heights; 0 for an empty section.
    int Height(TSection section) const;
    /// The rows' heights alone: the room that taking the section off the page gives.
    int RowsHeight(TSection section) const { return Has(section) ? Height(section) - 1 : 0; }
    int Bottom() const { return ContentBottom(FPage); }
    int Limit() const { return PrintableBottom(FPage); }
    /// False on a page that has all the room that a page can have.
    bool NextPageHasMoreRoom() const { return Has(TSection::ReportHead); }

    /// The room that a record has on a page that also carries these sections and the rows above the bands.
    int RecordRoom(std::initializer_list<TSection> carried) const;
    /// Lets the rows of the sections grow with their texts to `room` together at most: the tallest give way first, and
    /// their texts are cut at their bottom. Rows of a fixed height keep it.
    void FitToRoom(std::initializer_list<TSection> sections, int room);
    void FitToRoom(TSection section, int room) { FitToRoom({section}, room); }
    /// The room that the heads and feet that a page carries have together: beside them, a record of the template's
    /// height must fit.
    int BandRoom() const { return RecordRoom({}) - FTemplateRecordHeight; }
    /// Lets the heads and feet that the page carries grow to the band room together. The tallest gives way until it is
    /// as tall as the next, and then both, so that each shows what it can.
    void FitBands(std::initializer_list<TSection> bands);
    /// What the bands grow by on the page when one of them grows by `growth` and they are then fitted to the band room.
    int BandGrowth(std::initializer_list<TSection> bands, int growth) const;
    /// Lets each row of the section grow to `room` at most.
    void FitEachRow(TSection section, int room);
    /// Lets the rows of the page give way, the tallest first, so that it ends above the printable bottom; nothing
    /// gives way where the fixed heights pass the bottom anyway. The last resort of a page whose only record grew
    /// beside feet that grew after it.
    void KeepAboveBottom();

    /// What the rows of the section take up once calculated: a calculated copy of them is measured and taken away.
    int CalculatedRowsHeight(TSection section);
    /// Runs an edit that may change the number of the section's rows, and lays the page out from there.
    void Edit(TSection section, const std::function<void()>& edit);
    void Calc(TSection section);
    void Delete(TSection section);
    /// Inserts a copy of a section above it, at the end of the target, which must be adjacent.
    void Copy(TSection source, TSection target);
    /// The same for a new record: the copy becomes the newest.
    void CopyAsNewest(TSection source);
    /// Closes the open group and opens the next as a copy of the group bands.
    void OpenGroup();
    /// Makes the last `count` rows of Records the beginning of Newest.
    void ExtendNewest(int count);
    /// Takes out the rows from one index up to, not including, another.
    TQvRowList Cut(int from, int end);
    /// Moves the rows to the end of the section.
    void Append(TSection section, TQvRowList& rows);

    bool HoldsReportFoot() const { return !FReportFoot.empty(); }
    /// As Height, for the report foot while it is held back.
    int HeldFootHeight() const;
    /// What the report foot's first row takes up, 0 without a report foot.
    int HeldFootFirstRowHeight() const { return FReportFoot.empty() ? 0 : VisibleHeight(*FReportFoot.front()); }
    void PlaceReportFoot() { Append(TSection::ReportFoot, FReportFoot); }

    /// Empties the section's cells that show what an expression gives, keeping their lines and the fixed texts.
    void ClearCalculated(TSection section);
    /// Turns the section into empty rows with the lines that the style's flags ask for.
    void MakeFiller(TSection section);
    /// Adds copies of the filler while the test holds and they take up room.
    void AddFillers(TSection filler, TSection target, const std::function<bool()>& wantsMore);
    /// When the template keeps its foot at the bottom: inserts a blank row above the section that pushes the page's
    /// last row down to the printable bottom. False when there is no such section.
    bool FillPageBottom(TSection below);

    /// Appends the page to the report's as it is, sub-pages inside.
    void StoreUnprocessed();

private:
    static constexpr int kSectionCount = static_cast<int>(TSection::ReportFoot) + 1;

    void Open();
    int& CountRef(TSection section) { return FCounts[static_cast<int>(section)]; }
    void Fold(TSection source, TSection target);
    std::vector<TQvReportLine*> VisibleRows(std::initializer_list<TSection> sections);
    void FitRows(std::vector<TQvReportLine*> rows, int room);
    /// Bounds the rows by one height, the greatest with which they fit the room; rows below it keep theirs.
    void LevelRows(const std::vector<TQvReportLine*>& rows, int room);

    TQvStyle& FStyle;
    TQvReport FPage;
    TQvRowList FReportFoot;
    /// The rows' heights of the template's record, the detail band.
    int FTemplateRecordHeight = 0;
    std::array<TBandRows, kSectionCount> FTemplateRows;
    std::array<int, kSectionCount> FCounts{};
};

}  // namespace qv
