/*
 * Evaluates expressions through a parser whose callbacks lead into the function registry, and
 * compares the results. The fixture is itself the report that the functions ask: names resolve to
 * table fields or variables, and an aggregate gets its table, row list, walk order and page state
 * from members that a test sets beforehand. The later tests count field reads to show that totals
 * are remembered instead of being summed from the records again.
 */
#include <gtest/gtest.h>

#include "platform/data/memory_table.h"
#include "script/aggregates.h"
#include "script/counters.h"
#include "script/function_context.h"
#include "script/function_manager.h"
#include "script/parser.h"
#include "script/variables.h"
#include "support/scripted_prompts.h"
#include "support/test_support.h"

namespace qv {
namespace {

/// A report of one table T, whose fields are read by their bare names, and one row of one cell.
class Functions : public testing::Test, public TFunctionContext {
protected:
    Functions() {
        // A field hides a variable of the same name. Only field reads are counted, so with one
        // field in an aggregate the count tells how many records it visited.
        FParser.OnGetValue = [this](const TText& name, TVariant& value) {
            const TField* field = FindField(name);
            FieldReads += field ? 1 : 0;
            value = field ? field->Value() : Variables.GetVariable(name);
        };
        FParser.OnFunction = [this](const TText& name, const auto& p1, const auto& p2, const auto& p3, auto& result) {
            if (!FunctionManager().CallFunction(*this, name, p1, p2, p3, result)) {
                result = "unhandled";
            }
        };
        Table.FieldDefs = {{"N", TFieldType::ftInteger}, {"Odd", TFieldType::ftVariant}};
    }

    /// N counts from 1; Odd is N as text, or Null for an even N.
    void AddRecords(int count) {
        Table.Open();
        for (int n = 1; n <= count; ++n) {
            Table.Append();
            Table.Field(0).SetValue(n);
            Table.Field(1).SetValue(n % 2 ? TText::Number(n) : TVariant::Null());
        }
    }

    // Record indexes start at 0 and N at 1. Tests take marks in the middle of a walk, so the guard
    // puts the table back on its current record, after the bookmark to return has been taken.
    TBookmark MarkOf(int n) {
        const TPositionGuard position(Table);
        Table.GotoRecord(n - 1);
        return Table.GetBookmark();
    }

    TVariant Value(const TText& expression) { return FParser.Evaluate(expression); }

    void ExpectTexts(std::initializer_list<std::pair<const char*, const char*>> cases) {
        for (const auto& [expression, text] : cases) {
            EXPECT_EQ(Value(expression).ToText(), text) << expression;
        }
    }

    TQVParser& Parser() override { return FParser; }
    void AssignVariable(const TText& name, const TVariant& value) override { Variables.SetVariable(name, value); }
    bool IsDesigning() const override { return Designing; }
    std::optional<TAggregateSource> FindTable(const TText& name) override {
        if (!IsDataName(name)) {
            return std::nullopt;
        }
        // With no order set the place is 0; a current record that is missing from the order gets
        // the place after its last one.
        const auto at = std::ranges::find(Order, Table.GetBookmark());
        return TAggregateSource{Table,
                                Rows,
                                PageStart,
                                Walking,
                                PageIsEmpty,
                                FCache,
                                Order.IsEmpty() ? nullptr : &Order,
                                static_cast<int>(at - Order.begin())};
    }
    const TField* FindField(const TText& name) const override { return Table.FindField(name); }
    bool IsDataName(const TText& text) const override { return SameText(text, "T"); }
    bool HasRow(int row) const override { return row == 0; }
    std::optional<TVariant> CellValue(int row, int column) const override {
        return row == 0 && column == 0 ? std::optional<TVariant>("corner") : std::nullopt;
    }
    void SetRowVisible(int, bool visible) override { RowVisible = visible; }

    TMemoryTable Table;
    // Limits the aggregates to these records; empty means no limit. Without Order it binds the
    // page, running and whole totals alike, with Order only those of the page.
    TBookmarkList Rows;
    /// The records in the order that a style walks them, when not the table's.
    TBookmarkList Order;
    std::optional<TBookmark> PageStart;
    // When set, the page and running totals end at the current record; when clear, and without
    // Order or Rows, they run to the end of the table.
    bool Walking = false;
    bool PageIsEmpty = false;
    bool Designing = false;
    bool RowVisible = true;
    TQVVariables Variables;
    int FieldReads = 0;

private:
    TQVParser FParser;
    TAggregateCache FCache;
};

TEST_F(Functions, AreListedByCategoryInTheirOrder) {
    const TQvFunctionManger& manager = FunctionManager();
    EXPECT_EQ(manager.GetItem(83).Name, "显示信息");
    TStringList names;
    TStringList lines;
    manager.GetFunctionList("合计", names, lines);
    EXPECT_EQ(names.Join(","), "count,countAll,countTotal,sum,sumAll,sumTotal,avg,max,maxAll,min,minAll,get");
    EXPECT_EQ(lines[0], "表名~合计记录数,在页尾时,只合计本页");
    manager.GetFunctionList("无", names, lines);
    EXPECT_TRUE(names.IsEmpty() && lines.IsEmpty());
    EXPECT_EQ(test::ErrorOf([&] { manager.FindFunctionItemOrRaise("none"); }), "数据列表参数错误！");
}

TEST_F(Functions, OfAHostAreListedButLeftToItUnlessTheRegistryKnowsTheName) {
    for (const char* name : {"Rate", "LEN", "expr", "SetLineVisibleByIndex"}) {
        // The registry is not part of the fixture, so these names stay in it for tests that run
        // later in the same process. It computes Len and Expr itself even after a host has added
        // them; Rate it does not know, so that call goes back to the host.
        FunctionManager().AddHostFunction(name, 0x105, "", "");
    }
    EXPECT_EQ(FunctionManager().FindFunctionItem("RATE")->Category, TFunctionCategory::System);
    ExpectTexts({{"Rate(1)", "unhandled"}, {"Len('ab')", "2"}, {"Expr('1+' + '2')", "3"}});
    Value("SetLineVisibleByIndex(1, '1 > 2')");
    EXPECT_FALSE(RowVisible);
}

// Positions and lengths count bytes, two for a Chinese character: Len('中文') is 4, and F stands at
// 3 in '镕F'. SubStr takes a start of 0 as 1, and a negative length gives an empty text. Chr(321)
// wraps to 321 - 256 = 65, which is A.
TEST_F(Functions, OnTexts) {
    ExpectTexts({
        {"Chr(321) + Str(Ord('a')) + Str(Ord(''))", "A970"},
        {"SubStr('abcdef', 2, 3) + SubStr('abc', 0, 2) + SubStr('abc', 9, 1) + SubStr('abc', 1, -1)", "bcdab"},
        {"SubStrByIndex('abcdef', 2, 4) + SubStrByIndex('abc', 3, 2)", "bcd"},
        {"StrRight('abcdef', 2) + StrRight('xyz', 5) + StrLeft('中文', 2) + StrRight('abc', -1)", "efxyz中"},
        {"Lower('镕Ab') + Upper('閒Ab')", "镕ab閒AB"},
        {"StrReplace('镕FaF', 'F', 'FF')", "镕FFaFF"},
        {"QuotedStr(Trim(' it''s ') + Space(2) + Space(-1))", "'it''s  '"},
        {"Len('中文')", "4"},
        {"Pos('F', '镕F') * 10 + Pos('', 'a')", "30"},
    });
}

// RoundTo takes a half to the even digit, and floor cuts toward zero, -2.55 to -2.5. iif does not
// accept just any non-zero condition: 2 and True both pick 'b'. NumToCnText pads with 零, but the
// sign of -12 uses up one of its four places, leaving 零壹贰.
TEST_F(Functions, OnNumbers) {
    ExpectTexts({
        {"RoundTo(3.14159, 2)", "3.14"},
        {"RoundTo(1.25, 1)", "1.2"},
        {"RoundTo(1250, -2)", "1200"},
        {"floor(-2.55, 1)", "-2.5"},
        {"floor(19.99, 2)", "19.99"},
        {"power(2, 10) + NZ(Nothing) + StrToFloat(Nothing) + StrToInt('') + StrToInt('6')", "1030"},
        {"FormatFloat('#,##0.00', 1234.5) + IntToStr(7) + FloatToStr(0.5)", "1,234.5070.5"},
        {"NumToCnText(123, 5) + NumToCnText(-12, 4) + NumToCnText(987.6, 1)", "零零壹贰叁零壹贰柒"},
        {"iif(1 > 0, 'a', 'b') + iif(2, 'a', 'b') + iif(True, 'a', 'b') + IsNull(Nothing, 'c')", "abbc"},
        {"ValIsNull(Nothing) + ValIsNull('') + Random(1) + Random(-5)", "1"},
    });
    for (const char* expression : {"StrToInt('1.5')", "StrToFloat('x')", "power(-1, 0.5)", "Space(2000000000)",
                                   "EnCodeDate(2023, 2, 29)", "GetCMoney(10000000000000)"}) {
        EXPECT_THROW(Value(expression), EError) << expression;
    }
}

// The amount as written decides a half, not the double just above or below it that the product is.
TEST_F(Functions, RoundAmountsAsTheyAreWritten) {
    // In 1.015 the digit before the 5 is odd, so it goes up to 1.02; in 8.345 it is an even 4,
    // which stays. The number of sixteen digits must come back whole, although a number written as
    // text keeps only fifteen.
    const std::pair<const char*, double> cases[] = {
        {"RoundTo(1.015, 2)", 1.02},
        {"RoundTo(1.035, 2)", 1.04},
        {"RoundTo(8.345, 2)", 8.34},
        {"RoundTo(-1.015, 2)", -1.02},
        {"RoundTo(-8.345, 2)", -8.34},
        {"RoundTo(2.675, 2)", 2.68},
        {"RoundTo(0.45, 1)", 0.4},
        {"RoundTo(1.0005, 3)", 1.0},
        {"RoundTo(1.00015, 4)", 1.0002},
        {"RoundTo(1234567890123456, 0)", 1234567890123456.0},
        {"RoundTo(99999999999998.5, 0)", 99999999999998.0},
        {"floor(123456789012345.7, 0)", 123456789012345.0},
        {"floor(-19.99, 2)", -19.99},
        {"floor(1.0005, 4)", 1.0005},
    };
    for (const auto& [expression, number] : cases) {
        EXPECT_EQ(Value(expression).ToDouble(), number) << expression;
    }
}

// The amount is rounded to four places first, so 9.99999 becomes ten and -0.00001 a zero without
// 负. 整 closes an amount that ends in 元 or 角, not in 分 or 毫. A units digit of 0 puts 零 before 角, as
// in 10.5.
TEST_F(Functions, WriteAmountsInCapitals) {
    const std::pair<const char*, const char*> cases[] = {
        {"1234.56", "壹仟贰佰叁拾肆元伍角陆分"},
        {"10.5", "壹拾元零伍角整"},
        {"100000", "壹拾万元整"},
        {"1000001", "壹佰万零壹元整"},
        {"-5", "负伍元整"},
        {"100000000", "壹亿元整"},
        {"100000001", "壹亿零壹元整"},
        {"100100000", "壹亿零壹拾万元整"},
        {"1000000000000", "壹万亿元整"},
        {"0", "零元整"},
        {"-0.00001", "零元整"},
        {"0.5", "伍角整"},
        {"0.05", "伍分"},
        {"1.0203", "壹元零贰分零叁毫"},
        {"9.99999", "壹拾元整"},
    };
    for (const auto& [amount, capitals] : cases) {
        EXPECT_EQ(Value("GetCMoney(" + TText(amount) + ")"), TVariant(capitals));
    }
}

// Differences are the second date minus the first. MonthDiff looks at the month numbers alone, so
// December 2023 to January 2024 is 1 - 12 = -11. DayDiff gives 95 from 1 December to 5 March,
// which the next sum adds to 1000 for one year. Sunday is weekday 1.
TEST_F(Functions, OnDates) {
    Variables.SetVariable("d", StrToDateTime("2024-03-05 08:07:09"));
    Variables.SetVariable("e", StrToDate("2023-12-01"));
    ExpectTexts({
        {"FormatDate('yyyy-mm-dd hh:nn:ss', d)", "2024-03-05 08:07:09"},
        {"FormatDate('yy/m/d day', d) + FormatDate('yy', Nothing)", "24/3/5 5ay"},
        {"DateToStr(EnCodeDate(YearOf(d), MonthOf(d), DayOf(d) + 1))", "2024-03-06"},
        {"DateTimeToStr(e + TimeOf(StrToDateTime('2000-1-1 18:00')))", "2023-12-01 18:00:00"},
        {"MonthDiff(e, '2024-01-01')", "-11"},
        {"YearDiff(e, d) * 1000 + DayDiff(e, d)", "1095"},
        {"DayOfWeekName(e + 2) + Str(DayOfWeek(d))", "日3"},
        {"(Now() >= Date()) and (Time() < 1)", "1"},
    });
}

// A record without a date has no year, not that of the day that dates count from.
TEST_F(Functions, OfANullDateAreNull) {
    Variables.SetVariable("d", StrToDate("2024-01-01"));
    for (const char* expression :
         {"TimeOf(Nothing)", "DayOf(Nothing)", "MonthOf(Nothing)", "YearOf(Nothing)", "DayOfWeek(Nothing)",
          "DayDiff(Nothing, d)", "DayDiff(d, Nothing)", "MonthDiff(Nothing, d)", "YearDiff(d, Nothing)"}) {
        EXPECT_TRUE(Value(expression).IsNull()) << expression;
    }
    ExpectTexts({
        {"DateToStr(Nothing) + DateTimeToStr(Nothing) + TimeToStr(Nothing) + DayOfWeekName(Nothing)", ""},
        {"FormatDate('yyyy', Nothing) + Str(YearOf(Nothing))", ""},
        {"DayDiff(d, d) + YearOf(d) + DayOfWeek(d)", "2026"},
    });
}

TEST_F(Functions, ThatNeedTheReportOrTheUser) {
    test::TScriptedPrompts prompts;
    prompts.Answers = {TAnswer::Yes};
    // The counter starts at 1, so one Inc makes it 2, and its name matches regardless of blanks
    // and case. LineNo finds it through the bare T and through the variable holding 'T': 20 + 2.
    const TScopedRecNo counter(" t ");
    counter->Inc();
    ExpectTexts({
        {"Cell(1, 1)", "corner"},
        {"Cell(0, 1)", "0"},
        {"Set('name', 'T') + LineNo(T) * 10 + LineNo(name) + LineNo('other')", "22"},
        {"MsgBoxSel('继续?')", "True"},
        {"iif(显示信息('1'), MsgBox('2'), ShowMessage('3') + MsgBoxInfo('4'))", "0"},
        {"sum(Missing, N)", ""},
    });
    EXPECT_THROW(Value("Cell(i+1, 1)"), EConvertError);
    Designing = true;
    Value("SUMALL(Missing, N)");
    // iif computes all its arguments before it chooses, the last one first, so 3 and 4 are shown
    // before 2, and 2 before 1. The missing table is reported only while designing.
    EXPECT_EQ(prompts.Messages.join(' '), "继续? 3 4 2 1 sumAll函数第一个参数必须是一个存在的表名！");
}

TEST_F(Functions, AggregateEachKind) {
    ExpectTexts({{"avg(T, N)", ""}, {"count(T) + sum(T, N)", "0"}, {"ValIsNull(max(T, N))", "1"}});
    AddRecords(5);
    // Odd holds "1", Null, "3", Null, "5". Its average is 9 / 5, since Null records count too,
    // while getIf passes over the Null of record 2 and gives 3. Max and min return texts, so "5" +
    // "1" joins to 51. As conditions, True and an or of two true comparisons match no record.
    ExpectTexts({
        {"sum( t , Odd)", "9"},
        {"avg(T, Odd)", "1.8"},
        {"max(T, Odd) + min(T, Odd)", "51"},
        {"getIf(T, N > 1, Odd)", "3"},
        {"countIf(T, N > 3) + sumIf(T, N < 3, N * 10) + avgIf(T, N > 3, N)", "36.5"},
        {"maxIf(T, N < 5, N) + minIf(T, N > 1, N)", "6"},
        {"countIf(T, True) + countIf(T, (N > 0) or (N > 0))", "0"},
        {"sum(T, N / sum(T, N))", "1"},
    });
}

TEST_F(Functions, AggregatesTakeThePageTheRecordsSoFarOrAll) {
    AddRecords(25);
    const char* sums = "Str(sum(T, N)) + ' ' + Str(sumTotal(T, N)) + ' ' + Str(sumAll(T, N))";
    PageStart = MarkOf(11);
    Table.GotoRecord(19);
    // The page begins at 11 and the table stands on 20. While Walking is clear the page sum is 11
    // to 25, or 270; once it is set, the page is 11 to 20, or 155, and the running total 1 to 20,
    // or 210.
    ExpectTexts({{sums, "270 325 325"}});
    Walking = true;
    ExpectTexts({{sums, "155 210 325"}});
    Table.Prior();
    ExpectTexts({{sums, "135 190 325"}});
    PageIsEmpty = true;
    ExpectTexts({{sums, "0 190 325"}});
    PageIsEmpty = false;

    Rows.Add(MarkOf(2));
    Rows.Add(MarkOf(24));
    ExpectTexts({{sums, "26 26 26"}});
    Rows.RemoveLast();
    ExpectTexts({{sums, "2 2 2"}});

    EXPECT_THROW(Value("sum(T, Date())"), EConvertError);
    // Neither the aggregates nor the marks taken in between have moved the table off the record
    // that Prior reached.
    EXPECT_EQ(Value("N"), TVariant(19));
}

// As a grouped report walks them: the row list is the group of the current record, or the records of a page.
TEST_F(Functions, AggregatesOverAPartOfTheWalkOrderReachAsFarAsTheirRange) {
    AddRecords(5);
    for (const int n : {5, 1, 4, 2, 3}) {
        Order.Add(MarkOf(n));
    }
    Rows.Add(MarkOf(4));
    Rows.Add(MarkOf(2));
    Table.GotoBookmark(MarkOf(4));
    const char* counts = "Str(count(T)) + ' ' + Str(countTotal(T)) + ' ' + Str(countAll(T))";
    // The table stands on 4. The page takes the rows 4 and 2, the running total takes 5, 1 and 4
    // from the order, and the whole takes all five. With an order the running total ends at the
    // current record although Walking is clear.
    ExpectTexts({{counts, "2 3 5"},
                 {"Str(sum(T, N)) + ' ' + Str(sumTotal(T, N)) + ' ' + Str(sumAll(T, N))", "6 10 15"},
                 {"Str(maxAll(T, N)) + ' ' + Str(minAllIf(T, N > 1, N)) + ' ' + Str(sumAllIf(T, N > 3, N))", "5 2 9"},
                 {"Str(get(T, N)) + ' ' + Str(max(T, N)) + ' ' + Str(avg(T, N))", "4 4 3"}});
    Table.GotoBookmark(MarkOf(3));
    ExpectTexts({{counts, "2 5 5"}, {"sumTotal(T, N)", "15"}});
    // Before the first page break, the running totals see no record either.
    PageIsEmpty = true;
    ExpectTexts({{counts, "0 0 5"}});
}

TEST_F(Functions, TotalsInEveryRowReadEachRecordOnce) {
    AddRecords(200);
    Walking = true;
    for (Table.First(); !Table.Eof(); Table.Next()) {
        const int n = Table.RecordIndex() + 1;
        ASSERT_EQ(Value("sumTotal(T, NZ(N)) + sumAll(T, N)"), TVariant(n * (n + 1) / 2 + 20100.0));
    }
    // Two totals over 200 records make 400 reads; summing anew in every row would take 20100 +
    // 40000.
    EXPECT_EQ(FieldReads, 400);
}

// As in a group of many pages with a total of every record in its foot.
TEST_F(Functions, ATotalOfEveryRecordOutlastsTheTotalsOfManyPages) {
    AddRecords(100);
    ASSERT_EQ(Value("sumAll(T, N)"), TVariant(5050.0));
    for (int page = 0; page < 300; ++page) {
        Rows.Clear();
        Rows.Add(MarkOf(page % 100 + 1));
        ASSERT_EQ(Value("sum(T, N)"), TVariant(page % 100 + 1.0));
    }
    Rows.Clear();
    EXPECT_EQ(Value("sumAll(T, N)"), TVariant(5050.0));
    // The first total reads 100 records and the 300 pages one each. The last reads none, so it was
    // still remembered after 300 other totals.
    EXPECT_EQ(FieldReads, 400);
}

TEST_F(Functions, RunningTotalsInAnotherWalkOrderReadEachRecordOnce) {
    AddRecords(200);
    for (int n = 200; n > 0; --n) {
        Order.Add(MarkOf(n));
    }
    // Going back from the last record follows Order, in which N falls. At n the running total
    // covers n to 200, which is 20100 less the sum of 1 to n - 1.
    for (Table.Last(); !Table.Bof(); Table.Prior()) {
        const int n = Table.RecordIndex() + 1;
        ASSERT_EQ(Value("sumTotal(T, N) + sumAll(T, N)"), TVariant(20100 - n * (n - 1) / 2 + 20100.0));
    }
    EXPECT_EQ(FieldReads, 400);
}

TEST_F(Functions, ARememberedTotalIsNotReusedAfterAnyChange) {
    AddRecords(4);
    const char* totals = "sumAll(T, N) * 100 + sumAllIf(T, IF(1, N > limit, 0), N)";
    Variables.SetVariable("limit", 3);
    ExpectTexts({{totals, "1004"}});
    Variables.SetVariable("limit", 2);
    ExpectTexts({{totals, "1007"}});
    // AddRecords left the table on record 4. The edit is not posted, yet both totals must see 14
    // in place of 4: 20 * 100 + 17 = 2017.
    Table.Edit();
    Table.Field(0).SetValue(14);
    ExpectTexts({{totals, "2017"}});
    Table.SetFilter("N < 3", true);
    ExpectTexts({{totals, "300"}});
}

}  // namespace
}  // namespace qv
