// The grouped, master-detail and cross-tab styles.
#include <QRegularExpression>
#include <gmock/gmock.h>

#include "model/data/cust_data_builder.h"
#include "model/styles/style_cross.h"
#include "model/styles/style_group.h"
#include "model/styles/style_master_detail.h"
#include "model/styles/work_page.h"
#include "support/report_fixture.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Template rows 0 to 4 are group head, record, group foot, page foot and report foot; the two -1
// stand for the report head and page head, which this template lacks. In the expected texts each
// string is a page, spaces part its rows and bars its cells, so "g|8" is a group foot with the
// total 8.
class GroupStyle : public testing::Test {
protected:
    TQVStyleGroup& Build(const std::vector<TVariant>& keys) { return Build(Report, keys); }
    static TQVStyleGroup& Build(TQvReport& report, const std::vector<TVariant>& keys) {
        AddTextRows(report, {"G|=T.K", "=LineNo(T)|=T.N", "g|=sum(T,T.N)", "p|=sum(T,T.N)", "r|=sum(T,T.N)"});
        TRecords records;
        for (const TVariant& key : keys) {
            records.push_back({key, records.size() + 1});
        }
        AddTable(report, "T", "K,N", records);
        auto& style = SetStyle<TQVStyleGroup>(report, {-1, -1, 0, 1, 2, 3, 4});
        style.DataListDt = "T";
        style.GroupField = "K";
        style.GroupHeadOnNewPage = true;
        return style;
    }

    TQvReport Report;
};

TEST_F(GroupStyle, SortsTheGroupsWithNullFirstAndNumbersWithinThem) {
    Build({3, 1, TVariant::Null(), 1, TVariant::Null()});
    // Sorted, the records run 3 5 | 2 4 | 1: records with equal keys keep their order, and LineNo
    // starts again at 1 in each group.
    EXPECT_THAT(Prepared(Report), ElementsAre("G| 1|3 2|5 g|8 G|1 1|2 2|4 g|6 G|3 1|1 g|1 p|15 r|15"));
}

TEST_F(GroupStyle, LeavesAFinishedFootAloneWhenTheNextGroupOpensAPage) {
    auto& style = Build({1, 1, 2});
    style.GroupStartNewPage = true;
    style.GroupHeadOnNewPage = false;
    // The word "cell" keeps an expression from freezing.
    Report.GetCell(2, 1)->Memo.SetText("=sum(T,T.N)+Len('cell')");
    Report.IfTwicePrepare = true;
    // Each group foot shows 3 + 4 = 7, its total plus the length of the word: 1+2 in the first
    // group, the single 3 in the second. The page foot has no such term and shows the bare 3.
    EXPECT_THAT(Prepared(Report), ElementsAre("G|1 1|1 2|2 g|7 p|3", "G|2 1|3 g|7 p|3 r|6"));
}

TEST_F(GroupStyle, ContinuesALongGroupAndLeavesNoLoneHead) {
    Build({1, 1, 1, 1, 2});
    SetPrintableHeight(Report, 160);
    // Record 4 moves to page 2 together with the group foot, which totals the whole group (10),
    // while the page foots total their own pages (6 and 4). Group 2's head waits for the page
    // where its record stands.
    EXPECT_THAT(Prepared(Report), ElementsAre("G|1 1|1 2|2 3|3 p|6", "G|1 4|4 g|10 p|4", "G|2 1|5 g|5 p|5 r|15"));
}

TEST_F(GroupStyle, RepeatsTheFootAndFillsThePageOnRequest) {
    auto& style = Build({1, 1, 1, 1});
    style.GroupStartNewPage = true;
    style.Options = kGroupFillEmptyRows | kGroupFootOnEveryPage;
    SetPrintableHeight(Report, 160);
    // Two empty rows after record 4 bring page 2 to the six rows of page 1. The group foot shows
    // the whole group's total on both pages, and the report foot goes to a page of its own.
    EXPECT_THAT(Prepared(Report), ElementsAre("G|1 1|1 2|2 3|3 g|10 p|6", "G|1 4|4 | | g|10 p|4", "r|10"));
}

TEST_F(GroupStyle, LeavesNoFootOfAGroupWhoseFirstRecordGoesOver) {
    auto& style = Build({1, 1, 2, 2});
    style.Options = kGroupFootOnEveryPage;
    SetPrintableHeight(Report, 185);
    // A row is 25 high. Page 1 uses 125 of 185; the next head, its first record and the foot
    // demanded on every page would make 200, so all of group 2 goes over.
    EXPECT_THAT(Prepared(Report), ElementsAre("G|1 1|1 2|2 g|3 p|3", "G|2 1|3 2|4 g|7 p|7 r|10"));
}

// The second group's head fits below the first group, its first record with the feet does not.
TEST_F(GroupStyle, MovesAHeadToTheNextPageWithItsFirstRecordWhateverTheOptions) {
    for (const bool headOnNewPage : {false, true}) {
        for (const std::uint8_t options : {0, kGroupFootOnEveryPage}) {
            for (const bool keepsFoot : {false, true}) {
                SCOPED_TRACE(testing::Message() << headOnNewPage << static_cast<int>(options) << keepsFoot);
                TQvReport report;
                auto& style = Build(report, {1, 1, 1, 2, 2});
                style.GroupHeadOnNewPage = headOnNewPage;
                style.Options = options;
                report.SetFlag(IfKeepPageFooter, keepsFoot);
                SetPrintableHeight(report, 185);
                const QStringList pages = Prepared(report);
                if (!keepsFoot) {
                    EXPECT_THAT(pages, ElementsAre("G|1 1|1 2|2 3|3 g|6 p|6", "G|2 1|4 2|5 g|9 p|9 r|15"));
                }
                ASSERT_EQ(report.PreparedPageCount(), 2);
                for (int i = 0; i < 2; ++i) {
                    const auto page = LoadPage(report, i);
                    const int gap = PrintableBottom(*page) - ContentBottom(*page);
                    // Both pages hold six rows of 25, which leaves 35 of 185, and a kept foot
                    // closes that gap. On page 1 the next head alone would still fit (175), its
                    // record would not (200).
                    EXPECT_EQ(gap, keepsFoot ? 0 : 35) << "page " << i;
                }
            }
        }
    }
}

// Below the report head there is room for the group's head and first record with the page foot, not with the group's
// foot, which stands only on the group's last page unless every page shows it.
TEST(GroupStyleRoom, LeavesNoPageWithoutARecordForAFootThatShowsLater) {
    for (const bool headOnNewPage : {false, true}) {
        for (const std::uint8_t options : {0, kGroupFootOnEveryPage}) {
            for (const bool keepsFoot : {false, true}) {
                SCOPED_TRACE(testing::Message() << headOnNewPage << static_cast<int>(options) << keepsFoot);
                TQvReport report;
                AddTextRows(report, {"RH", "G|=T.K", "=T.N", "g|=sum(T,T.N)", "p|=sum(T,T.N)", "r|=sum(T,T.N)"});
                AddTable(report, "T", "K,N", {{1, 1}, {1, 2}});
                auto& style = SetStyle<TQVStyleGroup>(report, {0, -1, 1, 2, 3, 4, 5});
                style.DataListDt = "T";
                style.GroupField = "K";
                style.GroupHeadOnNewPage = headOnNewPage;
                style.Options = options;
                report.SetFlag(IfKeepPageFooter, keepsFoot);
                // 110 holds four rows of 25: report head, group head, record and page foot make
                // 100, and a group foot would make 125.
                SetPrintableHeight(report, 110);
                QStringList pages = Prepared(report);
                // A row without text leaves two spaces together; collapsing them lets one
                // expectation serve pages with and without the kept foot.
                pages.replaceInStrings(QRegularExpression(" +"), " ");
                const QString head = headOnNewPage ? "G|1 " : "";
                if (options == 0) {
                    EXPECT_THAT(pages, ElementsAre("RH G|1 1 p|1", head + "2 g|3 p|2", "r|3"));
                } else {
                    // Here the group foot is due on the group's first page too, so head and record
                    // go over together and page 1 has no record to total.
                    EXPECT_THAT(pages, ElementsAre("RH p|0", "G|1 1 g|3 p|1", head + "2 g|3 p|2", "r|3"));
                }
            }
        }
    }
}

TEST_F(GroupStyle, ReadsTheLastRecordOfEachPageInThePageFoot) {
    Build({1, 1, 1, 1, 2});
    // The page foot reads the data as the page's last record left it: 3/3, 4/4, then 5/1, since
    // LineNo restarts with the group.
    Report.GetCell(3, 1)->Memo.SetText("=Str(T.N)+'/'+Str(LineNo(T))");
    SetPrintableHeight(Report, 160);
    EXPECT_THAT(Prepared(Report), ElementsAre("G|1 1|1 2|2 3|3 p|3/3", "G|1 4|4 g|10 p|4/4", "G|2 1|5 g|5 p|5/1 r|15"));
}

TEST_F(GroupStyle, StretchesAHeadCellOverTheGroupsRecordsOnEachPage) {
    Build({1, 1, 1, 1, 2});
    // Joins the head's first cell with the one below it in the record row (column 0, rows 0 to 1).
    // Covered cells print as ^: the merge grows by a row for each record and starts anew under the
    // head repeated on page 2.
    Report.MergeRect({0, 0, 0, 1});
    SetPrintableHeight(Report, 160);
    EXPECT_THAT(Prepared(Report), ElementsAre("G|1 ^|1 ^|2 ^|3 p|6", "G|1 ^|4 g|10 p|4", "G|2 ^|5 g|5 p|5 r|15"));
}

TEST_F(GroupStyle, KeepsThePageFootAtTheBottomWhenEachGroupHasItsPages) {
    Build({1, 2}).GroupStartNewPage = true;
    Report.SetFlag(IfKeepPageFooter, true);
    Report.Prepare();
    ASSERT_EQ(Report.PreparedPageCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto page = LoadPage(Report, i);
        EXPECT_EQ(ContentBottom(*page), PrintableBottom(*page)) << i;
    }
}

/// Feet that grow with the remark of their page's or group's last record: what ends each page, and where it ends.
QStringList PagesWithGrowingFeet(const char* groupFoot, const char* pageFoot, std::uint8_t options) {
    TQvReport report;
    AddTextRows(report, {"G|=T.K", "=T.N", groupFoot, pageFoot, "r|=sum(T,T.N)"});
    const TText remark(QString("备注：货已验收，差错请三日内与仓库联系"));
    // Just the last record of each group has the long remark, so a foot's height depends on the
    // record it is evaluated with.
    AddTable(report, "T", "K,N,R",
             {{1, 1, "甲"}, {1, 2, "乙"}, {1, 3, "丙"}, {1, 4, remark}, {2, 5, "丁"}, {2, 6, "戊"}, {2, 7, remark}});
    auto& style = SetStyle<TQVStyleGroup>(report, {-1, -1, 0, 1, 2, 3, 4});
    style.DataListDt = "T";
    style.GroupField = "K";
    style.Options = options;
    SetPrintableHeight(report, 160);
    report.Prepare();
    QStringList pages;
    for (int i = 0; i < report.PreparedPageCount(); ++i) {
        const auto page = LoadPage(report, i);
        pages.append(
            QString("%1 (%2)").arg(RowTexts(*page).join(' ')).arg(PrintableBottom(*page) - ContentBottom(*page)));
    }
    return pages;
}

// A page has room for four rows beside its foot, and a foot that shows the remark needs three.
TEST(GroupFeet, ThatGrowWithTheirTextsTakeTheRecordsBeforeThemToTheNextPage) {
    const QString remark = "备注：货已验收，差错请三日内与仓库联系";
    struct TCase {
        const char* GroupFoot;
        const char* PageFoot;
        std::uint8_t Options;
        std::vector<QString> Pages;
    };
    // The number in brackets is the height left free, from rows of 25 and a remark foot of 61. In
    // the first case page 1 leaves 160 - 5*25 = 35 and page 2 leaves 160 - 25 - 61 - 25 = 49.
    // Record 4 cannot stay on page 1, where it and its foot would bring the height to 125 + 25 +
    // 61 = 211.
    const std::vector<TCase> cases{
        {"g|=sum(T,T.N)|=T.R",
         "p|=sum(T,T.N)",
         0,
         {"G|1 1 2 3 p|6 (35)", "4 g|10|" + remark + " p|4 (49)", "G|2 5 6 p|11 (60)", "7 g|18|" + remark + " p|7 (49)",
          "r|28 (135)"}},
        {"g|=sum(T,T.N)",
         "p|=sum(T,T.N)|=T.R",
         0,
         {"G|1 1 2 3 p|6|丙 (35)", "4 g|10 G|2 5 p|9|丁 (35)", "6 7 g|18 p|13|" + remark + " (24)", "r|28 (135)"}},
        // On a page that the group goes on from, the foot reads the group's last record there, as the page foot does.
        {"g|=sum(T,T.N)|=T.R",
         "p|=sum(T,T.N)",
         kGroupFootOnEveryPage,
         {"G|1 1 2 3 g|10|丙 p|6 (10)", "4 g|10|" + remark + " p|4 (49)", "G|2 5 6 g|18|戊 p|11 (35)",
          "7 g|18|" + remark + " p|7 (49)", "r|28 (135)"}},
    };
    for (const TCase& each : cases) {
        SCOPED_TRACE(std::string(each.GroupFoot) + " " + each.PageFoot);
        EXPECT_THAT(PagesWithGrowingFeet(each.GroupFoot, each.PageFoot, each.Options), ElementsAreArray(each.Pages));
    }
}

/// Every band shows a total of its range, the running total as printed so far and a total of all records; the data
/// set holds the groups' records mixed.
QStringList PagesWithTotals(int height, bool startNewPage, std::uint8_t options, bool twice) {
    TQvReport report;
    // The page foot's sumAllIf takes 4, 5, 6 and 7 of the records below, so it shows 22 on each
    // page, whatever has been printed.
    AddTextRows(report, {"G|=T.K|=sum(T,T.N)|=sumTotal(T,T.N)|=countAll(T)", "=T.N|=sumTotal(T,T.N)",
                         "g|=sum(T,T.N)|=sumTotal(T,T.N)|=sumAll(T,T.N)|=maxAll(T,T.N)",
                         "p|=sum(T,T.N)|=sumTotal(T,T.N)|=countTotal(T)|=sumAllIf(T,T.N>3,T.N)",
                         "r|=sum(T,T.N)|=sumTotal(T,T.N)"});
    AddTable(report, "T", "K,N", {{2, 1}, {1, 2}, {1, 3}, {2, 4}, {1, 5}, {2, 6}, {1, 7}});
    auto& style = SetStyle<TQVStyleGroup>(report, {-1, -1, 0, 1, 2, 3, 4});
    style.DataListDt = "T";
    style.GroupField = "K";
    style.GroupStartNewPage = startNewPage;
    style.GroupHeadOnNewPage = true;
    style.Options = options;
    // The running totals have to start from zero again in a second pass; the case with two passes
    // still ends at 28.
    report.IfTwicePrepare = twice;
    SetPrintableHeight(report, height);
    return Prepared(report);
}

// Printed, the records run 2 3 5 7 | 1 4 6, so the running totals are 2 5 10 17 | 18 22 28.
TEST(GroupTotals, ReachTheirBandTheRecordsPrintedSoFarOrEveryRecord) {
    struct TCase {
        int Height;
        bool StartNewPage;
        std::uint8_t Options;
        bool Twice;
        std::vector<QString> Pages;
    };
    // In the first case, page 1's foot 10|10|3|22 is the page's 2+3+5, the running total, three
    // records printed so far and the conditional sum. A group head's running total already
    // includes the record below it, hence 17|2 on page 1 and 17|17 on page 2.
    const std::vector<TCase> cases{
        {160,
         false,
         0,
         false,
         {"G|1|17|2|7 2|2 3|5 5|10 p|10|10|3|22", "G|1|17|17|7 7|17 g|17|17|28|7 p|7|17|4|22",
          "G|2|11|18|7 1|18 4|22 6|28 g|11|28|28|7 p|11|28|7|22", "r|28|28"}},
        {300,
         true,
         0,
         true,
         {"G|1|17|2|7 2|2 3|5 5|10 7|17 g|17|17|28|7 p|17|17|4|22",
          "G|2|11|18|7 1|18 4|22 6|28 g|11|28|28|7 p|11|28|7|22 r|28|28"}},
        // A group's total covers the group on each of its pages; the running total stops at the page's last record.
        {160,
         false,
         kGroupFootOnEveryPage,
         false,
         {"G|1|17|2|7 2|2 3|5 5|10 g|17|10|28|7 p|10|10|3|22", "G|1|17|17|7 7|17 g|17|17|28|7 p|7|17|4|22",
          "G|2|11|18|7 1|18 4|22 6|28 g|11|28|28|7 p|11|28|7|22", "r|28|28"}},
    };
    for (const TCase& each : cases) {
        SCOPED_TRACE(testing::Message() << each.Height << " " << each.StartNewPage << " " << int(each.Options));
        EXPECT_THAT(PagesWithTotals(each.Height, each.StartNewPage, each.Options, each.Twice),
                    ElementsAreArray(each.Pages));
    }
}

TEST_F(GroupStyle, SaysThatItsBandsAreWrongWithoutAGroupHead) {
    Build({1, 2});
    SetStyle<TQVStyleGroup>(Report, {-1, -1, -1, 1, 2, 3, 4}).DataListDt = "T";
    EXPECT_EQ(ErrorOf([&] { Report.Prepare(); }), "报表样式设置错误。");
}

TEST(GroupHeads, ReadTheFirstRecordOfTheFirstGroupAndTotalEveryRecord) {
    TQvReport report;
    AddTextRows(report, {"RH|=T.N|=sum(T,T.N)", "PH|=T.N", "G|=T.K", "=T.N", "g|=sum(T,T.N)", "p"});
    // Last() leaves the table on its fourth record. The heads of page 1 still show 2, the first
    // record once the groups are sorted, and RH totals 1+2+3+4 = 10. Page 2's head shows 1, the
    // first record of group 2.
    AddTable(report, "T", "K,N", {{2, 1}, {1, 2}, {1, 3}, {2, 4}}).Last();
    auto& style = SetStyle<TQVStyleGroup>(report, {0, 1, 2, 3, 4, 5, -1});
    style.DataListDt = "T";
    style.GroupField = "K";
    style.GroupStartNewPage = true;
    style.GroupHeadOnNewPage = true;
    EXPECT_THAT(Prepared(report), ElementsAre("RH|2|10 PH|2 G|1 2 3 g|5 p", "PH|1 G|2 1 4 g|5 p"));
}

TEST_F(GroupStyle, CountsTheGroupsUnderTheirExpression) {
    auto& style = Build({1, 2, 3});
    style.GroupByExpr = true;
    style.GroupExpr = "T.K>1";
    // The expression is false for key 1 and true for 2 and 3, which makes two groups. Given that
    // expression as text, LineNo returns the group's number: 1, 2, 2.
    Report.GetCell(0, 1)->Memo.SetText("=LineNo('T.K>1')");
    EXPECT_THAT(Prepared(Report), ElementsAre("G|1 1|1 g|1 G|2 1|2 2|3 g|5 p|6 r|6"));
}

class MasterDetailStyle : public testing::Test {
protected:
    MasterDetailStyle() {
        AddTextRows(Report, {"RH", "=M.K", "=LineNo(D)|=D.N", "t|=sum(D,D.N)", "p|=M.K", "r|=sum(D,D.N)"});
        // The details lie mixed and out of the masters' order, one master has no details and one
        // key contains an apostrophe, so matching has to cope with any text in the key.
        Masters = &AddTable(Report, "M", "K", {{"a"}, {"O'Brien"}, {"none"}});
        Details = &AddTable(Report, "D", "K,N", {{"O'Brien", 1}, {"a", 2}, {"a", 3}, {"O'Brien", 4}});
        Style = &SetStyle<TQVStylerMD>(Report, {0, -1, 1, 2, 3, 4, 5});
        int n = 0;
        for (const char* text : {"M", "D", "k", "K"}) {
            Style->SetText(n++, text);
        }
    }

    TQvReport Report;
    TMemoryTable* Masters;
    TMemoryTable* Details;
    TQVStylerMD* Style;
};

TEST_F(MasterDetailStyle, GivesEachMasterAPageAndTheHostItsFilterBack) {
    // The filter is set but switched off, so record 1 still counts in O'Brien's 1+4 = 5. After
    // Prepare both the text and the off state must be as they were.
    Details->SetFilter("N > 1", false);
    EXPECT_THAT(Prepared(Report),
                ElementsAre("RH a 1|2 2|3 t|5 p|a", "O'Brien 1|1 2|4 t|5 p|O'Brien", "none t|0 p|none r|10"));
    EXPECT_EQ(Details->Filter(), "N > 1");
    EXPECT_FALSE(Details->Filtered());
}

TEST_F(MasterDetailStyle, ReliesOnTheDataWhenAKeyNamesNoField) {
    // Without a key field each master gets all the details that the host's own filter lets
    // through, here the one with N = 4. The report foot counts that record once: 4, not 12.
    Style->DetailKey = "Other";
    Details->SetFilter("N > 3", true);
    EXPECT_THAT(Prepared(Report),
                ElementsAre("RH a 1|4 t|4 p|a", "O'Brien 1|4 t|4 p|O'Brien", "none 1|4 t|4 p|none r|4"));
    EXPECT_TRUE(Details->Filtered());
}

TEST_F(MasterDetailStyle, PutsAReportFootThatDoesNotFitOnTheTemplatesPaper) {
    // With 300 of 320 taken, the foot cannot share a page with even one row of 25. It gets the
    // fourth page, after one page for each master.
    Report.GetRow(5)->SetHeight(300);
    SetPrintableHeight(Report, 320);
    EXPECT_EQ(Prepared(Report).last(), "r|10");
    EXPECT_EQ(LoadPage(Report, 3)->PaperHeight, Report.PaperHeight);
}

TEST_F(MasterDetailStyle, ReportHeadReadsTheFirstMaster) {
    Report.GetCell(0, 0)->Memo.SetText("=M.K");
    Masters->Last();
    EXPECT_EQ(Prepared(Report).first(), "a a 1|2 2|3 t|5 p|a");
}

TEST_F(MasterDetailStyle, ReportFootTotalsThePrintedDetailsOnly) {
    // Keys that no master has, and a master without details.
    Details->Append();
    // No master has this key, so its 100 stays out of the report foot, which remains 5+5+0 = 10.
    Details->FieldByName("K").SetValue("nobody");
    Details->FieldByName("N").SetValue(100);
    Details->Post();
    EXPECT_EQ(Prepared(Report).last(), "none t|0 p|none r|10");
}

TEST_F(MasterDetailStyle, RaisesForAMissingMaster) {
    Style->DataListMaster = "";
    EXPECT_EQ(ErrorOf([&] { Report.Prepare(); }), "报表样式中\"主表数据\"设置错误!");
}

TEST(CrossArea, IsReadFromItsText) {
    TQvReport page;
    TQVStyleCross style(page);
    // Each corner is row:column counted from one, while the rectangle is left, top, right, bottom
    // counted from zero: 3:5 gives top 2 and left 4, 5:8 gives bottom 4 and right 7.
    style.SetText(2, "3:5,5:8");
    EXPECT_EQ(style.GetCrossArea(), (TRect{4, 2, 7, 4}));
    for (const char* text : {"", "3:5", "3:5,5", "3:x,5:8", "0:1,1:1"}) {
        style.SetText(2, text);
        EXPECT_FALSE(style.GetCrossArea()) << text;
    }
}

class CrossStyle : public testing::Test {
protected:
    /// A4 has room for the row titles and five columns.
    TQVStyleCross& Build(int rows, const std::vector<TVariant>& titles) {
        // A body value is the row's number times ten plus the column's, so 34 is row 3, column 4;
        // the foot multiplies the total of the rows by the column's number.
        AddTextRows(Report, {"RH", "#|=C.Title", "=T.N|=T.N*10+C.N", "r|=sum(T,T.N)*C.N"});
        TRecords columns;
        for (const TVariant& title : titles) {
            columns.push_back({title, columns.size() + 1});
        }
        AddTable(Report, "C", "Title,N", columns);
        AddNumbers(Report, rows);
        auto& style = SetStyle<TQVStyleCross>(Report, {0, 1, 2, -1, 3});
        style.SetText(0, "C");
        style.SetText(1, "T");
        style.SetText(2, "2:2,4:2");
        return style;
    }

    TQvReport Report;
};

TEST_F(CrossStyle, SplitsEveryPageAndRepeatsTheRowTitles) {
    Build(5, {"A", "A", "B", "C", "C", "C", "D"}).MergeTitleRows = 1;
    SetPrintableHeight(Report, 110);
    // Seven columns do not fit, so each page of rows comes out as a part with columns 1 to 5 and a
    // part with 6 and 7 before the next rows follow. Equal titles merge within a part only: C ends
    // the first part and stands again at the start of the second.
    EXPECT_THAT(Prepared(Report),
                ElementsAre("RH #|A|B|C 1|11|12|13|14|15 2|21|22|23|24|25", "RH #|C|D 1|16|17 2|26|27",
                            "#|A|B|C 3|31|32|33|34|35 4|41|42|43|44|45 5|51|52|53|54|55",
                            "#|C|D 3|36|37 4|46|47 5|56|57", "r|15|30|45|60|75", "r|90|105"));
    EXPECT_EQ(LoadPage(Report, 2)->GetCell(0, 1)->CellWidth, 2 * kCellWidth);
}

TEST_F(CrossStyle, NumbersEachPartOfACutPageAsAPageAndTellsTheHostInOrder) {
    Build(5, {"A", "A", "B", "C", "C", "C", "D"});
    Report.GetCell(1, 0)->Memo.SetText("=页码#");
    SetPrintableHeight(Report, 110);
    std::vector<int> told;
    Report.OnNewPage = [&](TQvReport&, int& number) { told.push_back(number); };
    for (const bool twice : {false, true}) {
        told.clear();
        Report.IfTwicePrepare = twice;
        QStringList numbers;
        for (const QString& page : Prepared(Report)) {
            const int head = page.startsWith("RH") ? 1 : 0;
            numbers.append(page.section(' ', head, head).section('|', 0, 0));
        }
        EXPECT_THAT(numbers, ElementsAre("1", "2", "3", "4", "r", "r")) << twice;
        // The host hears of each part once, even with two passes, and the two parts of the report
        // foot count as pages 5 and 6.
        EXPECT_THAT(told, ElementsAre(1, 2, 3, 4, 5, 6)) << twice;
    }
}

TEST_F(CrossStyle, ReportHeadReadsTheFirstRowRecord) {
    Build(2, {"A"});
    Report.GetCell(0, 0)->Memo.SetText("=T.N");
    Report.CustomData->FindTable("T")->Last();
    EXPECT_THAT(Prepared(Report), ElementsAre("1 #|A 1|11 2|21 r|3"));
}

TEST_F(CrossStyle, RepeatsMergesWithTheirColumns) {
    auto& style = Build(1, {"A", "B", "C", "D", "E", "F"});
    // The new row becomes a second title row, merged with the first in column 1. The records move
    // down to row 4 counted from one, where the area ends; the report foot now lies outside it and
    // shows a single 6 in both parts instead of a value for each column.
    Report.InsertRow(2);
    Report.MergeRect({1, 1, 1, 2});
    style.SetText(2, "2:2,4:2");
    EXPECT_THAT(Prepared(Report), ElementsAre("RH #|A|B|C|D|E |^|^|^|^|^ 1|11|12|13|14|15 r|6", "RH #|F |^ 1|16 r|6"));
}

TEST_F(CrossStyle, MovesOnByAColumnWhenNoneFits) {
    Build(1, {"A", "B"});
    // 70 mm is too narrow for the row title and a column, yet each part takes one column, without
    // which the splitting would not advance. PaperWidth is set directly, so the pixel size has to
    // be updated after it.
    Report.PaperWidth = 700;
    Report.UpdatePixelSize();
    EXPECT_THAT(Prepared(Report), ElementsAre("RH #|A 1|11 r|1", "RH #|B 1|12 r|2"));
}

TEST_F(CrossStyle, ExpandsNothingWithoutAnAreaAndRaisesWithoutData) {
    // The template has four rows, so an area down to row 9 is not expanded; the body column prints
    // once, with the first record of C.
    Build(1, {"A", "B"}).SetText(2, "2:2,9:9");
    EXPECT_THAT(Prepared(Report), ElementsAre("RH #|A 1|11 r|1"));
    dynamic_cast<TQVStyleCross&>(*Report.Styler).SetText(0, "Other");
    EXPECT_EQ(ErrorOf([&] { Report.Prepare(); }), "报表样式中\"行数据集\"或\"列数据集\"设置错误!");
}

}  // namespace
}  // namespace qv::test
