// The grouped report: wages by department, with a subtotal under each. The records come in no particular order.
#include "model/styles/style_group.h"
#include "sample.h"

namespace qv::samples {
namespace {

// Has no leading "=" so that it can stand inside a total's function as well as after an "=" in a
// column. For example, 8000 + 1000 + 500 - 1400 gives 8100.
constexpr auto kNetPay = "工资.基本工资+工资.绩效+工资.补贴-工资.代扣";

void AddData(TSampleData& data) {
    constexpr const char* kDepartments[] = {"财务部", "采购部", "市场部", "物流部", "销售部"};
    constexpr const char* kSurnames[] = {"陈", "林", "周", "吴", "郑", "沈", "许", "何", "顾", "陆", "宋"};
    constexpr const char* kGivenNames[] = {"子墨", "雨桐", "明远", "思齐", "婉清", "立诚", "嘉禾",
                                           "一帆", "晓岚", "峻",   "宁",   "文博", "静姝"};
    TSampleTable& wages = data.AddTable(
        "工资",
        {{"部门"}, {"工号"}, {"姓名"}, {"基本工资", "float"}, {"绩效", "float"}, {"补贴", "float"}, {"代扣", "float"}});
    // The order of the draws decides the figures each person gets. The values in braces are
    // evaluated from left to right, so moving or adding a draw changes the records after it.
    for (int person = 0; person < 42; ++person) {
        // Whole hundreds from 5200 to 12000.
        const int base = data.Number(52, 120) * 100;
        // The lists have 11 and 13 entries, which share no factor, so the pairs repeat only after
        // 143 people and all 42 names differ. Person 11 gets the first surname again, but the
        // twelfth given name.
        const QString name =
            QString(kSurnames[person % std::size(kSurnames)]) + kGivenNames[person % std::size(kGivenNames)];
        // The last value is 17.5% of the base pay: 5200 gives 910. Dividing by 1000.0 keeps the
        // fraction.
        wages.Add({data.Pick(kDepartments), QString("QL%1").arg(1001 + person), name, base, data.Number(8, 60) * 50,
                   data.Number(3, 8) * 100, base * 175 / 1000.0});
    }
}

// Adds a row of totals and returns its index. The function name decides the scope, as "sum" gives
// "=sum(工资, 工资.绩效)" for the group and "sumAll" covers the whole table. The caption spans the first
// three columns, 44 + 76 + 80 = 200, so a change to the column widths must be made here too.
int AddTotal(TTemplateBuilder& page, const TText& caption, const TText& function, const TLook& look) {
    const auto total = [&](int width, const TText& expression) {
        return TCellSpec{width, "=" + function + "(工资, " + expression + ")", look.Amount()};
    };
    return page.AddRow({{200, caption, look},
                        total(100, "工资.基本工资"),
                        total(90, "工资.绩效"),
                        total(90, "工资.补贴"),
                        total(90, "工资.代扣"),
                        total(110, kNetPay)});
}

}  // namespace

void MakePayroll(TTemplateBuilder& page, TSampleData& data) {
    AddData(data);
    const TColumn columns[] = {
        {44, "序号", "=lineno(工资)", kBody.Centered()}, {76, "工号", "=工资.工号", kBody.Centered()},
        {80, "姓名", "=工资.姓名", kBody.Centered()},    {100, "基本工资", "=工资.基本工资", kBody.Amount()},
        {90, "绩效", "=工资.绩效", kBody.Amount()},      {90, "补贴", "=工资.补贴", kBody.Amount()},
        {90, "代扣", "=工资.代扣", kBody.Amount()},      {110, "实发工资", TText("=") + kNetPay, kBody.Amount()},
    };

    auto& style = page.UseStyle<TQVStyleGroup>();
    style.DataListDt = "工资";
    style.GroupField = "部门";
    style.GroupHeadOnNewPage = true;
    style.ReportHeadRow = page.AddTitle("工 资 发 放 表");
    // Only this row is recorded as the page head; the column titles follow it directly and are not
    // recorded.
    style.PageHeadRow = page.AddRow({{340, "所属月份：2025年3月", kNote}, {340, "金额单位：元", kNote.Right()}});
    page.AddColumnTitles(columns);
    style.GroupHeadRow = page.AddRow({{680, "=工资.部门", {.Face = "黑体", .Size = 11, .Color = kAccent}}}, 30);
    style.DetailRow = page.AddColumnValues(columns);
    // The captions are formulas themselves, and their counting function must have the same scope
    // as the sums: count with sum, countAll with sumAll.
    style.GroupFootRow = AddTotal(page, "='小计（'+IntToStr(count(工资))+'人）'", "sum", kLabel);
    style.ReportFootRow = AddTotal(page, "='总计（'+IntToStr(countAll(工资))+'人）'", "sumAll", kHeading);
    page.AddSignatures({"制表：", "审核：", "批准："});
    page.AddPageNumbers();
}

}  // namespace qv::samples
