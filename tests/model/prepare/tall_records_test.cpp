// Records whose wrapped texts make them grow to about half a page, and taller than a page: each prints once, whole,
// above the page's bottom, with a foot that totals its own page.
#include <gmock/gmock.h>

#include "model/cell_text.h"
#include "model/data/cust_data_builder.h"
#include "model/page_files.h"
#include "model/prepared_pages.h"
#include "model/styles/style_cross.h"
#include "model/styles/style_group.h"
#include "model/styles/style_list.h"
#include "model/styles/style_master_detail.h"
#include "model/styles/work_page.h"
#include "platform/graphics/font_resolver.h"
#include "platform/scope_guard.h"
#include "support/report_fixture.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

/// Wraps in a cell this wide to a row of about 540 pixels per 300 characters.
constexpr int kTextWidth = 120;

// One character without spaces, so a length settles the number of lines and, shown in brackets,
// names the text in the expectations.
TText LongText(int characters) {
    return TText(QString("账").repeated(characters));
}

/// A table D with the fields N, counting from 1, and Text, of these lengths.
void AddTexts(TQvReport& report, const std::vector<int>& lengths) {
    TRecords records;
    for (const int length : lengths) {
        records.push_back({records.size() + 1, LongText(length)});
    }
    AddTable(report, "D", "N,Text", records);
}

/// The second cell of the template row holds the long text.
void MakeTextCell(TQvReport& report, int row) {
    report.GetCell(row, 1)->SetCellWidth(kTextWidth);
    report.UpdateAllRows();
}

/// Groups the records of "D" by "K" over the bands at these rows.
TQVStyleGroup& GroupByKey(TQvReport& report, const std::vector<int>& bands) {
    // Rows in order: head, page head, group head, detail, group foot, page foot, report foot. A
    // list has the same without the two group bands; master-detail has the master and the detail
    // total in their place.
    auto& style = SetStyle<TQVStyleGroup>(report, bands);
    style.DataListDt = "D";
    style.GroupField = "K";
    return style;
}

/// The details of "D" below each master of "M".
void MastersAndDetails(TQvReport& report, const std::vector<int>& bands) {
    // No link fields are set, so the details are not narrowed to a master; the tests that call
    // this give M a single record.
    auto& style = SetStyle<TQVStylerMD>(report, bands);
    style.DataListMaster = "M";
    style.DataListDt = "D";
}

/// Columns from "C" beside the rows of "D", with the cross cells of `crossCells`.
void CrossColumns(TQvReport& report, const std::vector<int>& bands, const TText& crossCells = "1:3,2:3") {
    auto& style = SetStyle<TQVStyleCross>(report, bands);
    style.SetText(0, "C");
    style.SetText(1, "D");
    // Pairs of row and cell, both counted from 1: cell 3 of rows 1 and 2, the column title and the
    // value, repeats for each record of C. A foot's cell 3 is not listed and prints once, as a
    // total.
    style.SetText(2, crossCells);
}

/// Each page as its rows, a long text shown by its length; and every page's rows end above its bottom.
QStringList Pages(TQvReport& report) {
    report.Prepare();
    QStringList pages;
    for (int i = 0; i < report.PreparedPageCount(); ++i) {
        const auto page = LoadPage(report, i);
        // A row past the bottom is reported but the text is still built, so a failing test shows
        // its pages as well. The test with a record taller than a page uses Prepared instead,
        // because this check would fail there.
        EXPECT_LE(ContentBottom(*page), PrintableBottom(*page)) << "page " << i;
        QStringList rows;
        for (const auto& row : page->Rows) {
            QStringList cells;
            for (const auto& cell : row->Cells) {
                const QString text = cell->GetValueText();
                cells.append(text.size() > 20 ? QString("[%1]").arg(text.size()) : text);
            }
            rows.append(cells.join('|'));
        }
        pages.append(rows.join(' '));
    }
    return pages;
}

TEST(TallRecords, ListGivesEveryPageOfRecordsItsOwnFoot) {
    TQvReport report;
    AddTextRows(report, {"PH", "=D.N|=D.Text", "本页小计|=sum(D,D.N)", "合计|=sum(D,D.N)"});
    MakeTextCell(report, 1);
    AddTexts(report, {330, 330});
    // Each text of 330 characters needs about 594 pixels, so two cannot share a page. Record 2
    // moves on, and the foot of page 1 must not count it: 1 and 2 for the pages, 3 for the report.
    SetStyle<TQVStylerList>(report, {-1, 0, 1, 2, 3}).DataListDt = "D";
    EXPECT_THAT(Pages(report), ElementsAre("PH 1|[330] 本页小计|1", "PH 2|[330] 本页小计|2 合计|3"));
}

TEST(TallRecords, ListPageHeadReadsTheRecordThatMovedToItsPage) {
    TQvReport report;
    AddTextRows(report, {"PH|=D.N", "=D.N|=D.Text", "本页小计|=sum(D,D.N)", "合计|=sum(D,D.N)"});
    MakeTextCell(report, 1);
    AddTexts(report, {330, 330, 1});
    // Leaves the table on its last record, so a page head that read the current record without
    // going to its page's first one would print 3.
    report.CustomData->FindTable("D")->Last();
    SetStyle<TQVStylerList>(report, {-1, 0, 1, 2, 3}).DataListDt = "D";
    EXPECT_THAT(Pages(report), ElementsAre("PH|1 1|[330] 本页小计|1", "PH|2 2|[330] 3|账 本页小计|5 合计|6"));
}

TEST(TallRecords, ListLeavesARecordTallerThanAPageAloneOnItsPage) {
    TQvReport report;
    AddTextRow(report, "PH");
    // The template row itself is 1100 high, more than a page, so moving the record on would gain
    // nothing: it prints past the bottom with head and foot, and the next record starts a new
    // page.
    AddTextRow(report, "=D.N|=D.Text", 1100);
    AddTextRows(report, {"本页小计|=sum(D,D.N)", "合计|=sum(D,D.N)"});
    AddTexts(report, {1, 1});
    SetStyle<TQVStylerList>(report, {-1, 0, 1, 2, 3}).DataListDt = "D";
    EXPECT_THAT(Prepared(report), ElementsAre("PH 1|账 本页小计|1", "PH 2|账 本页小计|2", "合计|3"));
    // Proves that the case is the one meant: the record does pass the bottom of its page.
    EXPECT_GT(ContentBottom(*LoadPage(report, 0)), PrintableBottom(*LoadPage(report, 0)));
}

TEST(TallRecords, ARecordThatMovesToTheNextPageReadsThatPage) {
    // The detail's total and count run from its page's first record to it, the page head reads the page's first
    // record and the page number is counted in one pass.
    const char* detail = "=D.N|=D.Text|=sum(D,D.N)|=count(D)|=sumTotal(D,D.N)|=页码#";
    // After the text come the page's sum and count so far, the report's sum so far and the page
    // number. In the first case record 2 moves to page 2 and reads 2, 1, 3, 2: sum and count start
    // again, the running total keeps 1 + 2, and the page is the new one. Values worked out before
    // the move would read 3, 2, 3, 1. Record 3 then reads 5, 2, 6, 2.
    const struct {
        const char* Style;
        int Cols;
        std::vector<int> Lengths;
        std::vector<const char*> Pages;
    } cases[] = {
        {"list", 1, {330, 330, 1}, {"PH|1 1|[330]|1|1|1|1 p|1", "PH|2 2|[330]|2|1|3|2 3|账|5|2|6|2 p|5"}},
        {"list", 1, {1, 330, 330}, {"PH|1 1|账|1|1|1|1 2|[330]|3|2|3|1 p|3", "PH|3 3|[330]|3|1|6|2 p|3"}},
        {"two columns",
         2,
         {1, 330, 330, 1},
         {"PH|1 1|账|1|1|1|1|2|[330]|3|2|3|1 p|3", "PH|3 3|[330]|3|1|6|2|4|账|7|2|10|2 p|7"}},
        {"master-detail",
         1,
         {330, 330, 1},
         {"PH|1 甲 1|[330]|1|1|1|1 t| p|1", "PH|2 2|[330]|2|1|3|2 3|账|5|2|6|2 t|6 p|5"}},
    };
    for (const auto& [style, cols, lengths, pages] : cases) {
        TQvReport report;
        const bool masterDetail = QString(style) == "master-detail";
        AddTextRow(report, "PH|=D.N");
        if (masterDetail) {
            AddTextRow(report, "=M.K");
        }
        AddTextRows(report, {detail, "t|=sum(D,D.N)", "p|=sum(D,D.N)"});
        if (!masterDetail) {
            // A list has no band for the total t, which stands at row 2 here because the master's
            // row was not added.
            report.DeleteRowRange(2, 2);
        }
        MakeTextCell(report, masterDetail ? 2 : 1);
        AddTexts(report, lengths);
        if (masterDetail) {
            AddTable(report, "M", "K", {{"甲"}});
            // The master goes on over two pages, so t is empty on the first and holds 6 on the
            // second, while p totals each page by itself, 1 and 5.
            auto& md = SetStyle<TQVStylerMD>(report, {-1, 0, 1, 2, 3, 4, -1});
            md.DataListMaster = "M";
            md.DataListDt = "D";
        } else {
            auto& list = SetStyle<TQVStylerList>(report, {-1, 0, 1, 2, -1});
            list.DataListDt = "D";
            list.Cols = cols;
        }
        EXPECT_THAT(Pages(report), testing::ElementsAreArray(pages)) << style;
    }
}

/// The lengths of the long texts on each prepared page that show whole, and of those that their rows cut, in "[]".
QStringList LongTextsShown(TQvReport& report) {
    QStringList pages;
    for (int i = 0; i < report.PreparedPageCount(); ++i) {
        const auto page = LoadPage(report, i);
        QStringList texts;
        for (const auto& row : page->Rows) {
            for (const auto& cell : row->Cells) {
                const QString text = cell->GetDisplayText();
                if (text.size() < 100) {
                    continue;
                }
                const TShownLines shown = ShownCellLines(*cell, text, cell->TextRect);
                const int lineHeight = ResolveFont(shown.Font)->Metrics().Height;
                // Whole means that the last line ends with the text's last character and that all
                // lines fit into the text's rectangle, with one pixel to spare. At a line height
                // of 18, ten lines need a rectangle at least 179 high.
                const bool whole = shown.Lines.back().endsWith(text.back()) &&
                                   std::ssize(shown.Lines) * lineHeight <= cell->TextRect.Height() + 1;
                EXPECT_LE(cell->TextRect.Bottom, cell->CellRect.Bottom) << "page " << i;
                texts.append(whole ? QString::number(text.size()) : QString("[%1]").arg(text.size()));
            }
        }
        pages.append(texts.join(' '));
    }
    return pages;
}

/// A page with room for texts of some 1,300 pixels beside its bands; a text of 2,500 characters needs twice that.
struct TLongTextCase {
    const char* Name;
    std::function<void(TQvReport&)> Build;
};

TEST(TallRecords, RowsGrowWithLongTextsToWhatTheirPageLeavesInEveryStyle) {
    // Must run right after the detail row is added and before the foot rows, as it widens the
    // second cell of the last row there is.
    const auto details = [](TQvReport& report, bool keyed) {
        TRecords records;
        for (const int length : {900, 1000, 1100, 2500}) {
            records.push_back({"甲", records.size() + 1, LongText(length)});
        }
        AddTable(report, "D", "K,N,Text", records);
        if (keyed) {
            AddTable(report, "M", "K", {{"甲"}});
        }
        report.GetCell(report.RowCount() - 1, 1)->SetCellWidth(200);
        SetPrintableHeight(report, 1400);
    };
    const std::vector<TLongTextCase> cases{
        {"list",
         [&](TQvReport& report) {
             AddTextRows(report, {"PH", "=D.N|=D.Text"});
             details(report, false);
             AddTextRows(report, {"p|=sum(D,D.N)", "r"});
             SetStyle<TQVStylerList>(report, {-1, 0, 1, 2, 3}).DataListDt = "D";
         }},
        {"two rows",
         [&](TQvReport& report) {
             AddTextRows(report, {"PH", "=D.N|=D.N", "=D.N|=D.Text"});
             details(report, false);
             AddTextRows(report, {"p|=sum(D,D.N)", "r"});
             // Both rows of the record now hold the same long text. With equal heights neither is
             // the taller, so the upper row is cut and the lower shows whole; at 2500 characters
             // both are cut.
             report.GetCell(1, 1)->Memo.SetText("=D.Text");
             report.GetCell(1, 1)->SetCellWidth(200);
             SetStyle<TQVStylerList>(report, {-1, 0, 1, 3, 4}).DataListDt = "D";
         }},
        {"grouped",
         [&](TQvReport& report) {
             AddTextRows(report, {"PH", "G|=D.K", "=D.N|=D.Text"});
             details(report, false);
             AddTextRows(report, {"g|=sum(D,D.N)", "p|=sum(D,D.N)", "r"});
             auto& style = GroupByKey(report, {-1, 0, 1, 2, 3, 4, 5});
             style.GroupHeadOnNewPage = true;
         }},
        {"cross-tab",
         [&](TQvReport& report) {
             AddTextRows(report, {"PH|-|=C.Title", "=D.N|=D.Text|=D.N*10+C.N"});
             details(report, false);
             AddTextRows(report, {"p|-|=sum(D,D.N)", "r"});
             AddTable(report, "C", "Title,N", {{"甲", 1}});
             CrossColumns(report, {-1, 0, 1, 2, 3});
         }},
        {"master-detail",
         [&](TQvReport& report) {
             AddTextRows(report, {"PH", "=M.K", "=D.N|=D.Text"});
             details(report, true);
             AddTextRows(report, {"t|=sum(D,D.N)", "p|=sum(D,D.N)", "r"});
             MastersAndDetails(report, {-1, 0, 1, 2, 3, 4, 5});
         }},
    };
    for (const TLongTextCase& test : cases) {
        SCOPED_TRACE(test.Name);
        TQvReport report;
        test.Build(report);
        const QStringList pages = Pages(report);
        // Pages has prepared the report, which LongTextsShown only reads. The report foot may fall
        // on a page of its own after the 2500 characters, so pages past the fourth are not
        // compared.
        const QStringList shown = LongTextsShown(report).mid(0, 4);
        if (std::string_view(test.Name) == "two rows") {
            // The rows of a record share the room, and the taller, or else the upper, gives way.
            EXPECT_THAT(shown, ElementsAre("[900] 900", "[1000] 1000", "[1100] 1100", "[2500] [2500]"));
        } else {
            EXPECT_THAT(shown, ElementsAre("900", "1000", "1100", "[2500]")) << pages.join('\n').toStdString();
        }
    }
}

/// Heads and feet read a text of several pages; beside them a page keeps room for one record of the template's height.
TEST(TallRecords, HeadsAndFeetGrowBesideOneRecordOfTheTemplateHeightInEveryStyle) {
    // The record's own text is just 3 characters here, while field B, read by the heads and feet,
    // has 2500, far more than a page of 600 pixels holds.
    const auto data = [](TQvReport& report, bool keyed) {
        TRecords records;
        for (int n = 1; n <= 3; ++n) {
            records.push_back({"甲", n, LongText(3), LongText(2500)});
        }
        AddTable(report, "D", "K,N,Text,B", records);
        if (keyed) {
            AddTable(report, "M", "K", {{"甲"}});
        }
        SetPrintableHeight(report, 600);
    };
    const std::vector<TLongTextCase> cases{
        {"list",
         [&](TQvReport& report) {
             AddTextRows(report, {"PH|=D.B", "=D.N|=D.Text", "p|=sum(D,D.N)|=D.B", "r|=D.B"});
             data(report, false);
             SetStyle<TQVStylerList>(report, {-1, 0, 1, 2, 3}).DataListDt = "D";
         }},
        {"grouped",
         [&](TQvReport& report) {
             AddTextRows(report,
                         {"PH|=D.B", "G|=D.B", "=D.N|=D.Text", "g|=sum(D,D.N)|=D.B", "p|=sum(D,D.N)|=D.B", "r|=D.B"});
             data(report, false);
             auto& style = GroupByKey(report, {-1, 0, 1, 2, 3, 4, 5});
             style.GroupHeadOnNewPage = true;
             style.Options = kGroupFootOnEveryPage;
         }},
        {"cross-tab",
         [&](TQvReport& report) {
             AddTextRows(report, {"PH|=D.B|=C.Title", "=D.N|=D.Text|=D.N*10+C.N", "p|=sum(D,D.N)|=D.B", "r|=D.B"});
             data(report, false);
             AddTable(report, "C", "Title,N", {{"甲", 1}});
             CrossColumns(report, {-1, 0, 1, 2, 3});
         }},
        {"master-detail",
         [&](TQvReport& report) {
             AddTextRows(report, {"PH|=D.B", "=M.K|=D.B", "=D.N|=D.Text", "t|=sum(D,D.N)|=D.B", "p|=sum(D,D.N)|=D.B",
                                  "r|=D.B"});
             data(report, true);
             MastersAndDetails(report, {-1, 0, 1, 2, 3, 4, 5});
         }},
    };
    for (const TLongTextCase& test : cases) {
        SCOPED_TRACE(test.Name);
        TQvReport report;
        test.Build(report);
        // Pages() also finds every page ending above its bottom.
        const QStringList pages = Pages(report);
        const QString all = pages.join('\n');
        for (const char* record : {"1|账账账", "2|账账账", "3|账账账"}) {
            EXPECT_EQ(all.count(record), 1) << record << "\n" << all.toStdString();
        }
        // The heads and feet take what the page leaves them, and share it where they need more.
        for (int i = 0; i < report.PreparedPageCount(); ++i) {
            const auto page = LoadPage(report, i);
            // Pages has checked the other side, so the content ends within the last 30 pixels:
            // heads and feet that shrank too far would leave a larger gap.
            EXPECT_GE(ContentBottom(*page), PrintableBottom(*page) - 30) << "page " << i << "\n" << all.toStdString();
            std::vector<int> heights;
            for (const auto& row : page->Rows) {
                if (std::ranges::any_of(row->Cells,
                                        [](const auto& cell) { return cell->GetValueText().size() > 100; })) {
                    heights.push_back(row->GetHeight());
                }
            }
            // The room is shared evenly, to within 20 pixels, not taken by whichever row comes
            // first. Each page needs at least one such row, since std::ranges::max has no result
            // for an empty range.
            EXPECT_LE(std::ranges::max(heights) - std::ranges::min(heights), 20) << "page " << i;
        }
    }
}

/// A record that gave way to a tall page head goes on to the next page, where the head reads it and leaves more room.
TEST(TallRecords, ListRecordThatMovesToAPageWithMoreRoomGrowsThere) {
    TQvReport report;
    AddTextRows(report, {"PH|=D.B", "=D.N|=D.Text", "p"});
    MakeTextCell(report, 1);
    // Record 2 does not fit below the head's 150 characters and record 1. On page 2 the head reads
    // the empty B of record 2 and shrinks, so the 300 characters, about 540 of the 600 pixels,
    // show whole; a height kept from page 1 would cut them. They leave no room for record 3, short
    // as it is.
    AddTable(report, "D", "N,Text,B", {{1, LongText(100), LongText(150)}, {2, LongText(300), ""}, {3, "", ""}});
    SetPrintableHeight(report, 600);
    SetStyle<TQVStylerList>(report, {-1, 0, 1, 2, -1}).DataListDt = "D";
    EXPECT_THAT(Pages(report), ElementsAre("PH|[150] 1|[100] p", "PH| 2|[300] p", "PH| 3| p"));
    EXPECT_THAT(LongTextsShown(report), ElementsAre("150 100", "300", ""));
}

/// A record of two or three rows whose remark is merged over them, in a style whose bands start at `detail`.
struct TMergedRemarkCase {
    const char* Name;
    std::function<void(TQvReport&)> Build;
    int Detail;
    // How many template rows the remark covers; each printed record must have as many.
    int Rows = 2;
};

void AddMergedRemark(TQvReport& report, int rows, const TText& extra = {}) {
    const int first = report.RowCount();
    for (int row = 0; row < rows; ++row) {
        // The first row has the text; the others leave their second cell empty for the merge to
        // cover. In a record of three rows the middle one is 60 high, so the remark's room is a
        // sum of unequal heights.
        AddTextRow(report, (row == 0 ? "=D.N|=D.Text" : "=D.N|") + extra, row == 1 && rows > 2 ? 60 : kRowHeight);
        report.GetCell(first + row, 1)->SetCellWidth(kTextWidth);
    }
    report.UpdateAllRows();
    report.MergeRect({1, first, 1, first + rows - 1});
}

/// Each page's row heights. Every page ends above its bottom, and holds each of its records whole, with the merge.
QStringList MergedRecordPages(const TQvReport& report, int rows, std::vector<int>& records) {
    QStringList pages;
    for (int i = 0; i < report.PreparedPageCount(); ++i) {
        const auto page = LoadPage(report, i);
        EXPECT_LE(ContentBottom(*page), PrintableBottom(*page)) << "page " << i;
        QStringList heights;
        std::map<int, int> rowsOfRecord;
        for (const auto& row : page->Rows) {
            heights.append(QString::number(row->GetHeight()));
            bool isRecord = false;
            // Each row of a record repeats its number in the first cell; captions do not parse as
            // numbers and are passed over.
            const int number = row->GetCell(0)->GetValueText().toInt(&isRecord);
            if (!isRecord) {
                continue;
            }
            if (rowsOfRecord[number]++ == 0) {
                records.push_back(number);
                const TQvReportCell& remark = *row->GetCell(1);
                EXPECT_EQ(remark.CoveredCount(), rows - 1) << "page " << i << " record " << number;
                EXPECT_LE(remark.TextRect.Bottom, remark.CellRect.Bottom) << "page " << i << " record " << number;
            }
        }
        for (const auto& [number, count] : rowsOfRecord) {
            EXPECT_EQ(count, rows) << "page " << i << " record " << number;
        }
        pages.append(heights.join(' '));
    }
    return pages;
}

TEST(TallRecords, MergedRemarksGrowToWhatTheirPageLeavesInEveryStyleAndKeepItInEveryStore) {
    const auto details = [](TQvReport& report) {
        TRecords records;
        // At this width the texts need about 540, 540, 1620 and 4500 pixels; the single character
        // at the end comes after the one that fills its page.
        for (const int length : {300, 300, 900, 2500, 1}) {
            records.push_back({"甲", records.size() + 1, LongText(length)});
        }
        AddTable(report, "D", "K,N,Text", records);
    };
    const std::vector<TMergedRemarkCase> cases{
        {"list",
         [&](TQvReport& report) {
             AddTextRow(report, "PH");
             AddMergedRemark(report, 2);
             AddTextRows(report, {"p|=sum(D,D.N)|=页码#", "r"});
             SetStyle<TQVStylerList>(report, {-1, 0, 1, 3, 4}).DataListDt = "D";
         },
         1},
        {"three rows, one of them taller, and wide lines",
         [&](TQvReport& report) {
             AddTextRow(report, "PH");
             AddMergedRemark(report, 3);
             for (int row = 1; row <= 3; ++row) {
                 for (const auto& cell : report.GetRow(row)->Cells) {
                     for (const TQvSide side : kAllSides) {
                         cell->SetBorder(side, {.Width = 3});
                     }
                 }
             }
             AddTextRows(report, {"p|=sum(D,D.N)|=页码#", "r"});
             SetStyle<TQVStylerList>(report, {-1, 0, 1, 4, 5}).DataListDt = "D";
         },
         1, 3},
        {"grouped",
         [&](TQvReport& report) {
             AddTextRows(report, {"PH", "G|=D.K"});
             AddMergedRemark(report, 3);
             AddTextRows(report, {"g|=sum(D,D.N)", "p|=sum(D,D.N)|=页码#", "r"});
             GroupByKey(report, {-1, 0, 1, 2, 5, 6, 7});
         },
         2, 3},
        {"master-detail",
         [&](TQvReport& report) {
             AddTextRows(report, {"PH", "=M.K"});
             AddMergedRemark(report, 2);
             AddTextRows(report, {"t|=sum(D,D.N)", "p|=sum(D,D.N)|=页码#", "r"});
             AddTable(report, "M", "K", {{"甲"}});
             MastersAndDetails(report, {-1, 0, 1, 2, 4, 5, 6});
         },
         2},
        {"cross-tab",
         [&](TQvReport& report) {
             AddTextRow(report, "PH|-|=C.Title");
             AddMergedRemark(report, 2, "|=D.N*10+C.N");
             AddTextRows(report, {"p|-|=sum(D,D.N)", "r"});
             AddTable(report, "C", "Title,N", {{"甲", 1}});
             // The record has two rows here, so the list grows by one: row 1 is the title, rows 2
             // and 3 are the record.
             CrossColumns(report, {-1, 0, 1, 3, 4}, "1:3,2:3,3:3");
         },
         1},
    };
    for (const TMergedRemarkCase& test : cases) {
        SCOPED_TRACE(test.Name);
        TQvReport report;
        test.Build(report);
        details(report);
        report.Prepare();
        std::vector<int> records;
        const QStringList pages = MergedRecordPages(report, test.Rows, records);
        // Each number once and in order: no record is lost, repeated or divided between pages.
        EXPECT_THAT(records, ElementsAre(1, 2, 3, 4, 5));
        // The 2,500 characters fill their page, which a record of 300 does not share; the pages stay so in every store,
        // with two passes, and when they are saved and opened again.
        EXPECT_EQ(pages.size(), 5) << pages.join('\n').toStdString();
        // Lives to the end of this pass of the loop, so the next case begins with the former store
        // again.
        const TScopedValue store(SysWords().Store, "file");
        report.IfTwicePrepare = true;
        report.Prepare();
        records.clear();
        EXPECT_EQ(MergedRecordPages(report, test.Rows, records), pages);
        TMemoryStream document;
        TQVQvrRW(report).SaveToStream(document);
        document.Seek(0);
        TQvReport reopened;
        // The reopened report is not prepared again, so its pages come from the document.
        TQVQvrRW(reopened).LoadFromStream(document);
        records.clear();
        EXPECT_EQ(MergedRecordPages(reopened, test.Rows, records), pages);
    }
}

class TallMasterDetail : public testing::Test {
protected:
    TallMasterDetail() {
        AddTextRows(Report,
                    {"RH", "=M.K", "=D.N|=D.Text", "细计|=sum(D,D.N)|=count(D)", "p|=sum(D,D.N)", "r|=sum(D,D.N)"});
        MakeTextCell(Report, 2);
        // The report head is at row 0 and there is no page head, so a page after the first can
        // begin straight with a detail.
        auto& style = SetStyle<TQVStylerMD>(Report, {0, -1, 1, 2, 3, 4, 5});
        style.DataListMaster = "M";
        style.DataListDt = "D";
    }

    TQvReport Report;
};

TEST_F(TallMasterDetail, MovesADetailThatPassesTheBottomAndLeavesTheTotalForTheLastPage) {
    AddTable(Report, "M", "K", {{"甲"}});
    // Each detail takes about 540 pixels, so a page holds one. The detail total prints on each
    // page but stays empty until the master's last detail, where it is 1 + 2 + 3 = 6 over 3
    // records; p totals each page.
    AddTexts(Report, {300, 300, 300});
    EXPECT_THAT(Pages(Report),
                ElementsAre("RH 甲 1|[300] 细计|| p|1", "2|[300] 细计|| p|2", "3|[300] 细计|6|3 p|3 r|6"));
}

TEST_F(TallMasterDetail, PrintsTheFrameOfTheReportWithoutMasters) {
    AddTable(Report, "M", "K", {});
    // D has a record, but without a master it is not printed: the head and feet appear once, with
    // sums of 0 instead of blanks.
    AddTexts(Report, {1});
    EXPECT_THAT(Pages(Report), ElementsAre("RH p|0 r|0"));
}

TEST(TallRecords, MasterDetailPageHeadReadsTheFirstDetailOfItsPageAndItsMaster) {
    TQvReport report;
    AddTextRows(report, {"PH|=M.K|=D.N", "=M.K", "=D.N|=D.Text", "t|=sum(D,D.N)", "p"});
    MakeTextCell(report, 2);
    // Both tables are left at their last records, so the head of page 1 comes out right only if
    // the preparation goes back to the first master and detail.
    AddTable(report, "M", "K", {{"甲"}, {"乙"}, {"丙"}}).Last();
    AddTable(report, "D", "K,N,Text",
             {{"甲", 1, LongText(300)}, {"甲", 2, LongText(300)}, {"甲", 3, LongText(1)}, {"乙", 4, LongText(300)}})
        .Last();
    auto& style = SetStyle<TQVStylerMD>(report, {-1, 0, 1, 2, 3, 4, -1});
    int n = 0;
    // The two tables, then the field of each that links them. Master 甲 has details 1 to 3, 乙 has 4
    // and 丙 has none, so the page head for 丙 shows an empty detail number and its total is 0.
    for (const char* text : {"M", "D", "K", "K"}) {
        style.SetText(n++, text);
    }
    // Page 2 begins with detail 2, and its head still reads master 甲 although the master's own row
    // is on page 1.
    EXPECT_THAT(Pages(report), ElementsAre("PH|甲|1 甲 1|[300] t| p", "PH|甲|2 2|[300] 3|账 t|6 p",
                                           "PH|乙|4 乙 4|[300] t|4 p", "PH|丙| 丙 t|0 p"));
}

TEST(TallRecords, CrossTabMovesItsLastRowRecordOnWhenItPassesTheBottom) {
    TQvReport report;
    AddTextRows(report, {"#|-|=C.Title", "=D.N|=D.Text|=D.N*10+C.N", "r|-|=sum(D,D.N)"});
    MakeTextCell(report, 1);
    AddTable(report, "C", "Title,N", {{"甲", 1}, {"乙", 2}});
    AddTexts(report, {300, 300});
    // There is no page foot here. The column titles are repeated for the record that moved; a cell
    // is the row times 10 plus the column, so 22 is row 2 under 乙. The foot's 3 adds the rows of D
    // once, not once for each column.
    CrossColumns(report, {-1, 0, 1, -1, 2});
    EXPECT_THAT(Pages(report), ElementsAre("#|-|甲|乙 1|[300]|11|12", "#|-|甲|乙 2|[300]|21|22 r|-|3"));
}

}  // namespace
}  // namespace qv::test
