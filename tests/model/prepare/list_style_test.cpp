/*
 * Checks how the list style divides records over pages and places heads, feet and filler rows
 * around them. The fixture builds a template of five rows, one for each band: report head, page
 * head, detail, page foot and report foot. The page foot sums the records of its page and the
 * report foot a thousand times the sum of all, so the two can be told apart in the prepared text.
 * An empty row shows there as one more space.
 */
#include <gmock/gmock.h>

#include "model/data/cust_data_builder.h"
#include "model/styles/style_list.h"
#include "model/styles/work_page.h"
#include "platform/scope_guard.h"
#include "support/report_fixture.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

class ListStyle : public testing::Test {
protected:
    TQVStylerList& Build(int records, const TText& detail = "=T.N") { return BuildOn(Report, records, detail); }

    static TQVStylerList& BuildOn(TQvReport& report, int records, const TText& detail = "=T.N") {
        AddTextRows(report, {"RH", "PH", detail, "=sum(T,T.N)", "=sum(T,T.N)*1000"});
        AddNumbers(report, records);
        auto& style = SetStyle<TQVStylerList>(report, {0, 1, 2, 3, 4});
        // Blanks and lower case are put in on purpose: the name still has to find the table T.
        style.DataListDt = " t ";
        return style;
    }

    TQvReport Report;
};

TEST_F(ListStyle, LimitsTheRecordsPerPageAndFillsTheLast) {
    auto& style = Build(25);
    style.DtCount = 10;
    style.AutoFillEmpty = true;
    // The last page has five records and five fillers. Its foot adds only its own records, 21 to
    // 25, which makes 115, while the report foot covers all 25: 325 * 1000.
    EXPECT_THAT(Prepared(Report), ElementsAre("RH PH 1 2 3 4 5 6 7 8 9 10 55", "PH 11 12 13 14 15 16 17 18 19 20 155",
                                              "PH 21 22 23 24 25      115 325000"));
}

TEST_F(ListStyle, HeadsReadTheFirstRecordOfTheirPage) {
    Build(25).DtCount = 10;
    Report.GetCell(0, 0)->Memo.SetText("=T.N");
    Report.GetCell(1, 0)->Memo.SetText("=T.N");
    // A host may hand the table over on any record.
    Report.CustomData->FindTable("T")->Last();
    EXPECT_THAT(Prepared(Report), ElementsAre("1 1 1 2 3 4 5 6 7 8 9 10 55", "11 11 12 13 14 15 16 17 18 19 20 155",
                                              "21 21 22 23 24 25 115 325000"));
}

TEST_F(ListStyle, FillsTheLastPageOnlyDownToItsFoot) {
    // At this height a page holds five rows. One record with nine allowed gives two heads, the
    // record, a single filler and the foot, so the height ends the filling before the count does.
    // The report foot then moves to a page of its own.
    const struct {
        int Records;
        int PerPage;
        const char* Pages;
    } cases[] = {
        {2, 0, "RH PH 1 2 3|3000"},
        {4, 0, "RH PH 1 2 3|PH 3 4  7|10000"},
        {1, 9, "RH PH 1  1|1000"},
        {3, 9, "RH PH 1 2 3|PH 3   3|6000"},
    };
    for (const auto& [records, perPage, pages] : cases) {
        TQvReport report;
        auto& style = BuildOn(report, records);
        style.DtCount = perPage;
        style.AutoFillEmpty = true;
        SetPrintableHeight(report, 130);
        EXPECT_EQ(Prepared(report).join('|'), pages) << records << " " << perPage;
    }
}

TEST_F(ListStyle, FillerRowsShowOnlyTheLinesAskedFor) {
    auto& style = Build(0, "=T.N|=T.N");
    style.AutoFillEmpty = true;
    style.Flags = 0;
    SetPrintableHeight(Report, 190);
    EXPECT_THAT(Prepared(Report), ElementsAre("RH PH | | | 0 0"));

    const auto page = LoadPage(Report, 0);
    const auto sides = [&](int column) {
        std::vector<bool> lines;
        for (const TQvSide side : kAllSides) {
            // Row 3 is the middle one of three fillers. With Flags at 0 each of its two cells
            // keeps a single side, and not the same one.
            lines.push_back(page->GetCell(3, column)->HasBorder(side));
        }
        return lines;
    };
    EXPECT_THAT(sides(0), ElementsAre(true, false, false, false));
    EXPECT_THAT(sides(1), ElementsAre(false, false, true, false));
}

TEST_F(ListStyle, PutsRecordsSideBySideUnderRepeatedTitles) {
    auto& style = Build(7, "=LineNo(T)");
    style.Cols = 3;
    style.ColTitleCount = 1;
    style.DisableFootAtLast = true;
    SetPrintableHeight(Report, 130);
    // Each of the three columns repeats the title row, and the records run across before they run
    // down. The foot of page one adds 1 to 6; the last page drops its foot, and the report foot
    // follows record 7 directly.
    EXPECT_THAT(Prepared(Report), ElementsAre("RH PH|PH|PH 1|2|3 4|5|6 21", "PH|PH|PH 7 28000"));
}

TEST_F(ListStyle, ContinuesTheReportFootOnABarePage) {
    Build(2);
    SetPrintableHeight(Report, 130);
    // Five rows fill the page, so the report foot goes on alone, without a page head above it.
    EXPECT_THAT(Prepared(Report), ElementsAre("RH PH 1 2 3", "3000"));
}

// A report head taller than the page passes the bottom on its own page; the page head stays below it, and the next
// page has just its own.
TEST_F(ListStyle, LeavesThePageHeadBelowAReportHeadTallerThanThePage) {
    Build(2);
    // The head prints the page number and the record it reads. Page one has no room for records,
    // so its foot is 0 and the head of page two still reads record 1.
    Report.GetCell(1, 0)->Memo.SetText("=Str(页码#)+'/'+Str(T.N)");
    Report.GetRow(0)->SetHeight(200);
    SetPrintableHeight(Report, 150);
    EXPECT_THAT(Prepared(Report), ElementsAre("RH 1/1 0", "2/1 1 2 3 3000"));
}

// Without records, the page foot also stays on the page that it was calculated for; only the report foot goes on.
TEST_F(ListStyle, KeepsThePageFootBelowAReportHeadTallerThanThePageWithoutRecords) {
    Build(0);
    // Prints the page number with the sum, so the text shows which page the foot was calculated
    // for.
    Report.GetCell(3, 0)->Memo.SetText("=Str(页码#)+'/'+Str(sum(T,T.N))");
    Report.GetRow(0)->SetHeight(200);
    SetPrintableHeight(Report, 150);
    EXPECT_THAT(Prepared(Report), ElementsAre("RH PH 1/0", "0"));
}

TEST_F(ListStyle, TakesTheLastFootAwayOnlyWhereTheReportFootBegins) {
    Build(2).DisableFootAtLast = true;
    SetPrintableHeight(Report, 130);
    // Taking the page foot away makes just enough room for the report foot. At a height of 60 it
    // no longer fits even so, and the page keeps its foot.
    EXPECT_THAT(Prepared(Report), ElementsAre("RH PH 1 2 3000"));
    Report.GetRow(4)->SetHeight(60);
    EXPECT_THAT(Prepared(Report), ElementsAre("RH PH 1 2 3", "3000"));
}

TEST_F(ListStyle, KeepsTheFootAtTheBottomInsideTheFrame) {
    Build(3).DtCount = 2;
    Report.SetFlag(IfKeepPageFooter, true);
    Report.SetFlag(IfKeepFrame, true);
    // The foot is held at the bottom by an empty row above it, row 4 on the first page. That row
    // carries on the side of the frame but draws no line across.
    EXPECT_THAT(Prepared(Report), ElementsAre("RH PH 1 2  3", "PH 3  3 6000"));

    const auto page = LoadPage(Report, 0);
    EXPECT_EQ(ContentBottom(*page), PrintableBottom(*page));
    EXPECT_TRUE(page->GetCell(4, 0)->HasBorder(TQvSide::Right));
    EXPECT_FALSE(page->GetCell(4, 0)->HasBorder(TQvSide::Top));
}

TEST_F(ListStyle, StopsFillingWithRowsThatTakeNoRoom) {
    // The detail row is hidden below and adds no height, so filling until the page is full would
    // never come to an end.
    Build(2).AutoFillEmpty = true;
    Report.GetRow(2)->SetVisible(false);
    Report.Prepare();
    EXPECT_EQ(Report.PreparedPageCount(), 1);
}

TEST_F(ListStyle, CarriesAnAnchoredViewWithEachRecordButNotWithFillers) {
    auto& style = Build(3);
    style.DtCount = 5;
    style.AutoFillEmpty = true;
    TQvView& view = Report.AddObject(std::make_unique<TQvReportCell>());
    view.Memo.SetText("=T.N*10");
    view.SetLeft(Report.MarginPx.Left + 50);
    // One pixel inside the detail row, which ties the view to that row and not to the one above.
    view.SetTop(Report.GetRow(2)->Top + 1);
    Report.Prepare();

    const auto page = LoadPage(Report, 0);
    std::map<int, QString> values;
    for (const auto& object : page->Objects) {
        // The distance from the top margin divided by the row height gives the row a copy stands
        // in. Rows 2 to 4 hold the records; the fillers in rows 5 and 6 must have no copy.
        values[(object->Top - page->MarginPx.Top) / kRowHeight] = dynamic_cast<TQvReportCell&>(*object).GetValueText();
    }
    EXPECT_EQ(values, (std::map<int, QString>{{2, "10"}, {3, "20"}, {4, "30"}}));
}

/// Replaces its row by as many rows as its value says, as a sub-report does.
class TRowsCell : public TQvReportCell {
public:
    static const TQvClass kClass;

    const TQvClass& Class() const override { return kClass; }
    bool ReplacesRow() const override { return true; }
    void Calculate() override {
        TQvReport& page = *GetReport();
        if (!page.HasState(kStatePreparing)) {
            return;
        }
        TQvReportCell::Calculate();
        TQvReport source;
        for (int i = 0; i < GetValueText().toInt(); ++i) {
            AddTextRow(source, TText(GetValueText()));
        }
        // The new rows go in below the cell's own row before that row is deleted, so index still
        // names the right one. A value of 0 inserts nothing and just removes the row.
        const int index = Line->Index;
        page.InsertRowList(index + 1, source.Rows);
        page.DeleteRowRange(index, index);
    }
};

const TQvClass TRowsCell::kClass{"TRowsCell", 60003, 60004, CreateView<TRowsCell>};

TEST_F(ListStyle, BreaksInsideARecordWhoseRowWasReplacedByMany) {
    RegisterAddInObject(TRowsCell::kClass, "", "");
    // Runs however the test ends, so the class does not stay registered for the tests that follow.
    const TScopeExit unregister([] { UnregisterAddInObject(TRowsCell::kClass); });
    // Records 1, 2 and 3 give 0, 2 and 8 rows, each showing that number.
    Build(3, "=(T.N-1)*(T.N-1)*2");
    Report.ReplaceCell({0, 2}, TRowsCell::kClass);
    SetPrintableHeight(Report, 160);
    // Each page has its head and a foot over the records that begin on it.
    EXPECT_THAT(Prepared(Report), ElementsAre("RH PH 2 2 8 6", "PH 8 8 8 8 0", "PH 8 8 8 0 6000"));
}

TEST_F(ListStyle, RaisesForAMissingDataSet) {
    // No table has this name; the error has to name the style's detail data setting.
    Build(1).DataListDt = "Other";
    EXPECT_EQ(ErrorOf([&] { Report.Prepare(); }), "报表样式中\"明细数据\"设置错误!");
}

}  // namespace
}  // namespace qv::test
