#include "script/expression_fold.h"

#include <limits>

#include <gtest/gtest.h>

#include "script/parser.h"
#include "script/postfix.h"

namespace qv {
namespace {

TEST(Constants, ReadBackAsTheSameKindAndValue) {
    const TVariant values[] = {
        {},
        TVariant::Null(),
        true,
        false,
        -7,
        std::numeric_limits<std::int32_t>::min(),
        0.1,
        -2.5,
        1e300,
        0.1 + 0.2,
        123456789.12345679,
        2.0,
        5e-324,
        TDateTime{46000.375},
        TText(),
        "它's ''",
        "a & b",
        "二\r\n行\t",
        "[x] (y), 'z'",
    };
    TQVParser parser;
    for (const TVariant& value : values) {
        const TText text = ConstantText(value);
        EXPECT_EQ(parser.Evaluate(text), value) << text;
        // Inside an argument list, and beside an operator.
        EXPECT_EQ(parser.Evaluate("IF(1, " + text + ", 0)"), value) << text;
        EXPECT_EQ(parser.Evaluate("(" + text + ")"), value) << text;
    }
    EXPECT_THROW(parser.Evaluate(TText::FromBytes("[\x01Q]")), EScriptError);
    EXPECT_THROW(parser.Evaluate(TText::FromBytes("[\x01X4]")), EScriptError);
}

// Names whose text has a "#" are live; the others read one value each, a number for those that begin with N, and are
// counted. SAY has an effect, which is counted apart.
class Folding : public testing::Test {
protected:
    Folding() {
        Parser.OnGetValue = [this](const TText& name, TVariant& value) {
            ++Reads;
            value = name.Contains('#')     ? TVariant(Page)
                    : name.StartsWith('N') ? TVariant(2.5)
                                           : TVariant("<" + name + ">");
        };
        Parser.OnFunction = [this](const TText& name, const TVariant& p1, const TVariant&, const TVariant&,
                                   TVariant& result) {
            ++Reads;
            Said += name == "SAY" ? 1 : 0;
            result = name == "ECHO" ? Parser.EvaluateArgument(p1) : TVariant(name + "(" + p1.ToText() + ")");
        };
    }

    TFoldedExpression Fold(const TText& expression) {
        const TFoldRules rules{.IsLive = [](const TText& part) { return part.Contains('#'); },
                               .ExpressionArguments = [](const TText& name) -> std::size_t { return name == "ECHO"; },
                               .HasEffect = [](const TText& name) { return name == "SAY"; }};
        return FoldExpression(Parser, expression, rules);
    }

    TQVParser Parser;
    int Page = 1;
    int Reads = 0;
    int Said = 0;
};

TEST_F(Folding, KeepsOnlyTheLivePartsToReadLater) {
    struct TCase {
        const char* Expression;
        /// Computed now, and after the live value has changed to 2.
        TVariant Now;
        TVariant Later;
        bool Live;
    };
    const TCase cases[] = {
        {"a+Str(p#)", "<A>1", "<A>2", true},
        {"-n*p#+1", -1.5, -4.0, true},
        {"n*2+p#", 6.0, 7.0, true},
        {"IF(p#=2, a, b+'!')", "<B>!", "<A>", true},
        {"COPY(a+'xyz', p#, 2)", "<A", "A>", true},
        {"ECHO(a+Str(p#))+f(a)", "<A>1F(a)", "<A>2F(a)", true},
        {"f(p#)+a", "F(p#)<A>", "F(p#)<A>", true},
        {"a+'页码#'", "<A>页码#", "<A>页码#", false},
        {"n = 1 or p# = 2", 0, 0, true},
        {"Str(p# mod 2) + [x y]", "1<x y>", "0<x y>", true},
    };
    for (const TCase& test : cases) {
        Page = 1;
        const TVariant before = Parser.Evaluate(test.Expression);
        const TFoldedExpression folded = Fold(test.Expression);
        EXPECT_EQ(folded.Live, test.Live) << test.Expression;
        EXPECT_EQ(before, test.Now) << test.Expression;
        EXPECT_EQ(Parser.Evaluate(folded.Text), test.Now) << folded.Text;
        Page = 2;
        Reads = 0;
        EXPECT_EQ(Parser.Evaluate(folded.Text), test.Later) << folded.Text;
        // Only the live parts are read again, and the calls that hold them.
        EXPECT_EQ(Reads == 0, !test.Live) << folded.Text;
    }
}

TEST_F(Folding, LeavesWhatItCannotComputeNowToBeComputedLater) {
    // The branch that is not taken fails now; the text that fails as a whole fails as its computation would.
    const TFoldedExpression folded = Fold("IF(p#=1, 0, 1 mod 0)");
    EXPECT_TRUE(folded.Live);
    EXPECT_EQ(Parser.Evaluate(folded.Text), 0.0);
    Page = 2;
    EXPECT_THROW(Parser.Evaluate(folded.Text), EScriptError);
    EXPECT_THROW(Fold("1 mod 0"), EScriptError);
    EXPECT_THROW(Fold("f(p#"), EScriptError);
    // A text without a live part, or whose names a bracket would not keep, is what it was.
    EXPECT_FALSE(Fold("1+2").Live);
    EXPECT_EQ(Fold("a'b+p#").Text, "a'b+p#");
}

// What a call with an effect does happens as often as without folding: once for each time its branch is taken.
TEST_F(Folding, CallsAFunctionWithAnEffectOnlyWhenItsBranchIsTaken) {
    struct TCase {
        const char* Expression;
        TVariant OnPage1;
        TVariant OnPage2;
        /// SAY calls while folding and computing the folded text on page 1, and then on page 2.
        int SaidOnPage1;
        int SaidOnPage2;
    };
    const TCase cases[] = {
        {"IF(p#=1, a, SAY(b))", "<A>", "SAY(b)", 0, 1},
        {"IF(p#=2, SAY(a)+b, b)", "<B>", "SAY(a)<B>", 0, 1},
        {"IF(a='<A>', Str(p#)+b, SAY(a))", "1<B>", "2<B>", 0, 0},
        {"IF(a='x', SAY(a), Str(p#)+b)", "1<B>", "2<B>", 0, 0},
        {"IF(a='<A>', SAY(a)+Str(p#), b)", "SAY(a)1", "SAY(a)2", 1, 0},
        {"SAY(a)+Str(p#)", "SAY(a)1", "SAY(a)2", 1, 0},
    };
    for (const TCase& test : cases) {
        Page = 1;
        Said = 0;
        const TFoldedExpression folded = Fold(test.Expression);
        EXPECT_EQ(Parser.Evaluate(folded.Text), test.OnPage1) << folded.Text;
        EXPECT_EQ(Said, test.SaidOnPage1) << test.Expression;
        Page = 2;
        Said = 0;
        EXPECT_EQ(Parser.Evaluate(folded.Text), test.OnPage2) << folded.Text;
        EXPECT_EQ(Said, test.SaidOnPage2) << test.Expression;
    }
}

}  // namespace
}  // namespace qv
