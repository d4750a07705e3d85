/*
 * Compiles textual references into BIFF8 tokens and keeps the table of sheets that they name. A
 * reference is split at "!": the part in front is registered as a sheet, and its index is written
 * between the token byte and the address. The address behind it is parsed cell by cell into
 * zero-based rows and columns with flag bits. Malformed text raises EError.
 */
#include "export/xls/formula_refs.h"

#include <algorithm>
#include <optional>

#include <QRegularExpression>

#include "platform/errors.h"

namespace qv {
namespace {

// The token follows from the reference's form: A1 gives 0x44, A1:B2 gives 0x25, Sheet2!A1 gives
// 0x5A and Sheet2!A1:B2 gives 0x3B.
constexpr int kCellToken = 0x44;
constexpr int kAreaToken = 0x25;
constexpr int kSheetCellToken = 0x5A;
constexpr int kSheetAreaToken = 0x3B;

// These flags share a word with the column. Two letters reach at most 26 * 26 + 26 = 702, so a
// column never touches the bits from 0x4000 upwards.
constexpr int kRelativeRow = 0x8000;
constexpr int kRelativeColumn = 0x4000;
constexpr int kLetterCount = 26;

struct TCellAddress {
    int Row;
    int ColumnWord;  ///< The column and the two relative bits.
};

[[noreturn]] void RaiseInvalidRange(QStringView text) {
    throw EError(QString("Invalid range reference [%1]").arg(text));
}

// Gives nothing for malformed or out-of-range text, so that the caller can raise an error that
// quotes the full reference. "$B3" becomes row 2 and column word 0x8001: column 1 is fixed by its
// "$", and the row is relative.
std::optional<TCellAddress> ParseCell(QStringView text) {
    static const QRegularExpression pattern(R"(^(\$?)([A-Z]{1,2})(\$?)([0-9]+)$)");
    const QRegularExpressionMatch match = pattern.match(text.toString().toUpper());
    if (!match.hasMatch()) {
        return std::nullopt;
    }

    int column = 0;
    // Letters are digits from 1 to 26 without a zero: "AB" gives 1, then 1 * 26 + 2 = 28, which is
    // stored as index 27.
    for (const QChar letter : match.captured(2)) {
        column = column * kLetterCount + (letter.unicode() - u'A' + 1);
    }
    // toInt() returns 0 when the digits overflow an int, so the check for rows below 1 rejects
    // that case as well.
    const int row = match.captured(4).toInt();
    if (row < 1 || row > kBiffMaxRows || column > kBiffMaxColumns) {
        return std::nullopt;
    }

    const int relativeBits =
        (match.capturedLength(1) == 0 ? kRelativeColumn : 0) | (match.capturedLength(3) == 0 ? kRelativeRow : 0);
    return TCellAddress{row - 1, (column - 1) | relativeBits};
}

/// The data of a cell token, or of an area token when the text holds a colon.
TBiffBytes CompileAddress(QStringView text) {
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0) {
        const auto cell = ParseCell(text);
        if (!cell) {
            throw EError(QString("Invalid cell reference [%1]").arg(text));
        }
        return TBiffBytes().Word(cell->Row).Word(cell->ColumnWord);
    }
    const auto first = ParseCell(text.first(colon));
    // A second colon ends up in this part and makes ParseCell fail.
    const auto last = ParseCell(text.sliced(colon + 1));
    if (!first || !last) {
        RaiseInvalidRange(text);
    }
    // Both rows come before both columns: B3:C4 is written as 2, 3, 0xC001, 0xC002.
    return TBiffBytes().Word(first->Row).Word(last->Row).Word(first->ColumnWord).Word(last->ColumnWord);
}

/// Registers the sheet in front of the "!" and leaves the address behind it in `reference`.
int TakeSheet(QStringView& reference, TQvExtRefs& refs) {
    const QStringView whole = reference;
    const bool quoted = whole.startsWith(u'\'');
    // `end` is the position where "!" must stand. Without a closing quote it becomes -1 + 1 = 0,
    // where the opening quote stands, and the check below raises. For 'My Sheet'!A1 it is 10, and
    // the name is the 8 characters from position 1.
    const qsizetype end = quoted ? whole.indexOf(u'\'', 1) + 1 : whole.indexOf(u'!');
    if (!whole.sliced(end).startsWith(u'!')) {
        RaiseInvalidRange(whole);
    }

    QStringView sheet = quoted ? whole.sliced(1, end - 2) : whole.first(end);
    QStringView workbook;
    // Brackets are looked for after the quotes are gone, so '[Other.xls]Data'!A1 and
    // [Other.xls]Data!A1 name the same sheet.
    if (sheet.startsWith(u'[')) {
        const qsizetype close = sheet.indexOf(u']');
        if (close < 0) {
            RaiseInvalidRange(whole);
        }
        workbook = sheet.sliced(1, close - 1);
        sheet = sheet.sliced(close + 1);
    }
    if (sheet.isEmpty()) {
        RaiseInvalidRange(whole);
    }

    reference = whole.sliced(end + 1);
    return refs.AddSheetRef(workbook.toString(), sheet.toString());
}

}  // namespace

// A sheet named again gets its earlier index. Naming Sheet2, [Other.xls]Data and Sheet3 in turn
// gives 0, 1 and 2; Sheet3 then has workbook 0 and position 1.
int TQvExtRefs::AddSheetRef(const QString& workbookName, const QString& sheetName) {
    auto workbook = std::ranges::find(FWorkbooks, workbookName, &TQvExtWorkbook::Name);
    if (workbook == FWorkbooks.end()) {
        workbook = FWorkbooks.insert(workbook, {workbookName, {}});
    }

    for (const int index : workbook->Sheets) {
        if (FSheets[index].Name == sheetName) {
            return index;
        }
    }
    const int index = GetSheetRefCount();
    // Index and position are the sizes of the two lists before they grow, so both are taken ahead
    // of the push_back calls.
    FSheets.push_back(
        {sheetName, static_cast<int>(workbook - FWorkbooks.begin()), static_cast<int>(workbook->Sheets.size())});
    workbook->Sheets.push_back(index);
    return index;
}

// The lists hold indices into each other and have to be emptied together.
void TQvExtRefs::Clear() {
    FWorkbooks.clear();
    FSheets.clear();
}

void CompileReference(QStringView reference, TQvExtRefs& refs, TBiffBytes& tokens) {
    if (reference.contains(u'!')) {
        // TakeSheet has to run before the test for a colon: it cuts `reference` down to the
        // address, so a colon in a quoted sheet name does not turn a cell into an area.
        const int sheet = TakeSheet(reference, refs);
        tokens.Byte(reference.contains(u':') ? kSheetAreaToken : kSheetCellToken).Word(sheet);
    } else {
        tokens.Byte(reference.contains(u':') ? kAreaToken : kCellToken);
    }
    tokens.Raw(CompileAddress(reference).Data());
}

}  // namespace qv
