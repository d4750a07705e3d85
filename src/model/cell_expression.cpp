/*
 * Classifies a cell's text by scanning its characters, and prepares an expression for the pass
 * that knows the page numbers. The tests for page numbers and for other cells each try a cheap
 * byte search before the exact one. Together they tell FoldAllButPageNumbers which parts must stay
 * unevaluated, while the function manager tells it how to treat each function call.
 */
#include "model/cell_expression.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "model/data/data_list.h"
#include "model/data/variants.h"
#include "model/script_binding.h"
#include "script/function_manager.h"

namespace qv {
namespace {

bool ContainsCell(const TText& text) {
    static const TText kCell = "cell";
    constexpr std::string_view kLetters = "cell";
    // Most texts fail on their bytes alone, which spares them the copy that the exact test needs.
    const auto sameLetter = [](char byte, char letter) { return (byte | 0x20) == letter; };
    const std::string& bytes = text.Bytes();
    // Setting bit 0x20 turns an ASCII capital into its small letter, as 0x43 "C" into 0x63 "c". A
    // hit is only a candidate until the lowered text confirms it.
    return std::search(bytes.begin(), bytes.end(), kLetters.begin(), kLetters.end(), sameLetter) != bytes.end() &&
           text.Lower().Contains(kCell);
}

bool IsNameByte(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    // Bytes from 0x80 up count as name bytes, so names outside ASCII stay whole, and the dot keeps
    // "Set.Field" in one piece.
    return code >= 0x80 || std::isalnum(code) || byte == '_' || byte == '.';
}

std::size_t EndOfName(const TText& text, std::size_t position) {
    while (position < text.Size() && IsNameByte(text[position])) {
        position += text.CharSize(position);
    }
    return position;
}

bool IsDataField(const TText& name, const TQvDataList& dataSets) {
    // With a dot, only the part before it is looked up: "Orders.CellNo" passes once a data set
    // Orders exists, whatever its fields.
    if (const std::size_t dot = name.Find('.'); dot != TText::npos) {
        return dataSets.FindDataSet(name.Sub(0, dot)) != nullptr;
    }
    // Aggregates take the data set and the field as separate arguments.
    return std::ranges::any_of(dataSets.Items(), [&](const auto& item) {
        return SameText(item->DispName(), name) || (item->DataSet() && item->DataSet()->FindFieldByAnyName(name));
    });
}

}  // namespace

bool IsExpressionText(const TText& text) {
    if (text.Size() <= 2) {
        return false;
    }
    // A dot in last place does not count: "'A.B" is a reference, "'Set." is plain text.
    return text.StartsWith('=') || (text.StartsWith('\'') && text.Find('.') < text.Size() - 1);
}

bool UsesPageNumbers(const TText& expression) {
    static const TText kPageNumber = kPageNumberVariable;
    static const TText kTotalPages = kTotalPagesVariable;
    // Both names hold a "#": an expression without one, as most are, uses neither.
    static_assert(std::string_view(kPageNumberVariable).find('#') != std::string_view::npos &&
                  std::string_view(kTotalPagesVariable).find('#') != std::string_view::npos);
    return expression.Bytes().find('#') != std::string::npos &&
           (expression.Contains(kPageNumber) || expression.Contains(kTotalPages));
}

bool RefersToCells(const TText& expression, const TQvDataList& dataSets) {
    if (!ContainsCell(expression)) {
        return false;
    }
    for (std::size_t position = 0; position < expression.Size();) {
        const char first = expression[position];
        if (first == '\'' || first == '"') {
            // Quoted text is skipped. Without a closing quote the position becomes Size() + 1 and
            // the scan ends, so a reference such as "'Cells.Name" gives false.
            position = std::min(expression.Find(first, position + 1), expression.Size()) + 1;
            continue;
        }
        // At an operator or bracket EndOfName returns the position unchanged; the step of at least
        // one keeps the loop moving.
        const std::size_t end = std::max(EndOfName(expression, position), position + 1);
        const TText name = expression.Sub(position, end - position);
        if (ContainsCell(name) && !IsDataField(name, dataSets)) {
            return true;
        }
        position = end;
    }
    return false;
}

TFoldedExpression FoldAllButPageNumbers(const TText& expression, const TQvDataList& dataSets) {
    const TFoldRules rules{
        .IsLive = [&dataSets](const TText& part) { return UsesPageNumbers(part) || RefersToCells(part, dataSets); },
        .ExpressionArguments = [](const TText& name) -> std::size_t {
            // Only a plain routine reports its arguments as expressions. An unknown name or an
            // aggregate gives 0.
            const TQvFunctionItem* item = FunctionManager().FindFunctionItem(name);
            return item && std::holds_alternative<TPlainRoutine>(item->Routine) ? item->ArgTypes.size() : 0;
        },
        // Totals and the record number only read; a host's function may do anything.
        .HasEffect =
            [](const TText& name) {
                const TQvFunctionItem* item = FunctionManager().FindFunctionItem(name);
                // A name that the manager does not know counts as having an effect.
                return !item || !(item->Deterministic || std::holds_alternative<TAggregateKind>(item->Routine) ||
                                  SameText(item->Name, "LineNo"));
            },
    };
    return FoldExpression(ReportParser(), expression, rules);
}

}  // namespace qv
