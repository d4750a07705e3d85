/*
 * Stores the settings of an account-book cell and hands them, with the cell's text and font, to a
 * drawing engine that is built anew for each drawing. Loading, saving and assigning each let the
 * base cell do its part first, then handle the money settings.
 */
#include "model/cells/money_cell.h"

#include "model/bits.h"
#include "model/cells/money_object.h"
#include "model/property_table.h"
#include "platform/record_io.h"

namespace qv {
namespace {

// Reading and writing share this one list, so its order and types are the record's layout:
// changing either makes records already saved unreadable.
template <class Io, class Self>
void Fields(Io io, Self& cell) {
    io.String(cell.Symbol);
    io.Integer(cell.Decimals);
    io.Integer(cell.DecimalColor);
    io.Integer(cell.Digits);
    io.Byte(cell.MoneyFlags);
    io.Integer(cell.KilobitColor);
}

}  // namespace

const TQvClass TQVMoney::kClass{"TQVMoney", 608, 736, CreateView<TQVMoney>};

TQVMoney::TQVMoney() : TQvReportCell({145, 38}), Symbol("￥") {}

void TQVMoney::SetFlag(TQvMoneyFlag flag, bool on) {
    SetBits(MoneyFlags, flag, on);
}

void TQVMoney::DefineProperties(TQvPropTable& table) const {
    TQvReportCell::DefineProperties(table);
    table.AddProperty("IfShowTitle", kPropBoolean);
    // The property has no field of its own; it reads and writes one bit of MoneyFlags, which is
    // what the record stores.
    table.Bind<TQVMoney>(
        "IfShowTitle", [](const TQVMoney& cell) { return cell.GetFlag(kMoneyShowTitle); },
        [](TQVMoney& cell, const TVariant& value) { cell.SetFlag(kMoneyShowTitle, value.ToBoolean()); });
}

void TQVMoney::AssignCell(const TQvReportCell& source, TQvAssignOptions options) {
    TQvReportCell::AssignCell(source, options);
    // A source of another kind passes on only what the base cell copies, and the money settings
    // here stay.
    if (const auto* money = dynamic_cast<const TQVMoney*>(&source)) {
        Symbol = money->Symbol;
        Decimals = money->Decimals;
        DecimalColor = money->DecimalColor;
        Digits = money->Digits;
        MoneyFlags = money->MoneyFlags;
        KilobitColor = money->KilobitColor;
    }
}

void TQVMoney::Paint(TCanvas& canvas) {
    Draw(canvas, GetCellContentRect());
}

void TQVMoney::Draw(TCanvas& canvas, const TRect& rect) {
    const TQVMoneyObject engine{
        .Text = GetValueText(),
        .Symbol = Symbol.Wide(),
        .Font = GetFont(),
        .ShowTitle = GetFlag(kMoneyShowTitle),
        .HideGrid = GetFlag(kMoneyHideGrid),
        .Digits = Digits,
        .Decimals = Decimals,
        .DecimalColor = DecimalColor,
        .KilobitColor = KilobitColor,
    };
    engine.Draw(canvas, rect);
}

void TQVMoney::LoadFromStream(TStream& stream) {
    TQvReportCell::LoadFromStream(stream);
    Fields(TRecordReader(stream), *this);
}

void TQVMoney::SaveToStream(TStream& stream) const {
    TQvReportCell::SaveToStream(stream);
    Fields(TRecordWriter(stream), *this);
}

}  // namespace qv
