// The fixed table: a form with a place for everything, which looks its four lines up in the data.
#include "sample.h"

namespace qv::samples {
namespace {

// Must match the 行号 values in 费用. A fifth record would be added into the totals but get no row of
// its own.
constexpr int kLines = 4;

void AddData(TSampleData& data) {
    // The date is plain ISO text here, the same form that TSampleTable::Add gives a QDate.
    data.AddTable("报销单", {{"单号"}, {"日期", "datetime"}, {"部门"}, {"报销人"}, {"事由"}})
        .Add({"BX-2025-0318", "2025-03-18", "市场部", "林若溪", "赴成都参加西部办公用品展销会"});
    TSampleTable& lines =
        data.AddTable("费用", {{"行号", "integer"}, {"项目"}, {"摘要"}, {"张数", "integer"}, {"金额", "float"}});
    lines.Add({1, "交通费", "杭州至成都往返机票", 2, 2360});
    lines.Add({2, "住宿费", "3月11日至14日，共三晚", 1, 1254});
    lines.Add({3, "市内交通", "机场、会场往返", 6, 287.5});
    lines.Add({4, "资料费", "展位宣传册加印", 1, 640.8});
}

TText LineValue(int line, const TText& field) {
    return "=getIf(费用, 费用.行号=" + TText::Number(line) + ", 费用." + field + ")";
}

}  // namespace

void MakeExpenseClaim(TTemplateBuilder& page, TSampleData& data) {
    AddData(data);
    page.SetPaper(TQVPaperSize::qvA5, 2100, 1480);

    page.AddTitle("费 用 报 销 单");
    page.AddRow({{340, "='单号：'+报销单.单号", kNote},
                 {340, "='填报日期：'+FormatDate('yyyy年m月d日', 报销单.日期)", kNote.Right()}});
    page.AddRow({{100, "部门", kLabel}, {240, "=报销单.部门"}, {100, "报销人", kLabel}, {240, "=报销单.报销人"}}, 30);
    page.AddRow({{100, "事由", kLabel}, {580, "=报销单.事由"}}, 30);

    // The index of the heading row is kept for the merge at the end.
    const int firstLine = page.AddRow({{100, "费用明细", kLabel},
                                       {110, "项目", kHeading},
                                       {270, "摘要", kHeading},
                                       {80, "单据张数", kHeading},
                                       {120, "金额（元）", kHeading}},
                                      30);
    for (int line = 1; line <= kLines; ++line) {
        // The first cell stays empty because it becomes part of the merged 费用明细 cell.
        page.AddRow({{100, "", kLabel},
                     {110, LineValue(line, "项目"), kBody.Centered()},
                     {270, LineValue(line, "摘要")},
                     {80, LineValue(line, "张数"), kBody.Quantity()},
                     {120, LineValue(line, "金额"), kBody.Amount()}},
                    30);
    }
    // The widths follow the lines above: 380 is 项目 and 摘要 together (110 + 270), so both sums stand
    // under their columns. With this data they are 10 documents and 4542.3.
    page.AddRow({{100, "合计（大写）", kLabel},
                 {380, "=GetCMoney(sumAll(费用, 费用.金额))", kLabel.Left()},
                 {80, "=sumAll(费用, 费用.张数)", kLabel.Quantity()},
                 {120, "=sumAll(费用, 费用.金额)", kLabel.Amount()}},
                34);
    page.AddSignatures({"部门主管：", "财务审核：", "出纳：", "领款人："});

    page.Report().UpdateAllRows();
    // Merges column 0 from the heading through the last line, five rows with kLines at 4. A row
    // added between the heading and the lines would shift this range.
    page.Report().MergeRect({0, firstLine, 0, firstLine + kLines});
}

}  // namespace qv::samples
