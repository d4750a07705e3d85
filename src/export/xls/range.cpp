#include "export/xls/range.h"

#include <utility>

#include <QHashFunctions>

namespace qv {

std::size_t qHash(const TQvXLSFont& font, std::size_t seed) {
    return qHashMulti(seed, font.Name, font.Size, font.Color, font.Bold, font.Italic, font.Underline);
}

void TQvXLSRange::SetValue(TVariant value) {
    const TText* text = value.TextIf();
    FValue = text && text->Contains('\r') ? TVariant(text->Replaced("\r\n", "\n")) : std::move(value);
}

TXLSCellType TQvXLSRange::GetCellType() const {
    if (!Formula.isEmpty()) {
        return TXLSCellType::Formula;
    }
    return FValue.IsNumber() ? TXLSCellType::Number : TXLSCellType::String;
}

}  // namespace qv
