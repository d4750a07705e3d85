// Reports whose records grow with wrapped texts, read back from the PDF as a reader sees them: each record once and
// in order, and each page foot the total of the records printed on its page.
#include <random>

#include <QRegularExpression>
#include <gtest/gtest.h>

#include "export/pdf/export_pdf.h"
#include "model/styles/style_cross.h"
#include "model/styles/style_group.h"
#include "model/styles/style_list.h"
#include "model/styles/style_master_detail.h"
#include "support/report_fixture.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

/// What one page of the PDF shows: the records' numbers, and the numbers after the page foot and the report foot.
struct TPdfPage {
    // Several numbers can follow one label on a page, so each field is a list in reading order. An
    // unexpected second foot thus shows up as a wrong size instead of being lost.
    std::vector<int> Records;
    std::vector<int> PageFeet;
    std::vector<int> ReportFeet;
};

// The label is pasted into the pattern unescaped, so it must hold no regex metacharacters. White
// space, line breaks included, may stand between label and number: "本页小计 6" gives {6}, and a text
// without the label gives an empty list.
std::vector<int> NumbersAfter(const QString& text, const QString& label) {
    std::vector<int> numbers;
    for (const auto& match : QRegularExpression(label + "\\s*(\\d+)").globalMatch(text)) {
        numbers.push_back(match.captured(1).toInt());
    }
    return numbers;
}

// Exports all pages, so the report must be prepared before the call. The file at the path stays
// behind, and the grouped test reads it a second time.
std::vector<TPdfPage> ReadPdf(TQvReport& report, const QString& path) {
    TQVExportPDF(report).ExportTo(path, 1, report.PreparedPageCount(), false, true, false);
    QStringList texts = QString::fromUtf8(RunTool("pdftotext", {"-raw", path, "-"})).split('\f');
    // pdftotext ends each page with a form feed, so two pages split into three parts, the last one
    // empty. Without this step an empty page would be counted.
    texts.removeLast();
    std::vector<TPdfPage> pages;
    for (const QString& text : texts) {
        pages.push_back({NumbersAfter(text, "记录"), NumbersAfter(text, "本页小计"), NumbersAfter(text, "合计")});
    }
    return pages;
}

/// Detail texts of these lengths wrap to about 18 pixels a line, 10 characters to a line.
void AddDetails(TQvReport& report, const std::vector<int>& lengths, const std::vector<int>& keys) {
    TRecords records;
    // Record numbers start at 1, so record n has its length and key at index n - 1. There must be
    // at least as many keys as lengths. A length of 330 makes 33 lines, about 594 pixels; a length
    // of 0 makes an empty text.
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        records.push_back({static_cast<int>(i) + 1, keys[i], TText(QString("账").repeated(lengths[i]))});
    }
    AddTable(report, "D", "N,K,Text", records);
}

// The row must be that of kDetail in the layout at hand, where cell 1 holds the long text. This
// width is what the line length given for AddDetails rests on.
void WidenTextCell(TQvReport& report, int row) {
    report.GetCell(row, 1)->SetCellWidth(120);
    report.UpdateAllRows();
}

// Label and number are joined in one cell, so they are read back without a gap, as the pattern for
// records in the grouped test requires.
const TText kDetail = "='记录'+Str(D.N)|=D.Text";
const TText kPageFoot = "本页小计|=sum(D,D.N)";
const TText kReportFoot = "合计|=sum(D,D.N)";

void BuildList(TQvReport& report) {
    AddTextRows(report, {"页头", kDetail, kPageFoot, kReportFoot});
    WidenTextCell(report, 1);
    SetStyle<TQVStylerList>(report, {-1, 0, 1, 2, 3}).DataListDt = "D";
}

// Masters get the keys 1 to the given count, and details are tied to them by K. The callers keep
// their detail keys within that range. Records come out by master, not in table order, which the
// expected order must follow.
void BuildMasterDetail(TQvReport& report, int masters) {
    AddTextRows(report, {"页头", "=M.K", kDetail, "细计|=count(D)", kPageFoot, kReportFoot});
    WidenTextCell(report, 2);
    TRecords keys;
    for (int key = 1; key <= masters; ++key) {
        keys.push_back({key});
    }
    AddTable(report, "M", "K", keys);
    auto& style = SetStyle<TQVStylerMD>(report, {-1, 0, 1, 2, 3, 4, 5});
    style.DataListMaster = "M";
    style.DataListDt = "D";
    style.MasterKey = style.DetailKey = "K";
}

// C has two records, yet the number of a detail record must still be printed once, because the
// tests expect the plain record order here too.
void BuildCrossTab(TQvReport& report) {
    AddTextRows(report, {"页头|-|=C.N", kDetail + "|=C.N", kPageFoot, kReportFoot});
    WidenTextCell(report, 1);
    AddTable(report, "C", "N", {{1}, {2}});
    auto& style = SetStyle<TQVStyleCross>(report, {-1, 0, 1, 2, 3});
    style.SetText(0, "C");
    style.SetText(1, "D");
    style.SetText(2, "1:3,2:3");
}

// The page foot also prints the number of a record after a label of its own, so that reading the
// page total does not pick it up. The group foot's sum is printed but not checked.
void BuildGrouped(TQvReport& report) {
    AddTextRows(report,
                {"页头", "组头|=D.K", kDetail, "组尾|=sum(D,D.N)", "本页小计|=sum(D,D.N)|末条|=D.N", kReportFoot});
    WidenTextCell(report, 2);
    auto& style = SetStyle<TQVStyleGroup>(report, {-1, 0, 1, 2, 3, 4, 5});
    style.DataListDt = "D";
    style.GroupField = "K";
}

/// Every record once, in the order given; each page foot sums its page; the report foot sums all.
void ExpectEveryRecordOnceWithItsPageTotal(const std::vector<TPdfPage>& pages, const std::vector<int>& order) {
    std::vector<int> printed;
    int total = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        int sum = 0;
        for (const int n : pages[i].Records) {
            printed.push_back(n);
            sum += n;
        }
        total += sum;
        ASSERT_EQ(pages[i].PageFeet.size(), 1U) << "page " << i;
        EXPECT_EQ(pages[i].PageFeet.front(), sum) << "page " << i;
    }
    EXPECT_EQ(printed, order);
    // Checked before back() is called, which is undefined on an empty vector.
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back().ReportFeet, std::vector<int>{total});
}

class GrownRecordsPdf : public testing::Test {
protected:
    // Folder must stay declared before Path, whose initializer uses it.
    TTempFolder Folder;
    const QString Path = Folder.File("report.pdf");
};

TEST_F(GrownRecordsPdf, TheCasesOfHalfAPageEachLoseNothing) {
    {
        TQvReport report;
        BuildList(report);
        // Two texts of 33 lines each, about 594 pixels a record.
        AddDetails(report, {330, 330}, {1, 1});
        report.Prepare();
        ExpectEveryRecordOnceWithItsPageTotal(ReadPdf(report, Path), {1, 2});
    }
    {
        TQvReport report;
        BuildMasterDetail(report, 1);
        AddDetails(report, {300, 300, 300}, {1, 1, 1});
        report.Prepare();
        ExpectEveryRecordOnceWithItsPageTotal(ReadPdf(report, Path), {1, 2, 3});
    }
    {
        TQvReport report;
        BuildCrossTab(report);
        AddDetails(report, {300, 300}, {1, 1});
        report.Prepare();
        ExpectEveryRecordOnceWithItsPageTotal(ReadPdf(report, Path), {1, 2});
    }
}

TEST_F(GrownRecordsPdf, RandomTextsLoseNothing) {
    // The seed is fixed and the numbers are reduced by hand, since the standard fixes the output
    // of mt19937 but not that of its distributions. A failing layout number therefore comes back
    // in the next run. Adding or moving a draw changes all later layouts.
    std::mt19937 random(19);
    const auto between = [&](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
    for (int layout = 0; layout < 12; ++layout) {
        SCOPED_TRACE(layout);
        std::vector<int> lengths(between(1, 60));
        std::vector<int> keys;
        for (int& length : lengths) {
            // About half the texts have at most 4 lines, empty ones included; the others have 10
            // to 50 lines, up to about 900 pixels.
            length = between(0, 1) ? between(0, 40) : between(100, 500);
            keys.push_back(between(1, 3));
        }
        std::vector<int> order(lengths.size());
        std::iota(order.begin(), order.end(), 1);
        TQvReport report;
        switch (layout % 3) {
            case 0: BuildList(report); break;
            case 1:
                BuildMasterDetail(report, 3);
                // Stable, so records with the same key keep their table order: keys {2, 1, 2} give
                // the order {2, 1, 3}.
                std::ranges::stable_sort(order, {}, [&](int n) { return keys[n - 1]; });
                break;
            default: BuildCrossTab(report); break;
        }
        AddDetails(report, lengths, keys);
        report.Prepare();
        ExpectEveryRecordOnceWithItsPageTotal(ReadPdf(report, Path), order);
    }
}

/// Each group's first record has its head right above it on its page, no page ends with a head, and each page foot
/// names the last record of its page, whatever the options.
TEST_F(GrownRecordsPdf, GroupedPagesKeepEachHeadWithItsRecords) {
    std::mt19937 random(26);
    const auto between = [&](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
    for (int layout = 0; layout < 16; ++layout) {
        SCOPED_TRACE(layout);
        std::vector<int> lengths(between(1, 60));
        std::vector<int> keys;
        for (int& length : lengths) {
            length = between(0, 2) ? between(0, 20) : between(100, 400);
            keys.push_back(between(1, 4));
        }
        std::vector<int> order(lengths.size());
        std::iota(order.begin(), order.end(), 1);
        std::ranges::stable_sort(order, {}, [&](int n) { return keys[n - 1]; });
        TQvReport report;
        BuildGrouped(report);
        auto& style = dynamic_cast<TQVStyleGroup&>(*report.Styler);
        // The 16 layouts run through each combination of the two flags and the Options values 0 to
        // 3 once. Layout 13, binary 1101, sets the first flag, clears the second and gives Options
        // 3.
        style.GroupHeadOnNewPage = (layout & 1) != 0;
        style.GroupStartNewPage = (layout & 2) != 0;
        style.Options = static_cast<std::uint8_t>(layout >> 2);
        report.SetFlag(IfKeepPageFooter, between(0, 1) == 1);
        AddDetails(report, lengths, keys);
        report.Prepare();
        const std::vector<TPdfPage> pages = ReadPdf(report, Path);
        // A report foot that does not fit goes on a page of its own, without a page foot.
        std::vector<TPdfPage> recordPages = pages;
        // The report foot moves to the last page with records, where the helper looks for it. The
        // size check leaves a page to move it to, and the pages list itself stays unchanged so
        // that its indexes still match the texts below.
        if (pages.size() > 1 && pages.back().Records.empty()) {
            EXPECT_TRUE(pages.back().PageFeet.empty());
            recordPages.pop_back();
            recordPages.back().ReportFeet = pages.back().ReportFeet;
        }
        ExpectEveryRecordOnceWithItsPageTotal(recordPages, order);

        QStringList texts = QString::fromUtf8(RunTool("pdftotext", {"-raw", Path, "-"})).split('\f');
        texts.removeLast();
        // Kept across pages, so a group that runs on needs no second head. Keys start at 1, so 0
        // makes the first record need a head.
        int lastKey = 0;
        for (int i = 0; i < texts.size(); ++i) {
            int headKey = 0;
            bool recordAfterHead = true;
            // Heads and records are matched by one pattern to keep their order on the page; the
            // first group is empty when a record matched.
            for (const auto& match : QRegularExpression("组头\\s*(\\d+)|记录(\\d+)").globalMatch(texts[i])) {
                if (!match.captured(1).isEmpty()) {
                    headKey = match.captured(1).toInt();
                    recordAfterHead = false;
                    continue;
                }
                const int key = keys[match.captured(2).toInt() - 1];
                if (key != lastKey) {
                    // The head must be on this page, name the same group and have no other record
                    // after it.
                    EXPECT_TRUE(!recordAfterHead && headKey == key) << "page " << i << ", group " << key;
                }
                recordAfterHead = true;
                lastKey = key;
            }
            // Still false if a head was the last match on the page.
            EXPECT_TRUE(recordAfterHead) << "page " << i;
            if (!pages[i].Records.empty()) {
                EXPECT_EQ(NumbersAfter(texts[i], "末条"), std::vector<int>{pages[i].Records.back()}) << "page " << i;
            }
        }
    }
}

}  // namespace
}  // namespace qv::test
