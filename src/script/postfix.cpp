/*
 * Turns an expression into postfix text and postfix text into a program. TInfixConverter writes
 * operands straight to the output and keeps operators waiting on a stack until an operator that
 * binds no more tightly, a closing parenthesis or the end releases them. CompilePostfix reads such
 * text from left to right, tries each byte as an operator first and hands the rest to ReadOperand.
 * The arguments of calls are copied as written and stay unconverted. ConstantText and ReadConstant
 * are a pair: the kind letters that one writes are those that the other reads, so they must change
 * together.
 */
#include "script/postfix.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/number_format.h"
#include "script/parser.h"
#include "script/scanner.h"

namespace qv {
namespace {

using TKind = TInstruction::TKind;

struct TOperatorFacts {
    TOperator Operator;
    /// As written in an expression; the two signs have no spelling of their own.
    std::string_view Spelling;
    /// A smaller number binds more tightly.
    int Priority;
    // Values taken from the stack; one goes back, so the depth falls by Operands - 1.
    int Operands;
};

// A spelling comes before those that it begins with.
constexpr TOperatorFacts kOperators[] = {
    {TOperator::Int, "INT", 0, 1},        {TOperator::Frac, "FRAC", 0, 1},   {TOperator::Round, "ROUND", 0, 1},
    {TOperator::Str, "STR", 0, 1},        {TOperator::Multiply, "*", 1, 2},  {TOperator::Divide, "/", 1, 2},
    {TOperator::And, "AND", 1, 2},        {TOperator::Or, "OR", 1, 2},       {TOperator::Not, "NOT", 1, 1},
    {TOperator::Mod, "MOD", 1, 2},        {TOperator::Add, "+", 2, 2},       {TOperator::Subtract, "-", 2, 2},
    {TOperator::Negate, "", 2, 1},        {TOperator::Identity, "", 2, 1},   {TOperator::GreaterOrEqual, ">=", 3, 2},
    {TOperator::LessOrEqual, "<=", 3, 2}, {TOperator::NotEqual, "<>", 3, 2}, {TOperator::Equal, "=", 3, 2},
    {TOperator::Less, "<", 3, 2},         {TOperator::Greater, ">", 3, 2},
};

struct TBuiltIn {
    const char* Name;
    TKind Kind;
};

/// Opens the bracketed name of a constant; the letter after it gives the kind.
constexpr char kConstantMark = '\x01';
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// The shortest digits that from_chars reads back as the same double. The buffer holds the longest
// such text, so the error code is not looked at.
TText NumberText(double value) {
    std::array<char, 32> buffer{};
    return TText::FromBytes({buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value).ptr});
}

// Integer 42 becomes the opening bracket, the mark, I, 42 and the closing bracket. The payload
// must hold no brackets or quotes, since ReadBracketOperand gives those a meaning.
TText MarkedConstant(char kind, const TText& payload = {}) {
    return TText::FromBytes(std::string{'[', kConstantMark, kind}) + payload + TText::FromBytes("]");
}

/// A text that a page's macros or the lines of a cell's text would change, in hexadecimal.
bool NeedsHexadecimal(const TText& text) {
    return std::ranges::any_of(text.Bytes(), [](char byte) { return IsSpaceOrControl(byte) && byte != ' '; }) ||
           text.Contains('&');
}

// The whole payload must be one number in range: an empty one, trailing bytes or 2147483648 for
// std::int32_t raise EScriptError.
template <class T>
T ParsedConstant(std::string_view payload, int base = 10) {
    T value{};
    const auto [end, error] = std::from_chars(payload.data(), payload.data() + payload.size(), value, base);
    if (error != std::errc() || end != payload.data() + payload.size()) {
        throw EScriptError("表达式中的常量无效");
    }
    return value;
}

// Separate from ParsedConstant because from_chars takes no base for floating point. It also reads
// inf and nan, which NumberText can write.
double ParsedDouble(std::string_view payload) {
    double value = 0;
    const auto [end, error] = std::from_chars(payload.data(), payload.data() + payload.size(), value);
    if (error != std::errc() || end != payload.data() + payload.size()) {
        throw EScriptError("表达式中的常量无效");
    }
    return value;
}

// Two digits make one byte, so 4A gives J. An empty payload gives an empty text.
TText HexadecimalText(std::string_view digits) {
    if (digits.size() % 2 != 0) {
        throw EScriptError("表达式中的常量无效");
    }
    std::string bytes;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes += static_cast<char>(ParsedConstant<unsigned char>(digits.substr(i, 2), 16));
    }
    return TText::FromOwnedBytes(std::move(bytes));
}

TVariant ReadConstant(std::string_view name) {
    // std::min keeps substr from raising std::out_of_range for a name that is the mark alone; such
    // a name ends in the default case.
    const std::string_view payload = name.substr(std::min<std::size_t>(name.size(), 2));
    switch (name.size() > 1 ? name[1] : '\0') {
        case 'E': return {};
        case 'N': return TVariant::Null();
        case 'I': return ParsedConstant<std::int32_t>(payload);
        case 'D': return ParsedDouble(payload);
        case 'T': return TDateTime{ParsedDouble(payload)};
        case 'X': return HexadecimalText(payload);
        default: throw EScriptError("表达式中的常量无效");
    }
}

constexpr TBuiltIn kBuiltIns[] = {
    {"COPY", TKind::Copy}, {"IF", TKind::If}, {"STRTODATE", TKind::StrToDate}, {"STRTOTIME", TKind::StrToTime}};

template <class Test>
const TOperatorFacts* FindOperator(Test test) {
    const TOperatorFacts* found = std::ranges::find_if(kOperators, test);
    return found != std::end(kOperators) ? found : nullptr;
}

const TOperatorFacts* OperatorOfCode(char code) {
    return FindOperator([&](const TOperatorFacts& facts) { return static_cast<char>(facts.Operator) == code; });
}

// The result is dereferenced without a test, so every TOperator needs its row in kOperators.
const TOperatorFacts& FactsOf(TOperator op) {
    return *OperatorOfCode(static_cast<char>(op));
}

// A comma counts as a decimal point: ReadOperand takes ,5 as 0.5.
bool StartsNumber(char byte) {
    return IsDigit(byte) || byte == '.' || byte == ',';
}

// Converts one expression per object, as Convert moves the output away. For a+b*c the * binds more
// tightly than the waiting +, so it is stacked above it and written first: a b c *+.
class TInfixConverter {
public:
    explicit TInfixConverter(const TText& expression) : FScanner(expression) {}

    TText Convert() {
        // A semicolon outside an operand ends the expression; what follows it is ignored.
        for (FScanner.SkipBlanks(); !FScanner.AtEnd() && FScanner.Peek() != ';'; FScanner.SkipBlanks()) {
            ConvertToken();
        }
        if (!FParentheses.empty()) {
            throw EScriptError("表达式缺少右括号");
        }
        FlushOperators();
        return std::move(FOutput);
    }

private:
    void ConvertToken() {
        if (FScanner.Take("(")) {
            // Operators below this mark stand outside the parenthesis and must wait until it
            // closes. In 2*(a+b) the mark is 1, which holds back the * while the + is written.
            FParentheses.push_back(FOperators.size());
            FOperandExpected = true;
        } else if (FScanner.Take(")")) {
            CloseParenthesis();
        } else if (std::string_view("+-*/<=>").find(FScanner.Peek()) != std::string_view::npos) {
            Place(ReadSign());
        } else {
            ConvertOperand();
        }
    }

    // A closing parenthesis without an open one is dropped. FOperandExpected stays false after an
    // operand, so the - in (a)-b subtracts.
    void CloseParenthesis() {
        if (!FParentheses.empty()) {
            FlushOperators();
            FParentheses.pop_back();
        }
    }

    // A sign where an operand is due is a prefix: in -a-b the first - negates and the second
    // subtracts.
    const TOperatorFacts& ReadSign() {
        if (FOperandExpected && FScanner.Take("-")) {
            return FactsOf(TOperator::Negate);
        }
        if (FOperandExpected && FScanner.Take("+")) {
            return FactsOf(TOperator::Identity);
        }
        // The search itself moves the scanner, since Take consumes the first spelling that fits;
        // hence >= must precede > in the table. Empty spellings are excluded because Take would
        // accept them anywhere.
        return *FindOperator(
            [&](const auto& facts) { return !facts.Spelling.empty() && FScanner.Take(facts.Spelling); });
    }

    void ConvertOperand() {
        const std::size_t start = FScanner.Position();
        SkipOperand();
        // The whole word is compared, so INTEREST is a name although it begins with INT.
        const TText word = FScanner.Since(start).Upper();
        if (const auto* op = FindOperator([&](const auto& facts) { return facts.Spelling == word.Bytes(); })) {
            Place(*op);
            return;
        }
        const bool isCall = !StartsNumber(word[0]) && FScanner.Peek() == '(';
        if (isCall) {
            // Called only to move past the arguments; the pieces are not used.
            FScanner.SplitCallArgs();
        }
        FOutput += FScanner.Since(start);
        FOutput.AppendBytes(isCall ? "" : " ");
        FOperandExpected = false;
    }

    // Moves past a quoted text, a [name], a name[index] or a bare word, but not past call
    // arguments. A % takes the next byte along, whatever it is.
    void SkipOperand() {
        if (FScanner.Take("%")) {
            FScanner.Advance();
        }
        if (FScanner.Peek() == '\'') {
            FScanner.ReadQuotedString();
            return;
        }
        FScanner.ReadIdentifier(TScanner::kInfixDelimiters);
        if (FScanner.Peek() == '[') {
            FScanner.SkipBrackets();
        }
    }

    // Equal priorities group from the left, so a-b-c is (a-b)-c. AND and OR bind like *, more
    // tightly than comparisons: a=1 AND b=2 groups as (a=(1 AND b))=2, so each comparison needs
    // its own parentheses.
    void Place(const TOperatorFacts& op) {
        const bool isPrefix =
            op.Operator == TOperator::Negate || op.Operator == TOperator::Identity || op.Operator == TOperator::Not;
        // A prefix completes no operand to its left, so it releases nothing: in 2*-3 the * must
        // wait until 3 is negated.
        while (!isPrefix && HasOpenOperator() && op.Priority >= FOperators.back()->Priority) {
            EmitOperator();
        }
        FOperators.push_back(&op);
        FOperandExpected = true;
    }

    /// True when an operator waits inside the innermost open parenthesis.
    bool HasOpenOperator() const { return FOperators.size() > (FParentheses.empty() ? 0 : FParentheses.back()); }

    void EmitOperator() {
        FOutput += static_cast<char>(FOperators.back()->Operator);
        FOperators.pop_back();
    }

    void FlushOperators() {
        while (HasOpenOperator()) {
            EmitOperator();
        }
    }

    TScanner FScanner;
    TText FOutput;
    std::vector<const TOperatorFacts*> FOperators;
    /// For each open parenthesis, the number of operators that were waiting before it.
    std::vector<std::size_t> FParentheses;
    bool FOperandExpected = true;
};

TInstruction ConstantInstruction(TVariant value) {
    return {.Kind = TKind::Constant, .Constant = std::move(value)};
}

// The name must already be upper-cased, as it is compared with the built-in names byte for byte.
// Missing arguments become empty texts, so f(a) is stored with three.
TInstruction CallInstruction(const TText& name, std::vector<TText> arguments) {
    if (name.IsEmpty()) {
        throw EScriptError("表达式中的括号前缺少函数名或运算符");
    }
    if (arguments.size() > kMaxArguments) {
        throw EScriptError("函数的参数不能超过3个: " + name);
    }
    arguments.resize(kMaxArguments);
    const auto* builtIn = std::ranges::find_if(kBuiltIns, [&](const TBuiltIn& entry) { return name == entry.Name; });
    TInstruction call{.Kind = builtIn != std::end(kBuiltIns) ? builtIn->Kind : TKind::Call, .Name = name};
    std::ranges::move(arguments, call.Arguments.begin());
    return call;
}

/// a[i] is the call GETARRAY(a, i).
TInstruction ArrayElement(const TText& array, const TText& index) {
    // Joined and split again so that an index with commas yields several arguments: m[1,2] passes
    // m, 1 and 2, while a third index would exceed kMaxArguments.
    const TText argumentList = "(" + array + ", " + index + ")";
    return CallInstruction("GETARRAY", TScanner(argumentList).SplitCallArgs());
}

TInstruction ReadOperand(TScanner& scanner) {
    if (scanner.Peek() == '\'') {
        return ConstantInstruction(scanner.ReadQuotedString());
    }
    if (scanner.Peek() == '[') {
        TText name = scanner.ReadBracketOperand();
        if (name.StartsWith(kConstantMark)) {
            return ConstantInstruction(ReadConstant(name.Bytes()));
        }
        return {.Kind = TKind::Name, .Name = std::move(name)};
    }
    const bool isNumber = StartsNumber(scanner.Peek());
    const TText word = scanner.ReadIdentifier(TScanner::kPostfixDelimiters);
    const TText name = word.Upper();
    if (isNumber) {
        // Both 1,5 and 1.5 are one and a half. Bare digits are read as floating point, so
        // ConstantText has to mark an Integer to keep its kind.
        return ConstantInstruction(StrToFloat(word.Replaced(",", ".")));
    }
    if (name == "TRUE" || name == "FALSE") {
        return ConstantInstruction(name == "TRUE");
    }
    switch (scanner.Peek()) {
        // The array is passed as written, since it becomes an unevaluated argument text, whereas
        // plain names and function names are upper-cased.
        case '[': return ArrayElement(word, scanner.ReadBracketOperand());
        case '(': return CallInstruction(name, scanner.SplitCallArgs());
        default: return {.Kind = TKind::Name, .Name = name};
    }
}

}  // namespace

TText ConvertToPostfix(const TText& expression) {
    return TInfixConverter(expression).Convert();
}

std::string_view OperatorSpelling(TOperator op) {
    return FactsOf(op).Spelling;
}

TText ConstantText(const TVariant& value) {
    switch (value.Kind()) {
        case TVariantKind::Empty: return MarkedConstant('E');
        case TVariantKind::Null: return MarkedConstant('N');
        case TVariantKind::Boolean: return value.ToBoolean() ? "TRUE" : "FALSE";
        case TVariantKind::Integer: return MarkedConstant('I', TText::Number(value.ToInteger()));
        case TVariantKind::DateTime: return MarkedConstant('T', NumberText(value.ToDateTime().Days));
        case TVariantKind::Double: {
            // Digits and a point read back as the same double; a sign or an exponent would be operators.
            const TText digits = NumberText(value.ToDouble());
            const bool plain =
                std::ranges::all_of(digits.Bytes(), [](char byte) { return IsDigit(byte) || byte == '.'; });
            return plain ? digits : MarkedConstant('D', digits);
        }
        case TVariantKind::Text: break;
    }
    const TText& text = *value.TextIf();
    if (NeedsHexadecimal(text)) {
        std::string digits;
        // The high half comes first, as HexadecimalText expects: a line feed, byte 10, becomes 0A.
        for (const char byte : text.Bytes()) {
            digits += kHexDigits[static_cast<unsigned char>(byte) >> 4];
            digits += kHexDigits[static_cast<unsigned char>(byte) & 0xF];
        }
        return MarkedConstant('X', TText::FromOwnedBytes(std::move(digits)));
    }
    return "'" + text.Replaced("'", "''") + "'";
}

// The depth foretells how many values the stack will hold: for a b c *+ it rises to 3, then falls
// to 2 and 1.
TProgram CompilePostfix(const TText& postfix) {
    TProgram program;
    std::size_t depth = 0;
    TScanner scanner(postfix);
    while (!scanner.AtEnd()) {
        // Operators must be tried before blanks, because codes 9 to 13 are also tab and line-end
        // bytes; otherwise Negate, 9, would be skipped as a blank.
        if (const TOperatorFacts* op = OperatorOfCode(scanner.Peek())) {
            if (std::cmp_less(depth, op->Operands)) {
                throw EScriptError("表达式缺少操作数");
            }
            depth -= op->Operands - 1;
            program.Instructions.push_back({op->Operands == 1 ? TKind::Unary : TKind::Binary, op->Operator});
            scanner.Advance();
        } else if (IsSpaceOrControl(scanner.Peek()) || scanner.Peek() == ')') {
            scanner.Advance();
        } else {
            program.Instructions.push_back(ReadOperand(scanner));
            ++depth;
        }
    }
    return program;
}

}  // namespace qv
