/*
 * Translates a script in one pass: the parse methods read words through FScanner and append
 * finished lines to FLines, without a tree in between. A jump is emitted before its destination is
 * known and holds a placeholder until SetTarget writes the line number into it. Labels and gotos
 * are collected on the way and matched after the parse, so a goto can lead forward. Syntax errors
 * travel as exceptions up to Compile, which turns them into a message with the place in the
 * written source.
 */
#include "script/script_compiler.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "script/compiled_line.h"
#include "script/depth_guard.h"
#include "script/postfix.h"
#include "script/script_scanner.h"
#include "script/script_source.h"

namespace qv {
namespace {

// Three bytes: the code, then the target with its low byte first. Target 300 gives 44 and 1, since
// 1 * 256 + 44 = 300.
TText JumpHead(TLineCode code, int target) {
    constexpr int kByteRange = 256;
    return TText() + static_cast<char>(code) + static_cast<char>(target % kByteRange) +
           static_cast<char>(target / kByteRange);
}

class TScriptCompiler {
public:
    explicit TScriptCompiler(const TStringList& lines) : FSource(lines), FScanner(FSource.Text()) {}

    TCompiledScript Compile() {
        std::optional<TText> error = ErrorOf([&] {
            if (!FSource.Text().IsBlank()) {
                ParseStatement();
            }
        });
        // Gotos are resolved even after a parse error, so that those whose label was read get
        // their target in the lines that are kept. The parse error takes precedence over theirs;
        // among theirs the first one counts.
        for (const TGoto& jump : FGotos) {
            const std::optional<TText> jumpError = ErrorOf([&] { Resolve(jump); });
            error = error ? error : jumpError;
        }
        // With exactly kMaxJumpTarget lines the placeholder still names the place just behind the
        // last line, so only a longer script is dropped.
        if (error && NextLine() > kMaxJumpTarget) {
            FLines.Clear();  // An open jump would lead into the middle of so long a script.
        }
        return {std::move(FLines), std::move(error)};
    }

private:
    using TVariableRef = TScriptScanner::TVariableRef;

    struct TGoto {
        int Line;
        TText Label;
        std::size_t Position;
    };

    // ESyntaxError derives from EScriptError and carries its own position, so it has to be caught
    // first. For other script errors the place where the scanner stopped has to do.
    template <class Step>
    std::optional<TText> ErrorOf(Step step) {
        try {
            step();
            return std::nullopt;
        } catch (const ESyntaxError& error) {
            return Message(error, error.Position);
        } catch (const EScriptError& error) {
            return Message(error, FScanner.Position());
        }
    }

    TText Message(const EError& error, std::size_t position) const {
        return "Line " + FSource.PlaceOf(position) + ": " + error.what();
    }

    void ParseStatement() {
        struct TKeyword {
            std::string_view Word;
            void (TScriptCompiler::*Parse)();
        };
        static constexpr TKeyword kKeywords[] = {
            {"BEGIN", &TScriptCompiler::ParseBlock},   {"IF", &TScriptCompiler::ParseIf},
            {"REPEAT", &TScriptCompiler::ParseRepeat}, {"WHILE", &TScriptCompiler::ParseWhile},
            {"FOR", &TScriptCompiler::ParseFor},       {"GOTO", &TScriptCompiler::ParseGoto},
        };
        const TDepthGuard depth;
        while (const std::optional<TText> label = FScanner.CheckLabel()) {
            // Several labels in a row get the same line. When a label occurs twice the first one
            // counts, because try_emplace leaves an existing entry alone. Labels are compared as
            // text, so 010 and 10 differ.
            FLabels.try_emplace(*label, NextLine());
        }
        for (const TKeyword& keyword : kKeywords) {
            if (FScanner.TakeWord(keyword.Word)) {
                (this->*keyword.Parse)();
                return;
            }
        }
        // An empty statement emits nothing. This allows a semicolon before the end of a list: in
        // "BEGIN a; END" the list tries one more statement and finds END.
        if (AtEndOfList()) {
            return;
        }
        if (const std::optional<TVariableRef> variable = FScanner.CheckVariableRef()) {
            ParseAssignment(*variable);
        } else {
            EmitEvaluation(FScanner.ReadExpression());
        }
    }

    bool AtEndOfList() { return FScanner.PeekWord("END") || FScanner.PeekWord("END;") || FScanner.PeekWord("UNTIL"); }

    bool AtEndOfText() {
        FScanner.SkipBlanks();
        return FScanner.AtEnd();
    }

    void ParseStatementList() {
        while (!AtEndOfText()) {
            ParseStatement();
            if (!FScanner.TakePrefix(";")) {
                return;
            }
        }
    }

    void ParseBlock() {
        ParseStatementList();
        if (!FScanner.PeekWord("END") && !FScanner.PeekWord("END;")) {
            FScanner.Fail("Need \";\" or \"end\" here");
        }
        // Takes the letters only, so that the semicolon of "END;" is left for the list around this
        // block.
        FScanner.TakePrefix("END");
    }

    void ParseIf() {
        const TText condition = FScanner.ReadExpression();
        Expect("THEN", "Need \"then\" here");
        int jump = EmitJumpIfZero(condition);
        ParseStatement();
        if (FScanner.TakeWord("ELSE")) {
            const int overElse = EmitJump();
            SetTarget(std::exchange(jump, overElse), NextLine());
            ParseStatement();
        }
        SetTarget(jump, NextLine());
    }

    void ParseRepeat() {
        const int start = NextLine();
        ParseStatementList();
        Expect("UNTIL", "Need \";\" or \"until\" here");
        // A zero condition leads back to the start; any other value falls through to the next
        // line.
        SetTarget(EmitJumpIfZero(FScanner.ReadExpression()), start);
    }

    void ParseWhile() { CloseLoop(ParseLoopBody(FScanner.ReadExpression())); }

    // FOR i := 1 TO 3 DO s, with a body of one line, gives: 0 sets i to 1, 1 tests i<=3, 2 is the
    // body, 3 sets i to i+1, 4 jumps to 1, and the test leads to 5. The limit is part of the test,
    // so it is evaluated again in each round.
    void ParseFor() {
        const std::optional<TVariableRef> variable = FScanner.CheckVariableRef();
        if (!variable) {
            FScanner.Fail("Need a variable here");
        }
        ParseAssignedValue(*variable);
        Expect("TO", "Need \"to\" here");
        const int test = ParseLoopBody(variable->Text() + "<=" + FScanner.ReadExpression());
        EmitAssignment(*variable, variable->Text() + "+1");
        CloseLoop(test);
    }

    /// Returns the line that tests the condition.
    int ParseLoopBody(const TText& condition) {
        Expect("DO", "Need \"do\" here");
        const int test = EmitJumpIfZero(condition);
        ParseStatement();
        return test;
    }

    void CloseLoop(int test) {
        SetTarget(EmitJump(), test);
        SetTarget(test, NextLine());
    }

    void ParseGoto() {
        FScanner.SkipBlanks();
        const std::size_t position = FScanner.Position();
        TText label = FScanner.ReadDigits();
        if (label.IsEmpty() || !(IsSpaceOrControl(FScanner.Peek()) || FScanner.Peek() == ';')) {
            throw ESyntaxError("\"goto\" label must be a number", position);
        }
        // The position is stored because the scanner has moved on by the time Resolve may have to
        // report the label.
        FGotos.push_back({EmitJump(), std::move(label), position});
    }

    void Resolve(const TGoto& jump) {
        const auto label = FLabels.find(jump.Label);
        if (label == FLabels.end()) {
            throw ESyntaxError("标号" + jump.Label + "没有定义", jump.Position);
        }
        SetTarget(jump.Line, label->second);
    }

    /// A name that stands alone is a call.
    void ParseAssignment(const TVariableRef& variable) {
        // ELSE is asked for separately, since AtEndOfList does not know it: in "IF c THEN Beep
        // ELSE s" the name stands alone and becomes Beep(0).
        if (AtEndOfText() || AtEndOfList() || FScanner.PeekWord(";") || FScanner.PeekWord("ELSE")) {
            EmitEvaluation(variable.Text() + "(0)");
        } else {
            ParseAssignedValue(variable);
        }
    }

    void ParseAssignedValue(const TVariableRef& variable) {
        if (!FScanner.TakePrefix(":=")) {
            FScanner.Fail("Need \":=\" here");
        }
        EmitAssignment(variable, FScanner.ReadExpression());
    }

    void Expect(std::string_view keyword, const TText& message) {
        if (!FScanner.TakeWord(keyword)) {
            FScanner.Fail(message);
        }
    }

    int NextLine() const { return FLines.Count(); }

    // v[2] := 5 becomes the call SETARRAY(v, 2, 5). A plain assignment has no code byte; its line
    // starts with the name, and so with a letter.
    void EmitAssignment(const TVariableRef& variable, const TText& value) {
        if (variable.Index) {
            EmitEvaluation("SETARRAY(" + variable.Name + ", " + *variable.Index + ", " + value + ")");
        } else {
            FLines.Add(variable.Name + " " + ConvertToPostfix(value));
        }
    }

    void EmitEvaluation(const TText& expression) {
        FLines.Add(TText() + static_cast<char>(TLineCode::Evaluate) + ConvertToPostfix(expression));
    }

    // Both return the line, which leads past the end of the script until it gets its target.
    int EmitJump() {
        FLines.Add(JumpHead(TLineCode::Jump, kMaxJumpTarget));
        return NextLine() - 1;
    }

    int EmitJumpIfZero(const TText& condition) {
        FLines.Add(JumpHead(TLineCode::JumpIfZero, kMaxJumpTarget) + ConvertToPostfix(condition));
        return NextLine() - 1;
    }

    void SetTarget(int line, int target) {
        if (target > kMaxJumpTarget) {
            FScanner.Fail("Script is too long for a jump");
        }
        // Only the head is replaced: the code byte is taken over from the old line, and so is a
        // condition behind the head. kJumpHeadSize has to agree with the bytes that JumpHead
        // writes.
        TText& jump = FLines[line];
        jump = JumpHead(static_cast<TLineCode>(jump[0]), target) + jump.Sub(kJumpHeadSize);
    }

    // Has to stay above FScanner, which refers to the text in it and is constructed from it.
    TScriptSource FSource;
    TScriptScanner FScanner;
    TStringList FLines;
    std::unordered_map<TText, int> FLabels;
    std::vector<TGoto> FGotos;
};

}  // namespace

TCompiledScript CompileScript(const TStringList& source) {
    return TScriptCompiler(source).Compile();
}

}  // namespace qv
