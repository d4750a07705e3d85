/*
 * Prepares small reports and compares the finished pages with the text, sizes and positions
 * expected of them. Prepared returns one string for each page, with a space between rows and a bar
 * between cells, while LoadPage gives a single page back for a closer look. The lists passed to
 * SetStyle hold template rows counted from 0, one for each band, with -1 for a band that has no
 * row. Besides plain lists the tests cover page numbers in one and two passes, pages set side by
 * side in columns, sub-pages, and the ways into preview and design.
 */
#include <QTest>
#include <gmock/gmock.h>

#include "model/cells/barcode/barcode2d_cell.h"
#include "model/cells/numeric_cell.h"
#include "model/cells/picture_cell.h"
#include "model/data/cust_data_builder.h"
#include "model/data/variants.h"
#include "model/designer_link.h"
#include "model/preview_link.h"
#include "model/registration.h"
#include "model/report_context.h"
#include "model/script_binding.h"
#include "model/styles/style_cross.h"
#include "model/styles/style_group.h"
#include "model/styles/style_list.h"
#include "model/styles/style_master_detail.h"
#include "model/styles/work_page.h"
#include "platform/scope_guard.h"
#include "script/counters.h"
#include "support/file_spooler.h"
#include "support/report_fixture.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

/// A list with one record to a page.
void BuildPages(TQvReport& report, int pages, const TText& detail = "=T.N") {
    AddTextRow(report, detail);
    AddNumbers(report, pages);
    // Only the third band, the detail, has a row; with DtCount at 1, the number of records is also
    // the number of pages.
    auto& style = SetStyle<TQVStylerList>(report, {-1, -1, 0});
    style.DataListDt = "T";
    style.DtCount = 1;
}

// The report in its written form, so that comparing two results covers whatever is saved of the
// template and not just the properties a test names.
QByteArray BytesOf(TQvReport& report) {
    TMemoryStream stream;
    report.WriteToStream(stream, true);
    return stream.Bytes();
}

QStringList Headers(const TQvReport& report) {
    QStringList texts;
    for (const TQvPreparedPage& page : report.PreparedPages) {
        // A hidden header gives "-", which keeps it apart from one that is shown but has no text.
        texts.append(page.Header.Visible ? page.Header.RichText.PlainText().trimmed() : "-");
    }
    return texts;
}

TEST(Prepare, LeavesTemplateAndProcessAsTheyWereAlsoAfterAFailure) {
    TQvReport other;
    TQvReport report;
    BuildPages(report, 2);
    report.AddObject(std::make_unique<TQvReportCell>()).Name = "Note";
    report.PageScript = {"Note.Left := 77"};
    report.Prepare();
    // Another report is made current and bound to the parser first, so that the checks below can
    // tell restoring the earlier report from merely clearing it.
    const TCurReportGuard current(&other);
    const TParserBindingGuard binding(other);

    // The first script lets the preparation finish and the second breaks off with a parse error;
    // the same checks follow both, since the clean-up must not depend on success.
    for (const char* script : {"", "if then"}) {
        report.GetCell(0, 0)->Script.SetText(script);
        const QByteArray before = BytesOf(report);
        if (*script) {
            EXPECT_THAT(ErrorOf([&] { report.Prepare(); }).toStdString(), testing::StartsWith("Line 1"));
        } else {
            EXPECT_THAT(Prepared(report), ElementsAre("1", "2"));
        }
        EXPECT_EQ(BytesOf(report), before);
        // The page script moves Note to 77 in the pages only; the template's own object stays at
        // 0.
        EXPECT_EQ(report.FindObject("Note")->Left, 0);
        EXPECT_EQ(report.State, 0);
        EXPECT_EQ(CurReport(), &other);
        EXPECT_EQ(BoundReport(), &other);
    }
}

TEST(Prepare, FreezesValuesAndNamesTheCellThatFails) {
    TQvReport report;
    AddTextRows(report, {"=5|=5+1|=T.Text", "a|b|c"});
    AddTable(report, "T", "Text", {{"=1+1"}});
    // Calculating after the page and preparing twice both give a cell further chances to be
    // evaluated. The text =1+1 that comes from the data must still print as it is, not as 2.
    report.SetFlag(IfCalcAfterPage, true);
    report.IfTwicePrepare = true;
    EXPECT_THAT(Prepared(report), ElementsAre("=5|6|=1+1 a|b|c"));

    // GetCell counts from 0 and the message from 1, so cell (1, 2) is reported as row 2, cell 3.
    report.GetCell(1, 2)->Memo.SetText("=1+(");
    EXPECT_TRUE(ErrorOf([&] { report.Prepare(); }).contains("单元格[2行,3格] 表达式22: "));
}

// Cell reads the page as it is being prepared, after the cells that it reads, and gives the value, not its text.
TEST(Prepare, CellReadsThePageThatIsBeingPrepared) {
    RegisterModel();
    TQvReport table;
    AddTextRows(table, {"=20+1|=2+3", "=Cell(1,1)*2|=Cell(1,2)|=Cell(2,1)+1"});
    // ReplaceCell takes the column first: {1, 0} is the cell that GetCell(0, 1) returns below.
    TQvReportCell& number = *table.ReplaceCell({1, 0}, TQVNumeric::kClass);
    number.SetFormatStr("0.00");
    number.Memo.SetText("=2+3");
    // Cell counts rows and columns from 1. Cell(1,2) gives 5 although that cell displays 5.00, and
    // the last cell waits for its neighbour: 21 * 2 = 42, then 42 + 1 = 43.
    EXPECT_THAT(Prepared(table), ElementsAre("21|5 42|5|43"));
    EXPECT_EQ(LoadPage(table, 0)->GetCell(0, 1)->GetDisplayText(), "5.00");

    TQvReport list;
    AddTextRows(list, {"=T.N", "=T.N", "=Cell(1,1)|=sum(T,Cell(1,1))"});
    AddNumbers(list, 12);
    auto& style = SetStyle<TQVStylerList>(list, {-1, 0, 1, 2, -1});
    style.DataListDt = "T";
    style.DtCount = 4;
    // Cell(1,1) is the head of the page in hand, here its first record. The sum adds that value
    // once for each of the page's four records: 4 * 1, 4 * 5 and 4 * 9.
    EXPECT_THAT(Prepared(list), ElementsAre("1 1 2 3 4 1|4", "5 5 6 7 8 5|20", "9 9 10 11 12 9|36"));
}

// A script that reads cells, by Cell or by the cell methods, waits for them as an expression that does.
TEST(Prepare, ScriptsReadCellsAfterTheyAreCalculated) {
    RegisterModel();
    // Reads one cell in three ways: Cell counts from 1, GetCellValue and GetCellText from 0, so
    // all of them mean the first cell of the second row.
    constexpr const char* kReadsRow2 =
        "begin Text := Str(Cell(2, 1)) + '|' + Str(GetCellValue(1, 0)) + '|' + GetCellText(1, 0) end";
    TQvReport table;
    AddTextRows(table, {"=20+1|x", "=40+2", "y"});
    table.GetCell(2, 0)->Script = {kReadsRow2};
    // This cell stands above the row it reads, so going through the page from top to bottom would
    // reach it too early.
    table.GetCell(0, 1)->Script = {kReadsRow2};
    EXPECT_THAT(Prepared(table), ElementsAre("21|42|42|42 42 42|42|42"));

    TQvReport list;
    AddTextRows(list, {"=T.N", "=T.N", "=T.N*100", "x"});
    // The rows are those of the prepared page, not of the template: one head and four records put
    // the foot =T.N*100 in row 6, which is index 5 for GetCellText. The foot reads the last record
    // of its page, hence 400 and 800.
    list.GetCell(3, 0)->Script = {"begin Text := Str(Cell(6, 1)) + '|' + GetCellText(5, 0) end"};
    AddNumbers(list, 8);
    auto& style = SetStyle<TQVStylerList>(list, {-1, 0, 1, 2, -1});
    style.DataListDt = "T";
    style.DtCount = 4;
    EXPECT_THAT(Prepared(list), ElementsAre("1 1 2 3 4 400 400|400", "5 5 6 7 8 800 800|800"));
}

TEST(Prepare, WorksOnATemplatesPlaceholdersAndKeepsTheHostsVariables) {
    TQvReport designed;
    BuildPages(designed, 1);
    AddTextRow(designed, "=Title");
    // Band 4 is the report foot, which prints with or without records; RebuildBands follows so
    // that the style takes up the new row.
    designed.Styler->SetBandRow(4, 1);
    designed.Styler->RebuildBands();
    designed.Variants->SetVariable("Title", "");
    designed.IsQptObject = true;
    TText hex;
    designed.SaveToHexString(hex);

    TQvReport report;
    report.LoadFromHexString(hex);
    report.Variants->SetVariable("Title", "Ledger");
    // No records of T are there to print yet, so the foot stands alone. The host's value for Title
    // has to last through this preparation and the next.
    EXPECT_THAT(Prepared(report), ElementsAre("Ledger"));
    AddNumbers(report, 1);
    EXPECT_THAT(Prepared(report), ElementsAre("1 Ledger"));
}

TEST(Prepare, KnowsPageNumbersAtOnceAndTheirCountInTheSecondPass) {
    TQvReport report;
    BuildPages(report, 2, "=页码#|=总页数#");
    // In a single pass the total is not known when the cells are calculated and reads 0; the
    // second pass can use the count of the first.
    EXPECT_THAT(Prepared(report), ElementsAre("1|0", "2|0"));
    report.IfTwicePrepare = true;
    EXPECT_THAT(Prepared(report), ElementsAre("1|2", "2|2"));
    // The counters are shared by all reports in the process and have to be back at 0 after a
    // preparation.
    EXPECT_EQ(GlobalVar().TotalPages, 0);
    EXPECT_EQ(GlobalVar().PageNo, 0);
}

TEST(Prepare, NumbersEachPageBeforeItsCellsAndTellsTheHost) {
    TQvReport report;
    // Page head, detail and page foot: the number has to be right in the head already, before any
    // record of the page is read.
    AddTextRows(report, {"=页码#", "=T.N", "=页码#"});
    AddNumbers(report, 3);
    auto& style = SetStyle<TQVStylerList>(report, {-1, 0, 1, 2});
    style.DataListDt = "T";
    style.DtCount = 1;
    int calls = 0;
    report.OnNewPage = [&calls](TQvReport&, int&) { ++calls; };
    for (const bool twice : {false, true}) {
        calls = 0;
        report.IfTwicePrepare = twice;
        EXPECT_THAT(Prepared(report), ElementsAre("1 1 1", "2 2 2", "3 3 3")) << twice;
        // Two passes make the pages twice, but the host is told of each page once.
        EXPECT_EQ(calls, 3);
    }
}

TEST(Prepare, EveryStyleNumbersItsPagesInOnePass) {
    // The records' numbers are not those of their pages.
    const auto threePages = [](TQvReport& report, const std::vector<TText>& rows, int height) {
        AddTextRows(report, rows);
        AddTable(report, "T", "N", {{7}, {8}, {9}});
        AddTable(report, "D", "N", {});
        SetPrintableHeight(report, height);
    };
    // Each entry has to come to three pages: the first by the height of its six rows without a
    // style being set, the second by a new page for each group, the others by a low page that
    // holds one record of T. D stays empty, so the rows in between add no numbers of their own.
    const std::vector<std::function<void(TQvReport&)>> builds = {
        [&](TQvReport& report) { threePages(report, std::vector<TText>(6, "=页码#"), 60); },
        [&](TQvReport& report) {
            threePages(report, {"=页码#", "=T.N", "=T.N", "=页码#"}, 110);
            auto& style = SetStyle<TQVStyleGroup>(report, {-1, 0, 1, 2, -1, 3});
            style.DataListDt = "T";
            style.GroupField = "N";
            style.GroupStartNewPage = true;
        },
        [&](TQvReport& report) {
            threePages(report, {"=页码#", "=T.N", "=D.N", "=页码#"}, 110);
            auto& style = SetStyle<TQVStylerMD>(report, {-1, 0, 1, 2, -1, 3});
            style.DataListMaster = "T";
            style.DataListDt = "D";
        },
        [&](TQvReport& report) {
            threePages(report, {"=页码#", "=T.N", "=页码#"}, 80);
            auto& style = SetStyle<TQVStyleCross>(report, {-1, 0, 1, 2});
            style.SetText(0, "D");
            style.SetText(1, "T");
        },
    };
    for (std::size_t i = 0; i < builds.size(); ++i) {
        TQvReport report;
        builds[i](report);
        const QStringList pages = Prepared(report);
        ASSERT_EQ(pages.size(), 3) << i;
        for (int page = 0; page < 3; ++page) {
            const QString number = QString::number(page + 1);
            // The first and the last row of a page both carry its number, so a number that changes
            // too early or too late shows at one of the two ends.
            EXPECT_TRUE(pages[page].startsWith(number) && pages[page].endsWith(number))
                << i << ": " << pages[page].toStdString();
        }
    }
}

// The second pass runs after the last record: free objects fill in page numbers, and keep what each page read.
TEST(Prepare, FillsPageNumbersInFreeObjectsButKeepsTheirPagesData) {
    RegisterModel();
    TQvReport report;
    TQvCustDataBuilder& data = *report.CustomData;
    data.CreateTable("T");
    data.AddVariantField("T", "N");
    data.AddBlobField("T", "B");
    data.OpenTable("T");
    for (int n = 1; n <= 3; ++n) {
        data.AppendRecord("T", std::vector<TVariant>{n});
        // The picture of record n is n pixels wide, so the width tells later which record a page
        // has read.
        TMemoryStream stream(TPicture(QImage(n, n, QImage::Format_RGB32)).Bytes());
        data.LoadBlobFromStream("T", "B", stream);
    }
    // Appending leaves the table on its last record; the preparation is to start from the first.
    data.First("T");
    report.BuildCustomData();
    AddTextRow(report, "=T.N");
    auto& style = SetStyle<TQVStylerList>(report, {-1, -1, 0});
    style.DataListDt = "T";
    style.DtCount = 1;

    auto& picture = static_cast<TQVPicture&>(report.AddObject(TQVPicture::kClass.Create()));
    picture.Extension = "bmp";
    picture.Memo.SetText("=T.B");
    // Each barcode pairs a page number with a data field, once as value and caption and once the
    // other way round, so both properties are tried with both kinds of expression.
    for (const auto& [text, caption] : {std::pair{"=页码#", "=T.N*10"}, std::pair{"=T.N", "=总页数#"}}) {
        auto& code = static_cast<TQvBarCode2D&>(report.AddObject(TQvBarCode2D::kClass.Create()));
        code.Memo.SetText(text);
        code.CaptionMode = TQvCaptionMode::Expression;
        code.CaptionExpr = caption;
    }
    // What the free objects read of the data, and the page numbers they show.
    const auto objects = [&report] {
        std::pair<QStringList, QStringList> texts;
        for (int i = 0; i < report.PreparedPageCount(); ++i) {
            const auto page = LoadPage(report, i);
            // The objects are taken by index in the order they were added: the picture, the code
            // with the page number, the code with the total.
            const auto& shown = static_cast<const TQVPicture&>(*page->Objects[0]);
            const auto& numbered = static_cast<const TQvBarCode2D&>(*page->Objects[1]);
            const auto& totalled = static_cast<const TQvBarCode2D&>(*page->Objects[2]);
            texts.first.append(QString("%1 %2 %3")
                                   .arg(shown.Picture.Width())
                                   .arg(numbered.CaptionText.Wide(), totalled.GetValueText()));
            texts.second.append(numbered.GetValueText() + "/" + totalled.CaptionText.Wide());
        }
        return texts;
    };
    report.Prepare();
    const QStringList firstPass = objects().first;
    ASSERT_EQ(firstPass.size(), 3);
    // Without this check, the comparison below would also pass if every page had read the same
    // record both times.
    EXPECT_NE(firstPass.front(), firstPass.back());

    report.IfTwicePrepare = true;
    report.Prepare();
    const auto [read, numbers] = objects();
    // By the second pass the table has moved past its records. Reading it anew would give all
    // pages the same data, while the first pass gave "1 10 1" for page one and "2 20 2" for page
    // two.
    EXPECT_EQ(read, firstPass);
    EXPECT_THAT(numbers, ElementsAre("1/3", "2/3", "3/3"));
}

TEST(Prepare, PutsPagesSideBySide) {
    TQvReport report;
    BuildPages(report, 7);
    report.Columns = 3;
    report.Header.RichText.SetPlainText("&[页码]/&[总页数]");
    EXPECT_THAT(Prepared(report), ElementsAre("1|2|3", "4|5|6", "7"));
    // Headers count sheets, not the pages placed on them: seven pages in three columns make three
    // sheets.
    EXPECT_THAT(Headers(report), ElementsAre("1/3", "2/3", "3/3"));
}

TEST(Prepare, KeepsAColumnStraightBesideShorterOnes) {
    TQvReport report;
    AddTextRows(report, {"a", "b"});
    AddTextRow(AddSubPage(report, "Short"), "c");
    AddTextRows(AddSubPage(report, "Long"), {"d", "e", "f"});
    report.Columns = 3;
    EXPECT_THAT(Prepared(report), ElementsAre("a|c|d b||e |f"));
    // In the last row one empty cell stands for both columns that have ended. The cell with f
    // therefore has index 1, yet has to begin two cell widths from the margin.
    EXPECT_EQ(LoadPage(report, 0)->GetCell(2, 1)->CellLeft, report.MarginPx.Left + 2 * kCellWidth);
}

/// Pages of rows of these heights, each row named by a letter; the first is the report's own, the others sub-pages.
struct TColumnCase {
    const char* Name;
    int Columns;
    int PrintableHeight;
    std::vector<std::vector<int>> Pages;
    // The text of each expected sheet; an empty place beside a shorter page shows as a cell
    // without text.
    std::vector<const char*> Sheets;
};

// Rows side by side are as tall as the tallest of them: a page that would take its sheet below the printable bottom
// starts the next sheet, and a page taller than the page stays alone. A row that does not fit its page goes on to a
// page of its own.
TEST(Prepare, PutsAPageBesideTheOthersOnlyWhereItsRowsFitAboveTheBottom) {
    // Pages that fit alone may be too tall together. Rows of 25 and 200 beside rows of 200 and 25
    // make two rows of 200, so 400 fits into 402 but not into 397. In the case of four pages, the
    // first two need 50 + 25 = 75 of 80; the third would raise that to 50 + 50 = 100 and so opens
    // the next sheet.
    const std::vector<TColumnCase> cases{
        {"rows of one height", 3, 100, {{25, 25}, {25, 25}, {25, 25}}, {"a|c|e b|d|f"}},
        {"just above the bottom", 2, 402, {{25, 200}, {200, 25}}, {"a|c b|d"}},
        {"just below the bottom", 2, 397, {{25, 200}, {200, 25}}, {"a b", "c d"}},
        {"the third starts the next", 3, 80, {{50, 25}, {25, 25}, {25, 50}, {25, 25}}, {"a|c b|d", "e|g f|h"}},
        {"a longer page", 2, 80, {{25, 25}, {25, 25, 25}}, {"a|c b|d |e"}},
        {"beside a page taller than the page", 2, 100, {{300}, {25, 50}, {25}}, {"a", "b|d c"}},
        {"a page taller than the page", 2, 100, {{25, 25}, {300}}, {"a b", "c"}},
        // A fixed table puts its last row on a page of its own rather than below the bottom.
        {"the last row of a page on the next", 2, 100, {{25, 25, 25, 40}, {25}}, {"a|d b c", "e"}},
    };
    for (const TColumnCase& test : cases) {
        SCOPED_TRACE(test.Name);
        TQvReport report;
        char name = 'a';
        for (std::size_t i = 0; i < test.Pages.size(); ++i) {
            // The first page is the report itself, so its rows and height are set on the report
            // and not on a sub-page.
            TQvReport& page = i == 0 ? report : AddSubPage(report, TText(QString("P%1").arg(i)));
            SetPrintableHeight(page, test.PrintableHeight);
            for (const int height : test.Pages[i]) {
                AddTextRow(page, TText(QString(name++)), height);
            }
        }
        report.Columns = test.Columns;
        EXPECT_THAT(Prepared(report), testing::ElementsAreArray(test.Sheets));
        for (int i = 0; i < report.PreparedPageCount(); ++i) {
            const auto sheet = LoadPage(report, i);
            // A sheet with a row of 300 is excused, as such a row passes the bottom of a page of
            // 100 whatever stands beside it.
            const bool tall = std::ranges::any_of(sheet->Rows, [](const auto& row) { return row->GetHeight() >= 300; });
            EXPECT_TRUE(tall || ContentBottom(*sheet) <= PrintableBottom(*sheet)) << "sheet " << i;
        }
    }
    TQvReport report;
    AddTextRow(report, "a", 25);
    AddTextRow(AddSubPage(report, "P"), "b", 60);
    report.Columns = 2;
    report.Prepare();
    // The row from the report is 25 high and takes on the 60 of its neighbour.
    EXPECT_EQ(LoadPage(report, 0)->GetRow(0)->GetHeight(), 60);
}

TEST(Prepare, NumbersThePagesOfColumnsThatDidNotAllFitSideBySide) {
    TQvReport report;
    AddTextRows(report, {"PH", "=D.N|=D.Text"});
    TRecords records;
    // With two records to a page the eight make four pages. The long texts are in the first row of
    // page one and the second row of page two, so side by side both rows would be tall. Page one
    // stays alone, page two shares a sheet with page three, and page four is left for the third
    // sheet.
    for (const int length : {60, 1, 1, 60, 1, 1, 1, 1}) {
        records.push_back({records.size() + 1, TText(QString("账").repeated(length))});
    }
    AddTable(report, "D", "N,Text", records);
    SetPrintableHeight(report, 300);
    auto& style = SetStyle<TQVStylerList>(report, {-1, 0, 1, -1, -1});
    style.DataListDt = "D";
    style.DtCount = 2;
    report.Columns = 2;
    report.Header.RichText.SetPlainText("&[页码]/&[总页数]");
    const QStringList sheets = Prepared(report);
    ASSERT_EQ(sheets.size(), 3) << sheets.join('\n').toStdString();
    EXPECT_TRUE(sheets[0].startsWith("PH 1|")) << sheets[0].toStdString();
    // The detail has two cells and the head one, so an empty cell follows the first PH before the
    // next column begins.
    EXPECT_TRUE(sheets[1].startsWith("PH||PH 3|")) << sheets[1].toStdString();
    EXPECT_THAT(Headers(report), ElementsAre("1/3", "2/3", "3/3"));
    for (int i = 0; i < report.PreparedPageCount(); ++i) {
        EXPECT_LE(ContentBottom(*LoadPage(report, i)), PrintableBottom(*LoadPage(report, i))) << "sheet " << i;
    }
}

// A column starts beside the widest row of the one before, in every row.
TEST(Prepare, StartsAColumnBesideTheWidestRowOfTheOneBefore) {
    TQvReport report;
    AddTextRows(report, {"a", "b|c"});
    AddTextRows(AddSubPage(report, "P"), {"d", "e"});
    report.Columns = 2;
    EXPECT_THAT(Prepared(report), ElementsAre("a||d b|c|e"));
    const auto sheet = LoadPage(report, 0);
    // Cell 2 in both rows: the row with only a is filled up by an empty cell, so d and e start at
    // the same place.
    EXPECT_EQ(sheet->GetCell(0, 2)->CellLeft, report.MarginPx.Left + 2 * kCellWidth);
    EXPECT_EQ(sheet->GetCell(1, 2)->CellLeft, report.MarginPx.Left + 2 * kCellWidth);
}

TEST(Prepare, AppendsIndependentSubPagesWithTheirOwnHeaders) {
    TQvReport report;
    BuildPages(report, 2);
    report.Header.RichText.SetPlainText("&[页码]/&[总页数]");
    report.Header.SkipFirstPage = true;
    TQvPage& appendix = AddSubPage(report, "Appendix");
    AddTextRow(appendix, "=countAll(T)*10");
    appendix.Header.RichText.SetPlainText("own");
    EXPECT_THAT(Prepared(report), ElementsAre("1", "2", "20"));
    // The first header is skipped, but its page still counts. The total of 3 includes the
    // appendix, which shows a header of its own.
    EXPECT_THAT(Headers(report), ElementsAre("-", "2/3", "own"));
}

TEST(Prepare, CutsTheLastPageToItsContentWithoutAskingForPrinters) {
    // Has to exist before the preparation, as it notes whether printers were asked for.
    const TFileSpooler spooler;
    TQvReport report;
    BuildPages(report, 2);
    report.AutoPageHeight = true;
    report.Prepare();
    EXPECT_EQ(LoadPage(report, 0)->PaperHeight, 2970);
    // Only the last page is cut, here to its single row between the margins, and it then carries
    // the code of a user-defined paper size; the page before keeps its full height.
    EXPECT_EQ(LoadPage(report, 1)->PageHeightPx, report.MarginPx.Top + kRowHeight + report.MarginPx.Bottom + 10);
    EXPECT_EQ(LoadPage(report, 1)->PaperSize, kPaperCodeUser);
    EXPECT_FALSE(spooler.WasAsked);
}

TEST(Prepare, LetsTheHostRenumberTheNextPage) {
    const TScopedValue counters(GlobalVar());
    TQvReport report;
    report.OnNewPage = [](TQvReport&, int& number) { number += 10; };
    // The host gets the next number by reference and may change it: 0 becomes 1, the handler makes
    // it 11, and the shared counter takes that over.
    EXPECT_EQ(report.NextPageNumber(), 11);
    EXPECT_EQ(GlobalVar().PageNo, 11);
}

// The fixture is itself the preview site. It notes how many pages are ready whenever a report is
// shown, which tells whether preparing came before or after opening.
class PreviewEntry : public testing::Test, public TQvPreviewSite {
protected:
    PreviewEntry() {
        BuildPages(Report, 2);
        PreviewLink().ShowPreviewWindow = [this](TQvReport& report) { ShowReport(report); };
    }

    void ShowReport(TQvReport& report) override { PagesWhenShown.push_back(report.PreparedPageCount()); }
    bool ShowOwnerWindow(bool /*modal*/) override { return true; }
    void PagesCleared() override {}
    void WriteBack() override {}

    // Keeps the global link as it was and puts it back at the end, so that the handler set in the
    // constructor, which holds this fixture, does not outlive it.
    TScopedValue<TQvPreviewLink> Link{PreviewLink()};
    TQvReport Report;
    std::vector<int> PagesWhenShown;
};

TEST_F(PreviewEntry, PreparesAfterOpeningUnlessProgressIsShown) {
    Report.PreviewOptions.Modal = false;
    Report.ShowPreview(false);
    // The window opens with no pages; the preparation follows from the event loop, which has to
    // run for the two pages to appear.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Report.PreparedPageCount() == 2; }));

    Report.PreviewOptions.ShowProgress = true;
    Report.PreviewOptions.Modal = true;
    Report.ShowPreview(true);
    EXPECT_THAT(PagesWhenShown, ElementsAre(0, 2));
    // With progress shown the pages are ready before the window opens, and they are gone once the
    // modal preview has returned.
    EXPECT_EQ(Report.PreparedPageCount(), 0);
}

TEST_F(PreviewEntry, UsesTheHostsControlAndCanBeStopped) {
    Report.ShowInPreview(*this, false, true);
    Report.CustomPreview = this;
    // Without a window handler, the report can be shown only through CustomPreview.
    PreviewLink().ShowPreviewWindow = nullptr;
    Report.PreviewOptions.Modal = false;
    Report.ShowPreview(false);
    Report.BeforePreview = [](TQvReport& report) { report.StopPrepare(); };
    Report.ShowPreview(false);
    // Three calls but two entries: the last one is stopped in BeforePreview, so nothing is shown
    // and no pages remain.
    EXPECT_THAT(PagesWhenShown, ElementsAre(2, 2));
    EXPECT_EQ(Report.PreparedPageCount(), 0);
}

TEST(DesignReport, LoadsAnEmptyReportsFileAndLetsGoAfterwards) {
    struct TWindow : TQvDesignWindow {
        void AttachReport(TQvReport* report) override { Report = report; }
        // The result of the modal window is what DesignReport returns, so these conditions are
        // checked from inside the window, while the design state is set.
        bool ShowModal() override { return Report->HasState(kStateDesigning) && Report->RowCount() == 2; }
        void SetWindowVisible(bool) override {}
        void KeepOpen() override {}
        TQvReport* Report = nullptr;
    };
    const TScopedValue link(DesignerLink());
    DesignerLink().CreateDesignWindow = [] { return std::make_unique<TWindow>(); };
    const TTempFolder folder;
    TQvReport report;
    report.NewTable(1, 2);
    report.SaveToFile(folder.File("form.qpt"));
    // The report has no rows left in memory, so the two rows that the window expects can come only
    // from the saved file.
    report.ClearRows();

    EXPECT_TRUE(report.DesignReport());
    EXPECT_EQ(report.State, 0);
}

}  // namespace
}  // namespace qv::test
