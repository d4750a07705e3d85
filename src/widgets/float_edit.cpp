/*
 * Keeps the text of a line edit a number with a fixed count of decimals inside a range. FilterKey
 * judges typed characters before the edit gets them, but pasted or set text passes it by, so Value
 * and DoExit parse the text again. SetValue clamps a number, reports the correction and formats
 * it, and the setters of digits and range send the current value through it. DoEnter saves the
 * value that Escape and a failed exit bring back.
 */
#include "widgets/float_edit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QKeyEvent>

#include "platform/prompts.h"

namespace qv {
namespace {

constexpr int kMaxDigits = 18;
constexpr QChar kSeparator = u'.';
constexpr QChar kMinus = u'-';

std::optional<double> ParseNumber(const QString& text) {
    bool converted = false;
    const double value = text.toDouble(&converted);
    if (!converted || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

TQVFloatEdit::TQVFloatEdit(QWidget* parent) : TQvFlatEdit(parent) {
    SetValue(0);
}

TQVFloatEdit::TQVFloatEdit(int digits, double min, double max, QWidget* parent)
    : TQvFlatEdit(parent), FDigits(std::clamp(digits, 0, kMaxDigits)), FMin(min), FMax(max) {
    // A range of 5 to 10 starts out showing 5. ErrorMessage still holds kNoMessage here, so the
    // correction is silent.
    SetValue(0);
}

double TQVFloatEdit::Value() const {
    const QString shown = text();
    if (shown.isEmpty() || shown == kMinus || shown == kSeparator) {
        return 0;
    }
    return ParseNumber(shown).value_or(FMin);
}

void TQVFloatEdit::SetValue(double value) {
    if (value > FMax || value < FMin) {
        ShowErrorMessage();
        value = std::max(std::min(value, FMax), FMin);
    }
    const QString shown = QString::number(value == 0 ? 0.0 : value, 'f', FDigits);  // never "-0"
    // Setting an equal text would still move the caret and drop the selection.
    if (shown != text()) {
        setText(shown);
    }
}

void TQVFloatEdit::SetDigits(int digits) {
    if (digits == FDigits) {
        return;
    }
    FDigits = std::clamp(digits, 0, kMaxDigits);
    // The value is read back from the shown text, so decimals cut off are lost: "2.75" becomes "3"
    // at 0 digits and "3.00" back at 2.
    SetValue(Value());
}

void TQVFloatEdit::SetMin(double min) {
    if (min == FMin) {
        return;
    }
    if (min > FMax) {
        ShowInfo("Min-Value has to be less than or equal to Max-Value !");
    }
    // A minimum above FMax is cut to it, which keeps the range valid. To move 0 to 10 up to 20 to
    // 30, set the maximum first; SetMin(20) would stop at 10.
    FMin = std::min(min, FMax);
    SetValue(Value());
}

void TQVFloatEdit::SetMax(double max) {
    if (max == FMax) {
        return;
    }
    if (max < FMin) {
        ShowInfo("Max-Value has to be greater than or equal to Min-Value !");
    }
    FMax = std::max(max, FMin);
    SetValue(Value());
}

QSize TQVFloatEdit::sizeHint() const {
    return {fontMetrics().horizontalAdvance("-000000.00"), TQvFlatEdit::sizeHint().height()};
}

void TQVFloatEdit::DoEnter() {
    // Saved before OnEnter fires, so a handler that changes the text does not change what Escape
    // restores.
    FSavedValue = Value();
    TQvFlatEdit::DoEnter();
}

void TQVFloatEdit::DoExit() {
    // Read before the first OnExit, so the value put back below is the one the user left. An empty
    // text, which Value reads as 0, fails here.
    const std::optional<double> value = ParseNumber(text());
    TQvFlatEdit::DoExit();
    if (value && *value >= FMin && *value <= FMax) {
        SetValue(*value);
        TQvFlatEdit::DoExit();
        return;
    }
    ShowErrorMessage();
    RestoreSavedValue();
    // A hidden edit does not call the focus back. A visible one is entered again and saves the
    // restored value anew.
    if (isVisible()) {
        setFocus();
    }
}

bool TQVFloatEdit::FilterKey(QKeyEvent& event) {
    // Escape is no typed character, so the next test returns false and the key still travels on.
    if (event.key() == Qt::Key_Escape) {
        RestoreSavedValue();
    }
    if (!IsTypedCharacter(event) || isReadOnly()) {
        return false;
    }

    const QChar typed = event.text().front();
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    // With the 2 of "12.5" selected and 3 typed, rest is "1.5" and result is "13.5".
    const QString rest = text().remove(at, selectionLength());
    const QString result = QString(rest).insert(at, typed);
    if (!Admits(typed, rest, result)) {
        return true;
    }
    if (result != kMinus && result != kSeparator) {
        return false;
    }

    // A lone sign or separator becomes a number whose last zero the next digit replaces.
    setText(result == kMinus ? "-0" : "0.0");
    setSelection(static_cast<int>(text().size()) - 1, 1);
    return true;
}

bool TQVFloatEdit::Admits(QChar typed, const QString& rest, const QString& result) const {
    const qsizetype separator = result.indexOf(kSeparator);
    // With one decimal, "1.2" refuses a further 5 at its end, and "123" refuses a point after the
    // 1, which would leave two decimals. The range is not tested, since a number half typed may
    // still lie outside it.
    if (separator >= 0 && result.size() - separator - 1 > FDigits) {
        return false;
    }
    if (typed == kSeparator) {
        return FDigits > 0 && !rest.contains(kSeparator);
    }
    if (typed == kMinus) {
        return FMin < 0 && !rest.contains(kMinus) && result.startsWith(kMinus);
    }
    return typed >= u'0' && typed <= u'9';
}

void TQVFloatEdit::RestoreSavedValue() {
    SetValue(FSavedValue);
    selectAll();
}

void TQVFloatEdit::ShowErrorMessage() {
    if (ErrorMessage != kNoMessage) {
        ShowInfo(ErrorMessage);
    }
}

}  // namespace qv
