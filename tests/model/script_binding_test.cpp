/*
 * Evaluates expressions and runs scripts against a report and checks what their names find:
 * fields, variables, constants, objects or the host's callbacks. The fixture makes its report
 * current and binds the shared parser to it; Value then evaluates an expression, and Run compiles
 * and runs a script. Script variables outlive a single report, so tests also switch reports or
 * free one.
 */
#include "model/script_binding.h"

#include <QDialog>
#include <gtest/gtest.h>

#include "model/binding/name_resolution.h"
#include "model/cell.h"
#include "model/data/cust_data_builder.h"
#include "model/data/data_list.h"
#include "model/data/variants.h"
#include "model/report.h"
#include "model/report_context.h"
#include "platform/files.h"
#include "platform/scope_guard.h"
#include "script/counters.h"

namespace qv {
namespace {

class ScriptBinding : public testing::Test {
protected:
    ScriptBinding() {
        TMemoryTable& orders = Report.CustomData->CreateTable("订单");
        orders.FieldDefs = {
            {"Price", TFieldType::ftCurrency}, {"Note", TFieldType::ftString, 9}, {"Qty", TFieldType::ftInteger}};
        Report.CustomData->AppendRecord("订单", std::vector<TVariant>{2.5, "first", 2});
        // Note and Qty stay null. Tests find this record current, so Price is 1200 until one calls
        // First.
        Report.CustomData->AppendRecord("订单", std::vector<TVariant>{1200});
        orders.Field(0).SetDisplayLabel("单价");
        Report.BuildCustomData();
    }

    static TVariant Value(const TText& expression) { return ReportParser().Evaluate(expression); }

    static void Run(const TText& script) {
        TStringList compiled;
        ReportInterpreter().PrepareScript({script}, compiled, ScriptErrors());
        EXPECT_EQ(ScriptErrors().Text(), "");
        ReportInterpreter().DoScript(compiled);
    }

    TQvReport Report;

private:
    // Declared after Report, so these guards are undone before it is destroyed.
    TCurReportGuard FCurrent{&Report};
    TParserBindingGuard FBinding{Report};
    TScopedValue<TQVVariables> FVariables{ScriptVariables()};
};

TEST_F(ScriptBinding, ResolvesFieldsVariablesAndConstants) {
    const TScopedValue pageNumber(GlobalVar().PageNo, 3);
    Report.Variants->SetVariable("AppPath", "own");
    Report.Variants->SetVariable("订单.Other", "variable");
    // Name and label both reach Price, hence 1200 + 1200. The sum runs over both records: 2.5 * 2
    // + 1200 * 0 = 5, with NZ turning the null Qty into 0. 订单.Other is no field, so the variable
    // of that full name answers.
    const std::pair<const char*, TVariant> cases[] = {
        {"订单.price + [订单.单价]", 2400.0},
        {"订单.Price$", "￥1,200.00"},
        {"订单.Note", ""},
        {"订单.Qty", TVariant::Null()},
        {"订单.Other", "variable"},
        {"sum(订单, 订单.单价 * NZ(订单.Qty))", 5.0},
        {"apppath", "own"},
        {"工作路径", TText(HostFolder())},
        {"页码#", 3},
        {"FRAC(日期时间)", 0.0},
        {"clRed + vaBottom", 257},
        {"clBtnFace", static_cast<std::int32_t>(0xFF00000F)},
        {"'a' + CRLF + Unknown", "a\r\n"},
        {"Unknown", 0},
    };
    for (const auto& [expression, value] : cases) {
        EXPECT_EQ(Value(expression), value) << expression;
    }
}

// Names are found once for many records; what they find must follow fields and entries that change meanwhile.
TEST_F(ScriptBinding, ANameFollowsFieldsAndEntriesThatChange) {
    TDataSet& orders = *Report.DataSets->FindByDispName("订单")->DataSet();
    orders.First();
    const auto fieldOf = [&](const TText& name) { return FindFieldReference(&Report, name).Field; };
    EXPECT_EQ(Value("订单.单价"), TVariant(2.5));
    orders.Field(0).SetDisplayLabel("价格");
    // The label moves from Price to Qty, so the same name must now give 2, not the field found
    // before.
    orders.Field(2).SetDisplayLabel("单价");
    EXPECT_EQ(Value("订单.单价"), TVariant(2));
    EXPECT_EQ(fieldOf("订单.价格$"), &orders.Field(0));

    Report.DataSets->FindByDispName("订单")->SetDispName("单");
    EXPECT_EQ(fieldOf("订单.单价"), nullptr);
    EXPECT_EQ(Value("单.单价"), TVariant(2));

    orders.Close();
    orders.FieldDefs = {{"单价", TFieldType::ftInteger}};
    orders.Open();
    EXPECT_EQ(fieldOf("单.单价"), &orders.Field(0));
    Report.CustomData->DeleteTable("订单");
    EXPECT_EQ(fieldOf("单.单价"), nullptr);
}

TEST_F(ScriptBinding, AssignmentsFindTheirVariableOrMakeOne) {
    Report.Variants->SetVariable("Total", 1);
    // total finds Total whatever the case: 1 + 1 - 1 = 1. n goes from 4 to 6, so 'six' is stored
    // under 6, and the loop leaves last at 3.
    Run("begin total := total + 1; n := 4; Inc(n); Inc(n); Dec(total); a[n] := 'six'; NewPage; "
        "for b[0] := 1 to 3 do Set('last', b[0]) end");
    EXPECT_EQ(Report.Variants->VariableByName("Total").Value, TVariant(1.0));

    TQvReport other;
    const TParserBindingGuard binding(other);
    // Variables made by the script are still found, but Total belongs to the first report and adds
    // nothing here.
    EXPECT_EQ(Value("A['6'] + Str(last) + Str(Total)"), TVariant("six3"));
    EXPECT_EQ(Value("a[7]"), TVariant::Null());
}

TEST_F(ScriptBinding, ScriptsReachObjectsAndCells) {
    Report.NewTable(2, 2);
    Report.GetCell(1, 0)->SetText("below");
    TQvView& memo = Report.AddObject(std::make_unique<TQvReportCell>());
    memo.Name = "Memo1";
    // Script cells count from 1, row first, so Cell(2, 1) is GetCell(1, 0).
    Run("begin Memo1.Tag := Cell(2, 1); Memo1.Memo.Add('a'); Memo1.Memo[0] := Memo1.Memo[0] + 'b' end");
    EXPECT_EQ(Value("Memo1.Tag + Memo1.Memo[0]"), TVariant("belowab"));

    // With a current object, bare names such as FillColor and Hide go to it.
    const TCurrentObjectGuard current(&memo);
    Run("begin FillColor := clRed; Hide() end");
    EXPECT_EQ(memo.GetPropValue("FillColor"), TVariant(255));
    EXPECT_FALSE(memo.GetPropValue("Visible").ToBoolean());
}

TEST_F(ScriptBinding, TheHostHearsOnlyOfWhatTheReportHasNotSettled) {
    TText heard;
    Report.OnGetValue = [&](const TText& name, TVariant& value) { heard += name + "=" + value.ToText() + " "; };
    Report.OnFunction = [&](const TText& name, const TVariant& p1, const TVariant&, const TVariant&, TVariant& result) {
        heard += name + "(" + p1.ToText() + ")";
        result = 5;
    };
    // The page number is 0 here: 1200 * 0 + 7 + 2 + 5 = 14. The host gets mrNo with its value 7
    // filled in, and Rate with its argument as unevaluated text.
    EXPECT_EQ(Value("订单.Price * 页码# + mrNo + Len('ab') + Rate(x+1)"), TVariant(14.0));
    EXPECT_EQ(heard, "MRNO=7 RATE(x+1)");
}

TEST_F(ScriptBinding, ModalResultClosesTheRunningDialog) {
    Run("ModalResult := mrOk");
    QDialog form;
    form.show();
    TQvReport page;
    page.PageType = TQvPageType::ptDialog;
    page.PageWidthPx = 321;
    page.ActiveDialogForm = &form;
    const TDialogPageGuard dialog(&page);
    Run("if PageWidth = 321 then ModalResult := mrYes");
    EXPECT_EQ(form.result(), 6);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ScriptBinding, AFreedReportLeavesNoBindingBehind) {
    // This report dies at the end of the statement, after binding the parser; names must then
    // resolve through the current report again.
    std::make_unique<TQvReport>()->BindParser();
    EXPECT_EQ(Value("订单.Price"), TVariant(1200.0));
    const TCurReportGuard none(nullptr);
    // Without a current report count gives 0, so only the 3 of Len remains.
    EXPECT_EQ(Value("Len('abc') + count(订单)"), TVariant(3));
}

}  // namespace
}  // namespace qv
