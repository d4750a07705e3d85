// A cell's text, its value, and the calculation that leads from one to the other.
#include <algorithm>

#include "model/cell.h"
#include "model/cell_expression.h"
#include "model/cell_text.h"
#include "model/data/data_list.h"
#include "model/prepare/page_passes.h"
#include "model/report.h"
#include "model/report_context.h"
#include "model/script_binding.h"

namespace qv {
namespace {

// Fixed-length fields arrive padded with blanks, which would wrap into empty lines.
constexpr int kPaddedValueLength = 50;
constexpr int kMaxPadding = 4;

std::uint8_t DocumentState(const TQvReportCell& cell) {
    const TQvReport* page = cell.GetReport();
    return page ? page->TopReport().State : 0;
}

[[noreturn]] void RaiseInCell(const TQvReportCell& cell, const std::exception& error, const char* label,
                              const TText& expression) {
    const QString place =
        cell.Line
            ? QString("单元格[%1行,%2格] %3: ").arg(cell.Line->Index + 1).arg(cell.Line->IndexOf(cell) + 1).arg(label)
            : "对象:" + cell.Name.Wide() + ",表达式: ";
    throw EError(MessageOf(error) + "\r\n" + place + expression.Wide());
}

// Leading blanks are no protection, since copying a cell trims its text.
bool CouldBecomeFormula(const TText& text) {
    const auto first = std::ranges::find_if(text.Bytes(), [](unsigned char byte) { return byte > ' '; });
    return first != text.Bytes().end() && (*first == '=' || *first == '\'');
}

// The same for the text of the lines, without joining them: that adds only line breaks, which are blanks.
bool MemoCouldBecomeFormula(const TStringList& memo) {
    for (const TText& line : memo) {
        if (std::ranges::any_of(line.Bytes(), [](unsigned char byte) { return byte > ' '; })) {
            return CouldBecomeFormula(line);
        }
    }
    return false;
}

// A value that the cell's kind cannot take marks the cell and does not stop the report.
template <class TStore>
bool TryStore(TStore store) {
    try {
        store();
        return true;
    } catch (const EError&) {
        return false;
    }
}

}  // namespace

TText TQvReportCell::GetText() const {
    TText text = Memo.Count() == 1 ? Memo[0] : Memo.Text();
    const std::size_t size = text.Bytes().find_last_not_of("\r\n") + 1;
    return size == text.Size() ? std::move(text) : text.Sub(0, size);
}

void TQvReportCell::SetText(const TText& text) {
    if (text != GetText()) {
        Memo.SetText(text);
        Calculate();
    }
}

void TQvReportCell::SetMemo(const TStringList& lines) {
    TQvView::SetMemo(lines);
    Calculate();
}

void TQvReportCell::MemoLinesChanged() {
    DisplayValue = Memo.Text().Wide();
}

void TQvReportCell::CopyText(const TQvReportCell& source) {
    TText text = source.GetText().Trimmed();
    // Every record placed copies its row: a text without line breaks is that one line, which keeps these bytes.
    if (std::ranges::none_of(text.Bytes(), [](char byte) { return byte == '\r' || byte == '\n'; })) {
        Memo.Clear();
        if (!text.IsEmpty()) {
            Memo.Add(std::move(text));
        }
    } else {
        Memo.SetText(text);
    }
    FFrozen = source.FFrozen;
    if (&source.Class() == &kClass) {
        DisplayValue = source.DisplayValue;
    } else {
        TryStore([&] { DisplayValue = source.GetValue().ToText().Wide(); });
    }
    if (FFrozen && source.IsFrozenFormula(source.GetText())) {
        DisplayValue = GetText().Wide();
    }
}

void TQvReportCell::ClearContent() {
    DisplayValue.clear();
    DisplayFormat.Clear();
    Memo.Clear();
}

void TQvReportCell::SetValue(const TVariant& value) {
    const TText* text = value.TextIf();
    DisplayValue = text ? text->Wide() : value.ToText().Wide();
    CalcHeight();
}

void TQvReportCell::SetValueText(const QString& text) {
    if (text != DisplayValue) {
        DisplayValue = text;
        CalcHeight();
    }
}

TVariant TQvReportCell::GetValue() const {
    return TText(DisplayValue);
}

QString TQvReportCell::GetValueText() const {
    return DisplayValue.left(WithoutTrailingBlanks(DisplayValue).size());
}

QString TQvReportCell::GetDisplayText() const {
    const qsizetype length = DisplayValue.size();
    if (length > kPaddedValueLength && length - QStringView(DisplayValue).trimmed().size() > kMaxPadding) {
        return TQvReportCell::GetValueText();
    }
    return DisplayValue;
}

void TQvReportCell::Calculate() {
    const bool inFirstPass = (DocumentState(*this) & (kStatePreparing | kStateSecondPass)) == kStatePreparing;
    if (inFirstPass && !Script.IsBlank()) {
        RunScriptOnce();
    }
    OwnerViews.CalcViews();

    const TText text = GetText();
    if (IsExpressionText(text) && !IsFrozenFormula(text)) {
        CalculateExpression(text.Sub(1));
    } else {
        Invalid = !TryStore([&] { SetValueText(text.Wide()); });
    }
}

void TQvReportCell::RunScriptOnce() {
    // Taken out first: the script may calculate its own cell.
    const TStringList source = std::exchange(Script, {});
    CompiledScript.Clear();
    const TCurrentObjectGuard current(this);
    try {
        TStringList compiled;
        ReportInterpreter().PrepareScript(source, compiled, ScriptErrors());
        ReportInterpreter().DoScript(std::move(compiled));
    } catch (const std::exception& error) {
        RaiseInCell(*this, error, "表达式", {});
    }
}

void TQvReportCell::CalculateExpression(TText expression) {
    const TQvReport* page = GetReport();
    if (page) {
        expression = page->Macros.Expand(std::move(expression));
    }
    const std::uint8_t state = DocumentState(*this);
    const bool folds = FoldsAllButPageNumbers(state, expression);
    TFoldedExpression folded;
    TVariant value;
    try {
        const TCurrentObjectGuard current(this);
        if (folds) {
            folded = FoldAllButPageNumbers(expression, *page->DataSets);
        }
        value = ReportParser().Evaluate(folded.Changed ? folded.Text : expression);
    } catch (const std::exception& error) {
        // A failing expression has no value: what it gave before must not stay on show.
        FFrozen = false;
        DisplayValue.clear();
        RaiseInCell(*this, error, "表达式22", expression);
    }
    FFrozen = false;
    Invalid = !TryStore([&] { SetValue(value); });

    const bool awaitsSecondPass = !(state & kStateSecondPass) && (folds ? folded.Live : UsesPageNumbers(expression));
    if ((state & kStatePreparing) && !awaitsSecondPass && !RefersToCells(expression, *page->DataSets)) {
        Freeze();
    } else if (folded.Live && folded.Changed) {
        Memo.SetText("=" + folded.Text);
    }
}

bool TQvReportCell::FoldsAllButPageNumbers(std::uint8_t state, const TText& expression) const {
    // A view anchored in a cell is calculated with that cell, which the second pass may leave alone.
    const TQvReport* page = GetReport();
    return (state & (kStatePreparing | kStateSecondPass)) == kStatePreparing && page &&
           PageNumbersCalculatedAgain(*page) && UsesPageNumbers(expression) && !AnchorCell();
}

void TQvReportCell::Freeze() {
    TText value(GetValueText());
    // Data must never be run as an expression. The record has no mark for it but the text being equal to the value.
    FFrozen = CouldBecomeFormula(value);
    Memo.SetText(std::move(value));
    if (FFrozen) {
        DisplayValue = GetText().Wide();
    }
}

bool TQvReportCell::AwaitsSecondPass() const {
    const TText text = GetText();
    if (!IsExpressionText(text) || IsFrozenFormula(text)) {
        return false;
    }
    return UsesPageNumbers(text) || ReadsOtherCells();
}

bool TQvReportCell::ReadsOtherCells() const {
    const TQvReport* page = GetReport();
    // Asked of every cell that is calculated: most are plain text, frozen values or one line, and take no copy.
    if (!page || Memo.IsEmpty() || !HasFormulaMark(Memo[0])) {
        return false;
    }
    const TText joined = Memo.Count() == 1 ? TText() : GetText();
    const TText& text = Memo.Count() == 1 ? Memo[0] : joined;
    // A leading "=" is a name of its own to RefersToCells and refers to nothing, which spares the copy without it.
    const auto refersToCells = [&] {
        return text.StartsWith('=') ? RefersToCells(text, *page->DataSets)
                                    : RefersToCells(text.Sub(1), *page->DataSets);
    };
    return IsExpressionText(text) && refersToCells() && !IsFrozenFormula(text);
}

bool TQvReportCell::CalculatesFromOtherCells() const {
    if (ReadsOtherCells()) {
        return true;
    }
    // Cell, GetCellValue and GetCellText all hold the word, as in an expression.
    const TQvReport* page = GetReport();
    return page && Script.Count() > 0 && !Script.IsBlank() && RefersToCells(Script.Text(), *page->DataSets);
}

bool TQvReportCell::IsFrozenFormula(const TText& text) const {
    return FFrozen && text.Wide() == DisplayValue;
}

void TQvReportCell::RecogniseFrozenValue() {
    FFrozen = MemoCouldBecomeFormula(Memo) && GetText().Wide() == DisplayValue;
}

TField* TQvReportCell::GetDataField() const {
    const TQvReport* page = GetReport();
    return page && !DataField.IsEmpty() ? page->DataSets->FindField(DataField) : nullptr;
}

const TField* TQvReportCell::FindBlobField(const TText& name) const {
    const TQvReport* page = GetReport();
    const TField* field = page ? page->DataSets->FindField(name) : nullptr;
    return field && field->IsBlob() ? field : nullptr;
}

TDataSet* TQvReportCell::GetDataSet() const {
    const TField* field = GetDataField();
    return field ? &field->DataSet() : nullptr;
}

}  // namespace qv
