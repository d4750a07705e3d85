/*
 * Checks the objects that the engine hands to a host: cells, rows, floating objects, sub-pages and
 * preview options. Values go in through late-bound properties and are read back the same way or
 * looked up in the report behind the engine. These objects refer to parts of the engine without
 * keeping them alive, so they fail once a preparation or the engine's end has taken their target
 * away.
 */
#include "engine_fixture.h"

namespace qv::test {
namespace {

using EngineParts = TEngineTest;

TEST_F(EngineParts, CellPropertiesReadBackWhatWasWritten) {
    Report().NewTable(2, 2);
    const TDispatch cell = Cell(1, 0);
    const std::pair<const char*, TVariant> properties[] = {
        {"FontColor", 0xFF},      {"FillColor", 0xFF00}, {"Text", "文字"},      {"FontSize", 14},
        {"FontName", "黑体"},     {"FontBold", true},    {"FontItalic", false}, {"FontUnderline", true},
        {"FontStrikeOut", false}, {"AutoMerge", true},   {"Height", 70},        {"Tag", "零"},
        {"CellTag1", "一"},       {"CellTag2", "二"},    {"CellTag3", "三"},
    };
    // Everything is written before anything is read, so a property that overwrites another, say
    // CellTag1 and Tag, would be noticed.
    for (const auto& [name, value] : properties) {
        cell.Put(name, value);
    }
    for (const auto& [name, value] : properties) {
        EXPECT_EQ(cell.Get(name).Value(), value) << name;
    }

    const TQvReportCell& stored = *Report().GetCell(1, 0);
    // The four font switches share one set of bits: bold and underline were put to true, the other
    // two to false.
    EXPECT_EQ(stored.GetFont().Style, kFontBold | kFontUnderline);
    EXPECT_EQ(stored.AutoMerge, TQvAutoMerge::WithinLeftBlock);
    const TDispatch row = Engine.Object("GetRow", {1});
    // A height written to a cell is the height of its row.
    EXPECT_EQ(row.Get("Height").ToInteger(), 70);
    EXPECT_EQ(row.Object("Cell", {0}).Get("CellTag2").Wide(), "二");
}

TEST_F(EngineParts, ACellComputesWithItsOwnEnginesVariables) {
    MakeColumn({"=Rate*2"});
    const auto other = TEngineCore::Create();
    // The other engine binds its parser last. If a cell asked the latest parser instead of its own
    // engine's, Rate would be unknown; with 21 it gives 42.
    other->Report.BindParser();
    Engine.Call("AddVariable", {"Rate", 21});
    Engine.Object("GetRow", {0}).Call("Calculate");
    EXPECT_EQ(Cell(0, 0).Get("ValueText").Wide(), "42");
}

TEST_F(EngineParts, ObjectsAndSubPagesAreFoundOrRefused) {
    MakeColumn({""});
    TQvPage& dialog = Report().AddPage(std::make_unique<TQvPage>());
    dialog.PageType = TQvPageType::ptDialog;
    Report().AddObject(std::make_unique<TQvReportCell>()).Name = "Memo1";
    dialog.AddObject(std::make_unique<TQvReportCell>()).Name = "Memo2";

    const TDispatch memo = Engine.Object("FindObject", {"MEMO1"});
    const int width = memo.Get("Width").ToInteger();
    // An object's width is not changed by the host and the write passes without an error, while
    // the height is taken.
    memo.Put("Width", width + 50);
    memo.Put("Height", 90);
    EXPECT_EQ(memo.Get("Width").ToInteger(), width);
    EXPECT_EQ(Engine.Object("GetObject", {0}).Get("Height").ToInteger(), 90);

    const TDispatch page = Engine.Object("GetSubReport", {0});
    EXPECT_TRUE(page.Call("GetIsDialog").ToBoolean());
    // Memo2 lies on the dialog page, yet neither the page nor the engine gives it out. The result
    // is an empty object, not a failure, as for a cell outside the table.
    EXPECT_FALSE(page.Object("GetObjectByName", {"Memo2"}));
    EXPECT_FALSE(Engine.Object("FindObject", {"Memo2"}));
    EXPECT_FALSE(Cell(0, 1));
    for (const char* member : {"GetRow", "GetObject", "GetSubReport"}) {
        // There is one row, one object and one sub-page, so 0 is the sole valid index and these
        // two are its neighbours.
        for (const int index : {-1, 1}) {
            EXPECT_EQ(StatusOfCall([&] { Engine.Call(member, {index}); }), E_UNEXPECTED) << member;
        }
    }
}

TEST_F(EngineParts, ReferencesFailOnceTheirTargetIsGone) {
    MakeColumn({"甲"});
    const TDispatch row = Engine.Object("GetRow", {0});
    const TDispatch cell = Cell(0, 0);
    ASSERT_EQ(Code("PrepareReport"), kNoError);
    // Preparing replaces the template's rows and cells. The text comes back the same, but
    // references taken earlier no longer have a target.
    EXPECT_EQ(StatusOfCall([&] { row.Get("Index"); }), E_UNEXPECTED);
    EXPECT_EQ(StatusOfCall([&] { cell.Put("Text", "乙"); }), E_UNEXPECTED);

    const TDispatch builder = Engine.Object("GlobalDataBuilder");
    const TDispatch options = Engine.Object("PreviewOptions");
    // Engine, builder and options are still held here. None of them keeps the core alive, and
    // calls through them must fail cleanly.
    Core.reset();
    EXPECT_EQ(StatusOfCall([&] { Code("PrepareReport"); }), E_UNEXPECTED);
    EXPECT_EQ(StatusOfCall([&] { builder.Call("GetTableCount"); }), E_UNEXPECTED);
    EXPECT_EQ(StatusOfCall([&] { options.Get("Title"); }), E_UNEXPECTED);
}

TEST_F(EngineParts, EachPreviewOptionOwnsOneBit) {
    const TDispatch options = Engine.Object("PreviewOptions");
    const char* names[] = {"ShowOpen",     "ShowSave",   "ShowPagesetup", "ShowApplyEdit", "ShowExportXls", "ShowPrint",
                           "ShowPrintCur", "ShowCancel", "ShowPageSize",  "ShowZoomIn",    "ShowZoomOut",   "ShowFirst",
                           "ShowPrior",    "ShowNext",   "ShowLast",      "ShowExportPDF"};
    // The order of the names is the order of the bits: ShowOpen clears bit 0, ShowExportPDF bit
    // 15. Each option is switched on again, so the next comparison expects a single cleared bit.
    for (int bit = 0; const char* name : names) {
        options.Put(name, false);
        EXPECT_EQ(Report().PreviewOptions.Buttons, TQvPreviewButtons().set().reset(bit++)) << name;
        EXPECT_FALSE(options.Get(name).ToBoolean());
        options.Put(name, true);
    }
    EXPECT_EQ(options.Get("Title").Wide(), "报表预览");
    Engine.Put("HideProgress", false);
    EXPECT_TRUE(Engine.Get("ShowProgress").ToBoolean());
}

}  // namespace
}  // namespace qv::test
