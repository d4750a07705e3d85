// The list: a line per sale, with the sum of each page and the running total at its foot.
#include <QDate>

#include "model/styles/style_list.h"
#include "sample.h"

namespace qv::samples {
namespace {

void AddData(TSampleData& data) {
    TSampleTable& sales = data.AddTable(
        "销售", {{"日期", "datetime"}, {"客户"}, {"品名"}, {"单位"}, {"数量", "integer"}, {"单价", "float"}});
    for (int sale = 0; sale < 80; ++sale) {
        // Name, unit and price must come from the same product, so it is picked once and kept.
        const TProduct& product = data.Pick(Products());
        // Spreads 80 sales over the month in date order, two or three a day: sales 0 to 2 fall on
        // the 1st, sale 3 on the 2nd and sale 79 on the 30th. Multiplying before dividing matters,
        // since 3 / 8 alone is 0.
        sales.Add({QDate(2025, 3, 1 + sale * 3 / 8), data.Pick(Customers()), product.Name, product.Unit,
                   data.Number(2, 60), product.Price});
    }
}

// The caption spans the five columns before 数量: 44 + 90 + 166 + 100 + 44 = 444. The empty cell
// keeps the place of 单价, for which a sum would mean nothing. The function name sets the scope of
// both sums.
int AddTotal(TTemplateBuilder& page, const TText& caption, const TText& function) {
    return page.AddRow({{444, caption, kLabel.Right()},
                        {60, "=" + function + "(销售, 销售.数量)", kLabel.Quantity()},
                        {76, "", kLabel},
                        {100, "=" + function + "(销售, 销售.数量*销售.单价)", kLabel.Amount()}});
}

}  // namespace

void MakeSalesLedger(TTemplateBuilder& page, TSampleData& data) {
    AddData(data);
    const TColumn columns[] = {
        {44, "序号", "=lineno(销售)", kBody.Centered()},
        {90, "日期", "=销售.日期", kBody.Date()},
        {166, "客户", "=销售.客户"},
        {100, "品名", "=销售.品名"},
        {44, "单位", "=销售.单位", kBody.Centered()},
        {60, "数量", "=销售.数量", kBody.Quantity()},
        {76, "单价", "=销售.单价", kBody.Amount()},
        {100, "金额", "=销售.数量*销售.单价", kBody.Amount()},
    };

    auto& style = page.UseStyle<TQVStylerList>();
    style.DataListDt = "销售";
    style.ReportHeadRow = page.AddTitle("销 售 明 细 账");
    style.PageHeadRow = page.AddRow({{340, "会计期间：2025年3月", kNote}, {340, "金额单位：元", kNote.Right()}});
    page.AddColumnTitles(columns);
    style.DetailRow = page.AddColumnValues(columns);
    // The page foot is recorded by its first row. The running total follows it directly, and its
    // index is not kept.
    style.PageFootRow = AddTotal(page, "本页小计", "sum");
    AddTotal(page, "累　　计", "sumTotal");
    style.ReportFootRow =
        page.AddRow({{680, "='本月合计（大写）：'+GetCMoney(sumAll(销售, 销售.数量*销售.单价))"}}, 34);
    page.AddSignatures({"制表：", "复核：", "财务主管："});
    page.AddPageNumbers();
}

}  // namespace qv::samples
