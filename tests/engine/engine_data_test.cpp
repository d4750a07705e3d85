#include "engine_fixture.h"
#include "model/data/data_list.h"
#include "support/fake_host.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using EngineData = TEngineTest;

TOleVariant Values(std::initializer_list<TOleVariant> values) {
    return TOleVariant::Array({values.begin(), values.size()});
}

TEST_F(EngineData, BlankNamesGetTheFirstFreeNumber) {
    Engine.Call("AddVariable", {" var1 ", 1});
    Engine.Call("AddVariable", {"Var3", 3});
    Engine.Call("AddVariable", {"  ", "二"});
    Engine.Call("AddVariable", {"", 4.5});
    EXPECT_EQ(Calc("Var2"), TVariant("二"));
    EXPECT_EQ(Calc("Var1+Var3+Var4"), TVariant(8.5));

    TFakeRecordset records{{{"No", 3}}};
    Engine.Call("AddDataSet", {"Table1", records.Object()});
    Engine.Call("AddDataSet", {"", TVariant::Null()});
    Engine.Call("AddDataSetDisp", {"", records.Object()});
    EXPECT_EQ(Report().DataSets->Count(), 2);
    EXPECT_TRUE(Report().DataSets->FindDataSet("Table2"));
    EXPECT_EQ(StatusOfCall([&] { Engine.Call("AddDataSet", {"T", "no object"}); }), E_UNEXPECTED);
}

TEST_F(EngineData, AHostRecordsetPrintsAndKeepsItsCursor) {
    TFakeRecordset records{{{"品名", 202}, {"数量", 131}}, {{"纸", 1.5}, {"笔", 2}, {"墨", TVariant::Null()}}, 1};
    Engine.Call("AddDataSet", {"货品", records.Object()});
    EXPECT_EQ(Code("SetFieldLabels", {"货品", "数量", "件数"}), kNoError);
    MakeList("货品", "=货品.品名+Str(货品.件数)");
    EXPECT_THAT(PreparedTexts(), ElementsAre("纸1.5 笔2 墨"));
    EXPECT_EQ(records.Position, 1);
    EXPECT_EQ(Code("SetFieldLabels", {"无", "a", "b"}), kErrorReport);
}

TEST_F(EngineData, ARelationSelectsTheDetailsOfEachMaster) {
    TFakeRecordset orders{{{"ID", 3}}, {{1}, {2}, {3}}};
    Engine.Call("AddDataSet", {"M", orders.Object()});
    ASSERT_EQ(Code("LoadJSONTable", {"D", R"({"titles": [{"name": "MID", "type": "integer", "length": 0}],
        "records": [{"values": "1"}, {"values": "3"}, {"values": "1"}]})"}),
              kNoError);
    MakeList("M", "=countAll(D)");

    const std::array<const char*, 4> failures[] = {
        {"M", "D", "ID", "关联表达式必须包含="},
        {"X", "D", "ID=MID", "设定关联的表对象不存在:X"},
        {"M", "Y", "ID=MID", "设定关联的表对象不存在: Y"},
    };
    for (const auto& [master, detail, relation, message] : failures) {
        EXPECT_EQ(Code("SetRelation", {master, detail, relation}), kErrorGeneral);
        EXPECT_EQ(LastMessage(), message);
    }
    ASSERT_EQ(Code("SetRelation", {"M", "D", " ID = MID "}), kNoError);
    EXPECT_THAT(PreparedTexts(), ElementsAre("2 0 1"));
    ASSERT_EQ(Code("ClearRelations"), kNoError);
    EXPECT_THAT(PreparedTexts(), ElementsAre("3 3 3"));
}

TEST_F(EngineData, AFailedImportNamesItsReason) {
    EXPECT_EQ(Code("LoadJSONData", {R"({"tables": [{"name": "T", "records": [],
        "titles": [{"name": "N", "type": "integer", "length": "10"}]}]})"}),
              kErrorGeneral);
    EXPECT_THAT(LastMessage().toStdString(),
                testing::AllOf(testing::StartsWith("JSON格式不正确,"), testing::HasSubstr("Invalid field size")));

    // A column without its length, which every column needs.
    EXPECT_EQ(Code("LoadJSONData", {R"({"tables": [{"name": "销售", "records": [], "titles": [{"name": "客户"}]}]})"}),
              kErrorGeneral);
    EXPECT_EQ(LastMessage(), R"(JSON格式不正确,''不是有效的整数 (表销售, 列客户, "length"))");
}

TEST_F(EngineData, TheBuilderFillsTablesCallByCall) {
    const TDispatch builder = Engine.Object("DataBuilder");
    builder.Call("CreateTable", {"T"});
    EXPECT_EQ(builder.Call("SetCurrentTable", {"t"}).ToInteger(), 0);
    builder.Call("AddStringField", {"", "Name", 4});
    builder.Call("AddIntegerField", {"", "Count"});
    builder.Call("AddBlobField", {"", "Data"});
    EXPECT_EQ(builder.Call("SetFieldValue", {"T", 3, 1}).ToInteger(), kErrorGeneral);
    EXPECT_TRUE(LastMessage().endsWith("字段：3"));

    builder.Call("AppendRecord", {"T", Values({"甲乙丙", 1})});
    builder.Call("Append", {"T"});
    builder.Call("SetFieldAsString", {0, "Count", "22"});
    TFakeBytes source{QByteArray("\0\xFF\x80", 3), 2};
    builder.Call("LoadBlobFromStream", {"T", "Data", MakeNetStream(source).Get()});
    TFakeBytes copy;
    builder.Call("SaveBlobToStream", {"T", "Data", MakeNetStream(copy).Get()});
    EXPECT_EQ(copy.Bytes, source.Bytes);

    builder.Call("First", {"T"});
    EXPECT_EQ(builder.Call("GetFieldValue", {"T", "Name"}).Wide(), "甲乙");
    EXPECT_EQ(StatusOfCall([&] { builder.Call("GetFieldValue", {"Other", 0}); }), E_UNEXPECTED);
    TOleVariant fromOne = Values({1});
    fromOne.Raw().parray->rgsabound[0].lLbound = 1;
    EXPECT_EQ(StatusOfCall([&] { builder.Call("AppendRecord", {"T", fromOne}); }), E_UNEXPECTED);
    MakeList("T", "=T.Count");
    EXPECT_THAT(PreparedTexts(), ElementsAre("1 22"));
}

TEST_F(EngineData, ClearDataOfAnotherEngineUnbindsTheSharedTables) {
    for (const char* name : {"DataBuilder", "GlobalDataBuilder"}) {
        const TDispatch builder = Engine.Object(name);
        builder.Call("CreateTable", {name});
        builder.Call("AddIntegerField", {name, "N"});
        builder.Call("AppendRecord", {name, Values({7})});
    }
    MakeColumn({"=GlobalDataBuilder.N"});
    EXPECT_THAT(PreparedTexts(), ElementsAre("7"));

    const auto other = TEngineCore::Create();
    ASSERT_EQ(other->Interface()->ClearData(), S_OK);
    EXPECT_NE(Calc("GlobalDataBuilder.N"), TVariant(7));
    EXPECT_EQ(Calc("DataBuilder.N"), TVariant(7));

    Engine.Call("ClearData");
    EXPECT_EQ(Report().DataSets->Count(), 0);
    EXPECT_EQ(Engine.Call("GetPageCount").ToInteger(), 0);
}

}  // namespace
}  // namespace qv::test
