// An invoice: a logo, a barcode, amounts in account-book columns, the total in capitals, and terms as rich text.
#include <QDate>

#include "model/cells/barcode/barcode_cell.h"
#include "model/cells/money_cell.h"
#include "model/cells/picture_cell.h"
#include "model/cells/rich_text_cell.h"
#include "model/styles/style_list.h"
#include "platform/graphics/metafile_canvas.h"
#include "sample.h"

namespace qv::samples {
namespace {

constexpr TLook kPlain{.Boxed = false};
// Shared by the amount column and the total so that their digit columns line up. The other columns
// take 479, which makes 680 together.
constexpr int kAmountWidth = 201;

void AddData(TSampleData& data) {
    // A single record, as the invoice has one head. The address belongs to the first customer, so
    // the two go together.
    data.AddTable("发票", {{"号码"}, {"日期", "datetime"}, {"客户"}, {"税号"}, {"地址"}, {"账期", "integer"}})
        .Add({"25031842", QDate(2025, 3, 18), Customers()[0], "91330100MA00000X0X", "杭州市滨江区望潮路88号3幢", 30});
    TSampleTable& goods = data.AddTable("明细", {{"品名"}, {"规格"}, {"单位"}, {"数量", "integer"}, {"单价", "float"}});
    for (const TProduct& product : Products().first(5)) {
        goods.Add({product.Name, product.Model, product.Unit, data.Number(5, 60), product.Price});
    }
}

// Two peaks on a rounded plate; as a metafile it prints sharply at any size.
TPicture Logo() {
    constexpr int kSide = 240;
    constexpr TPoint kFarPeak[] = {{100, 185}, {160, 90}, {215, 185}};
    constexpr TPoint kNearPeak[] = {{25, 185}, {95, 55}, {165, 185}};
    TMetafileCanvas canvas(kSide, kSide);
    // Later shapes cover earlier ones, so the plate comes first and the near peak last. The peaks
    // overlap between x = 100 and x = 165, where the near one must win. Without a pen the shapes
    // have no outline.
    canvas.Pen = kNoPen;
    canvas.Brush = {kAccent};
    canvas.RoundRect({0, 0, kSide, kSide}, 70, 70);
    canvas.Brush = {kRule};
    canvas.Polygon(kFarPeak);
    canvas.Brush = {kColorWhite};
    canvas.Polygon(kNearPeak);
    return TPicture(canvas.Finish());
}

// Returns a cell as its concrete type. Nothing checks the cast, so Kind must be the class whose
// kClass was given to the cell's look when the row was added. Rows and columns count from 0.
template <class Kind>
Kind& CellAt(const TTemplateBuilder& page, int row, int column) {
    return static_cast<Kind&>(*page.Report().GetCell(row, column));
}

// Adds the head of the invoice and returns the index of its first row only, which the caller
// records as the report head. The rows with the customer's details follow it.
int AddLetterhead(TTemplateBuilder& page) {
    constexpr TLook kTitle{.Face = "黑体", .Size = 22, .Color = kAccent, .Align = TQvHAlign::Center, .Boxed = false};
    const int row = page.AddRow({{60, "", kPlain.Of(TQVPicture::kClass)},
                                 {150, kCompany, {.Face = "楷体", .Size = 12, .Color = kAccent, .Boxed = false}},
                                 {260, "销 售 发 票", kTitle},
                                 {50, "", kPlain},
                                 {160, "=发票.号码", kPlain.Of(TQVBarC::kClass)}},
                                58);
    // The picture is set on the finished cell, whereas the barcode takes its text from the formula
    // in its cell and only needs its type here.
    CellAt<TQVPicture>(page, row, 0).SetPicture(Logo());
    CellAt<TQVBarC>(page, row, 4).BarcodeType = TQvBarcodeType::bcCode128B;
    page.AddGap(12);
    page.AddRow({{80, "购货单位", kLabel},
                 {320, "=发票.客户"},
                 {80, "开票日期", kLabel},
                 {200, "=发票.日期", kBody.Date().Left()}});
    page.AddRow({{80, "地址", kLabel}, {320, "=发票.地址"}, {80, "税号", kLabel}, {200, "=发票.税号"}});
    page.AddGap(10);
    return row;
}

/// Sets up the money cell that ends the row.
TQVMoney& AmountOf(const TTemplateBuilder& page, int row, bool showTitle) {
    // Taking the last cell serves the six-cell title and detail rows as well as the three-cell
    // total. That cell must be a TQVMoney, since the cast is unchecked. The digit count is set
    // here for all three, as different counts would put the digits out of line.
    auto& money = static_cast<TQVMoney&>(*page.Report().GetRow(row)->Cells.back());
    money.Digits = 10;
    money.KilobitColor = kAccent;
    money.SetFlag(kMoneyShowTitle, showTitle);
    return money;
}

// Adds the terms as a rich text cell, loaded once the row exists. In the text, &[发票.账期] stands for
// a field, where a plain cell would use a formula with "=". It lies inside the bold group, so the
// value, 30 here, takes that format. \cf1 is the first colour after the empty default entry, the
// red one.
void AddTerms(TTemplateBuilder& page) {
    // The header declares code page 936, so the bytes passed to LoadRtf must be in that encoding
    // for the Chinese text to be read correctly.
    const TText rtf =
        "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fcharset134 宋体;}}{\\colortbl;\\red192\\green0\\blue0;}"
        "\\li80\\f0\\fs20\\par 请于开票后{\\b\\cf1  &[发票.账期] 日内}付清货款，汇款时注明发票号码 {\\ul "
        "&[发票.号码]}。"
        "\\par 货物如有短缺或损坏，请在收货后三日内与我们联系。}";
    const int row = page.AddRow({{80, "备注", kLabel}, {600, "", kBody.Of(TQVRichText::kClass)}}, 64);
    CellAt<TQVRichText>(page, row, 1).RichEdit.LoadRtf(QByteArray::fromStdString(rtf.Bytes()));
}

}  // namespace

void MakeSalesInvoice(TTemplateBuilder& page, TSampleData& data) {
    AddData(data);
    page.SetPaper(TQVPaperSize::qvA5, 2100, 1480);
    const TColumn columns[] = {
        {160, "货物名称", "=明细.品名"},
        {130, "规格型号", "=明细.规格"},
        {50, "单位", "=明细.单位", kBody.Centered()},
        {60, "数量", "=明细.数量", kBody.Quantity()},
        {79, "单价", "=明细.单价", kBody.Amount()},
        {kAmountWidth, "", "=明细.数量*明细.单价", kBody.Of(TQVMoney::kClass)},
    };
    // The titles are built by hand because the last one needs a different cell class from the
    // rest.
    std::vector<TCellSpec> titles;
    for (const TColumn& column : columns) {
        titles.push_back({column.Width, column.Title, kLabel});
    }
    // AmountOf casts this cell to TQVMoney below, so the class must be set before the row is
    // added.
    titles.back().Look = kLabel.Of(TQVMoney::kClass);

    auto& style = page.UseStyle<TQVStylerList>();
    style.DataListDt = "明细";
    style.ReportHeadRow = AddLetterhead(page);
    style.PageHeadRow = page.AddRow(titles, 22);
    AmountOf(page, style.PageHeadRow, true);
    style.DetailRow = page.AddColumnValues(columns);
    // Only the detail lines lose the currency symbol; the total row keeps its own.
    AmountOf(page, style.DetailRow, false).Symbol.Clear();
    // Used for both the capitals and the figures, so the two show the same sum. The "=" is left
    // out because the first use wraps it in GetCMoney. The caption and capitals take 160 + 319 =
    // 479, the width of the five columns before the amount.
    const TText total = "sumAll(明细, 明细.数量*明细.单价)";
    style.ReportFootRow = page.AddRow({{160, "合计人民币（大写）", kLabel},
                                       {319, "=GetCMoney(" + total + ")", kLabel.Left()},
                                       {kAmountWidth, "=" + total, kLabel.Of(TQVMoney::kClass)}},
                                      30);
    AmountOf(page, style.ReportFootRow, false);
    AddTerms(page);
    page.AddSignatures({"收款人：", "复核：", "开票人：", "销货单位（章）："});
}

}  // namespace qv::samples
