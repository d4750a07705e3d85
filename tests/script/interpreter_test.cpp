/*
 * Compiles small scripts to stored lines, runs them, and checks the lines, the errors and the log
 * of calls. PrepareScript makes the lines that DoScript takes; as they run, they read and set
 * variables and make calls through the overridden callbacks. A stored line is an assignment unless
 * its first byte is 1, a jump taken when its condition fails, 2, a jump without a condition, or 3,
 * a call. The two bytes after a jump code are the index of the target line, from 0, low byte
 * first.
 */
#include "script/interpreter.h"

#include <gtest/gtest.h>

#include "script/variables.h"

namespace qv {
namespace {

using namespace std::string_view_literals;

/// Keeps variables; a call is logged with its first argument, which Log evaluates.
class TLoggingInterpreter : public TQvInterpretator {
public:
    void GetValue(const TText& name, TVariant& value) override { value = Variables.GetVariable(name); }
    void SetValue(const TText& name, const TVariant& value) override { Variables.SetVariable(name, value); }
    void DoFunction(const TText& name, const TVariant& p1, const TVariant&, const TVariant&, TVariant&) override {
        // Names arrive in upper case. Log gets its argument as an expression still to be computed;
        // other calls log theirs uncomputed.
        Log += name == "LOG" ? Parser.EvaluateArgument(p1).ToText() : name + "(" + p1.ToText() + ")";
    }

    TStringList Compile(const TText& source) {
        TStringList compiled;
        PrepareScript(TStringList::FromText(source), compiled, Errors);
        return compiled;
    }

    TQVVariables Variables;
    TStringList Errors;
    TText Log;
};

TStringList Lines(std::initializer_list<std::string_view> bytes) {
    TStringList lines;
    // The views carry their own length, because a jump target can hold zero bytes, which would end
    // a plain C string.
    for (const std::string_view line : bytes) {
        lines.Add(TText::FromBytes(line));
    }
    return lines;
}

TEST(Interpreter, CompilesToTheStoredLines) {
    const std::pair<const char*, TStringList> cases[] = {
        {"", {}},
        {"{ nothing }", {}},
        {"begin x := 1; y:=x + 1; end", {"x 1 ", "y x 1 +"}},
        {"if a > 1 then b := 1 else b := 2", Lines({"\1\3\0a 1 >"sv, "b 1 ", "\2\4\0"sv, "b 2 "})},
        {"for i := 1 to 3 do s", Lines({"i 1 ", "\1\5\0i 3 \2"sv, "\3s(0)", "i i 1 +", "\2\1\0"sv})},
        {"repeat NewPage until x", Lines({"\3NewPage(0)", "\1\0\0x "sv})},
        {"begin goto 1; a := 1; 1: v[i] := a+1 end;", Lines({"\2\2\0"sv, "a 1 ", "\3SETARRAY(v, i, a+1)"})},
        {"x:='http://h {b}' // why\ny := 2", {"x 'http://h {b}' "}},
    };
    // Text after the one statement is neither compiled nor reported, so the last case drops y :=
    // 2.
    TLoggingInterpreter interpreter;
    for (const auto& [source, lines] : cases) {
        EXPECT_EQ(interpreter.Compile(source), lines) << source;
        EXPECT_EQ(interpreter.Errors.Text(), "") << source;
    }
}

// The limit of a for loop is read anew in each pass: n drops to 2 in the first, so the loop logs 1
// and 2 and leaves i at 3. An else belongs to the nearest if, and mod takes the sign of its left
// side.
TEST(Interpreter, RunsStatements) {
    const std::pair<const char*, const char*> cases[] = {
        {"begin n := 3; for i := 1 to n do begin Log(i); n := 2 end; Log(i) end", "123"},
        {"begin i := 0; repeat i := i + 1; Log(i); until i > 2 end", "123"},
        {"begin i := 2; while i do begin Log(i); i:=i-1 end end", "21"},
        {"if 1 then if 0 then Log('a') else Log('b')", "b"},
        {"begin i := 0; 10: i := i + 1; if i < 3 then goto 10; Log(i); exit; Log('never') end", "3"},
        {"begin//start\n\tHide(); {a \nlong 亇 remark} Memo1.Show\nend", "HIDE()MEMO1.SHOW(0)"},
        {"if (1=1)and(not 0) then Log(-2 mod 3)", "-2"},
    };
    for (const auto& [source, log] : cases) {
        TLoggingInterpreter interpreter;
        interpreter.DoScript(interpreter.Compile(source));
        EXPECT_EQ(interpreter.Errors.Text(), "") << source;
        EXPECT_EQ(interpreter.Log, log) << source;
    }
}

// Columns count from 1 and point at the token that does not fit, or just past the end of a text
// that stops too soon. IF written against a bracket is read as a call, which makes the THEN after
// it the misfit.
TEST(Interpreter, ReportsTheFirstErrorWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"begin a := 1 b := 2 end", R"(Line 1/14: Need ";" or "end" here)"},
        {"begin IF(x)THEN y end", R"(Line 1/12: Need ";" or "end" here)"},
        {"// a\n{b} if x {c} y", R"(Line 2/14: Need "then" here)"},
        {"repeat a := 1 end", R"(Line 1/15: Need ";" or "until" here)"},
        {"while a b", R"(Line 1/9: Need "do" here)"},
        {"for i := 1 downto 0 do x", R"(Line 1/12: Need "to" here)"},
        {"goto x", R"(Line 1/6: "goto" label must be a number)"},
        {"a = 1", R"(Line 1/3: Need ":=" here)"},
        {"a := (1;", R"x(Line 1/8: Need ")" here)x"},
        {"a := [b", R"(Line 1/8: Need "]" here)"},
        {"f(1 2)", R"x(Line 1/5: Need "," or ")" here)x"},
        {"a := 'b", R"(Line 1/8: Need "'" here)"},
        {"a := ?", "Line 1/6: Need an expression here"},
        {"begin\n  goto 7\nend", "Line 2/8: 标号7没有定义"},
    };
    TLoggingInterpreter interpreter;
    for (const auto& [source, message] : cases) {
        interpreter.Compile(source);
        EXPECT_EQ(interpreter.Errors.Join("|"), message);
    }
    // Deep nesting must end in one reported error rather than exhaust the stack.
    interpreter.Compile("a := " + TText::FromBytes(std::string(100000, '(')));
    EXPECT_EQ(interpreter.Errors.Count(), 1);
}

TEST(Interpreter, TheLinesBeforeAnErrorRunAndEnd) {
    TLoggingInterpreter interpreter;
    // The error comes before the loop is complete, yet the jump out of the while must still lead
    // past Log(2) to the end.
    interpreter.DoScript(interpreter.Compile("begin Log(1); while 0 do begin Log(2); ? end end"));
    EXPECT_EQ(interpreter.Log, "1");
}

TEST(Interpreter, OnlyTheReachOfAJumpLimitsAScript) {
    const auto skipping = [](int statements) {
        TText source = "begin if 0 then begin ";
        for (int i = 0; i < statements; ++i) {
            source += TText::Number(i) + ":a:=1;";
        }
        return source + " end; Log('done') end";
    };
    // The target 2573 is the bytes of a line break.
    TLoggingInterpreter interpreter;
    // The jump of the if has index 0 and 2572 assignments follow, so it leads to 2573, which is 10
    // * 256 + 13. Cutting the stored text at those two bytes would break the line.
    const TStringList compiled = interpreter.Compile(skipping(2572));
    ASSERT_EQ(compiled[0].Sub(0, 3), "\1\r\n");
    EXPECT_EQ(CompiledLinesFromText(compiled.Text()), compiled);
    interpreter.DoScript(compiled);
    EXPECT_EQ(interpreter.Log, "done");
    EXPECT_EQ(interpreter.Variables.Count(), 0);

    // Here the target would be 65536, one more than two bytes can hold.
    EXPECT_TRUE(interpreter.Compile(skipping(65535)).IsEmpty());
    EXPECT_TRUE(interpreter.Errors.Text().Contains("too long"));
}

TEST(Interpreter, RunsStoredLinesAndRefusesACutJump) {
    TLoggingInterpreter interpreter;
    // Bytes after a jump's target are ignored, and the first \r in the line of x belongs to its
    // expression. The literal is split before the 5 because \25 would be read as one octal escape.
    const TText stored = TText::FromBytes(
        "\2\2\0junk\r\n\3Log(1)\r\n x 7 4 \r\r\n\3Log(x)\r\n\2"
        "5\r\n\3Log(2)\r\n"sv);
    // The jump with its single target byte raises only when it is reached, so Log(x) has already
    // run.
    EXPECT_THROW(interpreter.DoScript(CompiledLinesFromText(stored)), EScriptError);
    EXPECT_EQ(interpreter.Log, "3");
}

}  // namespace
}  // namespace qv
