/*
 * Checks how pictures of several kinds are loaded, stored in a block, drawn and converted.
 * SamplePictures supplies one picture of each kind and BlockOf gives the stored form, which the
 * tests read back, compare byte by byte or damage. The JPEG and DIB tests work below that level
 * and let Python's imaging library read the encoded files, so that an error shared by the encoder
 * and the decoder cannot hide itself.
 */
#include "platform/graphics/picture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drawing_fixtures.h"
#include "platform/files.h"
#include "platform/graphics/dib.h"
#include "platform/graphics/jpeg.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/graphics/picture_drawing.h"
#include "platform/stream.h"
#include "platform/string_list.h"
#include "support/test_support.h"

namespace qv {
namespace {

using namespace test;

/// A picture of each kind showing the quartered image; all but the metafile were encoded by another program.
const std::vector<TPicture>& SamplePictures() {
    // Built on the first call and then shared, so the external converter runs once for each
    // format. Other tests rely on the order: index 1 is the JPEG and index 2 the GIF.
    static const std::vector<TPicture> pictures = [] {
        const TTempFolder folder;
        QuarteredImage(32).save(folder.File("source.png"));
        std::vector<TPicture> result;
        for (const char* name : {"a.bmp", "a.JPEG", "a.gif", "a.ico"}) {
            RunTool("convert", {folder.File("source.png"), folder.File(name)});
            result.emplace_back().LoadFromFile(folder.File(name));
        }
        TMetafileCanvas canvas(32, 32);
        canvas.DrawImage({0, 0, 32, 32}, QuarteredImage(2));
        result.emplace_back(canvas.Finish());
        return result;
    }();
    return pictures;
}

QByteArray BlockOf(const TPicture& picture) {
    TMemoryStream stream;
    WritePicture(stream, picture);
    return stream.Bytes();
}

TEST(Picture, EveryKindComesBackFromItsBlockWithTheNextFieldIntact) {
    for (const TPicture& picture : SamplePictures()) {
        // The extra bytes show that reading stops exactly at the end of the block, whatever the
        // kind.
        TMemoryStream stream(BlockOf(picture) + "next");
        TPicture read;
        StreamPicture(read, stream, true);
        EXPECT_EQ(read.Kind(), picture.Kind());
        EXPECT_EQ(read.Bytes(), picture.Bytes());
        EXPECT_EQ(stream.ReadToEnd(), "next");
        EXPECT_EQ(read.Width(), 32);
        // Pixel 4,4 lies in the red quarter. The margin of 200 allows for JPEG, which does not
        // keep colours exactly.
        EXPECT_GT(qRed(read.Image().pixel(4, 4)) - qBlue(read.Image().pixel(4, 4)), 200);
    }
}

// A block is a 0 byte for no graphic, or a 1 followed by the length of the class name, the name
// and the data. The lengths are octal escapes: \12 is 10 for TJPEGImage. The explicit array sizes
// keep the zero bytes inside the literals.
TEST(Picture, BlockHasItsStoredLayout) {
    EXPECT_EQ(BlockOf({}), QByteArray(1, '\0'));
    EXPECT_EQ(BlockOf({TGraphicKind::Bitmap, {}}), QByteArray("\1\7TBitmap\0\0\0\0", 13));
    EXPECT_EQ(BlockOf({TGraphicKind::Jpeg, "ab"}), QByteArray("\1\12TJPEGImage\2\0\0\0ab", 18));
    // The metafile count includes its own four bytes, so two bytes of data are stored as 6, where
    // the JPEG above stores 2.
    EXPECT_EQ(BlockOf({TGraphicKind::Metafile, "ab"}), QByteArray("\1\11TMetafile\6\0\0\0ab", 17));
    const TPicture& gif = SamplePictures()[2];
    // A GIF has no count, so its end must be found in its own data; what follows that end is not
    // written.
    EXPECT_EQ(BlockOf({TGraphicKind::Gif, gif.Bytes() + "padding"}), "\1\11TGIFImage" + gif.Bytes());

    TPicture picture = gif;
    TMemoryStream stream(QByteArray("\0\1\4TPng", 7));
    ReadPicture(stream, picture);
    // A block without a graphic leaves the target as it was instead of clearing it.
    EXPECT_EQ(picture, gif);
    EXPECT_THAT(ErrorOf([&] { ReadPicture(stream, picture); }).toStdString(), testing::HasSubstr("TPng"));
}

TEST(Picture, FailedLoadKeepsTheGraphic) {
    TMemoryStream jpeg(SamplePictures()[1].Bytes());
    TPicture picture;
    EXPECT_EQ(ErrorOf([&] { LoadPictureFromStream(picture, jpeg, "jpeg"); }), "Unknown extension type");
    // After the unknown extension the picture reports a graphic, but one that holds nothing.
    EXPECT_TRUE(picture.HasGraphic() && picture.IsEmpty());

    // Upper case is accepted here, while the spelling "jpeg" was refused above.
    LoadPictureFromStream(picture, jpeg, "JPG");
    for (const char* extension : {"bmp", "gif", "ico", "emf"}) {
        EXPECT_THROW(LoadPictureFromStream(picture, jpeg, extension), EInvalidGraphic) << extension;
    }
    // Copying from an empty picture changes nothing, so the JPEG survives this as well as the four
    // failed loads.
    CopyPicture(picture, {});
    EXPECT_EQ(picture, SamplePictures()[1]);
}

TEST(Picture, LaterFormatEntryWins) {
    TQVFileFormatsList formats;
    TStringList extensions{"old"};
    formats.GetExtensions(extensions);
    // The list passed in is replaced, so "old" is gone.
    EXPECT_EQ(extensions.Join(","), "wmf,emf,ico,bmp,jpg,gif");
    formats.Add("BMP", "", TGraphicKind::Gif);
    EXPECT_EQ(formats.FindGraphicClass("bmp"), TGraphicKind::Gif);
}

TEST(Picture, DrawsTransparentOrInverted) {
    const TPicture picture(QuarteredImage());
    TBitmapCanvas canvas(48, 16, kColorGray);
    DrawPicture(canvas, {0, 0, 16, 16}, picture, {.Transparent = true});
    DrawPicture(canvas, {16, 0, 32, 16}, picture, {.Inverted = true});
    DrawGraphicToDevice(canvas, {32, 0, 48, 16}, picture, false, false, true);
    EXPECT_EQ(ColorAt(canvas.Image(), 2, 2), kColorRed);
    // The blue lower left quarter is the transparent one, so the gray canvas shows through.
    EXPECT_EQ(ColorAt(canvas.Image(), 2, 12), kColorGray);
    // Red inverted is 0,255,255. The x of 18 is column 2 of the second picture.
    EXPECT_EQ(ColorAt(canvas.Image(), 18, 2), MakeColor(0, 255, 255));
    EXPECT_EQ(ColorAt(canvas.Image(), 34, 12), kColorBlue);
}

TEST(Picture, DamagedBlocksGiveAnErrorOrAPicture) {
    for (const TPicture& sample : SamplePictures()) {
        ForEachDamagedCopy(BlockOf(sample), [](const QByteArray& bytes) {
            TMemoryStream stream(bytes);
            TPicture picture;
            try {
                ReadPicture(stream, picture);
            } catch (const EError&) {
                // A failed read must leave the new picture without a graphic; drawing it
                // afterwards has to work all the same.
                EXPECT_FALSE(picture.HasGraphic());
            }
            TBitmapCanvas canvas(16, 16);
            DrawPicture(canvas, {0, 0, 16, 16}, picture, {.Transparent = true});
        });
    }
}

TEST(Jpeg, WritesItsOptionsAndReadsPrintColors) {
    const TTempFolder folder;
    WriteFile(folder.File("color"), EncodeJpeg(QuarteredImage(32)));
    WriteFile(folder.File("gray"), EncodeJpeg(QuarteredImage(32), {.Grayscale = true, .Progressive = true}));
    EXPECT_EQ(RunPython("import sys\nfrom PIL import Image\n"
                        "color, gray = (Image.open(sys.argv[1] + name) for name in ('/color', '/gray'))\n"
                        "color.convert('CMYK').save(sys.argv[1] + '/inks', 'JPEG')\n"
                        "print(color.mode, 'progressive' in color.info, gray.mode, 'progressive' in gray.info)",
                        {folder.Path()}),
              "RGB False L True");
    // The CMYK file was written by the other library; its upper left must still come out red after
    // decoding and scaling.
    const QImage inks = TPicture(TGraphicKind::Jpeg, ReadFile(folder.File("inks"))).ScaledImage(8, 8);
    EXPECT_GT(qRed(inks.pixel(1, 1)) - qBlue(inks.pixel(1, 1)), 200);
    EXPECT_EQ(DecodeJpeg(ReadFile(folder.File("gray"))).format(), QImage::Format_Grayscale8);
    EXPECT_THROW(EncodeJpeg(QImage()), EInvalidGraphic);
}

TEST(Dib, EveryDepthIsReadByAnotherProgramAndByUs) {
    const TTempFolder folder;
    const QImage image = QuarteredImage(10);
    QStringList files;
    for (const int bitCount : {1, 4, 8, 15, 16, 24, 32}) {
        const QByteArray file = ImageToBmpFile(image, bitCount);
        files.append(folder.File(QString::number(bitCount)));
        WriteFile(files.back(), file);
        const QImage read = BmpFileToImage(file);
        EXPECT_EQ(read.depth() == 1, bitCount == 1);
        // Five bits hold at most 31, which widens to 31 * 8 = 0xF8, so the 15 and 16 bit files may
        // fall short of 0xFF.
        EXPECT_GE(qBlue(read.pixel(9, 9)), 0xF8) << bitCount;
        EXPECT_EQ(qGreen(read.pixel(0, 9)), 0) << bitCount;
    }
    // Pixel 1,8 is in the blue quarter. With one bit per pixel it becomes black, while the six
    // other depths keep it blue.
    EXPECT_EQ(
        RunPython("import sys\nfrom PIL import Image\n"
                  "print(*('%02x%02x%02x' % Image.open(f).convert('RGB').getpixel((1, 8)) for f in sys.argv[1:]))",
                  files),
        "000000 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff");
}

TEST(Dib, RefusesASizeThatTheBitsCannotFill) {
    TDib dib = ImageToDib(QuarteredImage());
    // Byte 6 is the third byte of the little-endian width in the bitmap header, so setting it adds
    // 65536 to the width while the bits stay as they were.
    dib.Info[6] = 1;
    EXPECT_THROW(DibToImage(dib.Info, dib.Bits), EInvalidGraphic);
}

}  // namespace
}  // namespace qv
