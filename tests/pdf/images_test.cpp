/*
 * Puts pictures into documents and compares what comes back out, pixel by pixel or byte by byte.
 * An image is first added to the document, which yields an index, and is then drawn or used as a
 * mask through that index. The finished file is unpacked with pdfimages and qpdf, while the CCITT
 * encoder is also called directly to pin its exact bits. The last test goes through the refusals
 * for options that do not suit an image.
 */
#include "pdf/images.h"

#include <random>

#include <QRegularExpression>

#include "pdf/ccitt.h"
#include "pdf_fixture.h"
#include "platform/graphics/picture.h"

namespace qv::test {
namespace {

using PdfImages = TPdfTest;

/// Has runs of every length in both colours, and rows that differ from the one above by little and by much.
QImage FaxPattern() {
    constexpr int kWidth = 3000;
    QImage image(kWidth, 400, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    std::mt19937 random(7);
    for (int y = 0; y < image.height(); ++y) {
        // The run grows by one pixel every second row up to 69, then in steps of 64 past the full
        // width, and then stays near 1500. Row 201, for example, gives 30 * 64 + 1 = 1921.
        const int run = y < 140 ? y / 2 : y < 240 ? (y - 140) / 2 * 64 + y % 5 : 1500 + static_cast<int>(random() % 7);
        for (int x = 0; x < kWidth; ++x) {
            const bool noise = y > 300 && random() % 9 == 0;
            // Of the first 240 rows the even ones are inverted, so a pair such as 100 and 101 has
            // its run of 50 in both colours.
            image.setPixel(x, y, (x < run) ^ (y < 240 && y % 2 == 0) ^ noise);
        }
    }
    return image;
}

TEST_F(PdfImages, FaxImagesComeBackPixelForPixel) {
    QImage inverted = FaxPattern();
    // The bits stay the same and the colours swap, so the picture comes back right only if its
    // colour table is respected.
    inverted.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    const std::pair<QImage, TPDFImageCompression> cases[] = {
        {FaxPattern(), TPDFImageCompression::CcittGroup3},
        {FaxPattern(), TPDFImageCompression::CcittGroup3TwoDimensional},
        {FaxPattern(), TPDFImageCompression::CcittGroup4},
        {inverted, TPDFImageCompression::CcittGroup4}};
    for (const auto& [image, compression] : cases) {
        TPDFPage& page = Page();
        page.ShowImage(FDocument.AddImage(image, {compression}), {}, 300, 40);
    }
    EXPECT_TRUE(Finish().contains("/DecodeParms [<</K -1 /Columns 3000 /Rows 400/BlackIs1 true>>]"));

    RunTool("pdfimages", {FPath, FFolder.File("fax")});
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QImage decoded(FFolder.File(QString("fax-00%1.pbm").arg(i)));
        // Converting both sides compares the visible colours, whichever bit stands for black in
        // either image.
        EXPECT_TRUE(decoded.convertToFormat(QImage::Format_RGB32) ==
                    cases[i].first.convertToFormat(QImage::Format_RGB32))
            << i;
    }
}

TEST(PdfFax, LongRunsTakeMakeUpCodesAndGroup4EndsWithItsMark) {
    QImage white(3000, 1, QImage::Format_Mono);
    white.fill(1);
    // 3000 is 2560 + 384 + 56: two make-up codes and a terminating code, 28 bits in all, padded
    // with zeros to four bytes.
    EXPECT_EQ(CCITTCompressBitmap(white, TCCITTMode::Group3OneDimensional), "\x01\xF3\x75\x90");
    // A single bit says that the row equals the white row assumed above it, and the 24-bit end
    // mark follows. The length is given because the bytes include a zero.
    EXPECT_EQ(CCITTCompressBitmap(white, TCCITTMode::Group4), std::string("\x80\x08\x00\x80", 4));
}

TEST_F(PdfImages, ColourImagesAreStoredOnceAsRgbOrJpeg) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb('r', 'g', 'b'));
    Page();
    const int index = FDocument.AddImage(image, {});
    EXPECT_EQ(FDocument.AddImage(image.copy(), {}), index);
    // An angle this small counts as none, so no rotation matrix is written. The lower edge lies at
    // 842 - 20 - 40 = 782.
    Page().ShowImage(index, {10, 20}, 30, 40, 0.0005);
    Page().ShowImage(index, {10, 20}, 30, 40, 90);
    EXPECT_EQ(NewOperators(),
              "q|1 0 0 1 10 782 cm|30 0 0 40 0 0 cm|/Im0 Do|Q|"
              "q|1 0 0 1 10 782 cm|0 1 -1 0 0 0 cm|30 0 0 40 0 0 cm|/Im0 Do|Q");
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    Page().ShowImage(FDocument.AddImage(gray, {TPDFImageCompression::Jpeg}), {}, 1, 1);

    EXPECT_TRUE(Finish().contains("/ProcSet [/PDF /ImageB /ImageC ]"));
    // Relies on the image being object 4, so a change in the order of objects breaks this line.
    // The fill colour was chosen as letters, which makes the six pixels readable as text.
    EXPECT_EQ(Inspect("qpdf", {"--show-object=4", "--filtered-stream-data"}), QString("rgb").repeated(6));
    EXPECT_TRUE(Inspect("pdfimages", {"-list"}).simplified().contains("3 2 gray 1 8 jpeg"));
}

TEST_F(PdfImages, ASoftMaskCarriesTheAlphaAndRaisesTheVersion) {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 128));
    image.setPixel(1, 0, qRgba(0, 0, 255, 255));
    Page();
    const int alpha = FDocument.AddImage(image, {.IsSoftMask = true});
    Page().ShowImage(FDocument.AddImage(image, {.SoftMaskIndex = alpha}), {}, 2, 1);

    EXPECT_TRUE(Finish().startsWith("%PDF-1.4\r\n"));
    // The reader's own list names the image and its soft mask; the image's dictionary points at the mask.
    const QStringList images = Inspect("pdfimages", {"-list"}).split('\n').mid(2, 2);
    ASSERT_EQ(images.size(), 2);
    EXPECT_TRUE(images[0].simplified().startsWith("1 0 image 2 1 rgb 3 8")) << images[0].toStdString();
    EXPECT_TRUE(images[1].simplified().startsWith("1 1 smask 2 1 gray 1 8")) << images[1].toStdString();
    const QString object = images[0].simplified().split(' ')[10];
    const QString mask =
        QRegularExpression("/SMask (\\d+) 0 R").match(Inspect("qpdf", {"--show-object=" + object})).captured(1);
    // Works on raw bytes, because Inspect() decodes the output as UTF-8 and would not keep a byte
    // such as FF.
    const auto data = [&](const QString& number) {
        return RunTool("qpdf", {"--show-object=" + number, "--filtered-stream-data", FPath});
    };
    // Red keeps its full value FF although its alpha is 128: the colours are stored without being
    // multiplied by the alpha.
    EXPECT_EQ(data(object), QByteArray("\xFF\0\0\0\0\xFF", 6));
    EXPECT_EQ(data(mask), QByteArray("\x80\xFF"));
}

TEST_F(PdfImages, OptionsMustFitTheImage) {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    Page();
    FDocument.AddImage(image, {});
    const auto errorFor = [&](const auto& graphic, const TPDFImageOptions& options) {
        return ErrorOf([&] { FDocument.Images().Add(graphic, options); });
    };
    const TPicture jpeg(TGraphicKind::Jpeg, {});
    const TPDFImageOptions fax{TPDFImageCompression::CcittGroup4};

    EXPECT_EQ(errorFor(image, {.MaskIndex = 5}), "Unknow Mask Image. Out of bound.");
    EXPECT_EQ(errorFor(image, {.MaskIndex = 0}), "Mask Image not marked as \"Mask Image\".");
    // Image 0 is not marked as a mask either, so this refusal is decided before the mark is looked
    // at.
    EXPECT_EQ(errorFor(image, {.IsMask = true, .MaskIndex = 0}), "Mask Image cannot have mask");
    EXPECT_EQ(errorFor(image, {.SoftMaskIndex = 0}), "Mask Image not marked as \"Mask Image\".");
    EXPECT_EQ(errorFor(image, {.MaskIndex = 0, .IsSoftMask = true}), "Mask Image cannot have mask");
    EXPECT_EQ(errorFor(image, fax), "Cannot compress not monochrome image via CCITT");
    EXPECT_EQ(errorFor(jpeg, fax), "CCITT compression work only for bitmap");
    EXPECT_EQ(errorFor(jpeg, {.IsMask = true}), "Create Mask available only for bitmap images");
    EXPECT_EQ(errorFor(TPicture(TGraphicKind::Icon, {}), {}), "Not valid image.");
    // A refused image leaves no entry behind; only the one added at the start remains.
    EXPECT_EQ(FDocument.Images().Count(), 1);
}

}  // namespace
}  // namespace qv::test
