/*
 * Moves templates and prepared pages in and out of the engine through files, hexadecimal text,
 * database records, streams and URLs. A template is typically saved, replaced by another or
 * cleared, and loaded again, with a cell's text as the proof. Each way of failing has its own
 * code. The text of the last failure lives in LastError, apart from the returned code, so a later
 * success can leave it standing.
 */
#include "engine/automation/last_error.h"
#include "engine_fixture.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/prompts.h"
#include "platform/scope_guard.h"
#include "support/fake_host.h"
#include "support/loopback_server.h"
#include "support/low_memory.h"
#include "support/scripted_prompts.h"

namespace qv::test {
namespace {

using EngineStorage = TEngineTest;

constexpr auto kNotPrepared = "没有报表数据,请先调用PrepareReport生成报表";

TEST_F(EngineStorage, OpenReportStartsATemplateThatLaterLoads) {
    const QString path = Folder.File("新.qpt");
    // The file does not exist yet. OpenReport starts a template of six rows with eight cells and
    // remembers the path, which is how Save below knows where to write.
    Engine.Call("OpenReport", {path});
    EXPECT_EQ(Engine.Call("GetRowCount").ToInteger(), 6);
    EXPECT_EQ(Engine.Object("GetRow", {5}).Get("CellCount").ToInteger(), 8);
    Cell(5, 7).Put("Text", "末");
    EXPECT_TRUE(Report().Save());

    ASSERT_EQ(Code("ClearReport"), kNoError);
    EXPECT_EQ(Engine.Call("GetRowCount").ToInteger(), 0);
    ASSERT_EQ(Code("LoadReportFromFile", {path}), kNoError);
    EXPECT_EQ(Cell(5, 7).Get("Text").Wide(), "末");
}

TEST_F(EngineStorage, EachFailureHasItsCodeAndASuccessKeepsThePair) {
    MakeColumn({"甲"});
    const QString hex = Engine.Call("SaveReportToHex").Wide();
    EXPECT_EQ(Code("LoadReportFromFile", {"无.qpt"}), kErrorGeneral);
    EXPECT_EQ(Code("SaveReportToFile", {Folder.File("a.qpt")}), kNoError);
    // The successful save in between returned kNoError but kept the text of the failed load.
    EXPECT_EQ(LastMessage(), "报表模板文件不存在:无.qpt");
    EXPECT_EQ(Code("LoadReportFromHex", {""}), kErrorNotLoaded);
    // Returned code and stored code part here: the call answers kErrorNotLoaded, while the stored
    // code is still kErrorGeneral.
    EXPECT_EQ(LastError().Code, kErrorGeneral);
    EXPECT_EQ(LastMessage(), "");

    EXPECT_EQ(Code("LoadReportFromDB", {TVariant::Null(), "F", 0}), kErrorGeneral);
    EXPECT_EQ(LastMessage(), "Record对象为空");
    // The engine's own interface is a valid object that is no stream of either kind.
    EXPECT_EQ(Code("LoadReportFromStream", {Core->Interface().Get()}), kErrorStorage);
    EXPECT_EQ(LastMessage(), "无法支持该Stream的类型");
    // a.qpt is a file, so nothing can be created beneath it.
    EXPECT_EQ(Code("SaveReportToFile", {Folder.File("a.qpt/b.qpt")}), kErrorStorage);
    EXPECT_EQ(Code("LoadReportFromURL", {"http://127.0.0.1:1/a.qpt"}), kErrorStorage);
    // Valid digits, but the template breaks off after 40 of them.
    EXPECT_EQ(Code("LoadReportFromHex", {hex.left(40)}), kErrorHexText);
    EXPECT_EQ(Code("LoadReportFromHex", {"0102zz"}), kErrorHexText);
    // Characters are counted from one: 0102 takes the first four, so the bad pair starts at the
    // fifth.
    EXPECT_EQ(LastMessage(), "十六进制文本第5个字符起的'zz'不是有效的十六进制数");

    EXPECT_EQ(Code("LoadReportFromHex", {hex}), kNoError);
    EXPECT_EQ(Engine.Call("SaveReportToHex").Wide(), hex);
}

TEST_F(EngineStorage, AnEndlessTransferFailsWithTheStorageCodeAndTheEngineGoesOn) {
    MakeColumn({"甲"});
    ASSERT_EQ(Code("SaveReportToFile", {Folder.File("a.qpt")}), kNoError);
    TLoopbackServer server;
    server.SendEndlessly("/endless.qpt");
    server.SendEndlessly("/large.qpt", 512 << 20);
    server.Serve("/a.qpt", ReadFile(Folder.File("a.qpt")));
    Engine.Call("ClearReport");

    // 1 << 20 is the 1048576 bytes named in the message.
    const TScopedValue limits(HttpLimits(), {.MaxBytes = 1 << 20});
    EXPECT_EQ(Code("LoadReportFromURL", {server.Url("/endless.qpt")}), kErrorStorage);
    EXPECT_EQ(LastMessage(), QString("无法访问%1 (数据超过1048576字节)").arg(server.Url("/endless.qpt")));
    if (TLowMemory::Available()) {
        // The limit goes up to 1 GiB, so the 512 MiB answer is no longer stopped by its size but
        // by the 256 MiB of memory. The guard above restores the limits afterwards.
        HttpLimits().MaxBytes = qint64(1) << 30;
        const TLowMemory low(256 << 20);
        EXPECT_EQ(Code("LoadReportFromURL", {server.Url("/large.qpt")}), kErrorStorage);
        EXPECT_TRUE(LastMessage().endsWith("(内存不足)")) << LastMessage().toStdString();
    }
    // The same engine has to load a good template after these failures.
    EXPECT_EQ(Code("LoadReportFromURL", {server.Url("/a.qpt")}), kNoError);
    EXPECT_EQ(Cell(0, 0).Get("Text").Wide(), "甲");
}

TEST(EventHandlers, ShowAnAllocationThatFailedAsAnyOtherError) {
    TScriptedPrompts user;
    EXPECT_FALSE(RunReportingErrors([] { throw std::bad_alloc(); }));
    EXPECT_THAT(user.Messages, testing::ElementsAre("内存不足"));
}

TEST_F(EngineStorage, ATemplateCrossesEitherKindOfStreamAfterAPrefix) {
    const std::function<TRef<IUnknown>(TFakeBytes&)> kinds[] = {MakeNetStream, MakeStandardStream};
    for (const auto& makeStream : kinds) {
        MakeColumn({"流"});
        // The position lies just behind the four bytes of "head", and a portion of 3 makes
        // transfers come in small pieces, so reading and writing have to repeat until done.
        TFakeBytes bytes{.Bytes = "head", .Position = 4, .Portion = 3};
        const TRef<IUnknown> stream = makeStream(bytes);
        std::int32_t code = 1;
        Core->Interface()->SaveReportToStream(stream.Get(), &code);
        EXPECT_EQ(code, kNoError);

        MakeColumn({"其他"});
        // Back to the start of the template, not of the stream: the prefix belongs to the host.
        bytes.Position = 4;
        Core->Interface()->LoadReportFromStream(stream.Get(), &code);
        ASSERT_EQ(code, kNoError);
        EXPECT_EQ(Cell(0, 0).Get("Text").Wide(), "流");

        // The stream still works on this same object, which is now empty and has room for 100
        // bytes, too few for the template.
        bytes = {.Capacity = 100};
        Core->Interface()->SaveReportToStream(stream.Get(), &code);
        EXPECT_EQ(code, kErrorStorage) << "a short write";
    }
}

TEST_F(EngineStorage, ATemplateIsSavedBackToTheRecordThatItCameFrom) {
    TFakeRecordset records{{{"Name", 202}, {"Body", 205}}};
    MakeColumn({"第一版"});
    ASSERT_EQ(Code("SaveReportToDB", {records.Object(), "body"}), kNoError);
    ASSERT_EQ(records.Rows.size(), 1U);
    // Another record is put in front, so the template's own record moves from position 0 to 1.
    records.Rows.insert(records.Rows.begin(), {"other", TVariant::Null()});
    records.Position = 1;

    MakeColumn({"其他"});
    ASSERT_EQ(Code("LoadReportFromDB", {records.Object(), "Body", 0}), kNoError);
    EXPECT_EQ(Cell(0, 0).Get("Text").Wide(), "第一版");

    // The host moves on to the other record. Save must return to the record the template was
    // loaded from and leave this one null.
    records.Position = 0;
    Cell(0, 0).Put("Text", "第二版");
    EXPECT_TRUE(Report().Save());
    // One update from SaveReportToDB and one from Save.
    EXPECT_EQ(records.Updates, 2);
    EXPECT_TRUE(records.Rows[0][1].Value().IsNull());
    EXPECT_TRUE(records.Rows[1][1].Value().ToText().Bytes().find(TText("第二版").Bytes()) != std::string::npos);
    EXPECT_EQ(Code("SaveReportToDB", {records.Object(), "Missing"}), kErrorStorage);
}

TEST_F(EngineStorage, PreparedPagesGoToAFileOrAStream) {
    const QString path = Folder.File("a.qvr");
    TFakeBytes bytes;
    const auto stream = MakeNetStream(bytes);
    // Clears what earlier calls left, so the text below can come from nothing but
    // SavePreparedReport.
    LastError() = {};
    Engine.Call("SavePreparedReport", {path});
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(LastMessage(), kNotPrepared);
    EXPECT_EQ(Code("SavePreparedReportToStream", {stream.Get()}), kErrorGeneral);

    MakeColumn({"=1+1"});
    ASSERT_EQ(Code("PrepareReport"), kNoError);
    Engine.Call("SavePreparedReport", {path});
    EXPECT_EQ(Code("SavePreparedReportToStream", {stream.Get()}), kNoError);
    // File and stream receive the same bytes.
    EXPECT_EQ(bytes.Bytes, ReadFile(path));

    // Room for 10 bytes makes the write fall short. The paths below fail because a.qvr is a file
    // and cannot hold others.
    bytes = {.Capacity = 10};
    EXPECT_EQ(Code("SavePreparedReportToStream", {stream.Get()}), kErrorGeneral);
    EXPECT_EQ(StatusOfCall([&] { Engine.Call("SavePreparedReport", {path + "/b.qvr"}); }), E_UNEXPECTED);
    EXPECT_EQ(Code("ExportToExcelEx", {path + "/b.xls", 0, 0, 0, false, false, false, false}), kErrorExport);
}

}  // namespace
}  // namespace qv::test
