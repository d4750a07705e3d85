// The cell that shows its value in the digit columns of a Chinese account book.
#pragma once

#include "model/cell.h"

namespace qv {

/// Bits of TQVMoney::MoneyFlags.
enum TQvMoneyFlag : std::uint8_t { kMoneyShowTitle = 1, kMoneyHideGrid = 2 };

class TQVMoney : public TQvReportCell {
public:
    static const TQvClass kClass;

    TQVMoney();

    const TQvClass& Class() const override { return kClass; }
    void AssignCell(const TQvReportCell& source, TQvAssignOptions options) override;
    void Draw(TCanvas& canvas, const TRect& rect) override;
    void Paint(TCanvas& canvas) override;
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

    bool GetFlag(TQvMoneyFlag flag) const { return (MoneyFlags & flag) != 0; }
    void SetFlag(TQvMoneyFlag flag, bool on);

    std::uint8_t MoneyFlags = kMoneyShowTitle;
    int Digits = 12;  ///< all columns, the decimal ones included
    int Decimals = 2;
    TColor DecimalColor = kColorRed;    ///< of the line behind the units
    TColor KilobitColor = kColorBlack;  ///< of the lines between thousands
    TText Symbol;                       ///< the currency sign; empty for none
    // The designer edits these two, but the record has no room for them, so no drawing uses them.
    int GridLineWidth = 1;
    TColor GridColor = kColorSilver;

protected:
    void DefineProperties(TQvPropTable& table) const override;
};

}  // namespace qv
