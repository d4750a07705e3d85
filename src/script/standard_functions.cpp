/*
 * Fills a function manager with the built-in functions. Aggregates come from one constant table
 * and are converted by ItemOf; the others stand in lists by category that Register converts. Both
 * ways end in a TQvFunctionItem that is handed to AddFunction, so a new function takes one new
 * row. Rows without a routine announce a name, its arguments and its description, while the value
 * is computed elsewhere.
 */
#include "script/standard_functions.h"

#include <vector>

#include "script/function_manager.h"
#include "script/routines.h"

namespace qv {
namespace {

using enum TQvDataType;
using enum TAggregateKind;
using TCategory = TFunctionCategory;
namespace r = routines;

/// Which records an aggregate takes while a style walks its data set.
enum class TReach { Page, UpToHere, All };

// One row of the aggregate table. Name, ArgDesc and Description are plain pointers to literals,
// which lets the whole table be a compile-time constant.
struct TAggregateEntry {
    const char* Name;
    // Shared by the variants of one aggregate: sum, sumIf, sumAll, sumTotal and sumAllIf all have
    // Sum here and differ in Conditional and Reach.
    TAggregateKind Kind;
    // True when a condition comes before the expression. It adds an argument and changes the
    // category.
    bool Conditional;
    TReach Reach;
    // Text for the user, which also names the table. The number of arguments does not come from
    // here but from Kind and Conditional.
    const char* ArgDesc;
    TQvDataType ResultType;
    const char* Description;
};

// These two names make the Conditional column readable, where a bare true or false would say
// little.
constexpr bool kIf = true;
constexpr bool kPlain = false;
// For the conditional aggregates that also take an expression. countIf and countAllIf have none
// and spell out their shorter text.
constexpr const char* kIfArgs = "表名, 条件表达式, 表达式";

// clang-format off
constexpr TAggregateEntry kAggregates[] = {
    {"count", Count, kPlain, TReach::Page, "表名", dtInteger, "合计记录数,在页尾时,只合计本页"},
    {"countIf", Count, kIf, TReach::Page, "表名, 条件表达式", dtInteger, "合计符合条件的记录数"},
    {"countAll", Count, kPlain, TReach::All, "表名", dtInteger, "合计全部记录数,不受带区位置限制"},
    {"countTotal", Count, kPlain, TReach::UpToHere, "表名", dtInteger, "合计从开始至当前页的记录数(至本页累计)"},
    {"countAllIf", Count, kIf, TReach::All, "表名, 条件表达式", dtInteger, "功能同countIf函数,不受带区位置限制"},
    {"sum", Sum, kPlain, TReach::Page, "表名, 表达式", dtFloat, "合计<表达式>的值,在页尾时,只合计本页"},
    {"sumIf", Sum, kIf, TReach::Page, kIfArgs, dtFloat, "合计符合条件记录的表达式的值"},
    {"sumAll", Sum, kPlain, TReach::All, "表名, 表达式", dtFloat, "合计全部记录范围内<表达式>的值,不受带区位置限制"},
    {"sumTotal", Sum, kPlain, TReach::UpToHere, "表名, 表达式", dtFloat,
     "合计从开始至当前页范围内<表达式>的值(至本页累计)"},
    {"sumAllIf", Sum, kIf, TReach::All, kIfArgs, dtFloat, "功能同SumIf函数,不受带区位置限制"},
    {"avg", Avg, kPlain, TReach::Page, "表名,表达式", dtFloat, "计算表达式的平均值"},
    {"avgIf", Avg, kIf, TReach::Page, kIfArgs, dtFloat, "计算符合条记录的表达式的平均值"},
    {"max", Max, kPlain, TReach::Page, "表名,表达式", dtVariant, "计算所有记录中<表达式>的最大值,在页尾时只统计本页"},
    {"maxIf", Max, kIf, TReach::Page, kIfArgs, dtFloat, "计算符合条的所有记录中<表达式>的最大值"},
    {"maxAll", Max, kPlain, TReach::All, "表名,表达式", dtVariant, "计算所有记录中<表达式>的最大值"},
    {"maxAllIf", Max, kIf, TReach::All, kIfArgs, dtFloat, "功能同maxIf函数,不受带区位置限制"},
    {"min", Min, kPlain, TReach::Page, "表名,表达式", dtVariant, "计算所有记录中<表达式>的最小值, 在页尾时只统计本页"},
    {"minIf", Min, kIf, TReach::Page, kIfArgs, dtFloat, "计算符合条的所有记录中<表达式>的最小值"},
    {"minAll", Min, kPlain, TReach::All, "表名,表达式", dtVariant, "计算所有记录中<表达式>的最小值,不受带区位置限制"},
    {"minAllIf", Min, kIf, TReach::All, kIfArgs, dtFloat, "功能同minIf函数,不受带区位置限制"},
    {"get", Get, kPlain, TReach::Page, "表名,表达式", dtVariant, "从\"指定表\"中获取数据"},
    {"getIf", Get, kIf, TReach::Page, kIfArgs, dtVariant, "从\"指定表\"中获取特定条件的数据"},
};
// clang-format on

TQvFunctionItem ItemOf(const TAggregateEntry& entry) {
    // The table is not counted among the arguments. Count needs no expression, so count gives 0,
    // countIf 1, sum 1 and sumIf 1 + 1 = 2.
    const int argCount = (entry.Conditional ? 1 : 0) + (entry.Kind == Count ? 0 : 1);
    // The reach turns into two flags. Page sets PerPage and BandLimited, UpToHere sets only
    // BandLimited, and All sets neither. So sum has both, sumTotal is limited but not per page,
    // and sumAll is free of both.
    return {.Name = entry.Name,
            .Routine = entry.Kind,
            .ArgDesc = entry.ArgDesc,
            .ArgTypes = std::vector(argCount, dtVariant),
            .ResultType = entry.ResultType,
            .Category = entry.Conditional ? TCategory::ConditionalAggregate : TCategory::Aggregate,
            .Description = entry.Description,
            .PerPage = entry.Reach == TReach::Page,
            .BandLimited = entry.Reach != TReach::All};
}

// One row for a function that is not an aggregate. The order of the fields is the order of the
// columns in the lists below, and Volatile comes last so that most rows can leave it out.
struct TPlainEntry {
    const char* Name;
    /// None for a function that the registry computes itself.
    TPlainRoutine Routine;
    const char* ArgDesc;
    // One type for each argument that ArgDesc names, in the same order; empty for a function
    // without arguments. Unlike in the aggregate table, nothing named there is left uncounted.
    std::vector<TQvDataType> ArgTypes;
    TQvDataType ResultType;
    const char* Description;
    /// It reads more than its arguments, or has an effect.
    bool Volatile = false;
};

// Stands in the last column in place of a bare true.
constexpr bool kVolatile = true;

// Adds the rows in the order of the list, all under the one category. The list may be a temporary,
// as the argument types are copied into each item.
void Register(TQvFunctionManger& manager, TCategory category, const std::vector<TPlainEntry>& entries) {
    for (const TPlainEntry& entry : entries) {
        TQvFunctionItem item{.Name = entry.Name,
                             .Routine = {},
                             .ArgDesc = entry.ArgDesc,
                             .ArgTypes = entry.ArgTypes,
                             .ResultType = entry.ResultType,
                             .Category = category,
                             .Description = entry.Description};
        // An item without a routine keeps the empty Routine from above instead of receiving a null
        // pointer. Its Deterministic also stays at the default of TQvFunctionItem, so kVolatile in
        // a row with nullptr would have no effect.
        if (entry.Routine) {
            item.Routine = entry.Routine;
            item.Deterministic = !entry.Volatile;
        }
        manager.AddFunction(std::move(item));
    }
}

// clang-format off
void RegisterTextFunctions(TQvFunctionManger& manager) {
    // No row here is volatile: each of these results depends on the arguments alone, so all of
    // them are registered as deterministic.
    Register(manager, TCategory::Text, {
        {"Chr", r::Chr, "ASCI码值", {dtInteger}, dtString, "返回码值对应的字符"},
        {"Ord", r::Ord, "字符", {dtString}, dtString, "返回字符的码值"},
        {"SubStr", r::SubStr, "母串, 位置, 长度", {dtString, dtInteger, dtInteger}, dtString, "取子串函数"},
        {"SubStrByIndex", r::SubStrByIndex, "母串, 开始位置, 结束位置", {dtString, dtInteger, dtInteger}, dtString,
         "取两个位置之间的子串"},
        {"StrRight", r::StrRight, "字符串, 长度", {dtString, dtInteger}, dtString, "取字符串右边的部分"},
        {"StrLeft", r::StrLeft, "字符串, 长度", {dtString, dtInteger}, dtString, "取字符串左边的部分"},
        {"Upper", r::Upper, "字符串", {dtString}, dtString, "把英文字母转为大写"},
        {"Lower", r::Lower, "字符串", {dtString}, dtString, "把英文字母转为小写"},
        {"StrReplace", r::StrReplace, "母串, 匹配串, 替换字串", {dtString, dtString, dtString}, dtString,
         "替换母串中所有的匹配串"},
        {"Space", r::Space, "空格数量", {dtInteger}, dtString, "返回指定数量的空格"},
        {"Len", r::Len, "字符串", {dtString}, dtInteger, "返回字符串的长度,一个汉字计为2"},
        {"Trim", r::Trim, "字符串", {dtString}, dtString, "去掉字符串两端的空格"},
        {"Str", r::Str, "表达式", {dtVariant}, dtString, "把表达式的值转为字符串"},
        {"QuotedStr", r::QuotedStr, "字符串表达式", {dtString}, dtString, "给字符串加上单引号"},
        {"Pos", r::Pos, "子串, 字符串", {dtString, dtString}, dtInteger, "返回子串第一次出现的位置,没有时返回0"},
    });
}

void RegisterNumberFunctions(TQvFunctionManger& manager) {
    Register(manager, TCategory::Number, {
        {"INT", r::Int, "表达式", {dtInteger}, dtInteger, "取整数部分"},
        {"Round", r::Round, "表达式", {dtInteger}, dtInteger, "舍入为整数,恰为一半时取偶数"},
        {"RoundTo", r::RoundTo, "表达式, 小数点数", {dtFloat, dtInteger}, dtInteger, "舍入到指定的小数位,恰为一半时取偶数"},
        {"floor", r::Floor, "表达式, 小数点数", {dtFloat, dtInteger}, dtInteger, "舍去指定小数位之后的部分"},
        {"power", r::Power, "基数, 幂", {dtFloat, dtInteger}, dtFloat, "计算基数的乘方"},
        {"NZ", r::NZ, "表达式", {dtFloat}, dtFloat, "把空值转为0"},
        {"FloatToStr", r::FloatToStr, "数值表达式", {dtFloat}, dtString, "把数值转为字符串"},
        {"StrToFloat", r::StrToFloat, "字符串表达式", {dtString}, dtFloat, "把字符串转为数值"},
        {"FormatFloat", r::FormatFloat, "格式字符串, 数值", {dtString, dtFloat}, dtString, "按格式显示数值,如'#,##0.00'"},
        {"StrToInt", r::StrToInt, "字符串表达式", {dtString}, dtInteger, "把字符串转为整数"},
        {"IntToStr", r::IntToStr, "整数表达式", {dtInteger}, dtFloat, "把整数转为字符串"},
        {"NumToCnText", r::NumToCnText, "数值, 长度", {dtFloat, dtInteger}, dtString, "把整数逐位转为中文大写,不足时补零"},
    });
}

void RegisterDateFunctions(TQvFunctionManger& manager) {
    // Date, Time and Now take no arguments and still change from call to call, because they read
    // the clock. They are marked kVolatile for that reason; the other rows work only on the values
    // passed in.
    Register(manager, TCategory::DateTime, {
        {"Date", r::Date, "", {}, dtDatetime, "返回当前日期", kVolatile},
        {"Time", r::Time, "", {}, dtDatetime, "返回当前时间", kVolatile},
        {"Now", r::Now, "", {}, dtDatetime, "返回当前日期和时间", kVolatile},
        {"StrToDate", r::StrToDate, "字符串", {dtString}, dtDatetime, "把字符串转为日期"},
        {"StrToDateTime", r::StrToDateTime, "字符串", {dtString}, dtDatetime, "把字符串转为日期时间"},
        {"StrToTime", r::StrToTime, "字符串", {dtString}, dtDatetime, "把字符串转为时间"},
        {"DateToStr", r::DateToStr, "字符串", {dtDatetime}, dtString, "把日期转为字符串"},
        {"DateTimeToStr", r::DateTimeToStr, "字符串", {dtDatetime}, dtString, "把日期时间转为字符串"},
        {"TimeToStr", r::TimeToStr, "字符串", {dtDatetime}, dtString, "把时间转为字符串"},
        {"FormatDate", r::FormatDate, "格式字符串, 日期时间", {dtString, dtDatetime}, dtString,
         "按格式显示日期时间,如\"yyyy-mm-dd hh:nn:ss\"、\"yy年mm月dd日\"、\"yy/m/d\""},
        {"TimeOf", r::TimeOf, "日期时间", {dtDatetime}, dtDatetime, "取时间部分"},
        {"DayOf", r::DayOf, "日期时间", {dtDatetime}, dtInteger, "取日期中的日"},
        {"MonthOf", r::MonthOf, "日期时间", {dtDatetime}, dtInteger, "取日期中的月"},
        {"YearOf", r::YearOf, "日期时间", {dtDatetime}, dtInteger, "取日期中的年"},
        {"EnCodeDate", r::EnCodeDate, "年, 月, 日", {dtInteger, dtInteger, dtInteger}, dtDatetime, "由年、月、日组成日期"},
        {"MonthDiff", r::MonthDiff, "日期1, 日期2", {dtDatetime, dtDatetime}, dtInteger, "两个日期的月份之差,不计年份"},
        {"YearDiff", r::YearDiff, "日期1, 日期2", {dtDatetime, dtDatetime}, dtInteger, "两个日期的年份之差"},
        {"DayDiff", r::DayDiff, "日期1, 日期2", {dtDatetime, dtDatetime}, dtInteger, "两个日期相差的天数"},
        {"DayOfWeek", r::DayOfWeek, "日期", {dtDatetime}, dtInteger, "返回一周中的第几天,星期日为1"},
        {"DayOfWeekName", r::DayOfWeekName, "日期", {dtDatetime}, dtString, "返回星期几的名称"},
    });
}

void RegisterRemainingFunctions(TQvFunctionManger& manager) {
    Register(manager, TCategory::Other, {
        {"GetCMoney", r::GetCMoney, "金额", {dtFloat}, dtString, "把金额转为中文大写"},
    });
    // The rows with nullptr carry names that CallSpecial has in its table, and so does Set in the
    // next list. A routine would receive evaluated arguments, whereas Cell takes its numbers as
    // written and LineNo accepts a bare data name. Random is volatile because the same maximum
    // gives different numbers.
    Register(manager, TCategory::System, {
        {"Cell", nullptr, "行, 列", {dtInteger, dtInteger}, dtVariant, "返回指定单元格的值"},
        {"AppPath", r::AppPath, "", {}, dtString, "返回应用程序所在的目录"},
        {"Random", r::Random, "最大值", {dtInteger}, dtInteger, "返回小于最大值的随机整数", kVolatile},
        {"GetMachineName", r::GetMachineName, "", {}, dtString, "返回计算机的名称"},
        {"LineNo", nullptr, "数据名称", {dtString}, dtInteger, "返回当前记录的序号"},
        {"ShowMessage", nullptr, "提示信息", {dtString}, dtInteger, "显示消息"},
        {"MsgBox", nullptr, "提示信息", {dtString}, dtInteger, "显示警告框"},
        {"MsgBoxInfo", nullptr, "提示信息", {dtString}, dtInteger, "显示信息框"},
        {"MsgBoxSel", nullptr, "提示信息", {dtBoolean}, dtInteger, "显示询问框,选择\"是\"时返回真"},
    });
    // A second batch for the category Other, added after the system functions. The last row is
    // volatile for its effect: a message box has to appear at each call, even when the argument is
    // the same as before.
    Register(manager, TCategory::Other, {
        {"iif", r::Iif, "条件表达式, 表达式1, 表达式2", {dtInteger, dtVariant, dtVariant}, dtVariant,
         "条件为1时返回表达式1,否则返回表达式2"},
        {"IsNull", r::IsNull, "表达式1, 表达式2", {dtVariant, dtVariant}, dtFloat, "表达式1为空值时返回表达式2"},
        {"ValIsNull", r::ValIsNull, "表达式", {dtVariant}, dtBoolean, "表达式为空值时返回1,否则返回0"},
        {"Set", nullptr, "变量名称, 表达式", {dtString, dtVariant}, dtInteger, "给变量赋值"},
        {"显示信息", r::ShowValue, "表达式", {dtString}, dtVariant, "在信息框中显示表达式的值", kVolatile},
    });
}
// clang-format on

}  // namespace

// Adds everything to the given manager and keeps nothing itself. The aggregates go in first, then
// the lists in the order of the calls.
void RegisterStandardFunctions(TQvFunctionManger& manager) {
    for (const TAggregateEntry& entry : kAggregates) {
        manager.AddFunction(ItemOf(entry));
    }
    RegisterTextFunctions(manager);
    RegisterNumberFunctions(manager);
    RegisterDateFunctions(manager);
    RegisterRemainingFunctions(manager);
}

}  // namespace qv
