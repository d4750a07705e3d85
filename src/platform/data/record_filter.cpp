/*
 * Compiles the text of a filter into nested closures that test a record, and gathers beside them
 * the column values that an index could look up. TFilterParser reads the text from left to right
 * by recursive descent, and its grammar methods return a TCondition that carries both parts. Keys
 * pass upward through AND but are lost under NOT and under an OR of several parts, where a passing
 * record need not hold them. TRecordFilter keeps the finished tests and keys, Require adds further
 * equalities, and Passes asks that all tests hold.
 */
#include "platform/data/record_filter.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/number_format.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

using TRecordView = std::span<const TVariant>;

// Bounds the recursion, and so the stack, that a text can cause. The predicate itself takes a
// level: 99 parentheses around it pass, 100 raise.
constexpr int kMaxNesting = 100;

// Keys are necessary but not sufficient: a record that passes Test holds each of them, while Test
// still has to be run on the records they select.
struct TCondition {
    TRecordFilter::TTest Test;
    std::vector<TRecordFilter::TKey> Keys = {};
};

/// A column, or else a constant.
struct TOperand {
    std::optional<int> Column;
    TVariant Constant;

    // Returns a reference into the record or into this operand, so neither may go away while the
    // result is in use.
    const TVariant& In(TRecordView record) const { return Column ? record[*Column] : Constant; }
    bool IsNullLiteral() const { return !Column && Constant.IsNull(); }
};

// Tells for each outcome of an ordering whether the relation holds, so one comparison serves all
// signs.
struct TRelation {
    std::string_view Sign;
    bool WhenLess;
    bool WhenEqual;
    bool WhenGreater;

    bool IsEquality() const { return WhenEqual && !WhenLess && !WhenGreater; }
};

constexpr TRelation kEqual = {"=", false, true, false};
// Longer signs first.
constexpr TRelation kRelations[] = {
    {"<>", true, false, true}, {"<=", true, true, false}, {">=", false, true, true},
    {"<", true, false, false}, {">", false, false, true}, kEqual,
};

/// Null when the value has no form that the field could hold.
TVariant ComparableValue(const TFieldDef& def, const TVariant& value) {
    try {
        // Not rounded to an integer field's kind: 1.5 lies between its values.
        return def.IsNumeric() ? TFieldDef{{}, TFieldType::ftFloat}.Converted(value) : def.Converted(value);
    } catch (const EConvertError&) {
        // Holds is false for a Null on either side, so a literal that does not fit the field fails
        // "<>" as well as "=".
        return TVariant::Null();
    }
}

bool Holds(const TRelation& relation, const TVariant& left, const TVariant& right) {
    if (left.IsNull() || right.IsNull()) {
        return false;
    }
    // Two columns are not brought to a common kind beforehand. When just one side is text, both
    // compare as texts, where "10" comes before "9".
    const std::weak_ordering order =
        left.IsText() == right.IsText() ? CompareVariants(left, right) : left.ToText() <=> right.ToText();
    return order < 0 ? relation.WhenLess : order > 0 ? relation.WhenGreater : relation.WhenEqual;
}

TCondition Comparison(const std::vector<TFieldDef>& columns, TOperand left, const TRelation& relation, TOperand right) {
    TCondition condition;
    // With a column on one side only, the constant is converted here, once, instead of for each
    // record. The side does not matter: 5 = A and A = 5 give the same key, which holds the
    // converted value.
    if (left.Column.has_value() != right.Column.has_value()) {
        const int column = left.Column ? *left.Column : *right.Column;
        TVariant& constant = left.Column ? right.Constant : left.Constant;
        constant = ComparableValue(columns[column], constant);
        if (relation.IsEquality()) {
            condition.Keys.push_back({column, constant});
        }
    }
    // Captures copies of the operands and the relation, because the test outlives the parser and
    // its locals.
    condition.Test = [=](TRecordView record) { return Holds(relation, left.In(record), right.In(record)); };
    return condition;
}

TCondition NullTest(const TOperand& operand) {
    return {[=](TRecordView record) { return operand.In(record).IsNull(); }};
}

// The keys are dropped, since a record passes by not holding them. Negation also turns the false
// that a Null gives into true: for a Null A, NOT (A = 5) passes while A <> 5 does not.
TCondition Negated(TCondition condition, bool negate) {
    if (!negate) {
        return condition;
    }
    return {[test = std::move(condition.Test)](TRecordView record) { return !test(record); }};
}

TCondition AnyOf(std::vector<TCondition> parts) {
    // A lone part goes through whole and keeps its keys, so parentheses or a list of one value
    // cost no index. With several parts a record may pass by another one, hence no keys below.
    if (parts.size() == 1) {
        return std::move(parts.front());
    }
    return {[parts = std::move(parts)](TRecordView record) {
        return std::ranges::any_of(parts, [&](const TCondition& part) { return part.Test(record); });
    }};
}

TCondition AllOf(std::vector<TCondition> parts) {
    TCondition all;
    // The keys have to be collected before the parts move into the test.
    for (const TCondition& part : parts) {
        all.Keys.insert(all.Keys.end(), part.Keys.begin(), part.Keys.end());
    }
    all.Test = [parts = std::move(parts)](TRecordView record) {
        return std::ranges::all_of(parts, [&](const TCondition& part) { return part.Test(record); });
    };
    return all;
}

// Each run of any length first matches nothing; at a mismatch the latest run takes one more
// character and matching resumes after it. "AAB" against "%AB": the first A matches, B fails on
// the second A, the run grows to one character, and then A and B match. Earlier runs need no
// second try, as their shortest match leaves the most text for the rest.
bool MatchesPattern(const QString& text, const QString& pattern) {
    const auto isRun = [&](qsizetype at) { return at < pattern.size() && (pattern[at] == '%' || pattern[at] == '*'); };
    qsizetype inPattern = 0;
    qsizetype lastRun = -1;
    qsizetype runEnd = 0;
    for (qsizetype inText = 0; inText < text.size();) {
        const QChar wanted = inPattern < pattern.size() ? pattern[inPattern] : QChar();
        // Tested before the plain comparison, so that a "%" in the pattern stays a wildcard even
        // where the text has a "%" too.
        if (isRun(inPattern)) {
            lastRun = inPattern++;
            runEnd = inText;
        } else if (inPattern < pattern.size() && (wanted == '_' || wanted == '?' || wanted == text[inText])) {
            ++inPattern;
            ++inText;
        } else if (lastRun >= 0) {
            inPattern = lastRun + 1;
            inText = ++runEnd;
        } else {
            return false;
        }
    }
    // Runs left over at the end match nothing, so "AB%" accepts "AB".
    while (isRun(inPattern)) {
        ++inPattern;
    }
    return inPattern == pattern.size();
}

// Precedence comes from the call chain Disjunction, Conjunction, Factor: OR binds loosest, and NOT
// takes just the next factor. The text and columns are held by reference and must outlive the
// parser.
class TFilterParser {
public:
    TFilterParser(const TText& text, const std::vector<TFieldDef>& columns) : FText(text), FColumns(columns) {}

    TCondition Parse() {
        TCondition condition = Disjunction();
        // Whatever remains after a complete condition is an error, as the B in "A = 1 B".
        SkipBlanks();
        Expect(FPosition == FText.Size());
        return condition;
    }

private:
    TCondition Disjunction() {
        std::vector<TCondition> parts;
        do {
            parts.push_back(Conjunction());
        } while (TakeWord("OR"));
        return AnyOf(std::move(parts));
    }

    TCondition Conjunction() {
        std::vector<TCondition> parts;
        do {
            parts.push_back(Factor());
        } while (TakeWord("AND"));
        return AllOf(std::move(parts));
    }

    TCondition Factor() {
        const TScopedValue depth(FDepth, FDepth + 1);
        Expect(FDepth <= kMaxNesting);
        if (TakeWord("NOT")) {
            return Negated(Factor(), true);
        }
        if (Take("(")) {
            TCondition inner = Disjunction();
            Expect(Take(")"));
            return inner;
        }
        return Predicate(Operand());
    }

    TCondition Predicate(const TOperand& left) {
        for (const TRelation& relation : kRelations) {
            if (Take(relation.Sign)) {
                const TOperand right = Operand();
                // A literal NULL on the right becomes a null test, because Holds would be false
                // for it. Signs other than "=" ask for a value that is not Null.
                return right.IsNullLiteral() ? Negated(NullTest(left), !relation.IsEquality())
                                             : Comparison(FColumns, left, relation, right);
            }
        }
        if (TakeWord("IS")) {
            const bool negate = TakeWord("NOT");
            Expect(TakeWord("NULL"));
            return Negated(NullTest(left), negate);
        }
        const bool negate = TakeWord("NOT");
        if (TakeWord("LIKE")) {
            return Negated(Like(left, Operand()), negate);
        }
        if (TakeWord("IN")) {
            return Negated(Membership(left), negate);
        }
        // A NOT after the operand belongs to LIKE or IN; with neither following, the text is
        // faulty.
        Expect(!negate);
        return {[=](TRecordView record) { return left.In(record).ToBoolean(); }};
    }

    static TCondition Like(const TOperand& operand, const TOperand& pattern) {
        return {[=](TRecordView record) {
            // A Null matches no pattern, and therefore passes NOT LIKE. The pattern is read per
            // record because it may be a column.
            const TVariant& value = operand.In(record);
            return !value.IsNull() &&
                   MatchesPattern(value.ToText().Upper().Wide(), pattern.In(record).ToText().Upper().Wide());
        }};
    }

    TCondition Membership(const TOperand& left) {
        std::vector<TCondition> choices;
        Expect(Take("("));
        do {
            // Each choice is converted to the field's kind on its own. The list needs at least one
            // operand, as Operand raises on "()".
            choices.push_back(Comparison(FColumns, left, kEqual, Operand()));
        } while (Take(","));
        Expect(Take(")"));
        return AnyOf(std::move(choices));
    }

    TOperand Operand() {
        if (Take("'")) {
            return {{}, Enclosed('\'')};
        }
        if (Take("#")) {
            return {{}, StrToDateTime(Enclosed('#'))};
        }
        if (Take("[")) {
            return Column(Enclosed(']'));
        }
        // The words NULL, TRUE and FALSE win over fields of the same name, and a number does so
        // further down; such a field has to be written in brackets.
        if (TakeWord("NULL")) {
            return {{}, TVariant::Null()};
        }
        if (const bool isTrue = TakeWord("TRUE"); isTrue || TakeWord("FALSE")) {
            return {{}, isTrue};
        }
        const TText sign = Take("-") ? "-" : "";
        const TText word = sign + Word();
        Expect(word != sign);
        // A number stays text, and so keeps all its digits, until a field gives it a kind.
        return TryStrToFloat(word) ? TOperand{{}, word} : Column(word);
    }

    TOperand Column(const TText& name) const { return {ColumnByName(FColumns, name), {}}; }

    /// The text up to the closing character, which stands for itself when doubled.
    TText Enclosed(char closer) {
        // Starts just after the opening character. For 'It''s' the first round takes "It", the
        // doubled quote adds one quote, and the next round takes "s" and ends.
        TText content;
        while (true) {
            const std::size_t end = FText.Find(closer, FPosition);
            Expect(end != TText::npos);
            content += FText.Sub(FPosition, end - FPosition);
            FPosition = end + 1;
            if (FPosition == FText.Size() || FText[FPosition] != closer) {
                return content;
            }
            content += FText[FPosition++];
        }
    }

    TText Word() {
        SkipBlanks();
        const std::size_t start = FPosition;
        while (FPosition < FText.Size() && IsWordStart(FText[FPosition])) {
            FPosition += FText.CharSize(FPosition);
        }
        return FText.Sub(start, FPosition - start);
    }

    static bool IsWordStart(char byte) {
        // The cast is needed because isalnum is undefined for negative values. Lead bytes let
        // field names outside ASCII stand without brackets.
        return IsLeadByte(byte) || std::isalnum(static_cast<unsigned char>(byte)) || byte == '_' || byte == '.';
    }

    bool TakeWord(const TText& keyword) {
        // Compares a whole word, so a field named ORDER is not taken for OR, and steps back over
        // the word and its blanks when it differs.
        const std::size_t start = FPosition;
        const bool found = SameText(Word(), keyword);
        FPosition = found ? FPosition : start;
        return found;
    }

    bool Take(std::string_view sign) {
        SkipBlanks();
        // Matches a bare prefix: were "<" tried first on "<>", the ">" would be left over for
        // Operand. FPosition must not exceed the size, or substr throws.
        const bool found = std::string_view(FText.Bytes()).substr(FPosition).starts_with(sign);
        FPosition += found ? sign.size() : 0;
        return found;
    }

    void SkipBlanks() {
        while (FPosition < FText.Size() && static_cast<unsigned char>(FText[FPosition]) <= ' ') {
            ++FPosition;
        }
    }

    void Expect(bool holds) const {
        if (!holds) {
            throw EDatabaseError("过滤条件有误: " + FText);
        }
    }

    const TText& FText;
    const std::vector<TFieldDef>& FColumns;
    std::size_t FPosition = 0;
    int FDepth = 0;
};

}  // namespace

TRecordFilter::TRecordFilter(const TText& text, const std::vector<TFieldDef>& columns) {
    // A blank text leaves no tests, and Passes is true for an empty list.
    if (!text.IsBlank()) {
        TCondition condition = TFilterParser(text, columns).Parse();
        FTests.push_back(std::move(condition.Test));
        FKeys = std::move(condition.Keys);
    }
}

void TRecordFilter::Require(const std::vector<TFieldDef>& columns, std::span<const int> keyColumns,
                            std::span<const TVariant> values) {
    for (std::size_t i = 0; i < keyColumns.size(); ++i) {
        TCondition condition = Comparison(columns, {keyColumns[i], {}}, kEqual, {{}, values[i]});
        FTests.push_back(std::move(condition.Test));
        // A column compared with a constant by "=" yields exactly one key, so front() exists.
        // values must be at least as long as keyColumns.
        FKeys.push_back(std::move(condition.Keys.front()));
    }
}

bool TRecordFilter::Passes(std::span<const TVariant> record) const {
    return std::ranges::all_of(FTests, [&](const TTest& test) { return test(record); });
}

TText EqualityFilter(const TText& fieldName, const TText& value) {
    // Doubling matches what Enclosed undoes: the name A]B and the value It's give [A]]B] =
    // 'It''s'. The quoted value still takes the field's kind in Comparison.
    return "[" + fieldName.Replaced("]", "]]") + "] = '" + value.Replaced("'", "''") + "'";
}

}  // namespace qv
