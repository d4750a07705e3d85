/*
 * Builds each benchmark job by describing a template and its data together, then storing both as
 * bytes. The job functions hand MakeJob a lambda that fills the tables, picks a style and gives it
 * the row numbers that the row helpers return. Template and data meet through names in strings, so
 * the table 账 and its fields must be spelled alike in AddLedger, the cell expressions and the
 * styles.
 */
#include "jobs.h"

#include <functional>

#include "ledger_record.h"
#include "model/styles/style_cross.h"
#include "model/styles/style_group.h"
#include "model/styles/style_list.h"
#include "model/styles/style_master_detail.h"
#include "sample.h"

namespace bench {
namespace {

using namespace qv;
using namespace qv::samples;

// The report, the builder and the data end with this call, so describe must not keep references to
// them. Finish runs after the rows are described and before the template is written.
TJob MakeJob(const std::function<void(TTemplateBuilder&, TSampleData&)>& describe) {
    TQvReport report;
    TTemplateBuilder page(report);
    TSampleData data;
    describe(page, data);
    page.Finish();
    TMemoryStream stream;
    report.WriteToStream(stream, true);
    return {stream.Bytes(), data.ToJson()};
}

// The key is index % keys, so equal keys lie apart: with 10 keys, indexes 3, 13 and 23 share key
// 3. With any records at all, keys must be at least 1.
void AddLedger(TSampleData& data, int records, int keys) {
    TSampleTable& table = data.AddTable(
        "账", {{"序号", "integer"}, {"客户"}, {"品名"}, {"数量", "integer"}, {"单价", "float"}, {"键", "integer"}});
    for (int index = 0; index < records; ++index) {
        const TLedgerRecord record(index);
        table.Add({record.Number, record.Customer, record.Product, record.Quantity, record.Price, index % keys});
    }
}

// Keys run from 0 to count - 1, the range that AddLedger's modulo yields for the same count.
void AddKeys(TSampleData& data, const QString& name, int count) {
    TSampleTable& table = data.AddTable(name, {{"键", "integer"}});
    for (int key = 0; key < count; ++key) {
        table.Add({key});
    }
}

// No text may be null, since its first character is read; an empty string makes a blank cell in
// the plain look. With numbers false, the last two columns are only right-aligned, as titles need.
int AddLedgerRow(TTemplateBuilder& page, const std::array<const char*, kColumnWidths.size()>& texts, bool numbers) {
    const TLook amount = numbers ? kBody.Amount() : kBody.Right();
    const std::array looks = {kBody, kBody, kBody, kBody.Right(), amount, amount};
    std::vector<TCellSpec> cells;
    for (std::size_t column = 0; column < texts.size(); ++column) {
        cells.push_back({kColumnWidths[column], texts[column], *texts[column] != '\0' ? looks[column] : kBody});
    }
    return page.AddRow(cells, kRowHeight);
}

int AddTitles(TTemplateBuilder& page) {
    return AddLedgerRow(page, kColumnTitles, false);
}

int AddValues(TTemplateBuilder& page) {
    return AddLedgerRow(page, {"=账.序号", "=账.客户", "=账.品名", "=账.数量", "=账.单价", "=账.数量*账.单价"}, true);
}

int AddSum(TTemplateBuilder& page) {
    return AddLedgerRow(page, {"", "本页小计", "", "", "", "=sum(账, 账.数量*账.单价)"}, true);
}

int AddTotal(TTemplateBuilder& page) {
    return AddLedgerRow(page, {"", "合计", "", "", "", "=sumAll(账, 账.数量*账.单价)"}, true);
}

TQVStylerList& UseList(TTemplateBuilder& page) {
    auto& style = page.UseStyle<TQVStylerList>();
    style.DataListDt = "账";
    return style;
}

TJob GroupedJob(int records, int groups) {
    return MakeJob([&](TTemplateBuilder& page, TSampleData& data) {
        AddLedger(data, records, groups);
        auto& style = page.UseStyle<TQVStyleGroup>();
        style.DataListDt = "账";
        style.GroupByExpr = true;
        style.GroupExpr = "账.键";
        style.PageHeadRow = AddTitles(page);
        style.GroupHeadRow = page.AddRow({{page.Width(), "=账.键"}}, kRowHeight);
        style.DetailRow = AddValues(page);
        style.GroupFootRow = AddTotal(page);
        style.PageFootRow = AddSum(page);
    });
}

}  // namespace

TJob ListJob(int records) {
    return MakeJob([&](TTemplateBuilder& page, TSampleData& data) {
        AddLedger(data, records, 1);
        TQVStylerList& style = UseList(page);
        style.PageHeadRow = AddTitles(page);
        style.DetailRow = AddValues(page);
        style.PageFootRow = AddSum(page);
        style.ReportFootRow = AddTotal(page);
    });
}

TJob FewGroupsJob(int records) {
    return GroupedJob(records, 10);
}

// Needs at least 10 records, because the group count becomes AddLedger's divisor. 20,000 records
// make 2,000 groups.
TJob ManyGroupsJob(int records) {
    return GroupedJob(records, records / 10);
}

TJob MasterDetailJob(int records) {
    return MakeJob([&](TTemplateBuilder& page, TSampleData& data) {
        // Also the divisor for the detail keys, so at least 20 records are needed. 20,000 records
        // give keys 0 to 999 in both tables.
        const int masters = records / 20;
        AddKeys(data, "单", masters);
        AddLedger(data, records, masters);
        auto& style = page.UseStyle<TQVStylerMD>();
        style.DataListMaster = "单";
        style.DataListDt = "账";
        style.MasterKey = style.DetailKey = "键";
        style.MasterRow = page.AddRow({{page.Width(), "=单.键"}}, kRowHeight);
        AddTitles(page);
        style.DetailRow = AddValues(page);
        style.DetailFootRow = AddTotal(page);
    });
}

// The crossing cell multiplies a field of each table, so 20,000 records make 240,000 values. A
// full row is 190 + 12 * 70 = 1,030 wide, against the ledger's 680.
TJob CrossTabJob(int records) {
    return MakeJob([&](TTemplateBuilder& page, TSampleData& data) {
        constexpr int kColumns = 12;
        constexpr int kCrossAreaText = 2;
        AddLedger(data, records, 1);
        AddKeys(data, "列", kColumns);
        auto& style = page.UseStyle<TQVStyleCross>();
        style.DataListRow = "账";
        style.DataListCol = "列";
        style.PageHeadRow = page.AddRow({{190, "客户"}, {70, "=列.键"}}, kRowHeight);
        style.DetailRow = page.AddRow({{190, "=账.客户"}, {70, "=账.数量*列.键", kBody.Quantity()}}, kRowHeight);
        style.SetText(kCrossAreaText, "1:2,2:2");
    });
}

TJob InvoiceJob(int records) {
    return MakeJob([&](TTemplateBuilder& page, TSampleData& data) {
        AddLedger(data, records, 1);
        TQVStylerList& style = UseList(page);
        style.ReportHeadRow = page.AddTitle("销 货 发 票");
        style.PageHeadRow = AddTitles(page);
        style.DetailRow = AddValues(page);
        style.ReportFootRow = AddTotal(page);
        page.AddRow({{page.Width(), "='合计（大写）：'+GetCMoney(sumAll(账, 账.数量*账.单价))"}});
        page.AddPageNumbers();
    });
}

}  // namespace bench
