/*
 * Checks custom tables from their creation or JSON import through the data list, grouping and
 * template variables that build on them. The builder owns the tables, while a data list or data
 * item only refers to them, so deleting a table has to reach whatever is bound to it. Saving
 * leaves a stream at its end, so a test rewinds it before loading.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/data/cust_data_builder.h"
#include "model/data/data_list.h"
#include "model/data/json_import.h"
#include "model/data/variants.h"
#include "platform/stream.h"
#include "script/parser.h"
#include "support/test_support.h"

namespace qv {
namespace {

using test::ErrorOf;
using testing::ElementsAre;
using TValues = std::vector<TVariant>;

const TVariant kNull = TVariant::Null();

// Reads whichever record the cursor is on, a pending one included, so a caller has to move there
// first.
TValues CurrentRecord(const TDataSet& table) {
    TValues values;
    for (const auto& field : table.Fields()) {
        values.push_back(field->Value());
    }
    return values;
}

TMemoryTable& AddTable(TQvCustDataBuilder& builder, const TText& name, const TValues& keys = {}) {
    TMemoryTable& table = builder.CreateTable(name);
    builder.AddVariantField(name, "K");
    builder.AddIntegerField(name, "No");
    builder.OpenTable(name);
    for (const TVariant& key : keys) {
        // RecordCount is read before the append, so No counts from 1. The third value has no field
        // to go to and must be ignored.
        builder.AppendRecord(name, TValues{key, table.RecordCount() + 1, "surplus"});
    }
    return table;
}

TText NamesOf(const TQvDataList& list) {
    TStringList names;
    list.GetNames(names);
    return names.Join(",");
}

TEST(CustDataBuilder, TheCurrentTableFollowsItsTableUntilThatIsGone) {
    TQvCustDataBuilder builder;
    AddTable(builder, "A");
    AddTable(builder, "B", {"b"});
    AddTable(builder, "C");
    EXPECT_EQ(ErrorOf([&] { builder.CreateTable("a"); }), "表a已经存在");
    EXPECT_EQ(ErrorOf([&] { builder.DeleteTable("X"); }), "表名X不存在");
    EXPECT_EQ(builder.SetCurrentTable("b"), 1);
    EXPECT_EQ(ErrorOf([&] { builder.SetCurrentTable("X"); }), "自定义表X不存在!");

    // Deleting A moves B from index 1 to 0, so a current table remembered by number would now be
    // C. Deleting B itself leaves no current table, although C still exists, and a call that names
    // none then fails.
    builder.DeleteTable("A");
    EXPECT_EQ(builder.GetFieldValue("", "k"), TVariant("b"));
    builder.DeleteTable("B");
    EXPECT_EQ(ErrorOf([&] { builder.Append(""); }), "默认表操作名时请先调用SetCurrentTable()");
}

TEST(CustDataBuilder, WritesGoToThePendingRecord) {
    TQvCustDataBuilder builder;
    const TMemoryTable& table = AddTable(builder, "T");
    builder.Delete("T");
    builder.SetRecord("T", TValues{"a"});
    EXPECT_THAT(CurrentRecord(table), ElementsAre("a", kNull));
    builder.SetFieldAsString(0.4, 1, "7");
    EXPECT_EQ(ErrorOf([&] { builder.GetFieldValue(0.0, 1); }), "自定义表0不存在!");
    EXPECT_THROW(builder.GetFieldValue(0, 2), EListError);

    // Leaving the record posts it, so SetFieldValue has nothing open to write to. SetRecord
    // reopens the same record instead of adding one, and the 7 survives because only K is given.
    builder.First("T");
    EXPECT_THROW(builder.SetFieldValue("T", "K", 1), EDatabaseError);
    builder.SetRecord("T", TValues{"b"});
    EXPECT_THAT(CurrentRecord(table), ElementsAre("b", 7));
    EXPECT_EQ(builder.GetRecordCount("T"), 1);
}

TEST(CustDataBuilder, ABlobKeepsEveryByte) {
    TQvCustDataBuilder builder;
    builder.CreateTable("T");
    builder.AddBlobField("T", "Photo");
    builder.OpenTable("T");
    // Zero bytes, line breaks and high bytes would suffer if the blob were handled as text.
    // Seek(3) shows that loading starts at the beginning, whatever the stream's position.
    const QByteArray bytes = QByteArray::fromHex("00ff810d0a20");
    TMemoryStream in(bytes);
    in.Seek(3);
    builder.LoadBlobFromStream("T", "photo", in);
    TMemoryStream out;
    builder.SaveBlobToStream("T", "Photo", out);
    EXPECT_EQ(out.Bytes(), bytes);
}

TEST(JsonImport, SplitsTheValuesOfARecord) {
    // The values enter the document as they stand, so JSON removes one level of escapes first:
    // a\\,b reaches the splitter as a\,b and gives a,b. A fifth value is dropped and a missing one
    // stays null. In the third case the tab ends c just as a comma would. In the fourth, abcde中
    // takes 5 + 2 = 7 bytes against a length of 6 and loses its whole last character, while an
    // unclosed quote runs to the end.
    const std::pair<const char*, TValues> cases[] = {
        {R"(a\\,b,NULL, x ,)", {"a,b", kNull, " x ", ""}},
        {R"(@DH#,@SPC#,,d,surplus)", {"@DH#", "@SPC#", "", "d"}},
        {R"(\"a,\"\"b\\,\",\r\nc\td)", {"a,\"b,", "c", "d", kNull}},
        // The second byte of 乗 is a backslash.
        {R"(乗,b\\c,abcde中,\"open,)", {"乗", "b\\c", "abcde", "open,"}},
        {"", {kNull, kNull, kNull, kNull}},
    };
    for (const auto& [values, expected] : cases) {
        TQvCustDataBuilder builder;
        LoadJSONTable(builder, "Given",
                      QString(R"({"name": "Own", "records": [{"values": "%1"}], "titles": [
            {"name": "A", "length": 6}, {"name": "B", "length": 6}, {"name": "C", "length": 6}, {"name": "D", "length": 6}]})")
                          .arg(values));
        EXPECT_EQ(CurrentRecord(builder.FindTableOrCurrent("Given")), expected) << values;
    }
}

TEST(JsonImport, MakesTypedColumnsAndKeepsWhatItLoadedBeforeAFailure) {
    TQvCustDataBuilder builder;
    // Types match in either case, and a length may be text or a number; 0 gives the text column a
    // size of 100. The third record fails because many is no integer.
    const QString document = R"({"tables": [
        {"name": "订单", "titles": [{"name": "No", "label": "单号", "length": "0"},
                                    {"name": "Qty", "type": "INTEGER", "length": "0"},
                                    {"name": "Price", "type": "float", "length": 0},
                                    {"name": "Day", "type": "datetime", "length": "0"}],
         "records": [{"values": "007,3,1.5,1900-01-01"}, {"values": ",,,"}, {"values": "x,many"}]}]})";
    EXPECT_THROW(LoadJSONTables(builder, document), EConvertError);

    TMemoryTable& table = builder.FindTableOrCurrent("订单");
    EXPECT_EQ(table.Field(0).DisplayName() + table.Field(1).DisplayName(), "单号Qty");
    EXPECT_EQ(table.Field(0).Size(), 100);
    table.First();
    // 007 keeps its zeros as text, and day 2 is 1900-01-01 because TDateTime counts from
    // 1899-12-30. In the next record an empty value is null in the typed columns only.
    EXPECT_THAT(CurrentRecord(table), ElementsAre("007", 3, 1.5, TDateTime{2}));
    table.Next();
    EXPECT_THAT(CurrentRecord(table), ElementsAre("", kNull, kNull, kNull));
    EXPECT_EQ(ErrorOf([&] { LoadJSONTables(builder, document); }), "表订单已经存在");
}

TEST(JsonImport, NamesWhatIsWrongWithADocument) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"tables": [)", "字节"},
        {R"([])", "tables"},
        {R"({"tables": [{"records": []}]})", "titles"},
        {R"({"tables": [{"titles": []}]})", "records"},
        {R"({"tables": [{"titles": [{"name": "A"}], "records": []}]})", "整数"},
        {R"({"tables": [{"titles": [{"type": "integer", "length": "10"}], "records": []}]})", "Invalid field size"},
    };
    for (const auto& [json, part] : cases) {
        TQvCustDataBuilder builder;
        const QString document = json;
        const QString message = ErrorOf([&] { LoadJSONTables(builder, document); });
        EXPECT_TRUE(message.contains(part)) << message.toStdString();
    }
}

TEST(DataList, StoresSchemasThatBecomePlaceholdersUntilRealDataArrives) {
    TQvCustDataBuilder builder;
    TMemoryTable& table = AddTable(builder, "T", {1});
    table.Field(1).SetDisplayLabel("号");
    TQvDataList saved;
    saved.SetDataSet("NoFields", &builder.CreateTable("Closed"));
    saved.SetDataSet("A", &table);
    TMemoryStream stream;
    saved.SaveToStream(stream);
    EXPECT_EQ(stream.Bytes(), QByteArray::fromHex("01000000 0100000041 02000000"
                                                  "010000004b 010000004b 20000000 00000000"
                                                  "020000004e6f 02000000bac5 03000000 00000000"));

    TQvDataList list;
    // The fresh list gets a placeholder with fields but no records. The list that still has the
    // table must keep it and not swap it for a placeholder.
    for (TQvDataList* target : {&list, &saved}) {
        stream.Seek(0);
        target->LoadFromStream(stream);
    }
    EXPECT_EQ(saved.DataSetByName("a").DataSet(), &table);
    ASSERT_EQ(list.FindField("a.号 "), list.FindField("A.no"));
    EXPECT_TRUE(list.FindField("A.no")->DataSet().IsEmpty());
    EXPECT_EQ(list.FindField(" A.no"), nullptr);

    list.AddDialogDataSet("Dialog", &table);
    EXPECT_EQ(NamesOf(list), "A,Dialog");
    table.Name = "Component";
    list.AddEngineDataSet("Host", &table);
    list.RemoveDialogDataSets();
    EXPECT_EQ(NamesOf(list), "Host");
    EXPECT_EQ(list.FindDataSet("component"), list.FindDataSet("host"));
}

TEST(DataList, CustomTablesKeepTheirEntriesAndAreUnboundWhenFreed) {
    TQvCustDataBuilder builder;
    TQvDataList list;
    AddTable(GetGlobalCustDataBuilder(), "Shared");
    EnterCustomTables(builder, list);
    EXPECT_EQ(list.Count(), 0);

    AddTable(builder, "Gone");
    AddTable(builder, "Own");
    EnterCustomTables(builder, list);
    const TWeakRef<TQvDataItem> own = list.FindDataSet("Own");
    // The flag marks this very entry: if entering the tables again rebuilt the list, the flag or
    // the weak reference would be lost.
    own->InStyleWalk = true;
    builder.DeleteTable("Gone");
    EnterCustomTables(builder, list);
    EXPECT_EQ(NamesOf(list), "Own,Shared");
    EXPECT_TRUE(own && own->InStyleWalk);

    // Freeing the table must unbind its entry too, or the list would go on pointing to freed
    // memory.
    GetGlobalCustDataBuilder().ClearTables();
    EXPECT_EQ(list.FindField("Shared.K"), nullptr);
    EXPECT_THROW(list.DataSetByName("Shared").First(), EDatabaseError);
}

TEST(DataItem, GroupsHoldEveryRecordOnceAndAreEvaluatedOnce) {
    TQvCustDataBuilder builder;
    // The keys get No 1 to 8. Here 1 and 1.0 share a group, hence 36, the two nulls form 27, and
    // the text 9 comes before 10 because the order is numeric.
    TMemoryTable& table = AddTable(builder, "T", {3, kNull, 1, "10", 0, 1.0, kNull, "9"});
    TQvDataItem item;
    item.SetDataSet(&table);
    int evaluations = 0;
    TQVParser parser;
    parser.OnGetValue = [&](const TText& name, TVariant& value) {
        ++evaluations;
        value = table.FieldByName(name).Value();
    };

    TText groups;
    for (const TVariant& key : item.DistinctValues(parser, "K")) {
        item.FilterByExpression(parser, "k", key);
        for (groups += " " + key.ToText() + ":"; !item.Eof(); item.Next()) {
            groups += table.Field(1).AsString();
        }
    }
    EXPECT_EQ(groups, " :27 0:5 1:36 3:1 9:8 10:4");
    // One call for each of the 8 records: the filters reuse the results of DistinctValues, even
    // though they spell the expression with a small k.
    EXPECT_EQ(evaluations, 8);

    // The last group has one record, at row 0. The first Prior returns to it from the end, the
    // second runs into the beginning.
    EXPECT_FALSE(item.GotoRow(1));
    item.Prior();
    item.Prior();
    EXPECT_TRUE(item.Bof());
    item.FilterByExpression(parser, "K", 77);
    EXPECT_FALSE(item.IsFiltered());
}

TEST(Variants, ATemplateCarriesNamesAndNeverTakesAHostsValue) {
    TQvVariants saved;
    for (const char* name : {"a", "b", "c"}) {
        saved.SetVariable(name, 1);
    }
    TMemoryStream stream;
    saved.SaveToStream(stream);
    EXPECT_EQ(stream.Bytes(), QByteArray::fromHex("03000000 0100000061 0100000062 0100000063"));

    TQvVariants variants;
    variants.SetVariable("A", "before");
    stream.Seek(0);
    variants.LoadFromStream(stream);
    // Setting B after the load makes it the host's own, as A was before it. Only c still belongs
    // to the template and is removed.
    variants.SetVariable("B", "after");
    EXPECT_EQ(variants.VariableByName("c").Value, kNull);
    variants.RemoveTemplateVariables();
    EXPECT_EQ(variants.VariableByName("a").Value + variants.GetItem(1).Value, TVariant("beforeafter"));
    EXPECT_EQ(ErrorOf([&] { variants.VariableByName("c"); }), "数据列表参数错误！");
}

}  // namespace
}  // namespace qv
