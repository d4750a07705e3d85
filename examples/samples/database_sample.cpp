/*
 * Builds a report that queries a SQLite file through a dialog, and writes that file too. The
 * dialog page holds the controls, the connection and the query; the list page prints the query's
 * records. These parts find each other by the names given in Place: the query's parameters read
 * Since and Region, and the list reads Sales. Renaming an object therefore means changing the
 * strings that mention it.
 */
#include "database_sample.h"

#include <QFileInfo>

#include "engine/data/database_objects.h"
#include "engine/data/query_objects.h"
#include "model/dialog/button_controls.h"
#include "model/dialog/edit_controls.h"
#include "model/dialog/list_controls.h"
#include "model/styles/style_list.h"
#include "platform/files.h"
#include "template_builder.h"

namespace qv::samples {
namespace {

constexpr int kSaleCount = 72;

// The file is emptied first, so that CREATE TABLE meets no table from an earlier run; SQLite takes
// an empty file for a new database. One transaction around the inserts spares a commit for each
// row.
void WriteDatabase(const QString& file, const TConnectionParams& params) {
    constexpr const char* kRegions[] = {"华东", "华南", "华北"};
    constexpr const char* kCustomers[] = {"临江百货", "云栖茶行", "北辰超市", "海棠食品", "松风商行"};
    WriteFile(file, {});
    TSqlConnection database([&] { return params; });
    database.Run("BEGIN");
    database.Run("CREATE TABLE 销售 (单号 INTEGER PRIMARY KEY, 日期 TEXT, 区域 TEXT, 客户 TEXT, 金额 REAL)");
    for (int sale = 0; sale < kSaleCount; ++sale) {
        // Three sales fall on each day, one to a region. Sale 10 gets number 25011, the date
        // 2025-03-04, 华南, 临江百货 and 800 + 20 * 126.5 = 3,330.
        const TSqlArgument values[] = {{25001 + sale},
                                       {TVariant(StrToDate("2025-03-01")) + sale / 3},
                                       {kRegions[sale % std::size(kRegions)]},
                                       {kCustomers[sale % std::size(kCustomers)]},
                                       {800 + sale * 37 % 50 * 126.5}};
        database.Run("INSERT INTO 销售 VALUES (?, ?, ?, ?, ?)", values);
    }
    database.Run("COMMIT");
}

// The page takes ownership and the caller gets a reference to the placed object. The downcast
// holds because the object was made as a TObject in the same expression.
template <class TObject>
TObject& Place(TQvReport& page, const TText& name, int left, int top) {
    auto& object = static_cast<TObject&>(page.AddObject(std::make_unique<TObject>()));
    object.SetPropValue("Name", name);
    object.Left = left;
    object.Top = top;
    return object;
}

void AddButton(TQvReport& page, const TText& name, int left, const TText& caption, TModalResult result) {
    auto& button = Place<TQvButtonControl>(page, name, left, 96);
    button.SetCaption(caption);
    button.SetModalResult(result);
}

// The page script refers to Since and Region, which are placed below it under those names. The
// returned page is where AddQuery puts the connection and the query.
TQvReport& AddDialog(TQvReport& report) {
    TQvReport& page = report.AddPage(std::make_unique<TQvPage>());
    page.PageType = TQvPageType::ptDialog;
    page.PageName = page.DialogCaption = "查询条件";
    page.Color = kColorButtonFace;
    page.DialogWidth = 270;
    page.DialogHeight = 140;
    page.DialogPosition = TQvDialogPosition::poScreenCenter;
    // A host that cannot show the dialog gives the values as the variables 起始日期 and 销售区域; an unset name reads
    // as 0. Setting the result closes the dialog before it is shown.
    page.PageScript = {"begin",
                       "  Since.Date := StrToDate('2025-03-08');",
                       "  Region.ItemIndex := 0;",
                       "  if Str([销售区域]) <> '0' then",
                       "  begin",
                       "    Since.Date := StrToDate([起始日期]);",
                       "    Region.Text := [销售区域];",
                       "    ModalResult := mrOk",
                       "  end",
                       "end"};

    Place<TQvLabelControl>(page, "Label1", 24, 24).SetCaption("起始日期：");
    Place<TQvDateEditControl>(page, "Since", 100, 20);
    Place<TQvLabelControl>(page, "Label2", 24, 58).SetCaption("销售区域：");
    auto& region = Place<TQvComboBoxControl>(page, "Region", 100, 54);
    region.SetStyle(TComboStyle::csDropDownList);
    // These must match the regions that WriteDatabase stores, because the query compares them for
    // equality.
    region.SetItems({"华东", "华南", "华北"});
    AddButton(page, "OkButton", 85, "确定", TModalResult::mrOk);
    AddButton(page, "CancelButton", 170, "取消", TModalResult::mrCancel);
    return page;
}

void AddQuery(TQvReport& page, const TConnectionParams& params) {
    Place<TQvADODatabase>(page, "Database1", 8, 96).SetConnectionString(TText(params.ToString()));
    auto& query = Place<TQvADOQuery>(page, "Sales", 40, 96);
    query.SetDatabase("Database1");
    query.Query().SetSql({"SELECT * FROM 销售", "WHERE 日期 >= :since AND 区域 = :region", "ORDER BY 单号"});
    // The last argument is an expression on the dialog's controls, not a value, so the choice made
    // there reaches the query.
    query.AssignParam("since", TFieldType::ftDate, "Since.Date");
    query.AssignParam("region", TFieldType::ftString, "Region.Text");
}

void LayOutList(TQvReport& report) {
    const TColumn columns[] = {
        {120, "单号", "=Sales.单号", kBody.Centered()},
        {140, "日期", "=Sales.日期", kBody.Centered()},
        {260, "客户", "=Sales.客户"},
        {160, "金额", "=Sales.金额", kBody.Amount()},
    };
    TTemplateBuilder page(report);
    auto& style = page.UseStyle<TQVStylerList>();
    style.DataListDt = "Sales";
    style.ReportHeadRow = page.AddTitle("区 域 销 售 查 询");
    // One record's region can head the page because the query admits a single region.
    style.PageHeadRow = page.AddRow({{340, "='销售区域：'+Sales.区域", kNote}, {340, "金额单位：元", kNote.Right()}});
    page.AddColumnTitles(columns);
    style.DetailRow = page.AddColumnValues(columns);
    // The label spans the first three columns, 120 + 140 + 260 = 520, which puts the sum under the
    // amounts.
    style.ReportFootRow = page.AddRow({{520, "合计", kLabel}, {160, "=sumAll(Sales, Sales.金额)", kLabel.Amount()}});
    page.AddPageNumbers();
    page.Finish();
}

}  // namespace

void BuildDatabaseSample(TQvReport& report, const QString& databaseFile) {
    TConnectionParams params = TConnectionParams::FromString("Provider=SQLite");
    // The path is stored in the report's connection string, so it is made absolute to hold
    // whatever the working folder is.
    params.Set(NamesOf(TConnectionKey::Source), QFileInfo(databaseFile).absoluteFilePath());
    WriteDatabase(databaseFile, params);
    // The list is laid out on the report passed in before AddDialog adds the second page.
    LayOutList(report);
    AddQuery(AddDialog(report), params);
}

}  // namespace qv::samples
