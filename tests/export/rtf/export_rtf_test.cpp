/*
 * Exports small hand-made pages to RTF through the options dialog and checks the result in two
 * ways: by its raw control words, and by what an office program and PDF tools make of it. The
 * fixture holds one report and one file name, and pages have to be added to the report before it
 * is exported. Each export overwrites the file, so a conversion shows the options of the export
 * just before it.
 */
#include "export/rtf/export_rtf.h"

#include <QImage>
#include <QRegularExpression>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "export/sample_pages.h"
#include "model/cells/numeric_cell.h"
#include "model/cells/picture_cell.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

using testing::HasSubstr;
using testing::Not;

struct TWordBox {
    QString Text;
    QRect Box;  ///< in pixels at 96 to the inch
};

// pdftotext lists each word with its box in points, 72 to the inch. Scaling by 96 / 72 turns 72
// points into 96 pixels, so the boxes fit an image of the page rendered at 96 to the inch.
std::vector<TWordBox> WordsOfFirstPage(const QString& pdf) {
    static const QRegularExpression word(
        R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re");
    const auto pixels = [](const QString& points) { return qRound(points.toDouble() * 96 / 72); };
    std::vector<TWordBox> words;
    for (const auto& match : word.globalMatch(RunTool("pdftotext", {"-bbox", "-l", "1", pdf, "-"}))) {
        words.push_back({match.captured(5), QRect(QPoint(pixels(match.captured(1)), pixels(match.captured(2))),
                                                  QPoint(pixels(match.captured(3)), pixels(match.captured(4))))});
    }
    return words;
}

// Returns the smallest rectangle around the matching pixels: hits at (2, 3) and (5, 4) give a box
// 4 wide and 2 high. Without a hit the box stays null and isValid() is false, which a caller uses
// as its test.
QRect BoxOf(const QImage& image, const std::function<bool(QRgb)>& isPart) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isPart(image.pixel(x, y))) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

class RtfExport : public testing::Test {
protected:
    // Clicks come before the scale is typed, and each call has a filter of its own. The bytes are
    // returned as a std::string for the gmock matchers.
    std::string Export(std::initializer_list<const char*> clicks = {}, const QString& scale = "1") {
        TQVExportRTF filter(Report);
        ExportWithDialog(filter, File, [&](QWidget& dialog) {
            Click(dialog, clicks);
            TypeInto(dialog, "E1", scale);
        });
        return ReadFile(File).toStdString();
    }

    // Folder must stay declared before File, whose initializer uses it.
    TTempFolder Folder;
    const QString File = Folder.File("rep.rtf");
    TQvReport Report;
};

TEST_F(RtfExport, RowsBecomeTableRows) {
    const auto page = MakePage({{54, 130}});
    // A semicolon ends a name in the RTF font table and a brace opens a group, so both must come
    // out escaped: the semicolon as hex 3b, the brace behind a backslash. Sizes are written in
    // half points, so 12 becomes fs24.
    page->GetCell(0, 0)->SetFont(TFont("A;{", 12, kFontBold | kFontItalic, kColorRed));
    // The white text is expected as colour 2 of the table, which is black.
    page->GetCell(0, 1)->SetFont(TFont("B", 9, 0, kColorWhite));
    // Lines are the business of a test of their own.
    for (const auto& cell : page->Rows[0]->Cells) {
        cell->Borders.fill({.Style = TQvLineStyle::None});
    }
    AddPrepared(Report, *page);
    // A scale that cannot be read as a number leaves the cell ends at 2000 and 4000; 0.5 below
    // halves them to 1000 and 2000.
    EXPECT_EQ(Export({}, "no number"),
              "{\\rtf1\\ansi\\ansicpg936\r\n\\margl600\\margr600\\margt600\\margb600\r\n"
              "{\\fonttbl{\\f0\\fnil\\fcharset134 A\\'3b\\{;}{\\f1\\fnil\\fcharset134 B;}}\r\n"
              "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue0;}\r\n"
              "\\trowd \\trgaph108\\trleft1169\\cellx2000\\cellx4000 \\pard \\intbl "
              "{\\f0\\fs24\\i\\b\\cf1 0.0}\\cell {\\f1\\fs18\\cf2 0.1}\\cell \\pard \\intbl \\row\r\n"
              "\\pard\r\n\\par}");
    EXPECT_THAT(Export({}, "0.5"), HasSubstr("\\cellx1000\\cellx2000 "));
}

TEST_F(RtfExport, ParagraphsStateOnlyWhatChanges) {
    const auto page = MakePage({{54, 130, 130}});
    page->GetCell(0, 0)->LogFont.SetStyle(kFontBold | kFontUnderline);
    page->GetCell(0, 1)->HAlign = TQvHAlign::Right;
    AddPrepared(Report, *page);
    // The same page goes in twice, since with a single page the missing page break checked below
    // would prove nothing.
    AddPrepared(Report, *page);
    const std::string rtf = Export({"CB3", "CB5"});
    // The right-aligned text ends inside its cell, at 4000 less the padding and the line: 254 pixels.
    EXPECT_THAT(rtf, HasSubstr("\\pard\\tx1169\\tqr\\tx3908\\tx4000{\\tab\\f0"));
    // The second text switches bold and underline off, and the third, which looks the same as the
    // second, carries no codes.
    EXPECT_THAT(rtf, HasSubstr("\\b\\ul\\cf1 0.0\\tab\\b0\\ulnone 0.1\\tab 0.2\\par}\r\n"));
    EXPECT_THAT(rtf, Not(HasSubstr("\\page")));
}

TEST_F(RtfExport, AWordProcessorShowsTextsPagesAndPictures) {
    const auto page = MakePage({{200, 100, 100, 100}});
    // Braces and the backslash are RTF syntax and must be escaped. The last Chinese character is
    // in GBK but not in the smaller GB2312.
    page->GetCell(0, 0)->SetText("{a\\b}中文誠\r\nnext");
    TQvReportCell& number = *page->ReplaceCell({1, 0}, TQVNumeric::kClass);
    number.DisplayFormat = "0.00";
    number.SetFloat(1.0 / 3);
    QImage image(7, 5, QImage::Format_RGB32);
    // Far smaller than its cell, so a stretched picture would be noticed, and in a colour that the
    // page has nowhere else.
    image.fill(Qt::blue);
    static_cast<TQVPicture*>(page->ReplaceCell({2, 0}, TQVPicture::kClass))->Picture = TPicture(image);
    AddPrepared(Report, *page);
    AddSamplePages(Report, 1, {{100}});

    // Pictures are left out unless chosen. The export with pictures comes second because the
    // conversion below reads the file it leaves.
    EXPECT_THAT(Export(), Not(HasSubstr("\\pict")));
    // Left of the frame, like that of the rows, from the document's margin; its top from the first row's. It holds what
    // the page shows inside the cell's borders: the picture at the size that the page gives it, not stretched.
    EXPECT_THAT(Export({"CB2"}), HasSubstr("\\pard\\phmrg\\posx5800\\posy15\\absh492\\absw1523{\\pict"));
    const QString pdf = ConvertWithOffice(File, "pdf");
    EXPECT_EQ(QString(RunTool("pdftotext", {"-raw", pdf, "-"})).replace(u'\f', " | ").simplified(),
              "{a\\b}中文誠 next 0.33 0.3 | p2:0.0 |");
    // The embedded image is 99 by 32 pixels, about the whole cell, while the blue part in it must
    // keep its 7 by 5.
    EXPECT_THAT(RunTool("pdfimages", {"-list", pdf}).simplified().toStdString(), HasSubstr("image 99 32"));

    // The picture stands in its row, as on the page, and hides no text, not even that of the cell beside it.
    const QImage shown = QImage::fromData(RunTool("pdftoppm", {"-png", "-r", "96", "-l", "1", pdf}));
    // White has full blue as well, so the limit on red is what excludes the paper.
    const QRect picture = BoxOf(shown, [](QRgb pixel) { return qBlue(pixel) > 200 && qRed(pixel) < 60; });
    const std::vector<TWordBox> words = WordsOfFirstPage(pdf);
    // The first cell gives two words, the numeric cell and the last cell one each. The picture
    // cell has no text.
    ASSERT_EQ(words.size(), 4);
    EXPECT_LT(picture.top(), words.front().Box.bottom());
    EXPECT_NEAR(picture.width(), 7, 1);
    EXPECT_NEAR(picture.height(), 5, 1);
    // Pure blue has a qGray of 39 and would itself pass as dark ink, so a word's box must first be
    // shown to be clear of the picture.
    for (const TWordBox& word : words) {
        EXPECT_FALSE(picture.intersects(word.Box)) << word.Text.toStdString();
        EXPECT_TRUE(BoxOf(shown.copy(word.Box), [](QRgb pixel) { return qGray(pixel) < 128; }).isValid())
            << word.Text.toStdString();
    }
}

TEST_F(RtfExport, ATableShowsTheLinesOfEveryCell) {
    // Each cell of the first row has its own style above and below; the second row shows widths and a colour at the
    // sides, and a merge whose lines run around the whole of it.
    const auto page = MakePage({{90, 90, 90, 90, 90, 90, 90}, {90, 90, 90, 90, 90}, {90, 90, 90, 90, 90}});
    // Borders are cleared first, so that the lines found later are those set below.
    for (const auto& row : page->Rows) {
        for (const auto& cell : row->Cells) {
            cell->Borders.fill({.Style = TQvLineStyle::None});
        }
    }
    // The columns follow the values 0 to 6 of the line style, in the order of the expected first
    // row. Value 5 draws nothing, and value 6, a double line, comes out at 2.25 points, 3 pixels,
    // although its width is 1.
    for (int i = 0; i < 7; ++i) {
        const TQvCellBorder line{.Width = 1, .Style = static_cast<TQvLineStyle>(i), .Color = kColorBlack};
        page->GetCell(0, i)->Borders[static_cast<int>(TQvSide::Top)] = line;
        page->GetCell(0, i)->Borders[static_cast<int>(TQvSide::Bottom)] = line;
    }
    // Width 0 is expected to look like width 1, at 0.75 points; 2, 3 and 6 become 1.5, 2.25 and
    // 4.5.
    const int widths[] = {0, 2, 3, 6};
    for (int i = 0; i < 4; ++i) {
        page->GetCell(1, i)->Borders[static_cast<int>(TQvSide::Right)] = {
            .Width = static_cast<std::uint8_t>(widths[i]), .Style = TQvLineStyle::Solid, .Color = kColorRed};
    }
    // The merge spans two table rows, so its frame is shared out: the upper cell has no bottom
    // line and the lower one no top line, while both have the sides.
    TQvReportCell& master = *page->GetCell(1, 4);
    master.Borders.fill({.Width = 2, .Style = TQvLineStyle::Solid, .Color = kColorBlue});
    master.AddCoveredCell(page->GetCell(2, 4));
    AddPrepared(Report, *page);

    // LibreOffice's own document, read side by side (top, left, bottom, right); 1 pixel is 0.75 points.
    const auto sides = [&] {
        Export();
        return RunPython(R"(
import sys, xml.etree.ElementTree as tree
ns = {'style': 'urn:oasis:names:tc:opendocument:xmlns:style:1.0',
      'table': 'urn:oasis:names:tc:opendocument:xmlns:table:1.0'}
attribute = lambda space, name: '{%s}%s' % (ns[space], name)
document = tree.parse(sys.argv[1])
looks = {}
for look in document.iterfind('.//style:style[@style:family="table-cell"]', ns):
    lines = {key.split('}')[1]: value for key, value in look.find('style:table-cell-properties', ns).attrib.items()}
    looks[look.get(attribute('style', 'name'))] = [lines.get('border-' + side, lines.get('border', 'none'))
                                                  for side in ('top', 'left', 'bottom', 'right')]
for row in document.iterfind('.//table:table-row', ns):
    print(' | '.join(','.join(looks.get(cell.get(attribute('table', 'style-name')), ['?']))
                     for cell in row.iterfind('table:table-cell', ns)))
)",
                         {ConvertWithOffice(File, "fodt")});
    };
    EXPECT_EQ(sides(),
              "0.75pt solid #000000,none,0.75pt solid #000000,none | "
              "0.75pt dashed #000000,none,0.75pt dashed #000000,none | "
              "0.75pt dotted #000000,none,0.75pt dotted #000000,none | "
              "0.75pt dash-dot #000000,none,0.75pt dash-dot #000000,none | "
              "0.75pt dash-dot-dot #000000,none,0.75pt dash-dot-dot #000000,none | "
              "none,none,none,none | "
              "2.25pt double #000000,none,2.25pt double #000000,none\n"
              "none,none,none,0.75pt solid #ff0000 | none,none,none,1.5pt solid #ff0000 | "
              "none,none,none,2.25pt solid #ff0000 | none,none,none,4.5pt solid #ff0000 | "
              "1.5pt solid #0000ff,1.5pt solid #0000ff,none,1.5pt solid #0000ff\n"
              "none,none,none,none | none,none,none,none | none,none,none,none | none,none,none,none | "
              "none,1.5pt solid #0000ff,1.5pt solid #0000ff,1.5pt solid #0000ff");
    EXPECT_THAT(Export({"CB3"}), Not(HasSubstr("brdr")));
}

TEST_F(RtfExport, AFailedWriteIsReported) {
    AddSamplePages(Report, 1, {{100}});
    TQVExportRTF filter(Report);
    // The folder "missing" does not exist, so the file cannot be created, and the error has to
    // reach the caller through the dialog step.
    EXPECT_THROW(ExportWithDialog(filter, Folder.File("missing/rep.rtf")), EStreamError);
}

}  // namespace
}  // namespace qv::test
