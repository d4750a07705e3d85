/*
 * Checks that report templates survive saving and loading through records, files, hexadecimal
 * text, a blob field and a server, and that damaged input is refused. Current records come from
 * saving the fixture's Report and go to a second report or an outside script, while TOldRecord
 * lays out old ones field by field. Several tests load into the same report repeatedly, so a load
 * has to replace what the previous one left.
 */
#include <QRandomGenerator>

#include "model/cells/numeric_cell.h"
#include "model/data/data_list.h"
#include "model/data/variants.h"
#include "model_fixture.h"
#include "platform/data/memory_table.h"
#include "platform/files.h"
#include "platform/graphics/painter_canvas.h"
#include "support/loopback_server.h"
#include "support/report_fixture.h"
#include "support/scripted_prompts.h"

namespace qv::test {
namespace {

/// Writes the records of any version by hand.
class TOldRecord {
public:
    explicit TOldRecord(int version) : FVersion(version) {}

    /// The master's position of the one cell, then those of the cells it covers.
    std::vector<int> Links{-1, -1, 0};
    int KindCode = 1236;

    // Appends to FOut, so one object yields one record. The tag is passed in because it does not
    // follow from the version: 8 goes with 0xAA8F but 12 with 0xAA21.
    QByteArray Page(std::uint16_t tag) {
        FOut.WriteWord(tag);
        Integers({100, 794, 1123, 0});
        Bytes({0, 0});
        Integers({9, 2100, 2970});
        Bytes({0});
        BytesAbove(4, {1});
        Integers({76, 76, 76, 76, 200, 200, 200, 200, 2});
        BytesAbove(6, {1, 0});
        BytesAbove(7, {0, 0, 0, 0, 0, 0});
        IntegersAbove(17, {IfLockGrid});
        IntegersAbove(27, {kColorBlue});
        Integers({4711});
        IntegersAbove(18, {3});
        TQvPgHeadFoot().SaveToStream(FOut);
        TQvPgHeadFoot().SaveToStream(FOut);
        Integers({1, 1});
        FOut.WriteWord(KindCode);
        Integers({0, 20, 25, 76, 76, 76, 176, 101});
        BytesAbove(11, {kRowVisible});
        Cell();
        BytesAbove(7, {0, 0});
        BytesAbove(19, {1, 0});
        IntegersAbove(7, {kColorWhite, 0});
        IntegersAbove(12, {0});
        BytesAbove(31, {0, 0});
        if (FVersion > 5) {
            FOut.WriteString("旧页");
            Integers({0});
        }
        return FOut.Bytes();
    }

private:
    void Cell() {
        IntegersAbove(7, {0, 0, 0, 130, 22, 0});
        BytesAbove(7, {0, 0});
        // The third value is the fill colour from version 8 on. Older records carry it further
        // down, right after the font colour.
        IntegersAbove(7, {1, 0, kColorRed, 0x22E, 0, 0, 0, 0xFFFF, 0, 2, 1});
        BytesAbove(7, {0});
        Integers({5, 0, 76, 100, 76, 76, 176, 101, 82, 80, 170, 95, 0, 20, 0});
        // Two bytes, low one first, making 19: the text height expected above version 21, where
        // older records give 20.
        BytesAbove(21, {19, 0});
        for (int side = 0; side < 4; ++side) {
            // Above version 3 one integer packs a border: 0x0102 is width 2 in the low byte and
            // style 1 above it, followed by colour 7. Older records use separate integers. Side 0
            // is the left one and must load as absent, even from the old flag 0x100, which is not
            // zero as a whole but has a zero low byte.
            FVersion > 3 ? Integers({side == 0 ? 0x0502 : 0x0102, 7}) : Integers({side == 0 ? 0x100 : 1, 2, 1, 7});
        }
        // Width 1 and style 2, packed in the same way or written apart; both forms must load as a
        // dotted diagonal.
        FVersion > 3 ? Integers({0x100, 8, 0x0201}) : Integers({0x100, 8, 1, 2});
        FVersion > 7 ? Integers({kColorGreen}) : Integers({kColorGreen, kColorRed});
        FVersion > 3 ? Bytes({2, 0}) : Integers({2, 0});
        BytesAbove(22, {3, 21});
        IntegersAbove(26, {0, 0, 0});
        FOut.WriteString("=金额\r\n");
        FVersion > 28 ? FOut.WriteWideString(u"十二") : FOut.WriteString("十二");
        FOut.WriteString("0.00");
        Bytes({0, 2});
        FOut.WriteValue(TFont("黑体", 12).ToLogFont());
        BytesAbove(8, {1});
        IntegersAbove(9, {0});
        BytesAbove(17, {4, 0});
        Integers(Links);
    }

    void Integers(const std::vector<int>& values) { IntegersAbove(0, values); }
    void Bytes(const std::vector<int>& values) { BytesAbove(0, values); }

    // The bound is the last version without the field, so IntegersAbove(27, ...) writes from
    // version 28 on. It must match the reader's bound, or everything after the field is read from
    // the wrong place.
    void IntegersAbove(int version, const std::vector<int>& values) {
        for (const int value : FVersion > version ? values : std::vector<int>()) {
            FOut.WriteInteger(value);
        }
    }

    void BytesAbove(int version, const std::vector<int>& values) {
        for (const int value : FVersion > version ? values : std::vector<int>()) {
            FOut.WriteByte(value);
        }
    }

    int FVersion;
    TMemoryStream FOut;
};

class TemplateStream : public TModelTest {
protected:
    // Rectangles and points give the column first, Cell gives the row first. MergeRect({0, 0, 0,
    // 1}) thus joins rows 0 and 1 of column 0, and ReplaceCell({1, 0}, ...) changes the cell that
    // Cell(0, 1) returns.
    void BuildSample() {
        Report.NewTable(2, 2);
        Report.MergeRect({0, 0, 0, 1})->SetText("名称");
        Report.ReplaceCell({1, 0}, TQVNumeric::kClass)->SetText("2.5");
        Cell(1, 1).SetText("=1+2");
        Cell(0, 0).FrameWidth = 0.5;
        Cell(0, 1).FrameWidth = 3;
        Cell(1, 1).FrameWidth = 12;
        TQvReportCell& title = AddFreeCell("Title");
        title.Script = {"begin Hide() end"};
        title.FrameWidth = 0.005F;
        Report.Header.RichText.SetPlainText("第&[页码]页");
        Report.Macros.Add({"M", "1", "备注"});
        Report.Variants->SetVariable("单位", 1);
        TQvPage& dialog = Report.AddPage(std::make_unique<TQvPage>());
        dialog.PageType = TQvPageType::ptDialog;
        dialog.PageName = "对话框1";
        Report.UpdateAllRows();
    }

    TTempFolder Folder;
};

TEST_F(TemplateStream, IndependentReaderUnderstandsTheRecord) {
    BuildSample();
    Report.SaveToFile(Folder.File("a.qpt"));
    // A separate script reads the file, because a mistake shared by saving and loading would
    // cancel out in a round trip. Cell_1_1 lists (1, 0) as covered and Cell_2_1 points back to (0,
    // 0), both as row and column. Frame widths appear as stored: 0.5 as 500, 12 as 12000, but 3 as
    // plain 3.
    EXPECT_EQ(
        RunTool("/usr/bin/python3", {SourcePath("tests/model/template_reader.py"), Folder.File("a.qpt")}).toStdString(),
        "AE30 100 794 1123 9 2100 2970 1225\n"
        "980|Cell_1_1|500|76|321|'名称\\r\\n'|''|宋体|(-1, -1)|[(1, 0)]|\n"
        "747|Cell_1_2|3|397|321|'2.5\\r\\n'|''|宋体|(-1, -1)|[]|2.5\n"
        "980|Cell_2_1|1|76|321|''|''|宋体|(0, 0)|[]|\n"
        "980|Cell_2_2|12000|397|321|'=1+2\\r\\n'|'3'|宋体|(-1, -1)|[]|\n"
        "980|Title|0|0|0|''|''|宋体|(-1, -1)|[]|\n"
        "主页面 [(1, 'M', '1', '备注')] ['单位']\n"
        "AE30 100 794 1123 9 2100 2970 1225\n"
        "对话框1 [] []\n");
}

TEST_F(TemplateStream, ShownValueIsStoredBesideAnEmptyTextOrAFormulaOnly) {
    struct TCase {
        TStringList Memo;
        QString Loaded;  // the shown value after reading the record back
    };
    // The start of the whole text decides. The lines "" and "=1" begin with a line break, so they
    // count as plain text and replace the shown value, whereas a leading equals sign or apostrophe
    // keeps the stored one.
    const TCase cases[] = {
        {{}, "显示"},       {{"", ""}, "显示"},     {{"=1+2"}, "显示"},       {{"'账.数量"}, "显示"},
        {{"金额"}, "金额"}, {{"", "=1"}, "\r\n=1"}, {{"a", "=1"}, "a\r\n=1"},
    };
    Report.NewTable(1, 1);
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Memo.Text().Utf8());
        Cell(0, 0).Memo = test.Memo;
        Cell(0, 0).DisplayValue = "显示";
        TQvReport copy;
        LoadRecord(copy, RecordOf(Report));
        EXPECT_EQ(copy.GetCell(0, 0)->DisplayValue, test.Loaded);
    }
}

TEST_F(TemplateStream, FrameWidthsReadBackAsThemselvesOrNone) {
    // Small stored integers stand for whole units, as 3 does. A width of 0.005 would be 5 in
    // thousandths and could not be told from them, so it reads back as none, as does 0.0104. At 11
    // thousandths 0.011 survives, and a negative width counts as none.
    const std::pair<float, float> cases[] = {{0, 0},      {0.5F, 0.5F}, {3, 3},           {12, 12},
                                             {0.005F, 0}, {0.0104F, 0}, {0.011F, 0.011F}, {-0.5F, 0}};
    Report.NewTable(1, 1);
    TQvReport copy;
    for (const auto& [width, readBack] : cases) {
        Cell(0, 0).FrameWidth = width;
        LoadRecord(copy, RecordOf(Report));
        EXPECT_FLOAT_EQ(copy.GetCell(0, 0)->FrameWidth, readBack) << width;
    }
}

TEST_F(TemplateStream, HexadecimalTextRoundTripsByteForByte) {
    BuildSample();
    TText hex;
    TText again;
    TQvReport copy;
    // The extra F is half a byte, which loading ignores. The && runs from left to right, so hex is
    // filled before it is loaded.
    ASSERT_TRUE(Report.SaveToHexString(hex) && copy.LoadFromHexString(hex + "F") && copy.SaveToHexString(again));
    EXPECT_EQ(again, hex);
    EXPECT_EQ(copy.GetCell(0, 0)->FrameWidth, 0.5);
    EXPECT_FALSE(copy.LoadFromHexString(""));
    // The first byte, 30, is valid, but X is no hexadecimal digit. That raises an exception, while
    // empty text only returns false.
    EXPECT_THROW(copy.LoadFromHexString("30AX"), EConvertError);
}

TEST_F(TemplateStream, OldVersionsLoadAndSaveAsTheCurrentOne) {
    // The versions fall on both sides of many bounds in TOldRecord: 28 still has the narrow shown
    // value, for example, and 30 the wide one.
    const std::pair<int, std::uint16_t> versions[] = {{3, 0xAA8A},  {5, 0xAA8C},  {7, 0xAA8E},  {8, 0xAA8F},
                                                      {12, 0xAA21}, {18, 0xAF22}, {22, 0xAC23}, {25, 0xAC24},
                                                      {28, 0xAE25}, {30, 0xAE27}, {32, 0xAE29}};
    for (const auto& [version, tag] : versions) {
        SCOPED_TRACE(version);
        TMemoryStream stream(TOldRecord(version).Page(tag));
        Report.LoadFromStream(stream);
        // A bound that differs from the reader's would leave bytes over or run past the end.
        EXPECT_EQ(stream.Remaining(), 0);
        EXPECT_TRUE(RecordOf(Report).startsWith("\x30\xAE"));
        EXPECT_EQ(Report.AutoPageHeight, version >= 5);
        EXPECT_EQ(Report.BackColor, version > 27 ? kColorBlue : kColorNone);

        const TQvReportCell& cell = Cell(0, 0);
        EXPECT_EQ(cell.GetText().Wide() + cell.DisplayValue, "=金额十二");
        EXPECT_EQ(cell.GetFont(), TFont("黑体", 12, 0, kColorGreen));
        EXPECT_EQ(cell.FillColor, kColorRed);
        EXPECT_FALSE(cell.HasBorder(TQvSide::Left));
        EXPECT_EQ(cell.GetBorder(TQvSide::Top), (TQvCellBorder{2, TQvLineStyle::Dash, 7}));
        EXPECT_EQ(cell.DiagonalStyle, TQvLineStyle::Dot);
        EXPECT_EQ(cell.HAlign, TQvHAlign::Right);
        EXPECT_EQ(cell.TextHeight, version > 21 ? 19 : 20);
        EXPECT_EQ(cell.CharExtra + cell.LineExtra, version > 22 ? 3 : 0);
    }
}

TEST_F(TemplateStream, DamagedRecordsAreRefused) {
    // The tag is stored low byte first, so these two bytes are the 1234 that the message quotes.
    EXPECT_EQ(ErrorOf([&] { LoadRecord(Report, "\x34\x12"); }), "打开文档错误, 要打开的文档是不可识别的格式!1234");

    TOldRecord unknownKind(30);
    unknownKind.KindCode = 1;
    EXPECT_EQ(ErrorOf([&] { LoadRecord(Report, unknownKind.Page(0xAE27)); }),
              "本报表含有未加载的单元格对象，无法打开模板！");
    EXPECT_EQ(Report.Version, kCurrentVersion);

    // The table's one cell is at (0, 0). In turn: a master outside the table, a cell that is its
    // own master, a cell that covers itself, and one that covers a place outside the table.
    for (const std::vector<int>& links : {std::vector{5, 0, 0}, {0, 0, 0}, {-1, -1, 1, 0, 0}, {-1, -1, 1, 0, 9}}) {
        TOldRecord record(30);
        record.Links = links;
        EXPECT_THROW(LoadRecord(Report, record.Page(0xAE27)), EStreamError);
    }
}

TEST_F(TemplateStream, MutatedRecordsLoadOrFailCleanly) {
    BuildSample();
    const QByteArray record = RecordOf(Report);
    QRandomGenerator random(1);
    TBitmapCanvas canvas(50, 50);
    for (int round = 0; round < 400; ++round) {
        // Every eighth round cuts the record short, possibly to nothing, hence the check for empty
        // before a byte is picked.
        QByteArray damaged = round % 8 == 0 ? record.left(random.bounded(record.size())) : record;
        for (int change = 0; change < 3 && !damaged.isEmpty(); ++change) {
            damaged[random.bounded(damaged.size())] = "\x00\x01\x7F\x80\xFF"[random.bounded(5)];
        }
        try {
            // Only EError is accepted as a refusal; another exception fails the test. Report is
            // not reset between rounds, so a load that stops halfway must leave it fit to be
            // updated, drawn and saved.
            LoadRecord(Report, damaged);
        } catch (const EError&) {
            // What was read must still hold together.
        }
        Report.UpdateAllRows();
        for (const TQvReportCell* cell : Report.GetCellsInRect({0, 0, 1, 1}, false)) {
            cell->DrawCellFrame(canvas, true);
        }
        EXPECT_TRUE(RecordOf(Report).startsWith("\x30\xAE"));
    }
}

TEST_F(TemplateStream, TenSubPagesAtMostAndEndlessNestingDoesNotLoad) {
    for (int i = 0; i < kMaxSubPages; ++i) {
        AddSubPage(Report, "子表" + TText::Number(i + 1));
    }
    EXPECT_EQ(ErrorOf([&] { Report.AddPage(std::make_unique<TQvPage>()); }), "每个页面最多只能有10个子页面!");
    TQvReport copy;
    copy.AssignReport(Report, true);
    EXPECT_EQ(copy.PageCount(), kMaxSubPages);

    // Eleven stored sub-pages are read as none, and saved so.
    TMemoryStream withoutPages;
    Report.WriteToStream(withoutPages, false);
    TMemoryStream stored;
    // The last four bytes are the count of sub-pages, zero here. They give way to 11 and eleven
    // pages; only ten exist, so the modulo writes the first one twice.
    stored.WriteBytes(withoutPages.Bytes().chopped(4));
    stored.WriteInteger(kMaxSubPages + 1);
    for (int i = 0; i <= kMaxSubPages; ++i) {
        stored.WriteBytes(RecordOf(Report.GetPage(i % kMaxSubPages)));
    }
    LoadRecord(copy, stored.Bytes());
    EXPECT_EQ(copy.PageCount(), 0);
    EXPECT_EQ(RecordOf(copy), withoutPages.Bytes());
    copy.SaveToFile(Folder.File("a.qpt"));
    EXPECT_EQ(
        RunTool("/usr/bin/python3", {SourcePath("tests/model/template_reader.py"), Folder.File("a.qpt")}).toStdString(),
        "AE30 100 794 1123 9 2100 2970 1225\n主页面 [] []\n");

    Report.ClearPages();
    // Each new page goes into the one before, making a chain 300 deep. No page has more than one
    // child, so the limit of ten is not what refuses it.
    TQvReport* deepest = &Report;
    for (int i = 0; i < 300; ++i) {
        deepest = &deepest->AddPage(std::make_unique<TQvPage>());
    }
    EXPECT_THROW(copy.AssignReport(Report, true), EStreamError);
}

TEST_F(TemplateStream, SchemaAndVariableNamesOutliveSubPagesAndScratchPages) {
    BuildSample();
    TMemoryTable orders;
    orders.FieldDefs = {{"Amount", TFieldType::ftFloat}};
    orders.Open();
    Report.DataSets->SetDataSet("Orders", &orders);
    // Spaces around a name are ignored, so Amount gets the label. Other is not a field of the
    // table and has to be tolerated.
    Report.SetFieldDisplayLabels("Orders", " Amount ,Other", "金额");

    TQvReport loaded;
    LoadRecord(loaded, RecordOf(Report));
    {
        // Uses the data sets and variables of loaded. Assigning, clearing and destroying it must
        // not take them away, which the checks after the block show.
        TQvReport scratch;
        scratch.ShareDataOf(loaded);
        scratch.AssignReport(Report, false);
        scratch.ClearObjects();
    }
    EXPECT_TRUE(loaded.DataSets->FindField("Orders.金额"));
    EXPECT_TRUE(loaded.GetPage(0).Variants->FindVariable("单位"));
    TQvReport copy;
    copy.AssignReport(Report, true);
    EXPECT_TRUE(copy.DataSets->FindField("Orders.金额"));
    EXPECT_TRUE(copy.GetPage(0).Variants->FindVariable("单位"));
    loaded.ClearObjects();
    EXPECT_EQ(loaded.DataSets->Count() + loaded.Variants->Count(), 0);
}

// Throws when its turn to be written comes, which breaks a save off partway.
class TUnsavableCell : public TQvReportCell {
    void SaveToStream(TStream& /*stream*/) const override { throw EError("full"); }
};

TEST_F(TemplateStream, FailedSaveLeavesItsTargetWhole) {
    TMemoryTable table;
    table.FieldDefs = {{"Template", TFieldType::ftBlob}};
    table.Open();
    TField& blob = table.Field(0);
    const QString file = Folder.File("a.qpt");
    Report.NewTable(1, 3);
    Report.SaveToFile(file);
    Report.BlobField = &blob;
    ASSERT_TRUE(Report.Save());
    EXPECT_FALSE(table.IsEditing());

    Report.AddObject(std::make_unique<TUnsavableCell>());
    EXPECT_THROW(Report.SaveToFile(file), EError);
    EXPECT_THROW(Report.Save(), EError);
    // Both were saved with the same content, so this fails if just one was touched. The load below
    // shows that they were not both damaged: the three rows are still there.
    EXPECT_EQ(ReadFile(file), blob.AsBytes());
    Report.LoadFromBlobField(blob);
    EXPECT_EQ(Report.RowCount(), 3);
}

TEST_F(TemplateStream, SaveChoosesItsTargetAndReportsChangedCells) {
    TScriptedPrompts prompts;
    Report.NewTable(2, 1);
    Cell(0, 1).SetText("旧");
    // No target is set and no file name is scripted yet, so there is nowhere to save.
    EXPECT_FALSE(Report.Save());
    prompts.Files.push_back({Folder.File("b.QPT")});
    ASSERT_TRUE(Report.Save());
    // Capital .QPT is not taken as the extension, so .qpt was added to the chosen name.
    Report.LoadFromFile(Folder.File("b.QPT.qpt"));

    std::vector<TText> changes;
    Report.OnModify = [&](TQvReport&, int, int column, const TText& before, const TText& after) {
        changes.push_back(TText::Number(column) + before + after);
    };
    Cell(0, 1).SetText("新");
    // Saving a read-only report succeeds without calling OnModify, and the change stays pending:
    // once ReadOnly is off, the next save reports column 1 going from 旧 to 新.
    Report.ReadOnly = true;
    EXPECT_TRUE(Report.Save());
    EXPECT_TRUE(changes.empty());
    Report.ReadOnly = false;
    EXPECT_TRUE(Report.Save());
    EXPECT_EQ(changes, std::vector<TText>{"1旧新"});

    Report.PostToServer = true;
    Report.LoadUrl = "http://localhost/b.qpt";
    EXPECT_FALSE(Report.Save());
    EXPECT_EQ(prompts.Messages, QStringList{"保存到服务器失败!请指定PostUrl地址!"});
}

TEST_F(TemplateStream, TemplateFromAServerIsPostedBackUnderItsName) {
    Report.NewTable(2, 3);
    TLoopbackServer server;
    server.Serve("/forms/my%20file.qpt", RecordOf(Report));
    server.Serve("/save", "");

    TQvReport loaded;
    loaded.LoadFromURL(server.Url("/forms/my%20file.qpt"));
    loaded.PostUrl = server.Url("/save");
    loaded.PostToServer = true;
    ASSERT_TRUE(loaded.Save());
    // The name is the last part of the address loaded from, sent back still encoded, with %20 and
    // not a space.
    EXPECT_EQ(server.Requests.back().Target, "/save?my%20file.qpt");
    EXPECT_EQ(server.Requests.back().Body, RecordOf(Report));
}

}  // namespace
}  // namespace qv::test
