// What the styles share: bands, records, merging, progress; and the fixed table.
#include <gmock/gmock.h>

#include "model/grid/page_painter.h"
#include "model/styles/progress_window.h"
#include "model/styles/style_cross.h"
#include "model/styles/style_group.h"
#include "model/styles/style_label.h"
#include "model/styles/style_list.h"
#include "model/styles/style_manager.h"
#include "model/styles/style_master_detail.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/scope_guard.h"
#include "support/report_fixture.h"
#include "support/scripted_prompts.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

TEST(StyleBands, FollowTheirRowsAndGoWithThem) {
    TQvReport page;
    page.NewTable(1, 5);
    // Each number is the row where a band starts, and -1 leaves the band out. A band runs to the
    // row above the next one: here rows 0 to 1, 2 to 3, and 4.
    auto& style = SetStyle<TQVStylerList>(page, {0, -1, 2, 4});

    page.InsertRow(1);
    EXPECT_EQ(style.DetailRow, 3);
    EXPECT_EQ(style.FindBand("表头").Count(), 3);
    EXPECT_EQ(style.FindBand("明细").Count(), 2);

    // Row 3 is the detail's first row by now. Deleting it ends the whole band although its second
    // row remains, and the page foot moves back from 5 to 4.
    page.DeleteRowRange(3, 3);
    EXPECT_EQ(style.DetailRow, kNoBandRow);
    EXPECT_EQ(style.PageFootRow, 4);
    EXPECT_EQ(style.FindBand("明细").Count(), 0);
}

template <class Style>
void UseBands(TQvReport& report, const std::vector<int>& rows) {
    SetStyle<Style>(report, rows);
}

/// Each of the four styles that walk data, with its bands out of order, reversed, or none.
TEST(StyleBands, OutOfOrderOrMissingFailThePreparationWithoutPages) {
    using TSetBands = void (*)(TQvReport&, const std::vector<int>&);
    // Rows must rise strictly once the -1 entries are left out: 3 after 3 fails like 2 after 3. An
    // empty list fails as well.
    const std::vector<std::pair<TSetBands, std::vector<int>>> cases{
        {UseBands<TQVStylerList>, {0, 3, 3}},
        {UseBands<TQVStylerList>, {0, 3, 2}},
        {UseBands<TQVStylerList>, {}},
        {UseBands<TQVStylerList>, {4, 3, 2, 1, 0}},
        {UseBands<TQVStyleCross>, {-1, 2, 1, 3}},
        {UseBands<TQVStyleCross>, {4, 3, 2, 1, 0}},
        {UseBands<TQVStylerMD>, {-1, 3, 1, 2, 4}},
        {UseBands<TQVStylerMD>, {4, 3, 2, 1, 0}},
        {UseBands<TQVStyleGroup>, {-1, 3, 1, 2, 4}},
        {UseBands<TQVStyleGroup>, {4, 3, 2, 1, 0}},
    };
    for (const auto& [setBands, rows] : cases) {
        TScriptedPrompts prompts;
        TQvReport report;
        report.NewTable(1, 5);
        AddNumbers(report, 1);
        // This preparation succeeds and leaves a page, so the zero below shows that a failing one
        // drops the pages of the run before it.
        report.Prepare();
        ASSERT_EQ(report.PreparedPageCount(), 1);
        setBands(report, rows);
        EXPECT_EQ(ErrorOf([&] { report.Prepare(); }), "报表样式设置错误。") << testing::PrintToString(rows);
        EXPECT_EQ(report.PreparedPageCount(), 0);
        // The caller shows the failure; a warning before it would say the same twice.
        EXPECT_THAT(prompts.Messages, ElementsAre());
    }
}

TEST(StyleBands, OutOfOrderInASubPageLeaveNoPageOfTheReport) {
    TScriptedPrompts prompts;
    TQvReport report;
    report.NewTable(1, 3);
    AddNumbers(report, 3);
    SetStyle<TQVStylerList>(report, {-1, -1, 0}).DataListDt = "T";
    TQvPage& appendix = AddSubPage(report, "附页");
    appendix.NewTable(1, 3);
    // The page head at row 2 is below the detail at row 1. The report's own bands are in order,
    // yet its pages must go too.
    SetStyle<TQVStylerList>(appendix, {-1, 2, 1});
    EXPECT_EQ(ErrorOf([&] { report.Prepare(); }), "报表样式设置错误。");
    EXPECT_EQ(report.PreparedPageCount(), 0);
    EXPECT_THAT(prompts.Messages, ElementsAre());
}

TEST(StyleBands, LabelsAnswerTheMouseAsWideAsTheyWereDrawn) {
    TQvReport page;
    page.NewTable(1, 3);
    auto& style = SetStyle<TQVStylerMD>(page, {-1, -1, -1, -1, 1});
    const int top = page.GetRow(1)->Top;
    // The label's size is found by drawing, so before the first DrawDesign this point does not
    // count as a label.
    EXPECT_FALSE(style.IsOverBandLabel(40, top));

    TBitmapCanvas canvas(200, 200);
    style.DrawDesign(canvas);
    EXPECT_TRUE(style.IsOverBandLabel(40, top + 20));
    EXPECT_FALSE(style.IsOverBandLabel(40, top + 21));
    EXPECT_FALSE(style.IsOverBandLabel(5, top));
}

TEST(StyleBands, LabelsKeepLeftOfTheRowNumbersAndAnswerTheMouseWhereTheyAreDrawn) {
    for (const bool hot : {false, true}) {
        for (const int margin : {150, 250}) {
            TQvReport page;
            page.NewTable(1, 4);
            page.SetMargins({margin, margin, margin, margin});
            auto& style = SetStyle<TQVStylerMD>(page, {-1, -1, -1, 1, 2});
            style.LabelsHot = hot;
            // The canvas reaches 50 pixels past the left margin, so a label that ran on over the
            // row numbers or into the table would leave ink there and fail.
            TBitmapCanvas canvas(page.MarginPx.Left + 50, page.PageHeightPx);
            style.DrawDesign(canvas);

            const QImage& image = canvas.Image();
            const int numbers = page.MarginPx.Left - kRowMarkerWidth;
            int inkLeftOfNumbers = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                        ASSERT_LT(x, numbers) << margin << " at " << y;
                        ASSERT_TRUE(style.IsOverBandLabel(x, y)) << margin << " at " << x << ", " << y;
                        ++inkLeftOfNumbers;
                    }
                }
            }
            // Without any ink the loops above would pass with nothing checked.
            EXPECT_GT(inkLeftOfNumbers, 100) << margin;
        }
    }
}

TEST(StyleBands, LabelsThatFitStayOnOneLineAtTheirSize) {
    TQvReport page;
    page.NewTable(1, 4);
    page.SetMargins({250, 250, 250, 250});
    auto& style = SetStyle<TQVStylerMD>(page, {-1, -1, -1, -1, 1});
    TBitmapCanvas canvas(200, 200);
    style.DrawDesign(canvas);
    // Set after the drawing, so that the canvas measures the text in the label's full size and on
    // one line, for which the margin of 250 leaves room.
    canvas.SetFont(TFont("Arial", 11));
    EXPECT_EQ(style.LabelWidth, canvas.TextWidth(TText("细项合计")));
    EXPECT_EQ(style.LabelHeight, canvas.TextHeight());
}

TEST(StyleRecord, HasTheLayoutOfItsKindAndVersion) {
    const struct {
        int Code;
        int Version;
        int Size;
    } cases[] = {{1225, 33, 4},  {1225, 18, 0},  {99, 33, 4},    {1271, 33, 42}, {1271, 18, 38},
                 {1271, 15, 34}, {1271, 14, 30}, {1271, 3, 26},  {1271, 2, 25},  {1270, 33, 48},
                 {1270, 16, 43}, {1270, 5, 42},  {1267, 33, 40}, {1267, 32, 36}, {1004, 33, 44}};
    for (const auto& [code, version, size] : cases) {
        TQvReport page;
        page.Version = version;
        // The 100 zero bytes are more than the longest record, 48, so the position after loading
        // is the number of bytes read. For code 1271 it falls from 42 in version 33 to 25 in
        // version 2. Reading a field that a version lacks would shift whatever follows in the
        // stream.
        TMemoryStream zeros(QByteArray(100, 0));
        StylerClassByCode(code).Create(page)->LoadFromStream(zeros);
        EXPECT_EQ(zeros.Position(), size) << code << " of version " << version;
    }
}

TEST(StyleRecord, SurvivesSavingAndAssigning) {
    for (int kind = 1; kind < StylerManager().Count(); ++kind) {
        const TQvStyleClass& styleClass = *StylerManager().GetStyler(kind).StylerClass;
        TQvReport page;
        TMemoryStream blank;
        styleClass.Create(page)->SaveToStream(blank);
        // Read as a record, a run of small numbers gives every field but the texts a value of its own.
        TMemoryStream source;
        for (int n = 0; n < 200; ++n) {
            source.WriteInteger(n < 6 ? 3 : 0);
        }
        source.Seek(0);
        const auto loaded = styleClass.Create(page);
        loaded->LoadFromStream(source);
        // The copy is saved, not the loaded style, so one comparison covers loading, assigning and
        // saving.
        const auto copy = styleClass.Create(page);
        copy->Assign(*loaded);

        TMemoryStream saved;
        copy->SaveToStream(saved);
        EXPECT_EQ(saved.Bytes(), source.Bytes().left(blank.Size())) << styleClass.Code;
    }
}

TEST(AutoMerge, JoinsRunsAndKeepsThemInsideTheBlocksToTheLeft) {
    TQvReport report;
    AddTextRows(report, {"a|x|x", "A|x|x", "b|x|x", "b|y|y", "wide", "b|y|y", "b|y|y"});
    for (const auto& row : report.Rows) {
        // One mode per column. In the result, ^ is a cell joined to the one above. The third row
        // opens a new block in column 0, so column 1, held within its left block, begins again
        // with x, while column 2 joins on across that border. Case does not count: a and A join.
        const TQvAutoMerge modes[] = {TQvAutoMerge::Equal, TQvAutoMerge::WithinLeftBlock, TQvAutoMerge::Equal};
        for (const auto& cell : row->Cells) {
            // The row with a single cell takes no part, but it interrupts the runs: the equal rows
            // below it start anew.
            cell->AutoMerge = row->CellCount() == 3 ? modes[cell->ColIndex] : TQvAutoMerge::None;
        }
    }
    EXPECT_THAT(Prepared(report), ElementsAre("a|x|x ^|^|^ b|x|^ ^|y|y wide b|y|y ^|^|^"));
}

TEST(StyleProgress, CountsPagesAndStopsAfterThePageAtHand) {
    struct TWindow : TQvProgressWindow {
        void Start(TQvReport& report) override { Report = &report; }
        void StepPage() override {
            // Stopping on the second step leaves two pages, as the page being filled is still
            // finished.
            if (++Pages == 2) {
                Report->StopPrepare();
            }
        }
        TQvReport* Report = nullptr;
        int Pages = 0;
    };
    const TScopedValue factory(ProgressWindowFactory(), [] { return std::make_unique<TWindow>(); });
    // At 40 records a page both counts would need 7 pages. The window comes into use above 250
    // records, so 251 stop after page 2 while 250 run to the end.
    for (const auto& [records, pages] : {std::pair{250, 7}, {251, 2}}) {
        TQvReport report;
        AddTextRow(report, "=T.N", 20);
        AddNumbers(report, records);
        auto& style = SetStyle<TQVStylerList>(report, {-1, -1, 0});
        style.DataListDt = "T";
        style.DtCount = 40;
        report.PreviewOptions.ShowProgress = true;
        report.Prepare();
        EXPECT_EQ(report.PreparedPageCount(), pages);
    }
}

TEST(FixedTable, IsCutWhereTheRowsEnd) {
    // Besides their own heights the rows need two more pixels: 40 rows of 25 take 1000 and fit
    // into 1002 but not into 1001, where a page gets 39. A row taller than the page has one to
    // itself, and no rows give no page.
    const struct {
        std::vector<int> Heights;
        int Room;
        std::vector<int> RowsPerPage;
    } cases[] = {
        {std::vector(100, 25), 1002, {40, 40, 20}},
        {std::vector(100, 25), 1001, {39, 39, 22}},
        // The last row too goes on to the next page when it does not fit, also beside a row taller than a page.
        {std::vector(5, 25), 102, {4, 1}},
        {{25, 25, 25, 60}, 102, {3, 1}},
        {{25, 500}, 102, {1, 1}},
        {{500, 25, 25, 500, 25, 25, 25, 25, 25, 25}, 102, {1, 2, 1, 4, 2}},
        {{500, 500}, 102, {1, 1}},
        {{}, 102, {}},
    };
    for (const auto& [heights, room, rowsPerPage] : cases) {
        TQvReport report;
        SetPrintableHeight(report, room);
        QStringList expected;
        for (const int height : heights) {
            // The count of rows so far becomes the row's text, so the last check can see a row
            // lost, repeated or moved.
            AddTextRow(report, "=0+" + TText::Number(expected.size()), height);
            expected.append(QString::number(expected.size()));
        }
        const QStringList pages = Prepared(report);
        std::vector<int> counts;
        for (const QString& page : pages) {
            counts.push_back(static_cast<int>(page.count(' ')) + 1);
        }
        EXPECT_EQ(counts, rowsPerPage);
        EXPECT_EQ(pages.join(' '), expected.join(' '));
    }
}

TEST(FixedTable, BreaksAboveAMergeThatTheBreakWouldCut) {
    TQvReport report;
    AddTextRows(report, {"a|0", "a|1", "m|2", "m|3", "a|4", "a|5", "a|6"});
    // Column 0, rows 2 to 3. Three rows fit into 90, so a plain break would fall between m|2 and
    // m|3; it moves above the merge instead.
    report.MergeRect({0, 2, 0, 3});
    SetPrintableHeight(report, 90);
    EXPECT_THAT(Prepared(report), ElementsAre("a|0 a|1", "m|2 ^|3 a|4", "a|5 a|6"));

    // One that opens a page and fills it exactly keeps it to itself.
    TQvReport filled;
    AddTextRows(filled, {"a|0", "m|1"});
    AddTextRow(filled, "m|2", 65);
    AddTextRows(filled, {"a|3", "a|4"});
    // Row m|1 would fit below a|0, but its merged partner would not, so both move. Together they
    // fill the second page, and a|3 waits for the third.
    filled.MergeRect({0, 1, 0, 2});
    SetPrintableHeight(filled, 90);
    EXPECT_THAT(Prepared(filled), ElementsAre("a|0", "m|1 ^|2", "a|3 a|4"));
}

TEST(FixedTable, SplitsAMergeAtThePageBreak) {
    TQvReport report;
    AddTextRows(report, {"m|1", "m|2", "m|3", "m|4", "m|5", "m|6"});
    // No page can hold all six rows, so moving the merge would not help and it is cut at each
    // break. The text stays with the first part; later parts are merges of their own and start
    // empty.
    report.MergeRect({0, 0, 0, 5});
    SetPrintableHeight(report, 60);
    EXPECT_THAT(Prepared(report), ElementsAre("m|1 ^|2", "|3 ^|4", "|5 ^|6"));
}

}  // namespace
}  // namespace qv::test
