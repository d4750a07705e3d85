/*
 * Hashes fonts and looks so that a look can be found among equal ones, and keeps the rare parts of
 * a range, formula and formatted text, in a block that the first setter creates. The getters
 * create nothing and answer for a missing block with an empty formula or null.
 */
#include "export/xls/range.h"

#include <utility>

#include <QHashFunctions>

namespace qv {

// StrikeOut, Charset and PitchAndFamily are left out: fonts that differ in these alone share a
// hash, and operator== still tells them apart.
std::size_t qHash(const TQvXLSFont& font, std::size_t seed) {
    return qHashMulti(seed, font.Name, font.Size, font.Color, font.Bold, font.Italic, font.Underline);
}

std::size_t qHash(const TQvXLSLook& look, std::size_t seed) {
    const auto code = [](auto value) { return static_cast<int>(value); };
    for (const TXLSSide side : {TXLSSide::DiagonalDown, TXLSSide::DiagonalUp, TXLSSide::Bottom, TXLSSide::Left,
                                TXLSSide::Right, TXLSSide::Top}) {
        const TQvXLSBorder& border = look.Borders.GetItem(side);
        seed = qHashMulti(seed, border.Color, code(border.LineStyle), code(border.Weight));
    }
    return qHashMulti(seed, look.Font, code(look.HorizontalAlignment), code(look.VerticalAlignment), look.WrapText,
                      look.Rotation, code(look.FillPattern), look.ForegroundFillColor, look.BackgroundFillColor,
                      look.Format);
}

const TQvXLSLook TQvXLSRange::kDefaultLook;

void TQvXLSRange::SetValue(TVariant value) {
    const TText* text = value.TextIf();
    // The pointer leads into value, so value is moved only in the branch that no longer reads the
    // text.
    FValue = text && text->Contains('\r') ? TVariant(text->Replaced("\r\n", "\n")) : std::move(value);
}

const QString& TQvXLSRange::Formula() const {
    static const QString none;
    return FExtras ? FExtras->Formula : none;
}

void TQvXLSRange::SetFormula(const QString& formula) {
    Extras().Formula = formula;
}

const TText* TQvXLSRange::FormattedText() const {
    return FExtras && FExtras->FormattedText ? &*FExtras->FormattedText : nullptr;
}

void TQvXLSRange::SetFormattedText(TText text) {
    Extras().FormattedText = std::move(text);
}

TQvXLSRange::TExtras& TQvXLSRange::Extras() {
    if (!FExtras) {
        FExtras = std::make_unique<TExtras>();
    }
    return *FExtras;
}

}  // namespace qv
