/*
 * Compiles scripts, keeping the results by source text, and runs compiled lines with a line number
 * as the program counter. The first byte of a line tells a jump, a conditional jump or an
 * expression to compute; any other line is an assignment. Expressions run on the parser, whose
 * callbacks lead back to the virtual operations of this object.
 */
#include "script/interpreter.h"

#include <algorithm>
#include <limits>

#include "script/compiled_line.h"
#include "script/depth_guard.h"
#include "script/scanner.h"
#include "script/script_compiler.h"

namespace qv {
namespace {

constexpr std::size_t kMaxCachedScripts = 1024;
// No script has this many lines, so as the next line number it ends the loop in DoScript.
constexpr int kPastTheEnd = std::numeric_limits<int>::max();

// The target is stored low byte first: the bytes 44 and 1 give 44 + 256 = 300. Without the casts,
// a byte above 127 would turn negative where char is signed.
int TargetOf(const TText& line) {
    if (line.Size() < kJumpHeadSize) {
        throw EScriptError("已编译的脚本已损坏");
    }
    return static_cast<unsigned char>(line[1]) | static_cast<unsigned char>(line[2]) << 8;
}

}  // namespace

// The callbacks hold this object's address, which copying would leave pointing at the wrong
// object. They call virtually, so overrides in derived classes are reached.
TQvInterpretator::TQvInterpretator() {
    Parser.OnGetValue = [this](const TText& name, TVariant& value) { GetValue(name, value); };
    Parser.OnFunction = [this](const TText& name, const TVariant& p1, const TVariant& p2, const TVariant& p3,
                               TVariant& result) { DoFunction(name, p1, p2, p3, result); };
}

void TQvInterpretator::PrepareScript(const TStringList& source, TStringList& compiled, TStringList& errors) {
    errors.Clear();
    TText key = source.Text();
    if (const auto found = FCompiledSources.find(key); found != FCompiledSources.end()) {
        compiled = found->second;
        return;
    }
    TCompiledScript script = CompileScript(source);
    compiled = script.Lines;
    // A failed script is not cached, because a later hit would return its lines with an empty
    // error list.
    if (script.Error) {
        errors.Add(*script.Error);
        return;
    }
    if (FCompiledSources.size() >= kMaxCachedScripts) {
        FCompiledSources.clear();
    }
    FCompiledSources.emplace(std::move(key), std::move(script.Lines));
}

void TQvInterpretator::DoScript(TStringList compiled) {
    const TDepthGuard depth;
    for (int number = 0; number < compiled.Count();) {
        number = RunLine(compiled[number], number);
    }
}

int TQvInterpretator::RunLine(const TText& line, int number) {
    if (line.IsEmpty()) {
        return number + 1;
    }
    switch (static_cast<TLineCode>(line[0])) {
        case TLineCode::Jump: return TargetOf(line);
        case TLineCode::JumpIfZero: {
            // Read before the condition is computed, so a damaged line raises before the condition
            // can have an effect.
            const int target = TargetOf(line);
            return CompareVariants(Parser.CalcPostfix(line.Sub(kJumpHeadSize)), 0) == 0 ? target : number + 1;
        }
        case TLineCode::Evaluate: {
            const TText postfix = line.Sub(1);
            // Matched as text and not computed. It ends this run of DoScript only; a script that
            // started this one goes on.
            if (SameText(postfix, "EXIT(0)")) {
                return kPastTheEnd;
            }
            Parser.CalcPostfix(postfix);
            break;
        }
        default: RunAssignment(line); break;
    }
    return number + 1;
}

void TQvInterpretator::RunAssignment(const TText& line) {
    TScanner scanner(line);
    scanner.SkipBlanks();
    const std::size_t start = scanner.Position();
    while (!IsSpaceOrControl(scanner.Peek())) {
        scanner.Advance();
    }
    // In "Total 1" the name ends at the blank and the rest is the postfix text. The value is
    // computed before SetValue is called.
    SetValue(scanner.Since(start), Parser.CalcPostfix(line.Sub(scanner.Position())));
}

TStringList CompiledLinesFromText(const TText& text) {
    constexpr std::string_view kLineBreak = "\r\n";
    TStringList lines;
    for (std::size_t start = 0; start < text.Size();) {
        // The bytes of a jump target can look like a line break: target 2573 is stored as 13, 10.
        // The search for the end therefore starts behind the head.
        const std::size_t head = IsJumpCode(text[start]) ? kJumpHeadSize : 0;
        // A stored jump to an undefined one-digit label is a byte short, and its line break begins inside the head.
        const bool isShortJump = head > 0 && text.Sub(start + head - 1, kLineBreak.size()).Bytes() == kLineBreak &&
                                 text[start] == static_cast<char>(TLineCode::Jump);
        // Without a further break, find gives its largest value and min cuts that to the size, so
        // the last line needs no break after it.
        const std::size_t end = std::min(text.Bytes().find(kLineBreak, start + (isShortJump ? 0 : head)), text.Size());
        lines.Add(text.Sub(start, end - start));
        start = end + kLineBreak.size();
    }
    return lines;
}

}  // namespace qv
