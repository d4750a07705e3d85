// The second pass fills in the page numbers and their count, after the last record: every other value that a cell
// shows is the one it read on its own record and page, as in one pass.
#include <functional>

#include <gmock/gmock.h>

#include "model/cells/barcode/barcode2d_cell.h"
#include "model/cells/money_cell.h"
#include "model/cells/numeric_cell.h"
#include "model/cells/sub_report_cell.h"
#include "model/data/data_list.h"
#include "model/page_files.h"
#include "model/registration.h"
#include "model/styles/style_cross.h"
#include "model/styles/style_group.h"
#include "model/styles/style_list.h"
#include "model/styles/style_master_detail.h"
#include "platform/scope_guard.h"
#include "support/report_fixture.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

/// Ends an expression with "~page/pages".
const TText kNumbers = "+'~'+Str(页码#)+'/'+Str(总页数#)";

// The suffix continues the expression, so "=D.Text" on page 2 shows "乙~2/0" while the count of
// pages is still unknown, and "乙~2/5" once it is known to be 5.
TText Numbered(const TText& expression) {
    return expression + kNumbers;
}

// Preparing moves through the records. Without going back to the first one, a second run on the
// same report would start from wherever the run before had stopped.
void Rewind(TQvReport& report) {
    for (const auto& item : report.DataSets->Items()) {
        if (item->DataSet()) {
            item->DataSet()->First();
        }
    }
}

/// The free cells of each page, as their values.
QStringList FreeCells(const TQvReport& report) {
    QStringList pages;
    for (int i = 0; i < report.PreparedPageCount(); ++i) {
        QStringList values;
        const auto page = LoadPage(report, i);
        for (const auto& object : page->Objects) {
            if (const auto* cell = dynamic_cast<const TQvReportCell*>(object.get())) {
                values.append(cell->GetValueText());
                // A barcode's caption has an expression of its own beside the cell's text, so both
                // values are listed.
                if (const auto* code = dynamic_cast<const TQvBarCode2D*>(cell)) {
                    values.append(code->CaptionText.Wide());
                }
            }
        }
        pages.append(values.join('|'));
    }
    return pages;
}

/// The rows of each page, and after them its free cells.
std::pair<QStringList, QStringList> PreparedWithObjects(TQvReport& report, bool twice) {
    // The data is rewound first, so that one report can be prepared in one pass and then in two,
    // and the results compared. The rows are also returned alone, because the literal expectations
    // of the cases leave out the free cells.
    report.IfTwicePrepare = twice;
    Rewind(report);
    const QStringList rows = Prepared(report);
    QStringList pages = rows;
    const QStringList objects = FreeCells(report);
    for (int i = 0; i < pages.size(); ++i) {
        pages[i] += " || " + objects[i];
    }
    return {rows, pages};
}

/// What two passes show where one shows these pages: the count of pages in place of 0, and "L" in place of "M" before
/// what the last page's condition gives.
QStringList WithPageCount(QStringList pages) {
    // In a report of five pages, "M1~5/0" on the last page becomes "L1~5/5", while "M1~3/0" on the
    // third becomes "M1~3/5". The word boundary keeps the pattern from matching a zero that
    // further digits follow.
    const QString count = "/" + QString::number(pages.size());
    for (int i = 0; i < pages.size(); ++i) {
        pages[i].replace(QRegularExpression("/0\\b"), count);
        // In one pass the count is 0, which no page number equals, so the condition gives "M"
        // everywhere. With the real count it holds on the last page alone.
        if (i == pages.size() - 1) {
            pages[i].replace(QRegularExpression("(^|[ |])M"), "\\1L");
        }
    }
    return pages;
}

// Build sets up an empty report. It is called anew for each kind of page store, so it must not
// keep anything between calls.
struct TCase {
    const char* Name;
    std::function<void(TQvReport&)> Build;
    /// The rows of the pages of one pass, with the records that each cell reads.
    std::vector<const char*> OnePass;
};

// Fills the table D with records numbered from 1. The first three belong to one group and the rest
// to another. The texts start again after seven, so record 8 would have the text of record 1.
TMemoryTable& AddTexts(TQvReport& report, int count) {
    static const char* const kTexts[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚"};
    TRecords records;
    for (int n = 1; n <= count; ++n) {
        records.push_back({n, TText(kTexts[(n - 1) % 7]), TText(n <= 3 ? "华东" : "华南")});
    }
    return AddTable(report, "D", "N,Text,G", records);
}

// These texts are put together while the program starts, in the order in which they are defined,
// so kNumbers has to stay above them.
const TText kHead = Numbered("=D.Text");
// The last cell mixes a field with the page number but has no count in it: record 4 gives 4004 on
// page 4 and 4002 on page 2. It shows at once when a cell reads the wrong record or page.
const TText kDetail = Numbered("=D.Text") + "|" + Numbered("=Str(LineNo(D))") + "|=D.N*1000+页码#";
// The foot's own text tells which record it read. The sum and the count show which records it
// covers, and the condition compares the page number with the count of pages.
const TText kFoot = Numbered("=D.Text") + "|" + Numbered("=Str(sum(D,D.N))") + "|" +
                    Numbered("=iif(页码#=总页数#,'L','M')+Str(count(D))");

TEST(SecondPass, EveryCellReadsItsOwnRecordAndPageOnlyItsNumbersComeLater) {
    RegisterModel();
    const std::vector<TCase> cases = {
        {"list, with a free cell and a 2D barcode",
         [](TQvReport& report) {
             // The five rows are the report head, page head, detail, page foot and report foot.
             // The page foot sums only its own page, "2" on page 2, while the report foot sums all
             // records: 1 + 2 + 3 + 4 + 5 = 15.
             AddTextRows(report, {kHead, kHead, kDetail, kFoot, kFoot});
             AddTexts(report, 5);
             SetPrintableHeight(report, 150);
             auto& style = SetStyle<TQVStylerList>(report, {0, 1, 2, 3, 4});
             style.DataListDt = "D";
             style.DtCount = 1;
             report.AddObject(std::make_unique<TQvReportCell>()).Memo.SetText(Numbered("=D.Text"));
             auto& code = static_cast<TQvBarCode2D&>(report.AddObject(TQvBarCode2D::kClass.Create()));
             // This value holds neither the count nor the condition, so it has to come out the
             // same from both passes.
             code.Memo.SetText("=D.N*10+页码#");
             code.CaptionMode = TQvCaptionMode::Expression;
             code.CaptionExpr = Numbered("=D.Text");
         },
         {"甲~1/0 甲~1/0 甲~1/0|1~1/0|1001 甲~1/0|1~1/0|M1~1/0", "乙~2/0 乙~2/0|2~2/0|2002 乙~2/0|2~2/0|M1~2/0",
          "丙~3/0 丙~3/0|3~3/0|3003 丙~3/0|3~3/0|M1~3/0", "丁~4/0 丁~4/0|4~4/0|4004 丁~4/0|4~4/0|M1~4/0",
          "戊~5/0 戊~5/0|5~5/0|5005 戊~5/0|5~5/0|M1~5/0 戊~5/0|15~5/0|M5~5/0"}},
        // Its pages are calculated again when they end, on the record that opens the next page.
        {"list calculated again after each page",
         [](TQvReport& report) {
             // The first page's foot must still show 甲 and the sum 1, although the data already
             // stands on 乙 when the page is calculated again. The expected rows are those of a
             // plain list.
             AddTextRows(report, {kHead, kDetail, kFoot});
             AddTexts(report, 3);
             SetPrintableHeight(report, 80);
             auto& style = SetStyle<TQVStylerList>(report, {-1, 0, 1, 2});
             style.DataListDt = "D";
             style.DtCount = 1;
             report.SetFlag(IfCalcAfterPage, true);
         },
         {"甲~1/0 甲~1/0|1~1/0|1001 甲~1/0|1~1/0|M1~1/0", "乙~2/0 乙~2/0|2~2/0|2002 乙~2/0|2~2/0|M1~2/0",
          "丙~3/0 丙~3/0|3~3/0|3003 丙~3/0|3~3/0|M1~3/0"}},
        {"grouped, each group on a page of its own",
         [](TQvReport& report) {
             AddTextRows(report, {kHead, Numbered("=D.G"), kDetail, Numbered("=Str(sum(D,D.N))"), kFoot});
             AddTexts(report, 5);
             auto& style = SetStyle<TQVStyleGroup>(report, {-1, 0, 1, 2, 3, 4});
             style.DataListDt = "D";
             style.GroupField = "G";
             style.GroupStartNewPage = true;
         },
         {"甲~1/0 华东~1/0 甲~1/0|1~1/0|1001 乙~1/0|2~1/0|2001 丙~1/0|3~1/0|3001 6~1/0 丙~1/0|6~1/0|M3~1/0",
          "丁~2/0 华南~2/0 丁~2/0|1~2/0|4002 戊~2/0|2~2/0|5002 9~2/0 戊~2/0|9~2/0|M2~2/0"}},
        {"master-detail",
         [](TQvReport& report) {
             AddTextRows(report, {Numbered("=M.Name"), kDetail, kFoot});
             AddTable(report, "M", "K,Name", {{1, TText("一组")}, {2, TText("二组")}});
             // The details are not in the order of their masters. The first master takes only
             // record 2, the second takes records 1 and 3, so the page sums are 2 and 4.
             AddTable(report, "D", "N,Text,K", {{1, TText("甲"), 2}, {2, TText("乙"), 1}, {3, TText("丙"), 2}});
             auto& style = SetStyle<TQVStylerMD>(report, {-1, -1, 0, 1, -1, 2});
             style.DataListMaster = "M";
             style.DataListDt = "D";
             style.MasterKey = "K";
             style.DetailKey = "K";
         },
         {"一组~1/0 乙~1/0|1~1/0|2001 乙~1/0|2~1/0|M1~1/0",
          "二组~2/0 甲~2/0|1~2/0|1002 丙~2/0|2~2/0|3002 丙~2/0|4~2/0|M2~2/0"}},
        {"cross-tab cut into parts",
         [](TQvReport& report) {
             // Five of the seven columns fit on the first page and two go on to the next. Record 2
             // under column 6 is then 2 * 10 + 6 + 2 * 1000 = 2026. The foot multiplies the sum of
             // both records, 3, by the column's number, up to 3 * 7 = 21.
             AddTextRows(report, {"#|" + Numbered("=C.Title"), Numbered("=D.Text") + "|=D.N*10+C.N+页码#*1000",
                                  "r|" + Numbered("=Str(sum(D,D.N)*C.N)")});
             TRecords columns;
             for (const char* title : {"一", "二", "三", "四", "五", "六", "七"}) {
                 // The size is read before the record is added, so the columns are numbered from
                 // 1.
                 columns.push_back({TText(title), columns.size() + 1});
             }
             AddTable(report, "C", "Title,N", columns);
             AddTexts(report, 2);
             auto& style = SetStyle<TQVStyleCross>(report, {-1, 0, 1, -1, 2});
             style.SetText(0, "C");
             style.SetText(1, "D");
             style.SetText(2, "1:2,3:2");
         },
         {"#|一~1/0|二~1/0|三~1/0|四~1/0|五~1/0 甲~1/0|1011|1012|1013|1014|1015 乙~1/0|1021|1022|1023|1024|1025 "
          "r|3~1/0|6~1/0|9~1/0|12~1/0|15~1/0",
          "#|六~2/0|七~2/0 甲~2/0|2016|2017 乙~2/0|2026|2027 r|18~2/0|21~2/0"}},
        {"list whose row a sub-page's rows replace",
         [](TQvReport& report) {
             AddTextRows(report, {Numbered("=D.Text"), "sub"});
             // The position is column first, then row, so this is the cell that holds "sub". The
             // name has to match that of the sub-page added below.
             static_cast<TQVSubReport&>(*report.ReplaceCell({0, 1}, TQVSubReport::kClass)).SubReportName = "Sub";
             AddTexts(report, 2);
             auto& style = SetStyle<TQVStylerList>(report, {-1, -1, 0});
             style.DataListDt = "D";
             style.DtCount = 2;
             SetPrintableHeight(report, 60);
             TQvPage& sub = AddSubPage(report, "Sub");
             AddTextRow(sub, Numbered("=S.K"));
             // The sub-page's single record prints under each record of the list, so its data is
             // read again for each one. It shows the page number of the outer page: "子~1/0", then
             // "子~2/0".
             AddTable(report, "S", "K", {{TText("子")}});
             SetStyle<TQVStylerList>(sub, {-1, -1, 0}).DataListDt = "S";
         },
         {"甲~1/0 子~1/0", "乙~2/0 子~2/0"}},
    };
    for (const TCase& test : cases) {
        for (const char* store : {"mem", "file"}) {
            // The setting applies to the whole program and is restored at the end of each round.
            // The report is declared after it, so it is destroyed while its store is still
            // selected.
            const TScopedValue pageStore(SysWords().Store, store);
            TQvReport report;
            test.Build(report);
            // The one-pass rows are checked against literals first. They then serve as the model
            // for two passes, so a mistake common to both passes cannot go unnoticed.
            const auto [rows, onePass] = PreparedWithObjects(report, false);
            EXPECT_EQ(rows, QStringList(test.OnePass.begin(), test.OnePass.end())) << test.Name;
            EXPECT_EQ(PreparedWithObjects(report, true).second, WithPageCount(onePass)) << test.Name << ", " << store;
        }
    }
}

// Pages set side by side number their sheets, as the header and footer do: one pass knows the sheets and their count
// once they are made, as two passes do, and every cell still reads its own record.
TEST(SecondPass, PagesSideBySideShowTheNumberOfTheirSheetInOnePassAsInTwo) {
    RegisterModel();
    // Builds either a cross-tab whose seven columns are cut into parts or a plain list. Both have
    // a foot with the last-page condition, which the checks below look for.
    const auto build = [](TQvReport& report, bool cross) {
        if (cross) {
            AddTextRows(report, {"#|" + Numbered("=C.Title"), Numbered("=D.Text") + "|=D.N*10+C.N",
                                 "r|" + Numbered("=iif(页码#=总页数#,'L','M')+Str(sum(D,D.N)*C.N)")});
            TRecords columns;
            for (const char* title : {"一", "二", "三", "四", "五", "六", "七"}) {
                columns.push_back({TText(title), columns.size() + 1});
            }
            AddTable(report, "C", "Title,N", columns);
            AddTexts(report, 4);
            SetPrintableHeight(report, 100);
            auto& style = SetStyle<TQVStyleCross>(report, {-1, 0, 1, -1, 2});
            style.SetText(0, "C");
            style.SetText(1, "D");
            style.SetText(2, "1:2,3:2");
            return;
        }
        AddTextRows(report, {kHead, kDetail, kFoot});
        AddTexts(report, 5);
        SetPrintableHeight(report, 80);
        auto& style = SetStyle<TQVStylerList>(report, {-1, 0, 1, 2});
        style.DataListDt = "D";
        style.DtCount = 1;
    };
    for (const bool cross : {false, true}) {
        TQvReport report;
        build(report, cross);
        report.Header.RichText.SetPlainText("&[页码]/&[总页数]");
        // Sets two pages side by side on each sheet, so PreparedPages counts sheets and not the
        // pages that the style lays out.
        report.Columns = 2;
        const QStringList pages = PreparedWithObjects(report, false).second;
        const int sheets = static_cast<int>(report.PreparedPages.size());
        // With a single sheet, first and last would be the same, and the checks for the last page
        // would prove nothing.
        ASSERT_GE(sheets, 2) << cross;
        for (int i = 0; i < sheets; ++i) {
            // For the first of three sheets this is "~1/3". The header has no tilde, so it is
            // compared from the second character on.
            const QString number = QString("~%1/%2").arg(i + 1).arg(sheets);
            EXPECT_EQ(report.PreparedPages[i].Header.RichText.PlainText().trimmed(), number.mid(1));
            // Every number on the sheet is the header's, and the last sheet alone is the last page.
            EXPECT_EQ(pages[i].count(QRegularExpression("~\\d+/\\d+")), pages[i].count(number))
                << pages[i].toStdString();
            EXPECT_EQ(pages[i].contains(QRegularExpression("(^|[ |])L")), i == sheets - 1) << pages[i].toStdString();
        }
        // One pass already shows the final count here, so the pages are compared as they are,
        // without WithPageCount.
        EXPECT_EQ(PreparedWithObjects(report, true).second, pages) << cross;
    }
}

// Kinds that hold a number and the values that expressions read keep them exactly; the page numbers alone are new.
TEST(SecondPass, KeepsTheKindsOfTheValuesThatACellRead) {
    RegisterModel();
    TQvReport report;
    AddTextRows(report, {"=D.N+页码#|=D.Amount+总页数#|=D.When+页码#|=ValIsNull(D.Empty)+页码#|=D.Quote+Str(页码#)"});
    TQvReportCell& number = *report.ReplaceCell({0, 0}, TQVNumeric::kClass);
    number.SetFormatStr("0.00");
    number.Memo.SetText("=D.N+页码#");
    report.ReplaceCell({1, 0}, TQVMoney::kClass)->Memo.SetText("=D.Amount+总页数#");
    // The values are chosen to suffer if they were turned into text and back: a fraction, a time
    // of day, a null, and texts with a quote, an ampersand and a line break.
    AddTable(report, "D", "N,Amount,When,Empty,Quote",
             {{1, 0.1, TDateTime{46000.25}, TVariant::Null(), TText("它's & 你\r\n")},
              {2, 2.5, TDateTime{46001.5}, TVariant::Null(), TText("'")}});
    auto& style = SetStyle<TQVStylerList>(report, {-1, -1, 0});
    style.DataListDt = "D";
    style.DtCount = 1;
    report.IfTwicePrepare = true;
    report.Prepare();
    ASSERT_EQ(report.PreparedPageCount(), 2);
    const auto first = LoadPage(report, 0);
    const auto second = LoadPage(report, 1);
    // Each number is added to a value that kept its kind. On page 1 the format gives 1 + 1 as
    // "2.00", and the amount adds the count of two pages: 0.1 + 2 = 2.1.
    EXPECT_EQ(first->GetCell(0, 0)->GetDisplayText(), "2.00");
    EXPECT_EQ(first->GetCell(0, 1)->GetValueText(), "2.1");
    EXPECT_EQ(second->GetCell(0, 1)->GetValueText(), "4.5");
    // One page number is one day: 46000.25 + 1 = 46001.25, with the time of day unchanged.
    EXPECT_EQ(first->GetCell(0, 2)->GetValueText(), TVariant(TDateTime{46001.25}).ToText().Wide());
    // The field has to be null still when the page number arrives. The test for null then counts
    // as 1, and page 2 makes it 3.
    EXPECT_EQ(second->GetCell(0, 3)->GetValueText(), "3");
    EXPECT_EQ(first->GetCell(0, 4)->GetValueText(), "它's & 你\r\n1");
    EXPECT_EQ(second->GetCell(0, 4)->GetValueText(), "'2");
    // What the second pass leaves is the value, as for any other cell.
    EXPECT_EQ(first->GetCell(0, 4)->GetText(), first->GetCell(0, 4)->GetValueText().toStdString().c_str());
}

}  // namespace
}  // namespace qv::test
