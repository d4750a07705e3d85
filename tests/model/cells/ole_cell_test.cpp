/*
 * Builds small compound files in memory with a cached picture, and checks how a cell loads, draws,
 * keeps and edits them. Storage makes the file and Block wraps it the way a cell's record or a
 * database blob holds it. No OLE server takes part: what is drawn comes from the cached picture
 * alone.
 */
#include "model/cells/ole/ole_cell.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>

#include "model/cells/cell_fixture.h"
#include "platform/compound_file.h"
#include "platform/files.h"
#include "support/scripted_prompts.h"
#include "support/user_input.h"

namespace qv::test {
namespace {

using OleCell = TCellKindTest;

constexpr TRect kArea{0, 0, 100, 100};

/// A storage whose cached picture is a red metafile of that size, in 0.01 mm.
QByteArray Storage(int width = 5000, int height = 2500) {
    const QByteArray metafile = QByteArray::fromHex(
        "0100 0900 0003 2c000000 0100 07000000 0000"
        "05000000 0b02 0000 0000   05000000 0c02 6400 6400"      // window origin and extent
        "07000000 fc02 0000 ff000000 0000   04000000 2d01 0000"  // a red brush
        "09000000 1d06 2100f000 6400 6400 0000 0000   03000000 0000");
    TMemoryStream cache;
    // The last three values are the picture's size and the metafile's length, so the metafile has
    // to follow directly.
    for (const int field : {-1, 3, 4, 1, -1, 0, 0, width, height, static_cast<int>(metafile.size())}) {
        cache.WriteInteger(field);
    }
    cache.WriteBytes(metafile);
    // The name of the picture's stream begins with the character of code 2, written here as an
    // octal escape.
    return MakeCompoundFile({{"Contents", "private"}, {"\2OlePres000", cache.View()}});
}

// A mark, a number, the length and then the storage itself. A blob without the mark is refused.
QByteArray Block(const QByteArray& storage) {
    TMemoryStream block;
    block.WriteBytes("BDOC");
    block.WriteInteger(1);
    block.WriteInteger(static_cast<int>(storage.size()));
    block.WriteBytes(storage);
    return block.Bytes();
}

// At 96 dots per inch, 50 by 25 mm is 189 by 94 pixels. Natural is cut off at 100 wide, Center
// leaves 3 rows above and below, and Scale shrinks the height to 49.
TEST_F(OleCell, DrawsTheCachedPictureInEachSizeMode) {
    auto& cell = OnlyCell<TQVOLE>();
    SetBlob(Block(Storage()));
    cell.SetText("=T.B");
    const std::pair<TQvOleSizeMode, TRect> cases[] = {
        {TQvOleSizeMode::Natural, {0, 0, 100, 94}},
        {TQvOleSizeMode::Center, {0, 3, 100, 97}},
        {TQvOleSizeMode::Scale, {0, 25, 100, 74}},
        {TQvOleSizeMode::Stretch, kArea},
    };
    for (const auto printType : {TQvPrintMethodType::qvptMetafile, TQvPrintMethodType::qvptBitmap}) {
        for (const auto& [mode, covered] : cases) {
            cell.SizeMode = mode;
            cell.PrintType = printType;
            // Drawing a copy shows that the storage, size mode and print type all pass through
            // AssignCell.
            TQVOLE copy;
            copy.AssignCell(cell, {});
            EXPECT_EQ(AreaOf(Drawn(copy, kArea), Qt::red), covered);
        }
    }
}

TEST_F(OleCell, KeepsEvenWhatItCannotShow) {
    // One storage has a picture of size 0 by 0, which gives Scale no ratio to work with, and the
    // other is no compound file at all.
    for (const QByteArray& storage : {Storage(0, 0), QByteArray("no compound file")}) {
        auto& cell = OnlyCell<TQVOLE>();
        TMemoryStream block(Block(storage));
        cell.OleContainer.LoadFromStream(block);
        cell.SizeMode = TQvOleSizeMode::Scale;
        EXPECT_EQ(Drawn(cell, kArea), FilledImage(300, 200, Qt::white));
        LoadRecord(Report, RecordOf(Report));
        // The bytes must come back unchanged after loading and saving, even though nothing could
        // be drawn.
        EXPECT_TRUE(RecordOf(Report).contains(QByteArray::fromHex("010200") + Block(storage)));
    }
}

TEST_F(OleCell, ANullBlobEmptiesItAndAForeignOneFails) {
    auto& cell = OnlyCell<TQVOLE>();
    SetBlob(Block(Storage()));
    cell.SetText("'T.B");
    // Setting the text has already loaded the blob. After the blob changes, Calculate is needed to
    // read it again.
    ASSERT_FALSE(cell.OleContainer.IsEmpty());
    SetBlob({});
    cell.Calculate();
    EXPECT_TRUE(cell.OleContainer.IsEmpty());
    SetBlob("something else");
    EXPECT_EQ(ErrorOf([&] { cell.Calculate(); }), "Invalid stream format");
}

TEST_F(OleCell, TheDialogInsertsAFileAndSaysThatNoServerCanEditIt) {
    const TTempFolder folder;
    WriteFile(folder.File("drawing.bin"), Storage());
    WriteFile(folder.File("notes.txt"), "text");
    TScriptedPrompts prompts;
    // The picks are handed out in this order, one for each time the insert command asks for a
    // file.
    prompts.Files = {{folder.File("drawing.bin")}, {folder.File("notes.txt")}};
    prompts.Dialogs.emplace_back([](QDialog& dialog) {
        // The test depends on the object names and on the order of the label's commands.
        const QList<QAction*> commands = dialog.findChild<QLabel*>("OleContainer1")->actions();
        commands[0]->trigger();
        commands[0]->trigger();
        commands[1]->trigger();
        dialog.findChild<QComboBox*>("cbSizeMode")->setCurrentText("伸缩");
        Screenshot(dialog, "ole_form");
        dialog.accept();
    });
    auto& cell = OnlyCell<TQVOLE>();
    cell.Edit();
    EXPECT_EQ(prompts.Messages.filter("OLE 服务器").size(), 2);
    // The drawing still fills the area, so the text file picked second has not replaced it.
    EXPECT_EQ(AreaOf(Drawn(cell, kArea), Qt::red), kArea);
}

}  // namespace
}  // namespace qv::test
