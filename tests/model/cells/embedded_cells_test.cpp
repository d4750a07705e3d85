// The kinds that bring another document into a cell: rich text, sub-reports and report views.
#include "model/cells/cell_fixture.h"
#include "model/cells/report_view_cell.h"
#include "model/cells/rich_text_cell.h"
#include "model/cells/sub_report_cell.h"
#include "model/styles/style_group.h"
#include "model/styles/style_list.h"
#include "support/report_fixture.h"

namespace qv::test {
namespace {

// Each test works on the fixture's Report, and the helpers here build the documents that get
// embedded. Helpers that take a report are static, so that tests looping over cases can pass a
// fresh one.
class EmbeddedCells : public TCellKindTest {
protected:
    // The cast is unchecked and relies on ReplaceCell creating a cell of the class it is given.
    // The position goes in as column, then row, whereas GetCell and Cell take the row first.
    template <class Kind>
    Kind& CellOfKind(int row, int column = 0) {
        return static_cast<Kind&>(*Report.ReplaceCell({column, row}, Kind::kClass));
    }

    void AddNumberPages(int count) { AddNumberPages(Report, count); }

    /// The sub-page "Sub", which lists the numbers from 1, three to a page.
    static void AddNumberPages(TQvReport& report, int count) {
        AddNumbers(report, count);
        TQvPage& page = AddSubPage(report, "Sub");
        AddTextRow(page, "=T.N");
        // The entries name the rows of report head, page head and records, in that order. Here the
        // page has no heads and row 0 repeats for each record.
        auto& style = SetStyle<TQVStylerList>(page, {kNoBandRow, kNoBandRow, 0});
        style.DataListDt = "T";
        // Sets the source's page count: 7 numbers give the pages 1 2 3, 4 5 6 and 7, and 9 give
        // three full ones.
        style.DtCount = 3;
    }

    /// A list of `records` numbers from 10, two to a page, with a page total, over bands of one row each from the
    /// report head, and a view in "same page number" mode of "Sub" in the band at `viewRow`.
    static void BuildViewList(TQvReport& report, int records, int viewRow, bool grouped,
                              const TText& pageFoot = "=sum(M,M.N)") {
        TRecords numbers;
        for (int n = 1; n <= records; ++n) {
            // The integer division makes the group keys. Records 1 and 2 get key 0, records 3 to 5
            // key 1 and records 6 to 8 key 2, so the first group is one record shorter than the
            // next two.
            numbers.push_back({n / 3, 10 * n});
        }
        AddTable(report, "M", "K,N", numbers);
        // Row numbers here are what `viewRow` counts in, and they shift with the group bands: the
        // page foot is row 3 in a plain list but row 5 in a grouped one.
        AddTextRows(report, grouped ? std::vector<TText>{"rh", "ph", "g", "=M.N", "gf", pageFoot, "rf"}
                                    : std::vector<TText>{"rh", "ph", "=M.N", pageFoot, "rf"});
        // The view takes the place of the text in its row, so that band's own text is missing from
        // the expected pages. With `viewRow` 1, for instance, no "ph" is printed. The rows have to
        // exist before this call.
        auto& view = static_cast<TQVReportView&>(*report.ReplaceCell({0, viewRow}, TQVReportView::kClass));
        view.SourceName = "Sub";
        view.MultiPageMode = TQvMultiPageMode::SameNumber;
        if (grouped) {
            auto& style = SetStyle<TQVStyleGroup>(report, {0, 1, 2, 3, 4, 5, 6});
            style.DataListDt = "M";
            style.GroupField = "K";
            // Ends a page with each key, so the page length follows the group: 5 records make a
            // page of two and a page of three.
            style.GroupStartNewPage = true;
        } else {
            auto& style = SetStyle<TQVStylerList>(report, {0, 1, 2, 3, 4});
            style.DataListDt = "M";
            style.DtCount = 2;
        }
    }

    /// The first cells of each prepared page's rows, a view's as its rows in brackets.
    static QStringList PagesWithViews(const TQvReport& report) {
        QStringList pages;
        for (int i = 0; i < report.PreparedPageCount(); ++i) {
            const auto page = LoadPage(report, i);
            QStringList texts;
            for (int row = 0; row < page->RowCount(); ++row) {
                const auto* view = dynamic_cast<const TQVReportView*>(page->GetCell(row, 0));
                // The brackets keep a view's rows apart from the page's own. A view with nothing
                // to show still appears, as "[]", which tells an empty copy from a band that was
                // not printed.
                texts += view ? "[" + RowTexts(*view->StoredReport).join(' ') + "]"
                              : page->GetCell(row, 0)->GetDisplayText();
            }
            pages += texts.join(' ');
        }
        return pages;
    }

    /// What the view in the first cell of each prepared page holds.
    QStringList ViewTexts() const {
        QStringList texts;
        for (int i = 0; i < Report.PreparedPageCount(); ++i) {
            const auto page = LoadPage(Report, i);
            // The cast is unchecked, so this suits only reports whose every prepared page has a
            // view in its first cell.
            texts += RowTexts(*static_cast<TQVReportView&>(*page->GetCell(0, 0)).StoredReport).join(' ');
        }
        return texts;
    }
};

// The second record's value is itself written like a field. Filling in the prepared text a second
// time would turn "第&[1+1]号" into "第2号", so the test can tell one pass from two.
TEST_F(EmbeddedCells, RichTextFillsItsFieldsOncePerRecordAndNotInTheDesigner) {
    AddTable(Report, "T", "N", {{TText("a")}, {TText("&[1+1]")}});
    Report.SetFlag(IfCalcAfterPage, true);
    AddTextRow(Report, " ");
    auto& cell = CellOfKind<TQVRichText>(0);
    cell.RichEdit.SetPlainText("第&[T.N]号");
    // Calculating in the designer must leave the template's text alone. Had it filled in "&[T.N]"
    // here, the field would be gone and both records would print the same text.
    Report.SetState(kStateDesigning);
    cell.Calculate();
    Report.SetState(0);
    SetStyle<TQVStylerList>(Report, {kNoBandRow, kNoBandRow, 0}).DataListDt = "T";

    Report.Prepare();
    // Row 1 is the second record's row, the one whose value looks like a field.
    EXPECT_EQ(static_cast<TQVRichText&>(*LoadPage(Report, 0)->GetCell(1, 0)).RichEdit.PlainText(), "第&[1+1]号");
}

// Prepared output is calculated again: a free cell in the second pass, a view's copy after its page.
TEST_F(EmbeddedCells, DataThatLooksLikeARichTextFieldIsNotFilledInAgain) {
    AddTable(Report, "T", "N", {{TText("&[1+1]")}});
    // Prepares the report in two passes, so the free object is met by a second calculation after
    // its field already has the data in it.
    Report.IfTwicePrepare = true;
    AddTextRow(Report, "=T.N");
    // A free object belongs to the page and not to a table cell, which is why the prepared one is
    // looked up in Objects.
    auto& free = static_cast<TQVRichText&>(Report.AddObject(TQVRichText::kClass.Create()));
    free.RichEdit.SetPlainText("第&[T.N]号");
    SetStyle<TQVStylerList>(Report, {kNoBandRow, kNoBandRow, 0}).DataListDt = "T";
    Report.Prepare();
    EXPECT_EQ(static_cast<TQVRichText&>(*LoadPage(Report, 0)->Objects[0]).RichEdit.PlainText(), "第&[1+1]号");
}

// The rich text sits in the source page here, so it is filled in while the source is prepared and
// then stored in the view's copy. Calculating the outer page afterwards must not reach into that
// copy and turn "&[1+1]" into "2".
TEST_F(EmbeddedCells, DataThatLooksLikeARichTextFieldStaysInAReportViewsCopy) {
    AddTable(Report, "T", "N", {{TText("&[1+1]")}});
    TQvPage& sub = AddSubPage(Report, "Sub");
    AddTextRow(sub, " ");
    static_cast<TQVRichText&>(*sub.ReplaceCell({0, 0}, TQVRichText::kClass)).RichEdit.SetPlainText("&[T.N]");
    SetStyle<TQVStylerList>(sub, {kNoBandRow, kNoBandRow, 0}).DataListDt = "T";
    Report.SetFlag(IfCalcAfterPage, true);
    AddTextRow(Report, " ");
    CellOfKind<TQVReportView>(0).SourceName = "Sub";
    SetStyle<TQVStylerList>(Report, {kNoBandRow, kNoBandRow, 0}).DataListDt = "T";
    Report.Prepare();
    const auto page = LoadPage(Report, 0);
    const TQvReport& copy = *static_cast<TQVReportView&>(*page->GetCell(0, 0)).StoredReport;
    EXPECT_EQ(static_cast<TQVRichText&>(*copy.GetCell(0, 0)).RichEdit.PlainText(), "&[1+1]");
}

// A view without a source page shows its stored copy: the template's fields are filled in, and only once.
TEST_F(EmbeddedCells, AReportViewsStoredCopyFillsInItsRichTextFields) {
    AddTable(Report, "T", "N", {{TText("&[1+1]")}});
    AddTextRow(Report, " ");
    auto& view = CellOfKind<TQVReportView>(0);
    AddTextRow(*view.StoredReport, " ");
    static_cast<TQVRichText&>(*view.StoredReport->ReplaceCell({0, 0}, TQVRichText::kClass))
        .RichEdit.SetPlainText("第&[T.N]号&[2+2]");
    SetStyle<TQVStylerList>(Report, {kNoBandRow, kNoBandRow, 0}).DataListDt = "T";
    // Sends the template through its record, so the stored copy that gets prepared is one that was
    // loaded. `view` refers to the cell from before this load and is not used after it.
    LoadRecord(Report, RecordOf(Report));
    // One report is prepared three times. The later rounds would print the first round's text if
    // preparing had filled in the template's copy, and the last one shows that switching the flag
    // back leaves no trace.
    for (const bool afterPage : {false, true, false}) {
        Report.SetFlag(IfCalcAfterPage, afterPage);
        Report.Prepare();
        const auto page = LoadPage(Report, 0);
        const TQvReport& copy = *static_cast<TQVReportView&>(*page->GetCell(0, 0)).StoredReport;
        EXPECT_EQ(static_cast<TQVRichText&>(*copy.GetCell(0, 0)).RichEdit.PlainText(), "第&[1+1]号4") << afterPage;
    }
}

// Rich text cut short in a database field must not cost the template: each record keeps what its text holds.
TEST_F(EmbeddedCells, RichTextCutShortLoadsWithWhatItHolds) {
    AddTextRows(Report, {" ", "after"});
    // The two escaped bytes are one Chinese character, so the text has to be decoded as a pair of
    // bytes before the unclosed bold group is read.
    CellOfKind<TQVRichText>(0).RichEdit.LoadRtf("{\\rtf1 \\'d6\\'d0{\\b cut");
    Report.Header.RichText.LoadRtf("{\\rtf1 head{\\i er\\pa");
    // Only the text before the pile of open groups is expected back. "deep" is dropped, and the
    // nesting must not make loading fail.
    Report.Footer.RichText.LoadRtf("{\\rtf1 foot" + QByteArray(500, '{') + "deep");
    // The second round reads what the first one wrote, so text that was recovered once must also
    // survive being saved and loaded again.
    for (int reload = 0; reload < 2; ++reload) {
        TQvReport copy;
        LoadRecord(copy, RecordOf(Report));
        EXPECT_EQ(static_cast<TQVRichText&>(*copy.GetCell(0, 0)).RichEdit.PlainText(), "中cut");
        // The row after the rich text shows that reading went on at the right place in the record.
        EXPECT_EQ(RowTexts(copy).back(), "after");
        EXPECT_EQ(copy.Header.RichText.PlainText(), "header");
        EXPECT_EQ(copy.Footer.RichText.PlainText(), "foot");
        LoadRecord(Report, RecordOf(copy));
    }
}

// The source's pages of three do not break up the output: all six numbers follow one another in
// place of the row "x". They start again from 1 for the second record.
TEST_F(EmbeddedCells, ASubReportReplacesItsRowInEveryRecord) {
    AddNumberPages(6);
    AddTable(Report, "M", "Name", {{TText("a")}, {TText("b")}});
    AddTextRows(Report, {"=M.Name", "x", "end"});
    // Differs in case from the page's name "Sub", which must still be found.
    CellOfKind<TQVSubReport>(1).SubReportName = "SUB";
    SetStyle<TQVStylerList>(Report, {kNoBandRow, kNoBandRow, 0}).DataListDt = "M";
    EXPECT_EQ(Prepared(Report), QStringList{"a 1 2 3 4 5 6 end b 1 2 3 4 5 6 end"});
}

TEST_F(EmbeddedCells, ASubReportUndoesTheMergesOfItsRow) {
    AddNumberPages(2);
    AddTextRows(Report, {"top|a", "x|m", "end|z"});
    // Joins column 1 of rows 1 and 2, so the merge reaches from the sub-report's row into the one
    // below. The last row then prints as "end|", with its second cell empty.
    Report.MergeRect({1, 1, 1, 2});
    CellOfKind<TQVSubReport>(1).SubReportName = "Sub";
    EXPECT_EQ(Prepared(Report), QStringList{"top|a 1 2 end|"});

    // With no page of that name the row stays, so the prepared page has the template's three rows.
    static_cast<TQVSubReport&>(Cell(1, 0)).SubReportName = "Missing";
    Report.ClearPages();
    EXPECT_EQ(Prepared(Report).size(), 1);
    EXPECT_EQ(LoadPage(Report, 0)->RowCount(), 3);
}

// The outer report has no list of its own. In the default mode it makes one page with the source's
// first page, and in "same page number" mode it makes as many as the source has, here three for 7
// numbers.
TEST_F(EmbeddedCells, AReportViewShowsTheFirstOrEveryPageOfItsSource) {
    AddNumberPages(7);
    AddTextRow(Report, " ");
    CellOfKind<TQVReportView>(0).SourceName = "Sub";
    Report.Prepare();
    EXPECT_EQ(ViewTexts(), QStringList{"1 2 3"});

    auto& view = static_cast<TQVReportView&>(Cell(0, 0));
    view.MultiPageMode = TQvMultiPageMode::SameNumber;
    view.SetViewOption(kViewAutoHeight, true);
    Report.Prepare();
    EXPECT_EQ(ViewTexts(), (QStringList{"1 2 3", "4 5 6", "7"}));
    // The source's second page has three rows, so the row holding the view grows to three row
    // heights plus 2.
    EXPECT_EQ(LoadPage(Report, 1)->GetRow(0)->GetHeight(), 3 * kRowHeight + 2);
}

// Pages that walk records are the style's own: page k shows the source's page k, each record is printed once, and
// pages without records show the rest of the source.
TEST_F(EmbeddedCells, AReportViewInAListShowsTheSourcesPageOfEachPage) {
    const struct {
        int Records;
        int ViewRow;
        bool Grouped;
        QStringList Pages;
    } cases[] = {
        {6, 1, false, {"rh [1 2 3] 10 20 30", "[4 5 6] 30 40 70", "[7 8 9] 50 60 110 rf"}},
        {2, 1, false, {"rh [1 2 3] 10 20 30 rf", "[4 5 6] 0", "[7 8 9] 0"}},
        {0, 1, false, {"rh [1 2 3] 0 rf", "[4 5 6] 0", "[7 8 9] 0"}},
        {2, 3, false, {"rh ph 10 20 [1 2 3] rf", "ph [4 5 6]", "ph [7 8 9]"}},
        {2, 0, false, {"[1 2 3] ph 10 20 30 rf"}},
        {8, 1, false, {"rh [1 2 3] 10 20 30", "[4 5 6] 30 40 70", "[7 8 9] 50 60 110", "[] 70 80 150 rf"}},
        {5, 1, true, {"rh [1 2 3] g 10 20 gf 30", "[4 5 6] g 30 40 50 gf 120 rf", "[7 8 9] 0"}},
        {8, 5, true, {"rh ph g 10 20 gf [1 2 3]", "ph g 30 40 50 gf [4 5 6]", "ph g 60 70 80 gf [7 8 9] rf"}},
        {2, 5, true, {"rh ph g 10 20 gf [1 2 3] rf", "ph [4 5 6]", "ph [7 8 9]"}},
    };
    for (const auto& test : cases) {
        // Each case gets a new report. The guards are declared after it, so they are undone before
        // it is destroyed.
        TQvReport report;
        const TCurReportGuard current(&report);
        const TParserBindingGuard binding(report);
        AddNumberPages(report, 9);
        BuildViewList(report, test.Records, test.ViewRow, test.Grouped);
        report.Prepare();
        EXPECT_EQ(PagesWithViews(report), test.Pages) << test.Records << " " << test.ViewRow << " " << test.Grouped;
    }
}

// The pages that follow the last record's hold none: their totals are 0 and their running totals count every record.
TEST_F(EmbeddedCells, TheSourcesFurtherPagesTotalNoRecordAndRunEveryRecord) {
    // Seven cells side by side: sum and count of the page, running sum and count, sum over all
    // records, the current record's field and the page number.
    const TText foot = "=sum(M,M.N)|=count(M)|=sumTotal(M,M.N)|=countTotal(M)|=sumAll(M,M.N)|=M.N|=页码#";
    for (const bool grouped : {false, true}) {
        TQvReport report;
        const TCurReportGuard current(&report);
        const TParserBindingGuard binding(report);
        AddNumberPages(report, 9);
        // Both records share key 0, so the grouped and the plain list each have one page of
        // records and the same totals.
        BuildViewList(report, 2, 1, grouped, foot);
        report.Prepare();
        // Stops the test here if pages are missing, since the lines below load pages by number.
        ASSERT_EQ(report.PreparedPageCount(), 3) << grouped;
        // On this page the report foot follows the page foot, so the totals are not the last row.
        // On the further pages they are.
        EXPECT_THAT(RowTexts(*LoadPage(report, 0)), testing::Contains("30|2|30|2|30|20|1")) << grouped;
        // The page's own sum and count are 0, the running ones stay at 30 and 2, and "=M.N" still
        // gives the last record's 20. Only the page number moves on.
        EXPECT_EQ(RowTexts(*LoadPage(report, 1)).last(), "0|0|30|2|30|20|2") << grouped;
        EXPECT_EQ(RowTexts(*LoadPage(report, 2)).last(), "0|0|30|2|30|20|3") << grouped;
    }
}

TEST_F(EmbeddedCells, AReportViewIsAWindowFromTheSourcesMargins) {
    AddTextRow(AddSubPage(Report, "Sub"), " ").SetFillColor(kColorRed);
    AddTextRow(Report, " ");
    auto& view = CellOfKind<TQVReportView>(0);
    view.SourceName = "Sub";
    constexpr TRect kWindow{10, 20, 59, 119};
    // Nothing has been prepared yet, so outside the designer there is no copy to draw.
    EXPECT_TRUE(AreaOf(Drawn(view, kWindow), Qt::red).IsEmpty());

    Report.SetState(kStateDesigning);
    // In the designer the source itself is drawn. Its first row starts at the window's top left
    // corner, with no margin in front, and is cut off at the window's right edge: pixel 59 is the
    // last red one, so Right is 60.
    const TRect shown = AreaOf(Drawn(view, kWindow), Qt::red);
    EXPECT_EQ(shown.Right, 60);
    EXPECT_EQ(shown.Bottom, 20 + kRowHeight);
}

// Each view's stored report gets another view, 100 levels down. Loading recurses with the depth,
// so a record like this has to end in a stream error instead of using up the stack.
TEST_F(EmbeddedCells, ViewsNestedWithoutEndAreRefused) {
    TQvReport* page = &Report;
    // `page` only points at the current level. Each stored report is owned by the view above it,
    // and the whole chain by Report.
    for (int depth = 0; depth < 100; ++depth) {
        page = static_cast<TQVReportView&>(page->AddObject(TQVReportView::kClass.Create())).StoredReport.get();
    }
    TQvReport copy;
    EXPECT_THROW(LoadRecord(copy, RecordOf(Report)), EStreamError);
}

}  // namespace
}  // namespace qv::test
