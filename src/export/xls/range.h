// One cell or merged area of a worksheet, with its value and its looks. The worksheet owns its ranges.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include <QString>

#include "platform/color.h"
#include "platform/text.h"
#include "platform/variant.h"

namespace qv {

// The alignment and line style values are the codes of the BIFF8 format.
enum class TXLSHAlign : std::uint8_t { General, Left, Center, Right, Fill, Justify, CenterAcrossSelection };
enum class TXLSVAlign : std::uint8_t { Top, Center, Bottom, Justify };
enum class TXLSLineStyle : std::uint8_t {
    None,
    Thin,
    Medium,
    Dashed,
    Dotted,
    Thick,
    Double,
    Hair,
    MediumDashed,
    DashDot,
    MediumDashDot,
    DashDotDot,
    MediumDashDotDot,
    SlantedDashDot,
};
enum class TXLSLineWeight : std::uint8_t { Hairline, Thin, Medium, Thick };
enum class TXLSSide : std::uint8_t { DiagonalDown, DiagonalUp, Bottom, Left, Right, Top };
enum class TXLSPattern : std::uint8_t {
    None,
    Automatic,
    Checker,
    CrissCross,
    Down,
    Gray16,
    Gray25,
    Gray50,
    Gray75,
    Gray8,
    Grid,
    Horizontal,
    LightDown,
    LightHorizontal,
    LightUp,
    LightVertical,
    SemiGray75,
    Solid,
    Up,
    Vertical,
};
enum class TXLSCellType : std::uint8_t { Number, String, Formula };

/// A rectangle of cells; all four zero-based indices are inclusive.
struct TXLSPlace {
    int FirstCol = 0;
    int FirstRow = 0;
    int LastCol = 0;
    int LastRow = 0;

    int ColCount() const { return LastCol - FirstCol + 1; }
    int RowCount() const { return LastRow - FirstRow + 1; }
    bool IsMerged() const { return ColCount() > 1 || RowCount() > 1; }
    bool operator==(const TXLSPlace&) const = default;
};

struct TQvXLSBorder {
    TColor Color = kColorBlack;
    TXLSLineStyle LineStyle = TXLSLineStyle::None;
    TXLSLineWeight Weight = TXLSLineWeight::Hairline;

    bool IsDrawn() const { return LineStyle != TXLSLineStyle::None; }
    bool operator==(const TQvXLSBorder&) const = default;
};

class TQvXLSBorders {
public:
    TQvXLSBorder& GetItem(TXLSSide side) { return FItems[static_cast<std::size_t>(side)]; }
    const TQvXLSBorder& GetItem(TXLSSide side) const { return FItems[static_cast<std::size_t>(side)]; }
    bool operator==(const TQvXLSBorders&) const = default;

private:
    std::array<TQvXLSBorder, 6> FItems;
};

/// A font as a workbook stores it.
struct TQvXLSFont {
    QString Name = QStringLiteral("Arial");
    int Size = 10;  ///< In points.
    TColor Color = kColorBlack;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    std::uint8_t Charset = 1;
    std::uint8_t PitchAndFamily = 0;

    bool operator==(const TQvXLSFont&) const = default;
};

std::size_t qHash(const TQvXLSFont& font, std::size_t seed = 0);

/// Everything that a range shows but its value: what makes up its cell format, bar whether it is merged.
struct TQvXLSLook {
    TQvXLSBorders Borders;
    TQvXLSFont Font;
    TXLSHAlign HorizontalAlignment = TXLSHAlign::General;
    TXLSVAlign VerticalAlignment = TXLSVAlign::Bottom;
    bool WrapText = false;
    std::uint8_t Rotation = 0;
    TXLSPattern FillPattern = TXLSPattern::None;
    TColor ForegroundFillColor = kColorBlack;
    TColor BackgroundFillColor = kColorBlack;
    QString Format;  ///< The number format; empty for the general one.

    bool operator==(const TQvXLSLook&) const = default;
};

std::size_t qHash(const TQvXLSLook& look, std::size_t seed = 0);

class TQvXLSRange {
public:
    explicit TQvXLSRange(const TXLSPlace& place) : FPlace(place) {}

    const TXLSPlace& Place() const { return FPlace; }
    /// Ranges mostly look like many others: a sheet keeps one copy of each look, which TQvXLSWorksheet::SetLook
    /// gives. A range of no sheet has the default look.
    const TQvXLSLook& Look() const { return *FLook; }
    const TVariant& Value() const { return FValue; }
    /// In a text, every CR LF becomes one LF.
    void SetValue(TVariant value);
    /// Dates, booleans and empty values count as strings.
    TXLSCellType GetCellType() const {
        if (FExtras && !FExtras->Formula.isEmpty()) {
            return TXLSCellType::Formula;
        }
        return FValue.IsNumber() ? TXLSCellType::Number : TXLSCellType::String;
    }

    /// Without a leading "="; empty when there is none.
    const QString& Formula() const;
    void SetFormula(const QString& formula);
    /// The value as its format shows it, for a writer that cannot apply formats; null where the value's own text
    /// serves.
    const TText* FormattedText() const;
    void SetFormattedText(TText text);

private:
    friend class TQvXLSWorksheet;  // renumbers the columns and gives the looks

    /// What few ranges have, or only one writer asks for: held apart, since a sheet has a range for nearly every cell.
    struct TExtras {
        QString Formula;
        std::optional<TText> FormattedText;
    };

    TExtras& Extras();

    static const TQvXLSLook kDefaultLook;

    TXLSPlace FPlace;
    const TQvXLSLook* FLook = &kDefaultLook;
    TVariant FValue;
    std::unique_ptr<TExtras> FExtras;
};

}  // namespace qv
