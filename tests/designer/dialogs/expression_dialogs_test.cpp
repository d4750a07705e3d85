/*
 * Tests the expression builder and the pickers for functions, fields, tables, variables and macros
 * by comparing the text they return. One dialog often opens another, so a test queues several
 * pieces of work before its single call, and they are used up in the order of opening. A picker
 * that is cancelled returns an empty text, yet changes made to the report's macros stay.
 */
#include "designer/dialogs/dialog_fixture.h"
#include "designer/dialogs/expression_builder.h"
#include "designer/dialogs/function_picker.h"
#include "designer/dialogs/macro_dialogs.h"
#include "designer/dialogs/pickers.h"
#include "model/data/data_list.h"
#include "model/data/variants.h"
#include "script/function_manager.h"

namespace qv::test {
namespace {

using ExpressionDialogs = TDialogTest;

// Looks up a function by its argument count, so the tests depend on no particular name. The loop
// has no end test: a match must exist. The description must split into as many parts as there are
// arguments, for 0 into none.
QString FunctionWith(int arguments) {
    for (int i = 0;; ++i) {
        const TQvFunctionItem& function = FunctionManager().GetItem(i);
        if (function.ArgCount() == arguments && std::ssize(function.ArgDesc.Split(',')) == arguments) {
            return function.Name.Wide();
        }
    }
}

TEST_F(ExpressionDialogs, BuilderInsertsNamesWithABlankExceptAtTheStartAndForMacros) {
    // The one macro in the report, so confirming the macro dialog without choosing yields &Total.
    Report.Macros.Add({"Total", "1", "", true});
    Next([](const TOpenForm& builder) {
        // Each of these buttons but "+" asks for a name. Nothing is queued for the last,
        // InsVarBtn, and it leaves no trace in the result.
        for (const char* button : {"InsDBBtn", "+", "InsFuncBtn", "InsMacroBtn", "InsVarBtn"}) {
            builder.Click(button);
        }
        builder.Snap("expression");
        builder.Ok();
    });
    Next([](const TOpenForm& fields) {
        fields.Choose("CategoryLB", "明细");
        fields.Choose("FieldLB", "金额");
        fields.Snap("fields");
        fields.Ok();
    });
    Next([](const TOpenForm& functions) {
        functions.Choose("FuncLB", FunctionWith(2));
        functions.Snap("functions");
        functions.Ok();
    });
    Next([](const TOpenForm& arguments) {
        arguments.Type("ArgEdit1", "a");
        arguments.Type("ArgEdit2", "b");
        arguments.Snap("arguments");
        arguments.Ok();
    });
    Next([](const TOpenForm& macros) { macros.Ok(); });
    // The field comes first and has no blank before it, two blanks separate the plus from the
    // function, and the macro follows the closing bracket directly.
    EXPECT_EQ(BuildExpression({}, &Report).Wide(), "明细.金额+  " + FunctionWith(2) + "(a, b)&Total");
}

TEST_F(ExpressionDialogs, ArgumentsKeepTheirSlots) {
    // Empty arguments at the end are dropped, those before a filled one keep their place: a,
    // empty, c gives "(a, , c)", while a, empty, empty gives "(a)".
    const std::pair<std::array<const char*, 3>, const char*> cases[] = {
        {{"a", "", "c"}, "(a, , c)"}, {{"a", "", ""}, "(a)"}, {{"", "b", ""}, "(, b)"}, {{"", "", ""}, "()"}};
    for (const auto& call : cases) {
        Next([](const TOpenForm& functions) {
            functions.Choose("FuncLB", FunctionWith(3));
            functions.Ok();
        });
        // Capturing call by reference is fine, as PickFunction runs this work within the same pass
        // of the loop.
        Next([&](const TOpenForm& arguments) {
            arguments.Type("ArgEdit1", call.first[0]);
            arguments.Type("ArgEdit2", call.first[1]);
            arguments.Type("ArgEdit3", call.first[2]);
            arguments.Ok();
        });
        EXPECT_EQ(PickFunction(Report).Wide(), FunctionWith(3) + call.second);
    }
    // With no arguments to ask for, no second dialog is queued, and the brackets are still added.
    Next([](const TOpenForm& functions) {
        functions.Choose("FuncLB", FunctionWith(0));
        functions.Ok();
    });
    EXPECT_EQ(PickFunction(Report).Wide(), FunctionWith(0) + "()");
}

TEST_F(ExpressionDialogs, FieldPickerShowsLabelsOfVisibleFieldsAndRemembersTheDataSet) {
    // A data set without fields. The field picker lists it as Dataset2, the table picker at the
    // end does not.
    Report.DataSets->AddItem(std::make_unique<TQvDataItem>());
    Report.DataSets->FindField("明细.品名")->Visible = false;
    Report.DataSets->FindField("明细.金额")->SetDisplayLabel("价税合计");
    Next([](const TOpenForm& fields) {
        EXPECT_EQ(fields.Items("CategoryLB"), (QStringList{"订单", "明细", "Dataset2"}));
        fields.Choose("CategoryLB", "Dataset2");
        fields.Choose("CategoryLB", "明细");
        // No field is chosen in 明细, so OK is refused and the dialog stays open. It is then
        // cancelled, which gives the empty result below.
        fields.Ok();
        EXPECT_TRUE(fields.Window.isVisible());
    });
    EXPECT_EQ(PickDataField(Report), "");
    Next([](const TOpenForm& fields) {
        // No category is chosen this time: 明细 is remembered from the cancelled dialog. 品名 is
        // missing because it was made invisible.
        EXPECT_EQ(fields.Items("FieldLB"), (QStringList{"单号", "价税合计"}));
        fields.Choose("FieldLB", "价税合计");
        fields.Ok();
    });
    // The result is built from the display label, not from the field's name 金额.
    EXPECT_EQ(PickDataField(Report), "明细.价税合计");
    Next([](const TOpenForm& tables) {
        EXPECT_EQ(tables.Items("CategoryLB"), (QStringList{"订单", "明细"}));
        tables.Choose("CategoryLB", "订单");
        tables.Snap("tables");
        tables.Ok();
    });
    EXPECT_EQ(PickDataTable(Report), "订单");
}

TEST_F(ExpressionDialogs, VariablePickerListsThePagesOrTheGlobalOnes) {
    Report.Variants->SetVariable("制表人", TVariant(1));
    Next([](const TOpenForm& variables) {
        EXPECT_EQ(variables.Items("VarLB"), QStringList{"制表人"});
        // The list first shows the report's own variable; R2 switches it to the global ones, where
        // the page number is found.
        variables.Click("R2");
        variables.Choose("VarLB", kPageNumberVariable);
        variables.Snap("variables");
        variables.Ok();
    });
    EXPECT_EQ(PickVariable(Report), kPageNumberVariable);
}

// The queue runs as nested dialogs: the macro list, an editor for each btnAdd, one for btnEdit
// with the builder inside it, and then the rest of the list's work. The list itself is never
// confirmed.
TEST_F(ExpressionDialogs, MacroChangesSurviveCancel) {
    Report.Macros.Add({"Old", "0", "", true});
    Next([](const TOpenForm& macros) {
        macros.Click("btnAdd");
        macros.Click("btnAdd");
        macros.Click("btnEdit");
        // Old holds row 0, so row 1 is the macro added above. Unchecking it is what clears
        // Enabled.
        macros.Get<QListWidget>("LbMacros").item(1)->setCheckState(Qt::Unchecked);
        macros.Snap("macros");
        macros.Choose("LbMacros", "&Old");
        macros.Click("btnDel");
    });
    Next([](const TOpenForm& editor) {
        // The name is still empty, so this gives the first message and the editor stays open for
        // the typing that follows.
        editor.Ok();
        editor.Type("EdMacroName", "Total");
        editor.Get<QPlainTextEdit>("MemMacro").setPlainText("=1+2");
        editor.Snap("macro");
        editor.Ok();
    });
    Next([](const TOpenForm& editor) {
        // Differs from Total only in case and counts as a duplicate. The editor is left open and
        // cancelled, so the second btnAdd adds nothing.
        editor.Type("EdMacroName", "total");
        editor.Ok();
    });
    Next([](const TOpenForm& editor) {
        // The edited macro may take its own name in another case; it is not compared with itself.
        editor.Type("EdMacroName", "TOTAL");
        editor.Click("Button3");
        editor.Ok();
    });
    Next([](const TOpenForm& builder) { builder.Ok(); });

    EXPECT_EQ(PickMacro(Report), "");
    EXPECT_EQ(User.Messages, (QStringList{"请输入宏名称!", "宏名已经存在!"}));
    ASSERT_EQ(Report.Macros.Count(), 1);
    EXPECT_EQ(Report.Macros.Items[0].Name, "TOTAL");
    // The equals sign typed in front of the formula is not stored.
    EXPECT_EQ(Report.Macros.Items[0].Value, "1+2");
    EXPECT_FALSE(Report.Macros.Items[0].Enabled);
}

}  // namespace
}  // namespace qv::test
