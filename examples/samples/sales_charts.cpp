// A fixed table of charts: one of each kind.
#include "model/cells/chart/chart_cell.h"
#include "sample.h"

namespace qv::samples {
namespace {

// Both tables call their label field 名称, which Describe relies on. This year's figures rise with
// the month, from 340 to 500 in month 1 up to 540 to 700 in month 6. Last year's lie between 280
// and 540, so the difference can be negative.
void AddData(TSampleData& data) {
    TSampleTable& months = data.AddTable("月份", {{"名称"}, {"今年", "integer"}, {"去年", "integer"}});
    for (int month = 1; month <= 6; ++month) {
        months.Add({QString("%1月").arg(month), 300 + month * 40 + data.Number(0, 160), 280 + data.Number(0, 260)});
    }
    TSampleTable& goods = data.AddTable("商品", {{"名称"}, {"今年", "integer"}});
    for (const TProduct& product : Products()) {
        goods.Add({product.Name, data.Number(40, 900)});
    }
}

// Gives a chart its data and plain settings, then returns it for the caller to adjust. Changes
// must come after this call, since it resets the flags. The cast is unchecked: the cell must have
// been made with the TQvChart::kClass look. Table and value are written without a leading "=".
TQvChart& Describe(TQvReportCell& cell, TQvChartKind kind, const TText& table, const TText& value) {
    auto& chart = static_cast<TQvChart&>(cell);
    chart.ChartKind = kind;
    chart.DataSetName = table;
    chart.LabelExpr = table + ".名称";
    chart.ValueExpr = value;
    chart.ShowAxis = true;
    chart.View3D = chart.MultiColor = chart.ShowLegend = false;
    return chart;
}

}  // namespace

void MakeSalesCharts(TTemplateBuilder& page, TSampleData& data) {
    using enum TQvChartKind;
    AddData(data);
    page.AddTitle("上 半 年 销 售 分 析");
    // Adds a row of two captions and, below it, a row of two empty chart cells 250 high, and
    // returns those cells. The look's class makes them charts, which Describe depends on.
    const auto addPair = [&](const TText& left, const TText& right) {
        page.AddRow({{340, left, kLabel}, {340, right, kLabel}});
        const TLook look = kBody.Of(TQvChart::kClass);
        const int row = page.AddRow({{340, "", look}, {340, "", look}}, 250);
        return std::pair(page.Report().GetCell(row, 0), page.Report().GetCell(row, 1));
    };

    const auto [trendCell, monthCell] = addPair("今年与去年", "各月销售额");
    TQvChart& trend = Describe(*trendCell, Line, "月份", "月份.今年");
    // Two series need the legend that Describe has switched off. Their expressions name the same
    // table as the chart.
    trend.Series = {{Line, "月份.今年", "今年"}, {Line, "月份.去年", "去年"}};
    trend.ShowLegend = true;
    TQvChart& monthly = Describe(*monthCell, Bar, "月份", "月份.今年");
    monthly.View3D = monthly.MultiColor = true;
    monthly.LeftTitle = "万元";

    const auto [shareCell, rankCell] = addPair("商品构成", "畅销商品");
    TQvChart& share = Describe(*shareCell, Pie, "商品", "商品.今年");
    share.View3D = share.ShowLegend = true;
    share.MarksStyle = TQvMarksStyle::Percent;
    // 商品 holds all twelve products, more than the limit here or in the ranking below, so both
    // limits take effect.
    share.TopCount = 5;
    share.OthersCaption = "其它";
    TQvChart& rank = Describe(*rankCell, HorizontalBar, "商品", "商品.今年");
    rank.TopCount = 7;
    rank.BottomTitle = "万元";

    const auto [areaCell, growthCell] = addPair("去年走势", "同比增减");
    Describe(*areaCell, Area, "月份", "月份.去年");
    // The value may be an expression over several fields of the table: 500 this year against 540
    // last year plots -40.
    Describe(*growthCell, Point, "月份", "月份.今年-月份.去年");
}

}  // namespace qv::samples
