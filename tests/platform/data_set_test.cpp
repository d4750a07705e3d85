/*
 * Checks the data set's cursor, bookmarks, value conversion, filters, master and detail links, and
 * lookups on tables held in memory. Fill and FillPeople set up the records, and Keys walks the
 * visible ones and joins their first fields, so that a short string stands for a whole selection.
 * A record under edit is stored as soon as the cursor moves, and the tests rely on this where they
 * call neither a post nor a save.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/memory_table.h"
#include "platform/data/record_filter.h"
#include "support/test_support.h"

namespace qv {
namespace {

using enum TFieldType;
using test::ErrorOf;
using TRows = std::vector<std::vector<TVariant>>;

// Replaces the definitions, opens the table and adds the rows. Each Append stores the row before
// it, and the closing First stores the last one, so the table ends up on its first record and out
// of edit mode. Without rows it is left at both ends at once.
void Fill(TDataSet& table, std::vector<TFieldDef> defs, const TRows& rows) {
    table.FieldDefs = std::move(defs);
    table.Open();
    for (const auto& row : rows) {
        table.Append();
        for (int i = 0; i < std::ssize(row); ++i) {
            table.Field(i).SetValue(row[i]);
        }
    }
    table.First();
}

/// The first field of every visible record.
TText Keys(TDataSet& table) {
    TText keys;
    // Moves the cursor: First stores a pending edit, and the loop ends with Eof set.
    for (table.First(); !table.Eof(); table.Next()) {
        keys += table.Field(0).AsString();
    }
    return keys;
}

// The rows hold the awkward cases for filters: a quote and a star inside names, nulls, and a field
// name with a closing bracket.
void FillPeople(TDataSet& table) {
    Fill(table, {{"Id", ftInteger}, {"姓名", ftString, 20}, {"Born]", ftDateTime}, {"Member", ftBoolean}},
         {{1, "O'Brien", "2001-02-03", true},
          {2, "张三", "1999-12-31", false},
          {3, TVariant::Null(), TVariant::Null(), true},
          {4, "张*", "2001-02-03", false}});
}

TEST(DataSet, BofAndEofAreSetOnlyByAMoveThatHitsAnEnd) {
    TMemoryTable table;
    Fill(table, {{"Id", ftInteger}}, {});
    // Gives the current value followed by B and E for the flags, so "2E" means record 2 with Eof
    // set. An empty table yields a blank value.
    const auto state = [&] { return table.Field(0).AsString() + (table.Bof() ? "B" : "") + (table.Eof() ? "E" : ""); };
    EXPECT_EQ(state(), "BE");

    Fill(table, table.FieldDefs, {{1}, {2}});
    EXPECT_EQ(state(), "1B");
    // Reaching record 2 does not set Eof; the next attempt to go further does, and the cursor
    // stays. Last sets it at once. Deleting record 2 falls back to record 1 without a flag, and
    // deleting that one empties the table.
    const std::pair<void (TDataSet::*)(), const char*> moves[] = {
        {&TDataSet::Next, "2"},   {&TDataSet::Next, "2E"}, {&TDataSet::Next, "2E"},  {&TDataSet::Prior, "1"},
        {&TDataSet::Prior, "1B"}, {&TDataSet::Last, "2E"}, {&TDataSet::Delete, "1"}, {&TDataSet::Delete, "BE"}};
    for (const auto& [move, expected] : moves) {
        (table.*move)();
        EXPECT_EQ(state(), expected);
    }
}

TEST(DataSet, BookmarksSurviveDeletionsAndFilters) {
    TMemoryTable table;
    FillPeople(table);
    const TBookmark first = table.GetBookmark();
    table.Last();
    const TBookmark last = table.GetBookmark();
    table.First();
    table.Delete();
    // Records 3 and 4 stay visible. The bookmark of record 4 must find it although its position
    // has changed twice, and that of the deleted record must be refused.
    table.SetFilter("Id > 2", true);

    table.GotoBookmark(last);
    EXPECT_EQ(table.Field(0).Value(), TVariant(4));
    EXPECT_THROW(table.GotoBookmark(first), EDatabaseError);

    // Sets Eof while record 4 stays current. The guard has to bring back both the record and this
    // flag.
    table.Next();
    {
        const TPositionGuard position(table);
        table.First();
    }
    EXPECT_EQ(table.GetBookmark(), last);
    EXPECT_TRUE(table.Eof());
}

TEST(DataSet, ValuesTakeTheKindAndSizeOfTheirField) {
    struct TCase {
        TFieldDef Def;
        TVariant Given;
        TVariant Stored;
    };
    // ftString counts bytes of the code page: "a中" takes 3, and another character would need 5 of
    // 4, so it is dropped whole. ftWideString counts characters. Dates count days from 1899-12-30,
    // so noon on 1900-01-01 is 2.5. The 18-digit number stays text, as a double is exact just up
    // to 2^53.
    const TCase cases[] = {
        {{"", ftString, 4}, "a中文", "a中"},
        {{"", ftWideString, 2}, "中文字", "中文"},
        {{"", ftString, 4}, 1.5, "1.5"},
        {{"", ftInteger}, " 12", 12},
        {{"", ftFloat}, "", TVariant::Null()},
        {{"", ftDateTime}, "1900-01-01 12:00:00", TDateTime{2.5}},
        {{"", ftLargeint}, "110101199003071234", "110101199003071234"},
        {{"", ftVariant}, true, true},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(c.Def.Stored(c.Given), c.Stored);
    }
    // The extra parentheses keep the comma inside the braces from splitting the macro argument.
    EXPECT_THROW((TFieldDef{"", ftInteger}.Stored("1.5")), EConvertError);
}

TEST(DataSet, RefusesWhatItsStateOrDefinitionsDoNotAllow) {
    TMemoryTable table;
    table.FieldDefs = {{"Id", ftInteger, 10}};
    EXPECT_EQ(ErrorOf([&] { table.Open(); }), "Invalid field size");
    // The failed Open leaves the table closed, so appending is refused as well.
    EXPECT_THROW(table.Append(), EDatabaseError);

    FillPeople(table);
    EXPECT_EQ(ErrorOf([&] { table.Field(0).SetValue(7); }), "Dataset not in edit or insert mode");
    EXPECT_EQ(ErrorOf([&] { table.FieldByName("Age"); }), "字段'Age'不存在");
}

TEST(DataSet, FiltersSelectRecords) {
    TMemoryTable table;
    FillPeople(table);
    // Comparisons with a null value do not match, so record 3 appears just where null is asked for
    // or another field selects it. In LIKE both "%" and "*" stand for any text, but EqualityFilter
    // must match a star literally: "张*" finds 4 and not 2. It also has to quote its value, and
    // text that is no number selects nothing. A doubled "]]" is one bracket within a name.
    const std::pair<TText, const char*> cases[] = {
        {"id >= 1.5 and Id <> 3", "24"},
        {"2 < Id or (姓名 = '张三' AND NOT Member)", "234"},
        {"姓名 is null", "3"},
        {"姓名 <> NULL and Id not in (1, 4)", "2"},
        {"姓名 like '张_' or 姓名 LIKE '%b*N'", "124"},
        {"[Born]]] = #2001/2/3# and Member = true", "1"},
        {EqualityFilter("姓名", "O'Brien"), "1"},
        {EqualityFilter("姓名", "张*"), "4"},
        {EqualityFilter("姓名", "x' or Id > '0"), ""},
        {EqualityFilter("Born]", "2001-02-03"), "14"},
        {EqualityFilter("Id", "two"), ""},
        {"  ", "1234"},
    };
    for (const auto& [filter, expected] : cases) {
        table.SetFilter(filter, true);
        EXPECT_EQ(Keys(table), expected) << filter;
    }

    table.SetFilter("Id = 2");
    // A refused filter must leave the previous one in force. The 100000 open parentheses demand an
    // error from the parser where unlimited recursion would exhaust the stack.
    for (const TText& faulty : {TText("Id ="), TText("(Id = 1"), TText("Age = 1"), TText("姓名 = 'x"),
                                TText::FromBytes(std::string(100000, '('))}) {
        EXPECT_THROW(table.SetFilter(faulty), EDatabaseError);
    }
    EXPECT_EQ(table.Filter(), "Id = 2");
    EXPECT_EQ(Keys(table), "2");
}

TEST(DataSet, AnEditMovesTheRecordBetweenEqualityFilters) {
    TMemoryTable table;
    FillPeople(table);
    table.SetFilter("Member = true", true);
    table.Edit();
    table.FieldByName("member").SetValue(false);
    // Keys starts with First, which stores the edit of record 1; it then leaves this selection and
    // appears in the opposite one, in table order.
    EXPECT_EQ(Keys(table), "3");
    table.SetFilter("Member = false");
    EXPECT_EQ(Keys(table), "124");
}

TEST(DataSet, DetailsFollowTheirMasterThroughSeveralLevels) {
    // Held by a pointer so that the master can be destroyed before its details.
    auto orders = std::make_unique<TMemoryTable>();
    TMemoryTable lines;
    TMemoryTable lots;
    Fill(*orders, {{"No", ftInteger}}, {{1}, {2}, {3}});
    Fill(lines, {{"Line", ftString, 1}, {"Order", ftString, 5}}, {{"a", 1}, {"b", 2}, {"c", 1}});
    Fill(lots, {{"Lot", ftInteger}, {"Line", ftString, 1}}, {{7, "a"}, {8, "b"}, {9, "b"}});
    // Field names are trimmed and matched in any case, and the integer 1 matches the text "1". An
    // empty detail name, as in the next link, stands for the master's own field name.
    lines.LinkToMaster(*orders, " No ", "order");
    lots.LinkToMaster(lines, "Line", "");
    // Orders already lead to lines and lines to lots, so this link would close a circle.
    EXPECT_THROW(orders->SetMasterSource(&lots), EDatabaseError);

    // Order 1 has the lines a and c, so this moves to c. Wandering through the orders under a
    // guard must not send the lines back to a.
    lines.Next();
    {
        const TPositionGuard position(*orders);
        orders->Last();
    }
    EXPECT_EQ(lines.Field(0).AsString(), "c");

    // Order 2 selects line b, which in turn selects lots 8 and 9. Order 3 has no lines, and so no
    // lots either.
    orders->Next();
    EXPECT_EQ(Keys(lots), "89");
    orders->Next();
    EXPECT_TRUE(lines.Eof() && lots.IsEmpty());
    // Without its master the detail table shows all its records again.
    orders.reset();
    EXPECT_EQ(Keys(lines), "abc");
}

TEST(DataSet, PersistentFieldsPickColumnsOfAFetchedSourceAndLookValuesUp) {
    class TSource : public TMemoryTable {
    public:
        std::vector<int> Written;

    private:
        // Supplies definitions and records when the table opens. The text "2" is converted to the
        // integer field, and the second record is short, which leaves its owner null.
        void Fetch() override {
            FieldDefs = {{"Unused", ftFloat}, {"Owner", ftInteger}};
            AddFetchedRecord({0.5, "2"});
            AddFetchedRecord({0.5});
        }
        void StoreChanges(TBookmark, const TRecord&, const std::vector<int>& columns) override { Written = columns; }
    };
    TMemoryTable people;
    FillPeople(people);
    TSource source;
    // The name is found by taking Owner to people's Id. The lookup field is not among the fetched
    // columns and is never written.
    source.AddPersistentField({"OwnerName", ftString, 10}).Lookup = TFieldLookup{"Owner", &people, "Id", "姓名"};
    TField& owner = source.AddPersistentField({"Owner", ftInteger});
    source.Open();
    EXPECT_EQ(Keys(source), "张三");

    // After Keys the cursor is on the second record, so that one receives owner 1. Column 1,
    // Owner, is the one reported as written.
    source.Edit();
    owner.SetValue(1);
    EXPECT_EQ(Keys(source), "张三O'Brien");
    EXPECT_THAT(source.Written, testing::ElementsAre(1));
    source.Close();
    EXPECT_EQ(source.FieldCount(), 2);
}

}  // namespace
}  // namespace qv
