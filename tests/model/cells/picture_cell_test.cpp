/*
 * Checks where a picture cell gets its picture from and how it draws it: set directly, from a
 * blob, a file or a web address, then scaled, aligned and copied. Pictures are plain red
 * rectangles whose width tells which one was loaded, and a local server stands in for the web. The
 * last test covers pictures inside a saved record.
 */
#include "model/cells/picture_cell.h"

#include "model/cells/cell_fixture.h"
#include "model/cells/numeric_cell.h"
#include "model/cells/rich_text_cell.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/scope_guard.h"
#include "support/loopback_server.h"

namespace qv::test {
namespace {

using PictureCell = TCellKindTest;

TPicture RedPicture(int width, int height) {
    return TPicture(FilledImage(width, height, Qt::red));
}

// Keeping proportions, 200 by 100 shrinks to 100 by 50 and is centred from 25 to 75, while 50 by
// 50 stays as it is. Without Stretch the 150 by 120 picture is not shrunk, only cut off at the
// area's edge.
TEST_F(PictureCell, FitsAndAlignsWithoutEnlarging) {
    const struct {
        TSize Size;
        bool Stretch, Proportional;
        TQvHAlign HAlign;
        TQvVAlign VAlign;
        TRect Covered;
    } cases[] = {
        {{200, 100}, true, true, TQvHAlign::Center, TQvVAlign::Center, {0, 25, 100, 75}},
        {{100, 400}, true, true, TQvHAlign::Right, TQvVAlign::Top, {75, 0, 100, 100}},
        {{50, 50}, true, true, TQvHAlign::Left, TQvVAlign::Bottom, {0, 50, 50, 100}},
        {{50, 20}, true, false, TQvHAlign::Left, TQvVAlign::Top, {0, 0, 99, 99}},
        {{150, 120}, false, true, TQvHAlign::Right, TQvVAlign::Bottom, {0, 0, 100, 100}},
    };
    for (const auto& test : cases) {
        TQVPicture cell;
        cell.SetPicture(RedPicture(test.Size.Width, test.Size.Height));
        cell.Stretch = test.Stretch;
        cell.Proportional = test.Proportional;
        cell.HAlign = test.HAlign;
        cell.VAlign = test.VAlign;
        EXPECT_EQ(AreaOf(Drawn(cell, {0, 0, 99, 99}), Qt::red), test.Covered);
    }
}

TEST_F(PictureCell, ACopyKeepsInversionAndTransparency) {
    TQVPicture source;
    source.SetPicture(RedPicture(10, 10));
    source.Effect = TQvPictureEffect::Inverted;
    TQVPicture copy;
    copy.AssignCell(source, {.WithText = true});
    // Red inverted is cyan, so the copy has taken over the effect.
    EXPECT_EQ(AreaOf(Drawn(copy, {0, 0, 9, 9}), Qt::cyan), (TRect{0, 0, 10, 10}));

    source.Effect = TQvPictureEffect::None;
    // With this option a picture of a single colour leaves nothing to see, so any red would mean
    // that the copy lost it.
    source.Options = kCellKeepWords;
    copy.AssignCell(source, {.WithText = true});
    EXPECT_TRUE(AreaOf(Drawn(copy, {0, 0, 9, 9}), Qt::red).IsEmpty());
}

TEST_F(PictureCell, LoadsFromBlobsAndFiles) {
    auto& cell = OnlyCell<TQVPicture>();
    cell.SetPicture(RedPicture(3, 3));
    // The cell has no text to load from, so calculating must keep the picture that was set.
    cell.Calculate();
    EXPECT_EQ(cell.Picture.Width(), 3);

    // A blob has no file name to take the kind from. It must be set before the text, because
    // setting the text loads at once.
    cell.Extension = "bmp";
    SetBlob(RedPicture(7, 7).Bytes());
    cell.SetText("=T.B");
    EXPECT_EQ(cell.Picture.Width(), 7);
    SetBlob({});
    cell.Calculate();
    EXPECT_FALSE(cell.Picture.HasGraphic());

    const TTempFolder folder;
    // The name has a non-ASCII character and the extension is in capitals, and both must work.
    WriteFile(folder.File("章.BMP"), RedPicture(9, 9).Bytes());
    cell.SetText(TText(folder.File("章.BMP")));
    EXPECT_EQ(cell.Picture.Width(), 9);
    cell.SetText(TText(folder.File("missing.bmp")));
    // A missing file clears the picture before it, unlike a failed LoadFromUrl, which keeps the
    // old one.
    EXPECT_FALSE(cell.Picture.HasGraphic());
}

// Neither the dot in the query "v=1.2" nor the one in the folder "v1.0" may be taken for the start
// of an extension. "logo" has none, so the cell's own Extension decides.
TEST_F(PictureCell, TakesTheKindOfAUrlFromItsLastSegment) {
    TLoopbackServer server;
    server.Serve("/a.bmp", RedPicture(4, 4).Bytes());
    server.Serve("/a.bmp?v=1.2", RedPicture(4, 4).Bytes());
    server.Serve("/v1.0/logo", RedPicture(5, 5).Bytes());
    auto& cell = OnlyCell<TQVPicture>();
    cell.SetText(TText(server.Url("/a.bmp?v=1.2")));
    EXPECT_EQ(cell.Picture.Width(), 4);

    cell.Extension = "bmp";
    EXPECT_TRUE(cell.LoadFromUrl(server.Url("/v1.0/logo")));
    EXPECT_FALSE(cell.LoadFromUrl(server.Url("/missing.bmp")));
    EXPECT_EQ(cell.Picture.Width(), 5);
}

TEST_F(PictureCell, AnAddressPastTheTransferLimitsLoadsNothing) {
    using namespace std::chrono_literals;
    TLoopbackServer server;
    server.SendEndlessly("/endless.gif");
    server.Trickle("/slow.gif", 10ms);
    server.Serve("/a.bmp", RedPicture(4, 4).Bytes());
    // 200 ms in all and 1 MiB at most, so the test ends quickly. The previous limits return at the
    // end of the scope.
    const TScopedValue limits(HttpLimits(), {.Total = 200ms, .MaxBytes = 1 << 20});
    auto& cell = OnlyCell<TQVPicture>();
    for (const char* path : {"/endless.gif", "/slow.gif"}) {
        // Loads a good picture again in each round, so that the width of 4 shows it outlived the
        // failed load.
        cell.SetText(TText(server.Url("/a.bmp")));
        EXPECT_FALSE(cell.LoadFromUrl(server.Url(path))) << path;
        EXPECT_EQ(cell.Picture.Width(), 4);
    }
}

// The reader has to find the end of each picture from its own bytes. One byte too many or too few
// would garble the rich text and the number that follow.
TEST_F(PictureCell, RecordsWithoutALengthEndWhereTheNextCellBegins) {
    const TTempFolder folder;
    Report.NewTable(4, 1);
    const QStringList files{folder.File("a.ico"), folder.File("a.gif")};
    for (int column = 0; column < files.size(); ++column) {
        // Needs ImageMagick's convert on the machine that runs the tests.
        RunTool("convert", {"-size", "16x16", "xc:red", files[column]});
        static_cast<TQVPicture*>(Report.ReplaceCell({column, 0}, TQVPicture::kClass))
            ->Picture.LoadFromFile(files[column]);
    }
    static_cast<TQVRichText*>(Report.ReplaceCell({2, 0}, TQVRichText::kClass))->RichEdit.SetPlainText("金额");
    Report.ReplaceCell({3, 0}, TQVNumeric::kClass)->SetFloat(12.5);

    LoadRecord(Report, RecordOf(Report));
    // Compared byte for byte with the file, so the picture is stored as it came and not encoded
    // anew.
    EXPECT_EQ(Cell(0, 0).SourcePicture()->Bytes(), ReadFile(files[0]));
    EXPECT_EQ(Cell(0, 1).SourcePicture()->Bytes(), ReadFile(files[1]));
    EXPECT_EQ(static_cast<TQVRichText&>(Cell(0, 2)).RichEdit.PlainText(), "金额");
    EXPECT_EQ(Cell(0, 3).GetFloat(), 12.5);
}

}  // namespace
}  // namespace qv::test
