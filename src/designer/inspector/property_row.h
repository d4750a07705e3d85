// TProp: one row of the inspector. It holds the value as text and converts by the row's kind.
#pragma once

#include <cstdint>

#include "model/property_table.h"
#include "widgets/events.h"

namespace qv {

struct TProp {
    TText Name;
    std::uint16_t RowKind = kPropText;  ///< TQvPropType bits
    TText ValueText{};
    TText HintText{};
    TQvEnumItems EnumItems{};  ///< without values, the names are the values
    TNotifyEvent EditorProc{};

    /// True when the row has any of the bits.
    bool Is(std::uint16_t kinds) const { return (RowKind & kinds) != 0; }
    bool HasChoices() const { return Is(kPropBoolean | kPropColor | kPropEnum); }

    // Both raise EConvertError for what does not suit the kind.
    TText DisplayText(const TVariant& value) const;
    TVariant Value() const;

    /// What the drop-down list offers.
    TStringList Choices() const;
    /// In a boolean or enumerated row: the choice after the present one, wrapping to the first.
    TText NextChoice() const;

    /// The name as the list shows it.
    TText Caption() const;
    TText Description() const;
};

/// The general form with four significant digits, in which the inspector shows lengths.
TText LengthText(double value);

}  // namespace qv
