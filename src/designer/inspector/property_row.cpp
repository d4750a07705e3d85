/*
 * Carries a property's value between its variant and the text that a row holds, choosing the
 * conversion by the bits of RowKind. DisplayText goes from variant to text and Value from text to
 * variant; colours and enumerations pass through the same name lists in both directions, with a
 * plain number for whatever has no name. NextChoice builds on these two for boolean rows. Kinds
 * are tested one after another and the first that matches decides.
 */
#include "designer/inspector/property_row.h"

#include <algorithm>
#include <cmath>

#include "designer/inspector/property_captions.h"
#include "model/editor_options.h"
#include "platform/color.h"
#include "platform/errors.h"
#include "platform/number_format.h"

namespace qv {
namespace {

constexpr int kSignificantDigits = 4;
constexpr double kFixedNotationLimit = 1e4;
constexpr int kDecimals = 2;

// Rounds by printing and reading back: 123456 becomes "1.235e+05" and then 123500.
double Significant(double value) {
    return QString::number(value, 'g', kSignificantDigits).toDouble();
}

// The limit is compared with the rounded value, so 9999.7, which rounds to 10000, already leaves
// the fixed form.
TText FloatText(double value) {
    const double rounded = Significant(value);
    return std::abs(rounded) < kFixedNotationLimit ? FloatToFixed(rounded, kDecimals) : LengthText(value);
}

// Besides the two words a number is accepted: "0" gives "False", "2" gives "True".
TText BooleanText(const TText& text) {
    const bool on = SameText(text, "True") || (!SameText(text, "False") && StrToInt(text) != 0);
    return on ? "True" : "False";
}

TText ColorText(TColor color) {
    for (const TNamedColor& named : NamedColors()) {
        if (named.Color == color) {
            return named.Name;
        }
    }
    return TText(QString::asprintf("$%06X", static_cast<unsigned>(color)));
}

// Of several names for one value, the last.
TText EnumText(const TQvEnumItems& items, const TText& text) {
    const std::int32_t value = StrToInt(text);
    // The shorter list sets the start, so neither index runs out of range; with no values the loop
    // does not run.
    for (int index = std::min(items.Names.Count(), static_cast<int>(items.Values.size())) - 1; index >= 0; --index) {
        if (items.Values[index].ToInteger() == value) {
            return items.Names[index];
        }
    }
    return text;
}

}  // namespace

TText LengthText(double value) {
    const double rounded = Significant(value);
    return std::abs(rounded) < kFixedNotationLimit ? FloatToStr(rounded) : FormatFloat("0.###E-0", rounded);
}

TText TProp::DisplayText(const TVariant& value) const {
    TText text = value.ToText();
    // An empty value stays blank; the number conversions below would have nothing to read.
    if (text.IsEmpty()) {
        return text;
    }
    if (Is(kPropFloat)) {
        return FloatText(StrToFloat(text));
    }
    if (Is(kPropBoolean)) {
        return BooleanText(text);
    }
    if (Is(kPropColor)) {
        return ColorText(StrToInt(text));
    }
    return Is(kPropEnum) && !EnumItems.Values.empty() ? EnumText(EnumItems, text) : text;
}

TVariant TProp::Value() const {
    // Enumerations without values must leave here, before the lookup below pairs a name with an
    // entry of Values.
    if (Is(kPropText) || (Is(kPropEnum) && EnumItems.Values.empty())) {
        return ValueText;
    }
    if (Is(kPropInteger)) {
        return StrToInt(ValueText);
    }
    if (Is(kPropFloat)) {
        return StrToFloat(ValueText);
    }
    if (Is(kPropBoolean)) {
        return !SameText(ValueText, "False") && !ValueText.IsEmpty() && ValueText != "0";
    }
    if (Is(kPropColor)) {
        const std::optional<TColor> named = FindNamedColor(ValueText);
        return named ? *named : StrToInt(ValueText);
    }
    if (Is(kPropEnum)) {
        const int index = EnumItems.Names.IndexOf(ValueText);
        // A text that is no name is read as a number, the form in which EnumText leaves a value
        // without a name.
        return index < 0 ? TVariant(StrToInt(ValueText)) : CheckedAt(EnumItems.Values, index);
    }
    return {};
}

TStringList TProp::Choices() const {
    if (Is(kPropBoolean)) {
        return {"False", "True"};
    }
    if (!Is(kPropColor)) {
        return EnumItems.Names;
    }
    TStringList names;
    for (const TNamedColor& named : NamedColors()) {
        names.Add(named.Name);
    }
    return names;
}

TText TProp::NextChoice() const {
    if (Is(kPropBoolean)) {
        return DisplayText(!Value().ToBoolean());
    }
    const TStringList& names = EnumItems.Names;
    // A text that is not in the list has index -1, so the first name follows it; of three names
    // the last gives (2 + 1) % 3 = 0.
    return names.IsEmpty() ? ValueText : names[(names.IndexOf(ValueText) + 1) % names.Count()];
}

TText TProp::Caption() const {
    const TText* caption = EditorOptions().ShowPropAlias ? FindPropertyCaption(Name) : nullptr;
    return caption ? *caption : Name;
}

TText TProp::Description() const {
    if (!HintText.IsEmpty()) {
        return HintText;
    }
    const TText* caption = FindPropertyCaption(Name);
    return caption ? *caption : "该属性没有更多说明";
}

}  // namespace qv
