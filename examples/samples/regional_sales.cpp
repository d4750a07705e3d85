// The cross table: a row per region and a column per month, each value summed from a third table.
#include "model/styles/style_cross.h"
#include "sample.h"

namespace qv::samples {
namespace {

// The finished table has two title columns and twelve months: 2 * 96 + 12 * 68 = 1008. The two
// notes under the title are 504 each to match, so all these widths change together.
constexpr int kTitleWidth = 96;
constexpr int kMonthWidth = 68;

void AddData(TSampleData& data) {
    constexpr const char* kQuarters[] = {"第一季度", "第二季度", "第三季度", "第四季度"};
    TSampleTable& months = data.AddTable("月份", {{"月", "integer"}, {"季度"}});
    for (int month = 1; month <= 12; ++month) {
        // Integer division puts three months in a quarter: month 3 gives index 0, month 4 gives 1.
        months.Add({month, kQuarters[(month - 1) / 3]});
    }

    TSampleTable& regions = data.AddTable("地区", {{"名称"}});
    TSampleTable& sales = data.AddTable("销售", {{"地区"}, {"月", "integer"}, {"金额", "float"}});
    for (const char* region : {"北京", "上海", "天津", "重庆", "浙江", "江苏", "安徽", "福建", "广东", "湖北", "四川",
                               "山东", "陕西", "辽宁"}) {
        regions.Add({region});
        // One level per region keeps its months comparable, while the month adds a slight rise and
        // a random part. The lowest possible value is (2000 + 60 + 0) / 100.0 = 20.6, the highest
        // 112.2.
        const int level = data.Number(2000, 9000);
        for (int month = 1; month <= 12; ++month) {
            sales.Add({region, month, (level + month * 60 + data.Number(0, 1500)) / 100.0});
        }
    }
}

}  // namespace

void MakeRegionalSales(TTemplateBuilder& page, TSampleData& data) {
    AddData(data);
    page.SetPaper(TQVPaperSize::qvA4, 2970, 2100);

    auto& style = page.UseStyle<TQVStyleCross>();
    style.DataListRow = "地区";
    style.DataListCol = "月份";
    style.ReportHeadRow = page.AddTitle("各 地 区 月 度 销 售 汇 总");
    page.AddRow({{504, "统计年度：2024年", kNote}, {504, "金额单位：万元", kNote.Right()}});
    // The template holds a single month column between the two title columns. Each row down to the
    // foot must keep that month cell in second place.
    style.PageHeadRow = page.AddRow(
        {{kTitleWidth, "季度", kHeading}, {kMonthWidth, "=月份.季度", kHeading}, {kTitleWidth, "全年", kHeading}});
    page.AddRow({{kTitleWidth, "地区＼月份", kLabel},
                 {kMonthWidth, "=IntToStr(月份.月)+'月'", kLabel},
                 {kTitleWidth, "合计", kLabel}});
    // The month cell matches both region and month, which finds one record here. The total at the
    // right drops the month condition, the foot drops the region, and the corner drops both.
    style.DetailRow = page.AddRow(
        {{kTitleWidth, "=地区.名称", kBody.Centered()},
         {kMonthWidth, "=sumAllIf(销售, (销售.地区=地区.名称) and (销售.月=月份.月), 销售.金额)", kBody.Amount()},
         {kTitleWidth, "=sumAllIf(销售, 销售.地区=地区.名称, 销售.金额)", kLabel.Amount()}});
    style.ReportFootRow = page.AddRow({{kTitleWidth, "合计", kLabel},
                                       {kMonthWidth, "=sumAllIf(销售, 销售.月=月份.月, 销售.金额)", kLabel.Amount()},
                                       {kTitleWidth, "=sumAll(销售, 销售.金额)", kLabel.Amount()}});

    // The second cell of these rows is repeated for each month; the area counts from 1.
    constexpr int kCrossAreaText = 2;
    // Set after the rows exist because it needs their indices, which count from 0. With the page
    // head at 2 and the foot at 5, the text is "3:2,6:2".
    style.SetText(kCrossAreaText,
                  TText::Number(style.PageHeadRow + 1) + ":2," + TText::Number(style.ReportFootRow + 1) + ":2");
    style.MergeTitleRows = 1;
    page.AddPageNumbers();
}

}  // namespace qv::samples
