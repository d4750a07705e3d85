// The kinds that bring another document into a cell: rich text, sub-reports and report views.
#include "model/cells/cell_fixture.h"
#include "model/cells/report_view_cell.h"
#include "model/cells/rich_text_cell.h"
#include "model/cells/sub_report_cell.h"
#include "model/styles/style_list.h"
#include "support/report_fixture.h"

namespace qv::test {
namespace {

class EmbeddedCells : public TCellKindTest {
protected:
    template <class Kind>
    Kind& CellOfKind(int row, int column = 0) {
        return static_cast<Kind&>(*Report.ReplaceCell({column, row}, Kind::kClass));
    }

    /// The sub-page "Sub", which lists the numbers from 1, three to a page.
    void AddNumberPages(int count) {
        AddNumbers(Report, count);
        TQvPage& page = AddSubPage(Report, "Sub");
        AddTextRow(page, "=T.N");
        auto& style = SetStyle<TQVStylerList>(page, {kNoBandRow, kNoBandRow, 0});
        style.DataListDt = "T";
        style.DtCount = 3;
    }

    /// What the view in the first cell of each prepared page holds.
    QStringList ViewTexts() const {
        QStringList texts;
        for (int i = 0; i < Report.PreparedPageCount(); ++i) {
            const auto page = LoadPage(Report, i);
            texts += RowTexts(*static_cast<TQVReportView&>(*page->GetCell(0, 0)).StoredReport).join(' ');
        }
        return texts;
    }
};

TEST_F(EmbeddedCells, RichTextFillsItsFieldsOncePerRecordAndNotInTheDesigner) {
    AddTable(Report, "T", "N", {{TText("a")}, {TText("&[1+1]")}});
    Report.SetFlag(IfCalcAfterPage, true);
    AddTextRow(Report, " ");
    auto& cell = CellOfKind<TQVRichText>(0);
    cell.RichEdit.SetPlainText("第&[T.N]号");
    Report.SetState(kStateDesigning);
    cell.Calculate();
    Report.SetState(0);
    SetStyle<TQVStylerList>(Report, {kNoBandRow, kNoBandRow, 0}).DataListDt = "T";

    Report.Prepare();
    EXPECT_EQ(static_cast<TQVRichText&>(*LoadPage(Report, 0)->GetCell(1, 0)).RichEdit.PlainText(), "第&[1+1]号");
}

// Prepared output is calculated again: a free cell in the second pass, a view's copy after its page.
TEST_F(EmbeddedCells, DataThatLooksLikeARichTextFieldIsNotFilledInAgain) {
    AddTable(Report, "T", "N", {{TText("&[1+1]")}});
    Report.IfTwicePrepare = true;
    AddTextRow(Report, "=T.N");
    auto& free = static_cast<TQVRichText&>(Report.AddObject(TQVRichText::kClass.Create()));
    free.RichEdit.SetPlainText("第&[T.N]号");
    SetStyle<TQVStylerList>(Report, {kNoBandRow, kNoBandRow, 0}).DataListDt = "T";
    Report.Prepare();
    EXPECT_EQ(static_cast<TQVRichText&>(*LoadPage(Report, 0)->Objects[0]).RichEdit.PlainText(), "第&[1+1]号");
}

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
    LoadRecord(Report, RecordOf(Report));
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
    CellOfKind<TQVRichText>(0).RichEdit.LoadRtf("{\\rtf1 \\'d6\\'d0{\\b cut");
    Report.Header.RichText.LoadRtf("{\\rtf1 head{\\i er\\pa");
    Report.Footer.RichText.LoadRtf("{\\rtf1 foot" + QByteArray(500, '{') + "deep");
    for (int reload = 0; reload < 2; ++reload) {
        TQvReport copy;
        LoadRecord(copy, RecordOf(Report));
        EXPECT_EQ(static_cast<TQVRichText&>(*copy.GetCell(0, 0)).RichEdit.PlainText(), "中cut");
        EXPECT_EQ(RowTexts(copy).back(), "after");
        EXPECT_EQ(copy.Header.RichText.PlainText(), "header");
        EXPECT_EQ(copy.Footer.RichText.PlainText(), "foot");
        LoadRecord(Report, RecordOf(copy));
    }
}

TEST_F(EmbeddedCells, ASubReportReplacesItsRowInEveryRecord) {
    AddNumberPages(6);
    AddTable(Report, "M", "Name", {{TText("a")}, {TText("b")}});
    AddTextRows(Report, {"=M.Name", "x", "end"});
    CellOfKind<TQVSubReport>(1).SubReportName = "SUB";
    SetStyle<TQVStylerList>(Report, {kNoBandRow, kNoBandRow, 0}).DataListDt = "M";
    EXPECT_EQ(Prepared(Report), QStringList{"a 1 2 3 4 5 6 end b 1 2 3 4 5 6 end"});
}

TEST_F(EmbeddedCells, ASubReportUndoesTheMergesOfItsRow) {
    AddNumberPages(2);
    AddTextRows(Report, {"top|a", "x|m", "end|z"});
    Report.MergeRect({1, 1, 1, 2});
    CellOfKind<TQVSubReport>(1).SubReportName = "Sub";
    EXPECT_EQ(Prepared(Report), QStringList{"top|a 1 2 end|"});

    static_cast<TQVSubReport&>(Cell(1, 0)).SubReportName = "Missing";
    Report.ClearPages();
    EXPECT_EQ(Prepared(Report).size(), 1);
    EXPECT_EQ(LoadPage(Report, 0)->RowCount(), 3);
}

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
    EXPECT_EQ(LoadPage(Report, 1)->GetRow(0)->GetHeight(), 3 * kRowHeight + 2);
}

TEST_F(EmbeddedCells, AReportViewIsAWindowFromTheSourcesMargins) {
    AddTextRow(AddSubPage(Report, "Sub"), " ").SetFillColor(kColorRed);
    AddTextRow(Report, " ");
    auto& view = CellOfKind<TQVReportView>(0);
    view.SourceName = "Sub";
    constexpr TRect kWindow{10, 20, 59, 119};
    EXPECT_TRUE(AreaOf(Drawn(view, kWindow), Qt::red).IsEmpty());

    Report.SetState(kStateDesigning);
    const TRect shown = AreaOf(Drawn(view, kWindow), Qt::red);
    EXPECT_EQ(shown.Right, 60);
    EXPECT_EQ(shown.Bottom, 20 + kRowHeight);
}

TEST_F(EmbeddedCells, ViewsNestedWithoutEndAreRefused) {
    TQvReport* page = &Report;
    for (int depth = 0; depth < 100; ++depth) {
        page = static_cast<TQVReportView&>(page->AddObject(TQVReportView::kClass.Create())).StoredReport.get();
    }
    TQvReport copy;
    EXPECT_THROW(LoadRecord(copy, RecordOf(Report)), EStreamError);
}

}  // namespace
}  // namespace qv::test
