/*
 * Lays out a one-dimensional barcode and its text inside a cell's rectangle. Draw picks the text,
 * sets clipping and font and catches encoding errors, while DrawCode configures a temporary
 * TQvBarcode, fits it to the width and paints it. The cell keeps only type, text and check sum
 * flags, so module width and position are worked out anew at each drawing.
 */
#include "model/cells/barcode/barcode_cell.h"

#include <algorithm>
#include <optional>

#include "model/property_table.h"
#include "platform/graphics/canvas.h"
#include "platform/record_io.h"

namespace qv {
namespace {

/// Where a code has no quiet zone of its own, or no room for one.
constexpr int kEdgeGap = 2;

// Shared by loading and saving, so the order of these calls is the stored format.
template <class Io, class Self>
void Fields(Io io, Self& cell) {
    io.Integer(cell.BarcodeType);
    io.Boolean(cell.ShowText);
    io.Boolean(cell.CheckSum);
}

TQvEnumItems OfferedTypes(const TQvObject& /*cell*/) {
    TQvEnumItems items;
    for (int value = 0; value < kBarcodeTypeCount; ++value) {
        // Leaving out one type shifts the rest: bcCode93 stands at position 8 but has value 9.
        // Names and values are therefore added in pairs, and the position must not be taken for
        // the value.
        if (const auto type = static_cast<TQvBarcodeType>(value); type != TQvBarcodeType::bcCode128_Auto) {
            items.Names.Add(BarcodeTypeName(type));
            items.Values.emplace_back(value);
        }
    }
    return items;
}

}  // namespace

const TQvClass TQVBarC::kClass{"TQVBarC", 496, 560, CreateView<TQVBarC>};

TQVBarC::TQVBarC() {
    Width = 173;
    Height = 35;
    CellRect = ViewRect();
}

void TQVBarC::SetBarcodeType(TQvBarcodeType type) {
    BarcodeType = type;
    Invalidate();
}

void TQVBarC::DefineProperties(TQvPropTable& table) const {
    TQvReportCell::DefineProperties(table);
    table.AddEnumProperty("BarCodeType", OfferedTypes, "设置条形码类型");
    table.Bind<TQVBarC>("BarCodeType", &TQVBarC::BarcodeType, [](TQVBarC& cell, const TVariant& value) {
        // Goes through the setter, so that a change in the inspector repaints the cell. Copying
        // and loading write the field directly.
        cell.SetBarcodeType(static_cast<TQvBarcodeType>(value.ToInteger()));
    });
}

void TQVBarC::AssignCell(const TQvReportCell& source, TQvAssignOptions options) {
    TQvReportCell::AssignCell(source, options);
    if (const auto* barcode = dynamic_cast<const TQVBarC*>(&source)) {
        BarcodeType = barcode->BarcodeType;
        ShowText = barcode->ShowText;
        CheckSum = barcode->CheckSum;
    }
}

void TQVBarC::Paint(TCanvas& canvas) {
    Draw(canvas, GetCellContentRect());
}

void TQVBarC::Draw(TCanvas& canvas, const TRect& rect) {
    const bool hasText = !GetText().IsEmpty();
    if (!hasText && !IsDesigning()) {
        return;
    }
    const TCanvasStateGuard state(canvas);
    // At the narrowest module a long code can still be wider than the cell, and must not cover its neighbours.
    canvas.IntersectClipRect(rect);
    canvas.SetFont(GetFont());
    try {
        DrawCode(canvas, rect, hasText ? TText(GetValueText()) : "01234356789");
    } catch (const EError&) {
        // In output the bars are simply missing. DrawCode paints the text before it encodes, so
        // with ShowText the text still appears.
        if (IsDesigning()) {
            canvas.SetFont(TFont(LogFont.Name(), 9, 0, kColorRed));
            canvas.TextRect(rect, rect.Left + 2, rect.Top, TText("xxxxxx"));
        }
    }
}

void TQVBarC::DrawCode(TCanvas& canvas, const TRect& rect, const TText& text) const {
    // The text gives way in a low cell: at height 20 a 14 pixel line is cut to 10, which leaves 6
    // for the bars.
    const int textHeight = std::min(rect.Height() - 10, canvas.TextHeight());
    if (ShowText) {
        canvas.TextRect(rect, rect.Left + 2, rect.Bottom - textHeight - 2, text);
    }
    TQvBarcode barcode;
    barcode.Typ = BarcodeType;
    barcode.Text = text;
    barcode.Checksum = CheckSum;
    barcode.Top = rect.Top + 2;
    // The bars end where the text begins. At height 35 with a 14 pixel line they start at 2 and
    // are 17 high, and the text starts at 35 - 16 = 19.
    barcode.Height = rect.Height() - (ShowText ? textHeight + 4 : 2);
    // The quiet zones lie inside the cell, so that no reader takes its border for a bar.
    const TQuietZone zone = barcode.QuietZone();
    // Typ, Text and Checksum must be set by now, because fitting encodes the text.
    const std::optional<int> leftZone =
        zone.Left + zone.Right > 0 ? barcode.FitWithQuietZones(rect.Width()) : std::nullopt;
    if (leftZone) {
        barcode.Left = rect.Left + *leftZone;
    } else {
        barcode.Left = rect.Left + kEdgeGap;
        // Modul is 1 at this point, either from the start or after the failed fit, and SetWidth
        // scales up from there.
        barcode.SetWidth(rect.Width());
    }
    barcode.DrawBarcode(canvas);
}

void TQVBarC::LoadFromStream(TStream& stream) {
    TQvReportCell::LoadFromStream(stream);
    Fields(TRecordReader(stream), *this);
}

void TQVBarC::SaveToStream(TStream& stream) const {
    TQvReportCell::SaveToStream(stream);
    Fields(TRecordWriter(stream), *this);
}

}  // namespace qv
