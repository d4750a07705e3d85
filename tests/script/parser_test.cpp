/*
 * Checks the expression parser at both of its stages: the postfix text that InfixToPostfix writes,
 * and the values that Evaluate and CalcPostfix compute. Names and calls go to two callbacks that
 * mostly echo what they were given, so an expected value also shows how the text was cut up. Later
 * tests turn to failures, to a callback that re-enters its own parser and to random texts. The
 * table of variables is tested last, without a parser.
 */
#include "script/parser.h"

#include <random>

#include <gtest/gtest.h>

#include "script/interpreter.h"
#include "script/variables.h"
#include "support/test_support.h"

namespace qv {
namespace {

/// Every name and every call evaluates to a text of what the callback received.
TQVParser EchoParser() {
    TQVParser parser;
    parser.OnGetValue = [](const TText& name, TVariant& value) { value = "<" + name + ">"; };
    parser.OnFunction = [](const TText& name, const TVariant& p1, const TVariant& p2, const TVariant& p3,
                           TVariant& result) {
        result = name + "{" + p1.ToText() + "|" + p2.ToText() + "|" + p3.ToText() + "}";
    };
    return parser;
}

// A plain operand is followed by a space and an operator by none; word operators and signs become
// single bytes. In a = 1 or b = 2 the or is written first, because it binds tighter than =, as in
// Pascal. A leading minus waits for the product, so -a*b negates a*b. Some literals are split
// because a hex escape would swallow the digit or letter after it.
TEST(Parser, WritesTheStoredPostfixForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"a+b*c", "a b c *+"},
        {"2*-3", "2 3 \x09*"},
        {"-a*b", "a b *\x09"},
        {"a = 1 or b = 2", "a 1 b \x04=2 ="},
        {"a>=b<=c<>+d",
         "a b \x01"
         "c \x02"
         "d \x0A\x03"},
        {"a and not b mod 2",
         "a b \x0C\x05"
         "2 \x0D"},
        {"Int(a)+frac(b)+Str(c)+round(d)",
         "a \x06"
         "b \x07+c \x0B+d \x0E+"},
        {"f(1, ')')*[x y]+v[i+1]", "f(1, ')')[x y] *v[i+1] +"},
        {"'It''s'+%-x+T.\"a b\"", "'It''s' %-x +T.\"a b\" +"},
        {"(1+2))*3 ;4", "1 2 +3 *"},
    };
    for (const auto& [expression, postfix] : cases) {
        EXPECT_EQ(TQVParser::InfixToPostfix(expression), postfix) << expression;
    }
}

// Comparisons give 1 or 0 and OR adds, so two true sides make 2. Division by zero gives 0, but mod
// by zero is an error; the IF that contains one still yields yes, because the branch not taken is
// left alone. ROUND takes a half to the even neighbour.
TEST(Parser, Evaluates) {
    const std::pair<const char*, TVariant> cases[] = {
        {"", 0},
        {"2*-3", -6.0},
        {"5 OR 3", 8.0},
        {"(1 > 0) AND (2 >= 1)", 1},
        {"(1 = 1) or ('b' <> 'a')", 2},
        {"7/0", 0},
        {"-7 mod 4", -3},
        {"NOT 5", 0},
        {"1,5 + '2'", 3.5},
        {"1+2 ;3", 3.0},
        {"1\n+\t2\r\n*(3)", 7.0},
        {"1+(1+(1+(1+(1+(1+(1+(1+(1+(1+1)))))))))", 11.0},
        {"INT(2.99999999999)", 3.0},
        {"INT(-2.5)", -2.0},
        {"FRAC(-2.5)", -0.5},
        {"ROUND(2.5)", 2},
        {"ROUND(3.5)", 4},
        {"ROUND(12345678901.4)", 12345678901.0},
        {"STR(1/4) + 'a''''b'", "0.25a''b"},
        {"True", true},
        {"IF(0.9,'yes','no')", "no"},
        {"if(2, 'yes', 1 mod 0)", "yes"},
        {"Copy('abcdef', 1+1, 3)", "bcd"},
        {"StrToDate('1900-1-2') + StrToTime('12:00')", TDateTime{3.5}},
        {"Obj.Prop + [Sales.Amount due]", "<OBJ.PROP><Sales.Amount due>"},
        {"f(a, 'x,y', g(1,2))", "F{a| 'x,y'| g(1,2)}"},
        {"list[i + 1]", "GETARRAY{list| i + 1|}"},
        // The second bytes of these characters are "F", "[" and "]".
        {"镕.乕 + [乚]", "<镕.乕><乚>"},
    };
    TQVParser parser = EchoParser();
    for (const auto& [expression, value] : cases) {
        EXPECT_EQ(parser.Evaluate(expression), value) << expression;
    }
    // A leftover operand is no error, and the first one is the answer.
    EXPECT_EQ(parser.CalcPostfix("1 2 "), TVariant(1.0));
}

TEST(Parser, RejectsWhatItCannotComputeWithAMessage) {
    TText nested = "1";
    for (int i = 0; i < 1000; ++i) {
        // A thousand nested calls must end in a message instead of exhausting the stack.
        nested = "IF(1," + nested + ",0)";
    }
    TQVParser parser = EchoParser();
    for (const TText& expression : TStringList{"1+", "*", "f(1", "(1+2", "f(1,2,3,4)", "1,234.5", "IF(TRUE,1,2)",
                                               "Copy('a',1.5,1)", "1 mod 0", "'a'*2", "StrToDate('x')", nested}) {
        EXPECT_FALSE(test::ErrorOf([&] { parser.Evaluate(expression); }).isEmpty()) << expression;
    }
    EXPECT_THROW(parser.CalcPostfix("1 +"), EScriptError);
}

TEST(Parser, SurvivesACallbackThatFloodsItsCache) {
    TQVParser parser;
    parser.OnGetValue = [&](const TText&, TVariant& value) {
        // While x + 1 waits for its x, 5001 different texts pass through the same parser, so what
        // it holds for the outer expression must outlive them. The last one leaves 5000 in x.
        for (int i = 0; i <= 5000; ++i) {
            value = parser.Evaluate(TText::Number(i));
        }
    };
    EXPECT_EQ(parser.Evaluate("x + 1"), TVariant(5001.0));
}

TEST(Parser, RandomTextsEndInAValueOrAnError) {
    const TStringList pieces = {"(",
                                ")",
                                "[",
                                "]",
                                "'",
                                "\"",
                                ",",
                                ";",
                                " ",
                                "%",
                                "-",
                                "<",
                                "=",
                                "1",
                                "a",
                                "IF",
                                "{",
                                "}",
                                "//",
                                ":=",
                                ":",
                                "not ",
                                "begin ",
                                " end",
                                " then ",
                                "for ",
                                "goto ",
                                "\x01",
                                "\r",
                                TText::FromBytes("\x81"),
                                TText::FromBytes({"\0", 1})};
    // The fixed seed makes each run try the same texts.
    std::mt19937 random(7);
    TQvInterpretator interpreter;
    for (int round = 0; round < 5000; ++round) {
        TText text;
        for (auto count = random() % 10; count > 0; --count) {
            text += pieces[static_cast<int>(random() % pieces.Count())];
        }
        TStringList compiled;
        TStringList errors;
        interpreter.PrepareScript({text}, compiled, errors);
        // CalcPostfix gets the raw text too, not turned into postfix first, so it must cope with
        // malformed input by itself.
        for (const auto compute : {&TQVParser::Evaluate, &TQVParser::CalcPostfix}) {
            try {
                (interpreter.Parser.*compute)(text);
            } catch (const EError& error) {
                EXPECT_STRNE(error.what(), "") << text;
            }
        }
    }
}

TEST(Variables, KeepOrderAndFirstSpellingAndForgiveBadIndexes) {
    TQVVariables variables;
    for (const char* name : {"c", "Alpha", "b", "ALPHA"}) {
        // ALPHA overwrites the value of Alpha but not its spelling or place, which leaves c,
        // Alpha, b. After Delete(0) b stands at 1, and Delete(9) changes nothing.
        variables.SetVariable(name, name);
    }
    EXPECT_EQ(variables.GetNameByIndex(1), "Alpha");
    variables.Delete(0);
    variables.Delete(9);
    EXPECT_EQ(variables.IndexOf("B"), 1);
    EXPECT_EQ(variables.GetVariable("c"), TVariant::Null());
    EXPECT_EQ(variables.GetValueByIndex(2), TVariant(0));

    TQVVariables sorted;
    // Sorted without regard to case, the names become a, Alpha, b, so b moves to 2.
    sorted.SetSorted(true);
    sorted.Assign(variables);
    sorted.SetVariable("a", 1);
    EXPECT_EQ(sorted.IndexOf("b"), 2);
    EXPECT_EQ(sorted.GetVariable("alpha"), TVariant("ALPHA"));
}

}  // namespace
}  // namespace qv
