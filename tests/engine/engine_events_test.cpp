#include "engine/automation/engine_types.h"
#include "engine_fixture.h"
#include "model/modify_log.h"
#include "platform/automation/auto_object.h"
#include "script/function_manager.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using EngineEvents = TEngineTest;
using TEvent = IQvRptEngineEvent;

/// Each function answers the library's tag, the function's index and the value of its first argument.
class TLibrary final : public TAutoObject<IQvFunctionLib> {
public:
    TLibrary(QString tag, QStringList names)
        : TAutoObject(EngineTypeLibrary()), FTag(std::move(tag)), FNames(std::move(names)) {}

    HRESULT GetFunctionCount(std::int32_t* count) override { return Answer(count, FNames.size()); }
    HRESULT GetFunction(std::int32_t index, std::int32_t* category, BSTR* name, BSTR*, BSTR* description) override {
        *category = 0x101;
        Store(description, FTag);
        return Answer(name, FNames[index]);
    }
    HRESULT CallFunction(IQvRptEngine* engine, std::int32_t index, BSTR, VARIANT p1, VARIANT, VARIANT,
                         VARIANT* result) override {
        return Produce(result, [&] {
            return FTag + QString::number(index) +
                   TDispatch(TRef(engine)).Call("Calc", {TOleVariant::CopyOf(p1)}).Wide();
        });
    }

private:
    QString FTag;
    QStringList FNames;
};

TEST_F(EngineEvents, TheFirstLibraryThatListsANameAnswers) {
    const auto first = MakeObject<TLibrary>("甲", QStringList{"", "Shared"});
    const auto second = MakeObject<TLibrary>("乙", QStringList{"shared", "Own"});
    Engine.Call("AddFunctionLib", {first.Get(), 1});
    Engine.Call("AddFunctionLib", {second.Get(), 2});
    Engine.Call("AddFunctionLib", {first.Get(), 3});
    EXPECT_EQ(Calc("SHARED(2*3)+Own('x')"), TVariant("甲16乙1x"));
    const TQvFunctionItem& listed = FunctionManager().FindFunctionItemOrRaise("shared");
    EXPECT_EQ(listed.Description, "甲");
    EXPECT_EQ(listed.Category, TFunctionCategory::Number);
    EXPECT_EQ(StatusOfCall([&] { Calc("Own(1 mod 0)"); }), E_UNEXPECTED);

    Engine.Call("RemoveFunctionLib", {first.Get()});
    EXPECT_EQ(Calc("Shared(1)"), TVariant("甲11"));
    Engine.Call("RemoveFunctionLibByKey", {1});
    EXPECT_EQ(Calc("Shared(1)"), TVariant("乙01"));
}

TEST_F(EngineEvents, FunctionSinksShareOneResultUntilTheMainSinkConnects) {
    for (const char* mark : {"a", "b"}) {
        Connect(IQvRptEngineFuncEvent::kIid, [mark](const TScriptedCall& call) {
            call.SetLastArgument(call.Arguments[4].Wide() + mark + call.Arguments[1].Wide());
        });
    }
    EXPECT_EQ(Calc("Mark(7)"), TVariant("a7b7"));
    Connect(TEvent::kIid, [](const TScriptedCall& call) { call.SetLastArgument(call.Arguments[1]); });
    EXPECT_EQ(Calc("Mark(7)"), TVariant("MARK"));
}

TEST_F(EngineEvents, OnlyAnAssignedAnswerReplacesTheReportsValue) {
    Connect(TEvent::kIid, [](const TScriptedCall& call) {
        if (call.Id == TEvent::OnGetValue && call.Arguments[0].Wide() == "CLRED") {
            call.SetLastArgument(0);
        }
    });
    Calc("SetArray(a, 1, 5)");
    EXPECT_EQ(Calc("a[1]"), TVariant(5.0));
    EXPECT_EQ(Calc("clYellow"), TVariant(0xFFFF));
    EXPECT_EQ(Calc("clRed"), TVariant(0));
}

TEST_F(EngineEvents, PreparingNotifiesTheSinkAndReportsItsFailure) {
    MakeColumn({"=Answer(1)"});
    std::vector<DISPID> events;
    std::function<void()> whileComputing = [] {};
    Connect(TEvent::kIid, [&](const TScriptedCall& call) {
        events.push_back(call.Id);
        EXPECT_EQ(call.Arguments[0].ToDispatch().Get(), Core->Interface().Get());
        if (call.Id == TEvent::OnFunction) {
            whileComputing();
            call.SetLastArgument(42);
        }
    });
    EXPECT_THAT(PreparedTexts(), ElementsAre("42"));
    EXPECT_THAT(events, ElementsAre(TEvent::BeforePrepare, TEvent::OnFunction, TEvent::AfterPrepare));

    whileComputing = [&] { EXPECT_EQ(Code("ClearReport"), kErrorGeneral); };
    EXPECT_THAT(PreparedTexts(), ElementsAre("42"));

    whileComputing = [] { throw EError("主机出错"); };
    EXPECT_EQ(Code("PrepareReport"), kErrorReport);
    EXPECT_TRUE(LastMessage().contains("主机出错"));
}

TEST_F(EngineEvents, TheHostKeepsTheModificationLogAndMayHandleTheSave) {
    MakeColumn({"旧"});
    ASSERT_EQ(Code("SaveReportToFile", {Folder.File("a.qpt")}), kNoError);
    Engine.Call("OpenReport", {Folder.File("a.qpt")});
    bool handleSave = true;
    QStringList changes;
    TDispatch log;
    Connect(TEvent::kIid, [&](const TScriptedCall& call) {
        if (call.Id == TEvent::OnReportSave) {
            call.SetLastArgument(handleSave);
        }
        if (call.Id == TEvent::OnMeasureCellModiLog) {
            call.SetLastArgument(1);
        }
        if (call.Id == TEvent::OnModify) {
            changes.append(call.Arguments[3].Wide() + call.Arguments[4].Wide());
        }
        if (call.Id == TEvent::OnGetModifyLog) {
            log = TDispatch(call.Arguments[3].ToDispatch());
            log.Call("Add", {call.Arguments[1], call.Arguments[2], "旧", "新", "张三", "2025-03-01"});
        }
    });
    Cell(0, 0).Put("Text", "新");
    Report().Save();
    EXPECT_TRUE(changes.isEmpty());
    handleSave = false;
    Report().Save();
    EXPECT_THAT(changes, ElementsAre("旧新"));

    Report().SetShowModifyLog(true);
    EXPECT_TRUE(Report().GetCell(0, 0)->HasModifyLog);
    {
        TQvModifyLogList list;
        Report().DoGetModifyLog(3, 4, list);
        TOleVariant column;
        TOleVariant modifier;
        const TOleVariant time =
            log.Call("Get", {0, 0, TOleVariant::ReferenceTo(column), 0, 0, TOleVariant::ReferenceTo(modifier)});
        EXPECT_EQ(column.Wide() + modifier.Wide() + time.Wide(), "4张三2025-03-01");
    }
    EXPECT_EQ(StatusOfCall([&] { log.Get("Count"); }), E_UNEXPECTED);
}

TEST_F(EngineEvents, TheOwnerMayGoFromInsideAnEvent) {
    MakeColumn({"=1+1"});
    Connect(TEvent::kIid, [this](const TScriptedCall&) { Core.reset(); });
    EXPECT_EQ(Code("PrepareReport"), kNoError);
    EXPECT_EQ(StatusOfCall([&] { Engine.Call("GetPageCount"); }), E_UNEXPECTED);
}

}  // namespace
}  // namespace qv::test
