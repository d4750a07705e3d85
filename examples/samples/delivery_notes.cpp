// The master-detail report: a delivery note per order, with the goods that belong to it.
#include <QDate>

#include "model/styles/style_master_detail.h"
#include "sample.h"

namespace qv::samples {
namespace {

// Makes three orders and their goods, linked by 单号. kAddresses sets the number of orders.
// kContacts and the first entries of Customers() are read at the same index, so they need at least
// as many entries and the same order.
void AddData(TSampleData& data) {
    constexpr const char* kAddresses[] = {"杭州市滨江区望潮路88号3幢", "苏州市吴中区澄湖东路216号",
                                          "宁波市北仑区临港大道59号"};
    constexpr const char* kContacts[] = {"沈经理", "顾主任", "陆小姐"};
    TSampleTable& orders = data.AddTable("订单", {{"单号"}, {"日期", "datetime"}, {"客户"}, {"地址"}, {"联系人"}});
    TSampleTable& goods =
        data.AddTable("货品", {{"单号"}, {"品名"}, {"规格"}, {"单位"}, {"数量", "integer"}, {"单价", "float"}});
    for (int order = 0; order < std::ssize(kAddresses); ++order) {
        // The numbers run from SH-2025-1041 to SH-2025-1043, and the same string goes into both
        // tables because the report joins on it.
        const QString number = QString("SH-2025-%1").arg(1041 + order);
        orders.Add({number, QDate(2025, 3, 17 + order), Customers()[order], kAddresses[order], kContacts[order]});
        // The slices overlap and shrink: order 0 takes products 0 to 5, order 1 takes 3 to 7,
        // order 2 takes 6 to 9. Products() must therefore hold at least ten entries.
        for (const TProduct& product : Products().subspan(order * 3, 6 - order)) {
            goods.Add({number, product.Name, product.Model, product.Unit, data.Number(2, 40), product.Price});
        }
    }
}

}  // namespace

void MakeDeliveryNotes(TTemplateBuilder& page, TSampleData& data) {
    AddData(data);
    page.SetPaper(TQVPaperSize::qvA5, 2100, 1480);
    // The widths add up to 680, as do those of the rows above and below, so the edges line up.
    const TColumn columns[] = {
        {80, "序号", "=lineno(货品)", kBody.Centered()},
        {150, "品名", "=货品.品名"},
        {130, "规格型号", "=货品.规格"},
        {60, "单位", "=货品.单位", kBody.Centered()},
        {70, "数量", "=货品.数量", kBody.Quantity()},
        {80, "单价", "=货品.单价", kBody.Amount()},
        {110, "金额", "=货品.数量*货品.单价", kBody.Amount()},
    };

    // The style refers to rows by the index that each Add call returns, so the calls must stay in
    // printing order. The address row, the gap and the column titles get no entry of their own.
    auto& style = page.UseStyle<TQVStylerMD>();
    style.DataListMaster = "订单";
    style.DataListDt = "货品";
    style.MasterKey = "单号";
    style.DetailKey = "单号";
    style.PageHeadRow = page.AddTitle("送 货 单");
    style.MasterRow =
        page.AddRow({{80, "收货单位", kLabel}, {340, "=订单.客户"}, {70, "单号", kLabel}, {190, "=订单.单号"}});
    page.AddRow({{80, "送货地址", kLabel},
                 {340, "=订单.地址+'　'+订单.联系人"},
                 {70, "日期", kLabel},
                 {190, "=订单.日期", kBody.Date().Left()}});
    page.AddGap(10);
    page.AddColumnTitles(columns);
    style.DetailRow = page.AddColumnValues(columns);
    // The first two widths, 80 and 490, cover all the columns before 金额, so the total stands under
    // the amounts.
    style.DetailFootRow = page.AddRow({{80, "合计", kLabel},
                                       {490, "=GetCMoney(sumAll(货品, 货品.数量*货品.单价))", kLabel.Left()},
                                       {110, "=sumAll(货品, 货品.数量*货品.单价)", kLabel.Amount()}},
                                      30);
    page.AddSignatures({"制单：", "仓管：", "送货人：", "收货人签章："});
}

}  // namespace qv::samples
