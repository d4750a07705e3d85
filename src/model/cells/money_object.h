// An amount as a Chinese account book shows it: one digit to a column, under a title row that names the places.
#pragma once

#include <QString>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/graphics/font.h"

namespace qv {

class TCanvas;

/// Everything that one drawing needs. A line whose colour is kColorNone is left out.
struct TQVMoneyObject {
    /// What the rightmost columns show, one character each: the amount cut to Decimals, or stars when it does not fit.
    QString DigitString() const;
    /// Draws nothing when the columns cannot be laid out in the rectangle.
    void Draw(TCanvas& canvas, const TRect& rect) const;

    QString Text;
    QString Symbol;
    TFont Font;
    bool ShowTitle = true;
    bool HideGrid = false;
    int Digits = 12;
    int Decimals = 2;
    TColor DecimalColor = kColorRed;
    TColor KilobitColor = kColorBlack;
};

}  // namespace qv
