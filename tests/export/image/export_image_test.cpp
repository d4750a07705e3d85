/*
 * Tests that the JPEG and BMP filters write one numbered picture for each page in the range, with
 * the size, depth, quality and colours chosen in their dialog. A test fills a report with prepared
 * pages, runs the filter through ExportWithDialog with a callback that clicks and types, and then
 * reads the files back with QImage, identify or a Python script. The PageImages tests also export
 * the same report to PDF and compare the two renderings at 96 and 192 dpi. All output goes to a
 * temporary folder held by the test.
 */
#include "export/image/export_image.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include "export/pdf/export_pdf.h"
#include "export/sample_pages.h"
#include "model/cells/picture_cell.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/graphics/metafile_canvas.h"
#include "support/scripted_prompts.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

// Starts each test with a report of one prepared page, whose 100-pixel cell is red. The header and
// its separator line are switched on so that a test can check that the pictures leave them out.
class ImageExport : public testing::Test {
protected:
    ImageExport() {
        const auto page = MakePage({{100, 100}});
        page->GetCell(0, 0)->FillColor = kColorRed;
        page->Header.Visible = page->Header.SeparatorLine = true;
        AddPrepared(Report, *page);
    }

    QStringList Files() const { return QDir(Folder.Path()).entryList(QDir::Files); }
    QString Identify(const QString& name, const char* format) const {
        return RunTool("identify", {"-format", format, Folder.File(name)});
    }

    TTempFolder Folder;
    TQvReport Report;
};

TEST_F(ImageExport, FilesAreNumberedByPositionAndScaled) {
    // With the fixture's page the report has seven pages, so the range 5 to 7 gives three files.
    // Their numbers count from 1 within the range: page 7 becomes rep3.jpeg, not rep7.jpeg.
    AddSamplePages(Report, 6, {{100}});
    TQVExportJpeg filter(Report);
    filter.SetPageRange(5, 7);
    ExportWithDialog(filter, Folder.File("rep.jpeg"), [](QWidget& dialog) {
        TypeInto(dialog, "edScaleX", "2");
        TypeInto(dialog, "edScaleY", "2");
    });
    EXPECT_EQ(Files(), QStringList({"rep1.jpeg", "rep2.jpeg", "rep3.jpeg"}));
    // The page is 794 by 1123 pixels at scale 1, hence 1588 by 2246 here. Boxes left untouched
    // give quality 100 and progressive encoding, which identify reports as an interlace of JPEG.
    EXPECT_EQ(Identify("rep3.jpeg", "%w %h %Q %[interlace] %[colorspace]"), "1588 2246 100 JPEG sRGB");
}

TEST_F(ImageExport, JpegOptionsReachTheFile) {
    TQVExportJpeg filter(Report);
    ExportWithDialog(filter, Folder.File("rep"), [](QWidget& dialog) {
        // A click toggles a box. Progressive encoding starts out on, so this click turns it off
        // and the expected interlace is None, while grayscale goes from off to on.
        Click(dialog, {"chkGrayscale", "chkProgressiveEncoding"});
        TypeInto(dialog, "edQuality", "60");
        dialog.findChild<QComboBox*>()->setCurrentText("4 bit");
    });
    EXPECT_EQ(Identify("rep1", "%Q %[interlace] %[colorspace]"), "60 None Gray");
}

TEST_F(ImageExport, BitmapsHaveTheChosenDepth) {
    // A BMP file begins with a 14-byte file header, and the bit count lies 14 bytes into the info
    // header after it. The field is little-endian, so for depths up to 32 its first byte holds the
    // whole value.
    constexpr int kBitCountPosition = 28;
    const struct {
        const char* Format;
        bool Monochrome;
        int Bits;
    } cases[] = {{"Device", false, 24}, {"1 bit", false, 1},   {"4 bit", false, 4}, {"8 bit", false, 8},
                 {"15 bit", false, 16}, {"32 bit", false, 32}, {"24 bit", true, 1}};
    for (const auto& choice : cases) {
        TQVExportBmp filter(Report);
        ExportWithDialog(filter, Folder.File("rep.bmp"), [&](QWidget& dialog) {
            dialog.findChild<QComboBox*>()->setCurrentText(choice.Format);
            if (choice.Monochrome) {
                Click(dialog, {"chkMonochrome"});
            }
        });
        EXPECT_EQ(ReadFile(Folder.File("rep1.bmp"))[kBitCountPosition], choice.Bits) << choice.Format;
        EXPECT_EQ(Identify("rep1.bmp", "%w %[fx:p{5,5}.g > 0.9]"), "794 1") << choice.Format;
    }
}

TEST_F(ImageExport, UnequalScalesDoNotStretchAndNoHeaderIsDrawn) {
    TQVExportBmp filter(Report);
    ExportWithDialog(filter, Folder.File("rep.bmp"), [](QWidget& dialog) { TypeInto(dialog, "edScaleX", "2"); });
    const QImage image(Folder.File("rep1.bmp"));
    // Only the picture's width doubles; the page is still drawn at scale 1. The 100-pixel cell
    // therefore shows red at 90 and white at 110, which a cell stretched to 200 would cover. The
    // last probe looks for the header's line just above the grid, to the right of the cell.
    const TPoint grid = Report.MarginPx.TopLeft();
    EXPECT_EQ(image.size(), QSize(1588, 1123));
    EXPECT_EQ(image.pixelColor(grid.X + 90, grid.Y + 5), Qt::red);
    EXPECT_EQ(image.pixelColor(grid.X + 110, grid.Y + 3), Qt::white);
    EXPECT_EQ(image.pixelColor(grid.X + 300, grid.Y - 1), Qt::white);
}

TEST_F(ImageExport, NothingIsWrittenOnCancelOrError) {
    TQVExportJpeg filter(Report);
    for (const auto& typed : {std::pair("edScaleX", "x"), {"edScaleY", "0"}, {"edQuality", ""}}) {
        const auto type = [&](QWidget& dialog) { TypeInto(dialog, typed.first, typed.second); };
        EXPECT_THROW(ExportWithDialog(filter, Folder.File("rep.jpeg"), type), EError) << typed.first;
    }
    EXPECT_THROW(ExportWithDialog(filter, Folder.File("missing/rep.jpeg")), EStreamError);

    // No answer is scripted, so the dialog is cancelled, and Export has to return without
    // throwing. The file list below then covers the failures above as well.
    const TScriptedPrompts cancelling;
    filter.Export(Folder.File("rep.jpeg"));
    EXPECT_EQ(Files(), QStringList());
}

// Pages of their own papers, each with a red block in the far corner of its grid: portrait, landscape, and landscape
// on a paper stored upright. Each picture shows its page as the PDF does at that resolution; the PDF's sizes are whole
// points, so its picture may be a pixel larger or smaller.
TEST(PageImages, EachPageHasItsOwnPaperAndMatchesThePdf) {
    TTempFolder folder;
    TQvReport report;
    for (const auto& [paper, orientation] : {std::pair(TSize{2100, 2970}, TPrinterOrientation::poPortrait),
                                             {TSize{2970, 2100}, TPrinterOrientation::poLandscape},
                                             {TSize{2100, 2970}, TPrinterOrientation::poLandscape}}) {
        // This first report only turns the paper into pixels, because the cell widths depend on
        // the sheet. MakePage then returns a new report, so paper and orientation have to be set a
        // second time.
        auto page = std::make_unique<TQvReport>();
        page->PaperWidth = paper.Width;
        page->PaperHeight = paper.Height;
        page->Orientation = orientation;
        page->UpdatePixelSize();
        const TSize sheet = page->SheetSizePx();
        const TRect margin = page->MarginPx;
        const int width = sheet.Width - margin.Left - margin.Right;
        page = MakePage({{width - 100, 100}, {width - 100, 100}});
        page->PaperWidth = paper.Width;
        page->PaperHeight = paper.Height;
        page->Orientation = orientation;
        page->UpdatePixelSize();
        page->Rows[1]->Height = sheet.Height - margin.Top - margin.Bottom - 2 * kSampleRowHeight;
        page->GetCell(1, 1)->FillColor = kColorRed;
        AddPrepared(report, *page);
    }
    TQVExportPDF(report).ExportTo(folder.File("rep.pdf"), 0, 0, false, true, false);
    for (const char* scale : {"1", "2"}) {
        const auto typeScale = [&](QWidget& dialog) {
            TypeInto(dialog, "edScaleX", scale);
            TypeInto(dialog, "edScaleY", scale);
        };
        TQVExportBmp bmp(report);
        ExportWithDialog(bmp, folder.File(QString("x%1.bmp").arg(scale)), typeScale);
        TQVExportJpeg jpeg(report);
        ExportWithDialog(jpeg, folder.File(QString("x%1.jpeg").arg(scale)), typeScale);
    }
    // The red function boxes the pixels with much red and little green, with thresholds that leave
    // room for JPEG noise and smoothed edges. Sizes and boxes may differ by one pixel at scale 1
    // and two at scale 2. The resolution is rounded because BMP stores pixels per metre: 96 dpi
    // becomes 3780, which reads back as 96.01. File names carry the scale and then the page, so
    // x23.bmp is page 3 at scale 2.
    const QString compare = R"(
import subprocess, sys
from PIL import Image, ImageChops
folder = sys.argv[1]
def red(image):
    r, g, b = image.convert('RGB').split()
    return ImageChops.multiply(r.point(lambda v: 255 * (v > 160)), g.point(lambda v: 255 * (v < 96))).getbbox()
for scale in (1, 2):
    for page in (1, 2, 3):
        subprocess.run(['pdftoppm', '-png', '-r', str(96 * scale), '-f', str(page), '-l', str(page), '-singlefile',
                        folder + '/rep.pdf', folder + '/pdf'], check=True)
        pdf = Image.open(folder + '/pdf.png')
        for kind in ('bmp', 'jpeg'):
            picture = Image.open('%s/x%d%d.%s' % (folder, scale, page, kind))
            near = lambda these, those: all(abs(a - b) <= scale for a, b in zip(these, those))
            dpi = [round(d) for d in picture.info['dpi']]
            print(kind, scale, page, near(picture.size, pdf.size), near(red(picture), red(pdf)), dpi == [96 * scale] * 2,
                  picture.size))";
    const QString lines = RunPython(compare, {folder.Path()});
    for (const QString& line : lines.split('\n')) {
        EXPECT_TRUE(line.contains("True True True")) << line.toStdString();
    }
    // Landscape pages come out across, whatever way their paper is stored.
    EXPECT_TRUE(lines.contains("bmp 1 2 True True True (1123, 794)"));
    // 2970 tenths of a millimetre are 1122.5 pixels at 96 dpi, rounded to 1123. The scale doubles
    // that rounded figure to 2246, whereas rounding after scaling would give 2245.
    EXPECT_TRUE(lines.contains("jpeg 2 3 True True True (2246, 1588)"));
}

// A stored picture that lays white at half opacity over black: the page shows grey, and so does the PDF, whose file
// then needs version 1.4. A PDF without such a picture stays at 1.3.
TEST(PageImages, APartlyTransparentPictureBlendsWithWhatIsUnderIt) {
    TTempFolder folder;
    TQvReport plain;
    AddSamplePages(plain, 1, {{100}});
    TQVExportPDF(plain).ExportTo(folder.File("plain.pdf"), 0, 0, false, true, false);
    EXPECT_TRUE(ReadFile(folder.File("plain.pdf")).startsWith("%PDF-1.3"));

    TMetafileCanvas drawing(80, 40);
    drawing.FillRect({0, 0, 80, 40}, kColorBlack);
    QImage veil(40, 40, QImage::Format_ARGB32);
    veil.fill(qRgba(255, 255, 255, 128));
    // The veil covers x 20 to 60, leaving 20 black pixels on either side. White at alpha 128 over
    // black gives a grey of 128.
    drawing.DrawImage({20, 0, 60, 40}, veil);
    const auto page = MakePage({{200}});
    page->Rows[0]->Height = 100;
    auto& picture = static_cast<TQVPicture&>(*page->ReplaceCell({0, 0}, TQVPicture::kClass));
    picture.Picture = TPicture(drawing.Finish());
    // The script takes the box around the dark pixels for the picture, so a dark border left on
    // the cell would widen that box beyond 80 by 40.
    picture.Borders = {};
    for (TQvCellBorder& border : picture.Borders) {
        border.Style = TQvLineStyle::None;
    }
    TQvReport report;
    AddPrepared(report, *page);
    const QString pdf = folder.File("veil.pdf");
    TQVExportPDF(report).ExportTo(pdf, 0, 0, false, true, false);
    EXPECT_TRUE(ReadFile(pdf).startsWith("%PDF-1.4"));
    const QByteArray check = RunTool("qpdf", {"--check", pdf});
    EXPECT_TRUE(check.contains("PDF Version: 1.4") && check.contains("No syntax or stream encoding errors"))
        << check.toStdString();
    for (const char* scale : {"1", "2"}) {
        TQVExportBmp bmp(report);
        ExportWithDialog(bmp, folder.File(QString("veil%1.bmp").arg(scale)), [&](QWidget& dialog) {
            TypeInto(dialog, "edScaleX", scale);
            TypeInto(dialog, "edScaleY", scale);
        });
    }
    // Where the page picture is dark, the PDF shows the same: black beside the veil and grey under it.
    const QString compare = R"(
import subprocess, sys
from PIL import Image
folder = sys.argv[1]
for scale in (1, 2):
    subprocess.run(['pdftoppm', '-png', '-r', str(96 * scale), '-singlefile', folder + '/veil.pdf', folder + '/pdf'],
                   check=True)
    shown = Image.open(folder + '/veil%d1.bmp' % scale).convert('L')
    left, top, right, bottom = shown.point(lambda v: 255 * (v < 200)).getbbox()
    for image in (shown, Image.open(folder + '/pdf.png').convert('L')):
        at = lambda x, y: image.getpixel((left + (right - left) * x // 8, top + (bottom - top) * y // 8))
        print(right - left, bottom - top, at(1, 4), at(4, 1), at(4, 4), at(4, 7), at(7, 4))
)";
    EXPECT_EQ(RunPython(compare, {folder.Path()}),
              "80 40 0 128 128 128 0\n80 40 0 128 128 128 0\n160 80 0 128 128 128 0\n160 80 0 128 128 128 0");
}

}  // namespace
}  // namespace qv::test
