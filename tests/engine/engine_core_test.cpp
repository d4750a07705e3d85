// What a host may call while its report is being prepared: calls that the reload at the end would undo, or that
// would pull the data from under the style, are refused; reads and outputs are not.
#include <QTimer>

#include "engine/automation/last_error.h"
#include "engine_fixture.h"
#include "model/cells/picture_cell.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/scope_guard.h"
#include "support/fake_host.h"
#include "support/file_spooler.h"
#include "support/loopback_server.h"
#include "support/scripted_prompts.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using TEvent = IQvRptEngineEvent;

constexpr char kComputing[] = "报表正在计算,不能执行此操作!";
constexpr char kProcessing[] = "报表正在处理,不能执行此操作!";

constexpr char kData[] = R"({"tables": [{"name": "T",
    "titles": [{"name": "N", "label": "编号", "type": "integer", "length": "0"}],
    "records": [{"values": "1"}, {"values": "2"}, {"values": "3"}]}]})";

class EngineCore : public TEngineTest {
protected:
    /// A list of the records of T, whose cell also asks the host for a value and a function, which it answers
    /// with nothing. At the event `During` names, the host calls it, once.
    EngineCore() {
        EXPECT_EQ(Code("LoadJSONData", {kData}), kNoError);
        MakeList("T", "='P'+Str(T.N)+Host+Answer(1)");
        EXPECT_EQ(Code("SaveReportToFile", {Template}), kNoError);
        Connect(TEvent::kIid, [this](const TScriptedCall& call) {
            if (call.Id == During.first && During.second) {
                std::exchange(During.second, nullptr)();
            }
            if (call.Id == TEvent::OnGetValue || call.Id == TEvent::OnFunction) {
                call.SetLastArgument("");
            }
        });
    }

    struct TCall {
        const char* Member;
        std::function<int()> Make;
        int Refused;  ///< the error code, or the status of a member without one
        bool HasMessage;
    };

    /// Every kind of call that changes the template or the data, and how it answers when it is refused.
    std::vector<TCall> Changes() const {
        const auto status = [](std::function<void()> call) {
            return [call = std::move(call)] { return static_cast<int>(StatusOfCall(call)); };
        };
        const TDispatch builder = Engine.Object("DataBuilder");
        const int failed = static_cast<int>(E_UNEXPECTED);
        const QString hex = Engine.Call("SaveReportToHex").Wide();
        return {
            {"PrepareReport", [this] { return Code("PrepareReport"); }, kErrorReport, true},
            {"LoadReportFromHex", [=, this] { return Code("LoadReportFromHex", {hex}); }, kErrorHexText, true},
            {"LoadReportFromFile", [=, this] { return Code("LoadReportFromFile", {Template}); }, kErrorStorage, true},
            {"LoadReportFromURL", [=, this] { return Code("LoadReportFromURL", {"http://127.0.0.1:9/a.qpt"}); },
             kErrorStorage, true},
            {"ClearReport", [this] { return Code("ClearReport"); }, kErrorGeneral, true},
            {"LoadJSONData", [=, this] { return Code("LoadJSONData", {kData}); }, kErrorGeneral, true},
            {"LoadJSONTable",
             [=, this] {
                 return Code("LoadJSONTable", {"U", kData});
             },
             kErrorGeneral, true},
            {"SetRelation",
             [=, this] {
                 return Code("SetRelation", {"T", "T", "N=N"});
             },
             kErrorGeneral, true},
            {"ClearRelations", [this] { return Code("ClearRelations"); }, kErrorGeneral, true},
            {"SetFieldLabels",
             [=, this] {
                 return Code("SetFieldLabels", {"T", "N", "号"});
             },
             kErrorReport, true},
            {"SetFieldValue",
             [builder] {
                 return builder.Call("SetFieldValue", {"T", "N", 9}).ToInteger();
             },
             kErrorGeneral, true},
            {"OpenReport", status([this] { Engine.Call("OpenReport", {Template}); }), failed, false},
            {"ClearData", status([this] { Engine.Call("ClearData"); }), failed, false},
            {"AddDataSet", status([this] {
                 Engine.Call("AddDataSet", {"R", FRecords.Object()});
             }),
             failed, false},
            {"SetPaper", status([this] {
                 Engine.Call("SetPaper", {11, 0, 0, 0});
             }),
             failed, false},
            {"PrintReport", status([this] { Engine.Call("PrintReport"); }), failed, false},
            {"PrintWithDialog", status([this] { Engine.Call("PrintWithDialog"); }), failed, false},
            {"PreviewReport", status([this] { Engine.Call("PreviewReport"); }), failed, false},
            {"DesignReport", status([this] { Engine.Call("DesignReport"); }), failed, false},
            {"Cell.Text", status([this] { Cell(0, 0).Put("Text", "改"); }), failed, false},
            {"Cell.FontBold", status([this] { Cell(0, 0).Put("FontBold", true); }), failed, false},
            {"Cell.CellTag1", status([this] { Cell(0, 0).Put("CellTag1", "标"); }), failed, false},
            {"Row.Height", status([this] { Engine.Object("GetRow", {0}).Put("Height", 99); }), failed, false},
            {"ClearTables", status([builder] { builder.Call("ClearTables"); }), failed, false},
            {"DeleteTable", status([builder] { builder.Call("DeleteTable", {"T"}); }), failed, false},
            {"CreateTable", status([builder] { builder.Call("CreateTable", {"U"}); }), failed, false},
            {"CloseTable", status([builder] { builder.Call("CloseTable", {"T"}); }), failed, false},
            {"AppendRecord", status([builder] {
                 builder.Call("AppendRecord", {"T", TOleVariant::Array({})});
             }),
             failed, false},
        };
    }

    /// Makes each change and expects it refused, with the message where the member has an error code.
    void ExpectChangesRefused(const char* message) const {
        for (const TCall& call : Changes()) {
            LastError() = {};
            EXPECT_EQ(call.Make(), call.Refused) << call.Member;
            if (call.HasMessage) {
                EXPECT_EQ(LastMessage(), message) << call.Member;
            }
        }
    }

    /// The template and the data as the host can read them.
    QString State() const {
        const TDispatch builder = Engine.Object("DataBuilder");
        return Engine.Call("SaveReportToHex").Wide() + QString::number(Engine.Call("GetRowCount").ToInteger()) +
               QString::number(builder.Call("GetTableCount").ToInteger()) +
               QString::number(builder.Call("GetRecordCount", {"T"}).ToInteger());
    }

    const QString Template = Folder.File("list.qpt");
    TFileSpooler Printers;
    TScriptedPrompts User;
    std::pair<DISPID, std::function<void()>> During;

private:
    mutable TFakeRecordset FRecords{{{"N", 3}}, {{1}}};
};

TEST_F(EngineCore, TheHostsHandlersChangeNothingWhilePagesAreMade) {
    const QString before = State();
    for (const DISPID event : {TEvent::AfterPrepare, TEvent::OnGetValue, TEvent::OnFunction}) {
        During = {event, [this] { ExpectChangesRefused(kComputing); }};
        EXPECT_THAT(PreparedTexts(), ElementsAre("P1 P2 P3")) << event;
        EXPECT_FALSE(During.second) << event;
        EXPECT_EQ(State(), before) << event;
        EXPECT_TRUE(Printers.Jobs.empty());
    }
}

TEST_F(EngineCore, AfterPrepareReadsAndWritesThePages) {
    const QString document = Folder.File("a.qvr");
    std::int32_t bySlot = 0;
    During = {TEvent::AfterPrepare, [&] {
                  Core->Interface()->PrepareReport(&bySlot);
                  EXPECT_EQ(Engine.Call("GetPageCount").ToInteger(), 1);
                  EXPECT_EQ(Cell(0, 0).Get("Text").Wide(), "='P'+Str(T.N)+Host+Answer(1)");
                  Engine.Call("SavePreparedReport", {document});
                  Engine.Call("PrintPages", {0, 0, 1});
              }};
    EXPECT_THAT(PreparedTexts(), ElementsAre("P1 P2 P3"));
    EXPECT_EQ(bySlot, kErrorReport);
    EXPECT_EQ(LastMessage(), kComputing);
    EXPECT_TRUE(FileExists(document));
    EXPECT_EQ(Printers.Jobs.size(), 1U);
    // Once the preparation is over, the host changes what it likes.
    Cell(0, 0).Put("Text", "改");
    EXPECT_THAT(PreparedTexts(), ElementsAre("改 改 改"));
}

TEST_F(EngineCore, EditsBeforePreparingReachThatRunOnly) {
    const QString before = State();
    During = {TEvent::BeforePrepare, [this] {
                  EXPECT_EQ(Code("PrepareReport"), kErrorReport);
                  EXPECT_EQ(LastMessage(), kComputing);
                  Cell(0, 0).Put("Text", "='B'+Str(T.N)");
                  Engine.Object("DataBuilder").Call("AppendRecord", {"T", TOleVariant::Array({{TOleVariant(4)}})});
              }};
    EXPECT_THAT(PreparedTexts(), ElementsAre("B1 B2 B3 B4"));
    EXPECT_EQ(Cell(0, 0).Get("Text").Wide(), "='P'+Str(T.N)+Host+Answer(1)");
    EXPECT_EQ(Engine.Object("DataBuilder").Call("GetRecordCount", {"T"}).ToInteger(), 4);
    EXPECT_NE(State(), before);
}

TEST_F(EngineCore, AHostsTimerChangesNothingWhileAPictureIsFetched) {
    using namespace std::chrono_literals;
    TLoopbackServer server;
    server.Trickle("/slow.gif", 10ms);
    const TScopedValue limits(HttpLimits(), {.Total = 150ms});
    Report().ReplaceCell({0, 0}, TQVPicture::kClass)->SetText(TText(server.Url("/slow.gif")));
    ASSERT_EQ(Code("PrepareReport"), kNoError) << LastMessage().toStdString();
    const QString before = State();

    // Another engine's tables of its own are its business; the tables that every report reads are not.
    const auto other = TEngineCore::Create();
    const TDispatch otherEngine(other->Interface());
    bool refused = false;
    QTimer::singleShot(20, [&] {
        refused = true;
        ExpectChangesRefused(kProcessing);
        EXPECT_EQ(StatusOfCall([&] { otherEngine.Object("DataBuilder").Call("CreateTable", {"U"}); }), S_OK);
        EXPECT_EQ(StatusOfCall([&] { otherEngine.Object("GlobalDataBuilder").Call("CreateTable", {"U"}); }),
                  E_UNEXPECTED);
        EXPECT_EQ(StatusOfCall([&] { otherEngine.Call("ClearData"); }), E_UNEXPECTED);
    });
    ASSERT_EQ(Code("PrepareReport"), kNoError) << LastMessage().toStdString();
    EXPECT_TRUE(refused);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Report().PreparedPageCount(), 1);
    EXPECT_EQ(StatusOfCall([&] { otherEngine.Call("ClearData"); }), S_OK);
}

}  // namespace
}  // namespace qv::test
