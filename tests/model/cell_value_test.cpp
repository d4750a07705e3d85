/*
 * Covers how a cell turns its text into a value and how that value is shown. The fixture gives the
 * report a 2 by 2 table and a one-record dataset named Orders; many tests pass a text through
 * Calculated, which writes and calculates cell 0,0, and then read the cell back. The outcome
 * depends on the report state set beforehand: while preparing, the result replaces the expression
 * in GetText, unless the expression must wait for page numbers or other cells.
 */
#include "model/cells/format_manager.h"
#include "model/cells/numeric_cell.h"
#include "model/data/data_list.h"
#include "model/data/variants.h"
#include "model_fixture.h"
#include "platform/data/memory_table.h"

namespace qv::test {
namespace {

class CellValue : public TModelTest {
protected:
    CellValue() {
        Report.NewTable(2, 2);
        FOrders.FieldDefs = {{"Amount", TFieldType::ftInteger}, {"Cancelled", TFieldType::ftString}};
        FOrders.Open();
        FOrders.Append();
        FOrders.FieldByName("Amount").SetValue(42);
        // The name holds the letters "cell", as does Excellent in the tests below: neither this
        // field nor a quoted word may pass for a reference to a cell.
        FOrders.FieldByName("Cancelled").SetValue("no");
        FOrders.Post();
        Report.DataSets->SetDataSet("Orders", &FOrders);
    }

    TQvReportCell& Calculated(const TText& text) {
        Cell(0, 0).Memo.SetText(text);
        Cell(0, 0).Calculate();
        return Cell(0, 0);
    }

private:
    TMemoryTable FOrders;
};

TEST_F(CellValue, TellsExpressionsFromPlainText) {
    Report.Macros.Items = {{"Ten", "10", "", true}, {"Off", "1", "", false}};
    const std::pair<const char*, const char*> cases[] = {
        {"=5", "=5"},     {"=5+1", "6"},     {"'Orders.Amount", "42"},    {"'Orders.", "'Orders."},
        {"合计", "合计"}, {"=&Ten*2", "20"}, {"='&Off&ten'", "&Off&ten"}, {"", ""},
    };
    // A number alone after = stays text, and so does a quote before an incomplete field name. &Ten
    // becomes 10, so 10*2 gives 20.
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(Calculated(text).GetValueText(), value) << text;
        EXPECT_EQ(Cell(0, 0).GetText(), text) << "nothing is frozen outside a preparation";
    }
}

TEST_F(CellValue, FreezesUnlessPageNumbersOrCellsAreRead) {
    AddFreeCell("Cell1").SetText("x");
    Report.SetState(kStatePreparing);
    const std::pair<const char*, const char*> cases[] = {
        {"=Orders.Amount", "42"}, {"=Orders.Cancelled", "no"},    {"='Excellent'", "Excellent"},
        {"=页码#", "=页码#"},     {"=Cell1.Text", "=Cell1.Text"}, {"=Cell_1_2", "=Cell_1_2"},
    };
    for (const auto& [text, frozen] : cases) {
        EXPECT_EQ(Calculated(text).GetText(), frozen);
    }
    // In the second pass an expression with the page number freezes too; times 0 plus 7 makes the
    // result independent of the page.
    Report.SetState(kStatePreparing | kStateSecondPass);
    EXPECT_EQ(Calculated("=页码#*0+7").GetText(), "7");
}

TEST_F(CellValue, TellsWhichExpressionsReadOtherCells) {
    AddFreeCell("Cell1").SetText("x");
    const std::pair<const char*, bool> cases[] = {
        {"=Cell1.Text", true},    {"'Cell1.Text", true},     {"=Excellent+1", true}, {"=Orders.Amount", false},
        {"='Cell1.Text'", false}, {"'Orders.Amount", false}, {"Cell1.Text", false},
    };
    // An undefined name such as Excellent counts as reading a cell, while a quoted text, or one
    // without a leading = or ', does not.
    for (const auto& [text, reads] : cases) {
        Cell(0, 0).Memo.SetText(text);
        EXPECT_EQ(Cell(0, 0).ReadsOtherCells(), reads) << text;
    }
}

TEST_F(CellValue, DataThatLooksLikeAFormulaIsNeverRun) {
    Report.SetState(kStatePreparing);
    for (const char* data : {"=1+1", "'Orders.Amount", " =1+1 ", "\r\n=1+1"}) {
        const QString expected = QString(data).trimmed();
        Report.Variants->SetVariable("Data", data);
        // The first calculation freezes the data as the cell's text, and the second must not take
        // that text for a formula: =1+1 stays =1+1 and does not become 2.
        Calculated("=Data").Calculate();
        EXPECT_EQ(Cell(0, 0).GetValueText().trimmed(), expected);

        TQvReport reloaded;
        TQvPreparedPage(Report, false).LoadInto(reloaded);
        reloaded.CopyRowsBelow(0, 0);
        // The same must hold after storing, loading and copying the row. The copy in row 1 is
        // compared untrimmed, so it no longer has the blanks around the data.
        reloaded.CalcRows(0, 1);
        EXPECT_EQ(reloaded.GetCell(0, 0)->GetValueText().trimmed(), expected);
        EXPECT_EQ(reloaded.GetCell(1, 0)->GetValueText(), expected);
    }
    // A text set directly is an expression again, even in a cell that held data.
    Cell(0, 0).SetText("=2+2");
    EXPECT_EQ(Cell(0, 0).GetValueText(), "4");
}

TEST_F(CellValue, ScriptRunsOnceAndOnlyWhilePreparing) {
    Report.Variants->SetVariable("Runs", 0);
    Cell(0, 0).Script = {"begin Runs := Runs + 1; Text := 'set'; FillColor := clRed end"};
    Cell(0, 0).Calculate();
    Report.SetState(kStatePreparing);
    Cell(0, 0).Calculate();
    Cell(0, 0).Calculate();
    EXPECT_EQ(Report.Variants->VariableByName("Runs").Value.ToInteger(), 1);
    EXPECT_EQ(Cell(0, 0).GetDisplayText(), "set");
    EXPECT_EQ(Cell(0, 0).FillColor, kColorRed);
}

TEST_F(CellValue, FailureNamesThePlace) {
    // The message counts rows and columns from 1, and the cause stands before the place, hence
    // endsWith.
    EXPECT_TRUE(ErrorOf([&] { Cell(1, 0).SetText("='a'*2"); }).endsWith("\r\n单元格[2行,1格] 表达式22: 'a'*2"));
    EXPECT_TRUE(ErrorOf([&] { AddFreeCell("Title").SetText("='a'*2"); }).endsWith("\r\n对象:Title,表达式: 'a'*2"));
}

TEST_F(CellValue, LongPaddedValueLosesOnlyItsTrailingBlanks) {
    const QString value = "   " + QString(47, 'x');
    // 50 characters and 10 blanks: the trailing blanks go, the 3 leading ones stay. The 11
    // characters below are short enough to keep theirs.
    Cell(0, 0).SetValueText(value + QString(10, ' '));
    EXPECT_EQ(Cell(0, 0).GetDisplayText(), value);
    Cell(0, 0).SetValueText("short      ");
    EXPECT_EQ(Cell(0, 0).GetDisplayText(), "short      ");
}

TEST_F(CellValue, NumbersAndDatesShowThroughTheirFormats) {
    const struct {
        const TQvClass& Kind;
        const char* Text;
        const char* Format;
        const char* Shown;
    } cases[] = {
        {TQVNumeric::kClass, "", "", ""},
        {TQVNumeric::kClass, "", "0.00", "0.00"},
        {TQVNumeric::kClass, "-1233.03", ",0.00", "-1,233.03"},
        {TQVNumeric::kClass, "=Orders.Amount/8", "", "5.25"},
        {TQVDateTime::kClass, "", "YYYY-MM-DD", ""},
        {TQVDateTime::kClass, "2003-07-18 12:01", "YYYY-MM-DD HH:MM:SS", "2003-07-18 12:01:00"},
    };
    for (const auto& test : cases) {
        TQvReportCell& cell = *Report.ReplaceCell({0, 0}, test.Kind);
        cell.SetFormatStr(test.Format);
        Calculated(test.Text);
        // The shown text is read from a copy of the report, so kind, format and value must all
        // survive the copying. 42/8 gives 5.25, and MM after HH means minutes.
        TQvReport copy;
        copy.AssignReport(Report, false);
        EXPECT_EQ(copy.GetCell(0, 0)->GetDisplayText(), test.Shown) << test.Text;
        EXPECT_EQ(cell.GetValue().Kind(), TVariantKind::Double);
    }
}

TEST_F(CellValue, NumberIgnoresTinyChangesAndMarksWhatIsNoNumber) {
    TQvReportCell& cell = *Report.ReplaceCell({0, 0}, TQVNumeric::kClass);
    cell.SetFloat(1);
    cell.SetFloat(1.0000005);
    EXPECT_EQ(cell.GetFloat(), 1);
    EXPECT_TRUE(Calculated("abc").Invalid);
    // The rejected text marks the cell but leaves its last number, 1, in place.
    EXPECT_EQ(cell.GetFloat(), 1);
    EXPECT_FALSE(Calculated("2").Invalid);
}

TEST_F(CellValue, KindsListTheirFormats) {
    TStringList pictures;
    TStringList samples;
    FormatManager().GetFormatList("数值", pictures, samples);
    ASSERT_EQ(pictures.Count(), 7);
    EXPECT_EQ(pictures[0] + samples[0] + pictures[4] + samples[4], "无None#.##23.2");
    EXPECT_EQ(ErrorOf([&] { FormatManager().GetFormatList("?", pictures, samples); }), "数据列表参数错误！");
}

}  // namespace
}  // namespace qv::test
