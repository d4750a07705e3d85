// A sheet of labels: a list with two records side by side, each with a one- and a two-dimensional barcode.
#include "model/cells/barcode/barcode2d_cell.h"
#include "model/cells/barcode/barcode_cell.h"
#include "model/styles/style_list.h"
#include "sample.h"

namespace qv::samples {

// Fills a goods table with ten products and lays out one label that TQVStylerList repeats in two
// columns. The label's rows each add up to 340 pixels, half of the 680 between the margins. The
// expressions and DataListDt find the table by its name, so the name must match in all of them.
void MakeShelfLabels(TTemplateBuilder& page, TSampleData& data) {
    TSampleTable& goods = data.AddTable("商品", {{"品名"}, {"规格"}, {"单位"}, {"单价", "float"}, {"条码"}, {"批号"}});
    for (const TProduct& product : Products().first(10)) {
        // The braced list is evaluated left to right, so the barcode number is drawn before the
        // lot number; another order would change the series.
        goods.Add({product.Name, product.Model, product.Unit, product.Price,
                   QString("6901234%1").arg(data.Number(10000, 99999)),
                   QString("LOT-2025-%1").arg(data.Number(1000, 9999))});
    }

    constexpr TLook kPlain{.Boxed = false};
    constexpr TLook kName{.Face = "黑体", .Size = 14, .Color = kColorWhite, .Fill = kAccent, .Boxed = false};
    constexpr TLook kPrice{.Face = "黑体", .Size = 16, .Color = kAccent, .Fill = kTint, .Boxed = false};
    constexpr TLook kModel{.Fill = kTint, .Boxed = false};
    auto& style = page.UseStyle<TQVStylerList>();
    style.DataListDt = "商品";
    style.Cols = 2;
    style.ReportHeadRow = page.AddTitle("货 架 标 签");
    style.DetailRow = page.AddRow({{326, "=商品.品名", kName}, {14, "", kPlain}}, 36);
    page.AddRow({{176, "='规格：'+商品.规格", kModel},
                 {150, "='￥'+FormatFloat('0.00', 商品.单价)+'/'+商品.单位", kPrice.Right()},
                 {14, "", kPlain}},
                40);
    const int codes = page.AddRow({{12, "", kPlain},
                                   {114, "=商品.条码", kPlain.Of(TQVBarC::kClass)},
                                   {200, "=商品.批号", kPlain.Of(TQvBarCode2D::kClass)},
                                   {14, "", kPlain}},
                                  76);
    page.AddGap(30);
    // AddGap made its cell 680 wide; 340 fits it to one label.
    page.Report().Rows.back()->Cells.front()->CellWidth = 340;

    // The unchecked casts rely on cells 1 and 2 having been created with these classes in the row
    // above.
    auto& article = static_cast<TQVBarC&>(*page.Report().GetCell(codes, 1));
    article.BarcodeType = TQvBarcodeType::bcCodeEAN13;
    // The values have 7 + 5 = 12 digits, an EAN-13 number without its check digit.
    article.CheckSum = true;
    static_cast<TQvBarCode2D&>(*page.Report().GetCell(codes, 2)).CaptionMode = TQvCaptionMode::Value;
}

}  // namespace qv::samples
