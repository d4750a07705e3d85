/*
 * Keeps one double and turns it into the text, display and stream forms of a cell. Edited text
 * passes through SetValueText and the virtual ParseValue, so dates share that path and swap only
 * the conversions. The setters call CalcHeight just when they replace Value; loading from a stream
 * assigns it directly.
 */
#include "model/cells/numeric_cell.h"

#include <cmath>

#include "platform/number_format.h"
#include "platform/stream.h"

namespace qv {
namespace {

// For a date this is a millionth of a day, about 0.09 seconds, so a step of one second still
// counts as a change.
constexpr double kSmallestChange = 0.000001;

}  // namespace

const TQvClass TQVNumeric::kClass{"TQVNumeric", 747, 939, CreateView<TQVNumeric>};
const TQvClass TQVDateTime::kClass{"TQVDateTime", 805, 997, CreateView<TQVDateTime>};

void TQVNumeric::SetValue(const TVariant& value) {
    SetFloat(value.ToDouble());
}

void TQVNumeric::SetValueText(const QString& text) {
    const TText narrow(text);
    if (narrow != FloatToStr(Value)) {
        // Empty text means 0 and skips ParseValue, which may raise; a raise leaves Value as it
        // was.
        Value = narrow.IsEmpty() ? 0 : ParseValue(narrow);
        CalcHeight();
    }
}

void TQVNumeric::SetFloat(double value) {
    // Put this way round, a value that is no number can be replaced too.
    if (!(std::abs(value - Value) < kSmallestChange)) {
        Value = value;
        CalcHeight();
    }
}

double TQVNumeric::ParseValue(const TText& text) const {
    return StrToFloat(text);
}

TVariant TQVNumeric::GetValue() const {
    return Value;
}

QString TQVNumeric::GetValueText() const {
    return FloatToStr(Value).Wide();
}

QString TQVNumeric::GetDisplayText() const {
    if (!DisplayFormat.IsEmpty()) {
        return FormatFloat(DisplayFormat, Value).Wide();
    }
    return Value == 0 ? QString() : GetValueText();
}

void TQVNumeric::LoadFromStream(TStream& stream) {
    TQvReportCell::LoadFromStream(stream);
    Value = stream.ReadDouble();
}

void TQVNumeric::SaveToStream(TStream& stream) const {
    TQvReportCell::SaveToStream(stream);
    stream.WriteDouble(Value);
}

void TQVDateTime::SetDateTime(TDateTime value) {
    SetValue(value);
}

TDateTime TQVDateTime::GetDateTime() const {
    return {Value};
}

double TQVDateTime::ParseValue(const TText& text) const {
    return StrToDateTime(text).Days;
}

QString TQVDateTime::GetValueText() const {
    return Value == 0 ? QString() : DateTimeToStr(GetDateTime()).Wide();
}

QString TQVDateTime::GetDisplayText() const {
    // Unlike a plain number, a zero stays blank here even when a format is set.
    return Value == 0 || DisplayFormat.IsEmpty() ? GetValueText() : FormatDateTime(DisplayFormat, GetDateTime()).Wide();
}

}  // namespace qv
