/*
 * Checks what TQvExcelFormulaCompiler makes of formula text: the token bytes of well-formed
 * formulas, the error text of malformed ones and the numbers that sheets get. In each test one
 * compiler serves all the cases, so a formula must compile the same whatever came before it, even
 * an error. The sheet numbers are the exception: they last from one formula to the next until
 * Clear.
 */
#include "export/xls/formula_compiler.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace qv::test {
namespace {

QByteArray Tokens(TQvExcelFormulaCompiler& compiler, const QString& formula) {
    return QByteArray::fromStdString(compiler.CompileFormula(formula).Data()).toHex(' ').toUpper();
}

TEST(FormulaCompiler, WritesTokensInReversePolishOrder) {
    // A reference holds a zero-based row and then a column, low byte first, with the top two bits
    // of the column marking the relative parts: $B$3 ends in 02 00 01 00 and A1 in 00 00 00 C0.
    // Unary minus binds tighter than the power sign, so -2^2 squares -2, and powers group from the
    // left. 65534 still fits the two-byte number token, while 65535 becomes a double.
    const std::pair<const char*, const char*> cases[] = {
        {"A1+B1*2", "44 00 00 00 C0 44 00 00 01 C0 1E 02 00 05 03"},
        {"sum(a1:B2;3)", "25 00 00 01 00 00 C0 01 C0 1E 03 00 42 02 04 00"},
        {"IF(1;;2)", "1E 01 00 16 1E 02 00 42 03 01 00"},
        {"IF(1;)", "1E 01 00 16 42 02 01 00"},
        {"SUM(PI ();3)", "42 00 13 00 1E 03 00 42 02 04 00"},
        {"SaveDialog()", "42 00 64 01"},
        {"=1<>2", "1E 01 00 1E 02 00 0E"},
        {"1* -2", "1E 01 00 1E 02 00 13 05"},
        {"1*-2", "1E 01 00 1E 02 00 13 05"},
        {"--1", "1E 01 00 13 13"},
        {"-2^2", "1E 02 00 13 1E 02 00 07"},
        {"2^3^2", "1E 02 00 1E 03 00 07 1E 02 00 07"},
        {"(1)+50%-1", "1E 01 00 15 1E 32 00 14 03 1E 01 00 04"},
        {"65534", "1E FE FF"},
        {"65535", "1F 00 00 00 00 E0 FF EF 40"},
        {"1.5", "1F 00 00 00 00 00 00 F8 3F"},
        {"\"中\"&\"\"", "17 01 01 2D 4E 17 00 01 08"},
        {"$B$3", "44 02 00 01 00"},
        {"IV$65536", "44 FF FF FF 40"},
    };
    TQvExcelFormulaCompiler compiler;
    for (const auto& [formula, tokens] : cases) {
        EXPECT_EQ(Tokens(compiler, formula), tokens) << formula;
    }
}

TEST(FormulaCompiler, RejectsMalformedFormulas) {
    // Several cases lie one step past a limit: 31 parameters, a string of 256 characters, row
    // 65537, column IW after IV.
    const std::pair<QString, const char*> cases[] = {
        {"SUM(1;2", "Invalid brackets"},
        {"1)", "Invalid brackets"},
        {"1;2", "Parameter without function"},
        {"SUM((1;2))", "Parameter without function"},
        {"FOO(1)", "Unknown function [FOO]"},
        {"1#2", "Invalid symbol [#]"},
        {"1 2", "Invalid symbol [2]"},
        {"1+", "Invalid symbol [+]"},
        {"*1", "Invalid symbol [*]"},
        {"()", "Invalid symbol [)]"},
        {"SUM(1+;2)", "Invalid symbol [;]"},
        {"1**2", "Unknown operator [**]"},
        {"1.2.3", "Invalid number [1.2.3]"},
        {"\"open", "Invalid string"},
        {'"' + QString(256, 'x') + '"', "Invalid string"},
        {"SUM(1" + QString(";1").repeated(30) + ")", "Too many parameters"},
        {"A0", "Invalid cell reference [A0]"},
        {"A65537", "Invalid cell reference [A65537]"},
        {"A99999999999", "Invalid cell reference [A99999999999]"},
        {"Data!IW1", "Invalid cell reference [IW1]"},
        {"A1:$1", "Invalid range reference [A1:$1]"},
        {"'Data!A1", "Invalid range reference ['Data!A1]"},
        {"[Book!A1", "Invalid range reference [[Book!A1]"},
    };
    TQvExcelFormulaCompiler compiler;
    for (const auto& entry : cases) {
        EXPECT_EQ(ErrorOf([&] { compiler.CompileFormula(entry.first); }), entry.second);
    }
}

TEST(FormulaCompiler, NumbersSheetsInOrderOfFirstReference) {
    TQvExcelFormulaCompiler compiler;
    EXPECT_EQ(Tokens(compiler, "Sheet2!A1"), "5A 00 00 00 00 00 C0");
    EXPECT_EQ(Tokens(compiler, "[Other.xls]Data!$A$1:$B$2"), "3B 01 00 00 00 01 00 00 00 01 00");
    EXPECT_EQ(Tokens(compiler, "'Sheet2'!A1"), "5A 00 00 00 00 00 C0");
    // References without a workbook name share entry 0, so Other.xls is entry 1.
    ASSERT_EQ(compiler.References().GetWorkbookCount(), 2);
    EXPECT_EQ(compiler.References().GetWorkbook(1).Name, "Other.xls");

    // Numbering starts again at 0, so Third gets the bytes that Sheet2 had.
    compiler.Clear();
    EXPECT_EQ(Tokens(compiler, "Third!A1"), "5A 00 00 00 00 00 C0");
}

}  // namespace
}  // namespace qv::test
