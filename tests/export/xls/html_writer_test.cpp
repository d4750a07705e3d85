/*
 * Saves small workbooks as HTML and reads them back with an HTML parser, so that links, spans and
 * styles are judged as a browser would find them. A saved site is a frameset file and a folder
 * beside it, which holds a header page of links and the pages of the sheets. The last two tests
 * make saves fail and compare the files before and after.
 */
#include "export/xls/html_writer.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include "export/markup.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/failing_disk.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

class HtmlWriter : public testing::Test {
protected:
    /// Runs Python code that finds `parse(path)`, `follow(path, link)`, the paths `header` and `first`, and the first
    /// `page`.
    QString Read(const QString& code, const QString& name = "book.html") {
        // Each call saves the workbook anew, so a test can change it between two reads.
        Workbook.SaveAsHTML(Folder.File(name));
        return RunPython(R"(
import html5lib, os, sys, urllib.parse
parse = lambda path: html5lib.parse(open(path, 'rb'), namespaceHTMLElements=False)
follow = lambda base, link: os.path.join(os.path.dirname(base), urllib.parse.unquote(urllib.parse.urlparse(link).path))
header, first = [follow(sys.argv[1], frame.get('src')) for frame in parse(sys.argv[1]).iter('frame')]
page = parse(first)
)" + code,
                         {Folder.File(name)});
    }

    TTempFolder Folder;
    TQvXLSWorkbook Workbook;
    // Refers into Workbook and so must be declared after it.
    TQvXLSWorksheet& Sheet = Workbook.AddSheet();
};

TEST(HtmlEscape, KeepsBreaksAndSpacesVisible) {
    // A space at the start or after another space becomes &nbsp;, as HTML would swallow it, and
    // \r\n counts as one break.
    EXPECT_EQ(HtmlEscape(u" a  b\r\nc\nd<&\">"), "&nbsp;a &nbsp;b<BR>c<BR>d&lt;&amp;&quot;&gt;");
}

// A bare # in the file name would cut a link short and a bare % would garble it, so the links must
// be percent-encoded for follow() to find the files. The font name could end both the quoted CSS
// string and the style element, so its special characters must come out as CSS escapes, such as
// \27 for the quote.
TEST_F(HtmlWriter, LinksAndNamesSurviveAnyCharacter) {
    Sheet.SetName("<b>账 & 表");
    Workbook.AddSheet();
    TQvXLSRange& range = Sheet.AddRange({});
    range.SetValue("<i>金额");
    TQvXLSLook look;
    look.Font.Name = "'</style>\\誠";
    Sheet.SetLook(range, look);
    EXPECT_EQ(Read(R"(
for link in parse(header).iter('a'):
    print(''.join(link.itertext()), parse(follow(header, link.get('href'))).find('.//title').text.strip())
print(page.find('.//span').text, page.find('.//style').text.split("'")[1]))",
                   "月报 #1 100%.html"),
              "<b>账 & 表 <b>账 & 表\nSheet2 Sheet2\n<i>金额 \\27 \\3c /style\\3e \\5c 誠");
}

TEST_F(HtmlWriter, MergesBecomeSpansBelowARowOfWidths) {
    const QString rows = "for row in page.iter('tr'): print(row.get('style'), *[dict(td.attrib) for td in row])";
    Sheet.AddRange({});
    Sheet.ColByIndex(0).SetPixelWidth(40);
    EXPECT_EQ(Read(rows), "height:19px {'style': 'width:40px', 'class': 'c2'}");

    // The place means columns 1 to 2 and rows 0 to 1, both ends included, hence a rowspan and
    // colspan of 2. A spanning cell can't tell the width of each of its columns, so the widths
    // move from the cells to an extra first row of height 0. The last row needs a td for column 0
    // only.
    Sheet.AddRange({1, 0, 2, 1});
    EXPECT_EQ(Read(rows),
              "height:0px {'style': 'width:40px'} {'style': 'width:63px'} {'style': 'width:63px'}\n"
              "height:19px {'class': 'c2'} {'rowspan': '2', 'colspan': '2', 'class': 'c2'}\n"
              "height:19px {}");
}

TEST_F(HtmlWriter, FormatsBecomeClasses) {
    TQvXLSLook boxed;
    // Four equal borders become a single border rule, while the second look needs one for each
    // side that has a line.
    for (const TXLSSide side : {TXLSSide::Left, TXLSSide::Top, TXLSSide::Right, TXLSSide::Bottom}) {
        boxed.Borders.GetItem(side).LineStyle = TXLSLineStyle::Thin;
    }
    boxed.VerticalAlignment = TXLSVAlign::Top;
    Sheet.SetLook(Sheet.AddRange({}), boxed);
    TQvXLSLook filled;
    filled.Borders.GetItem(TXLSSide::Left) = {kColorRed, TXLSLineStyle::Dotted};
    filled.FillPattern = TXLSPattern::Solid;
    // The low byte is red: 0xABCDEF means red EF, green CD and blue AB, which CSS writes as
    // #efcdab.
    filled.ForegroundFillColor = 0xABCDEF;
    filled.HorizontalAlignment = TXLSHAlign::Center;
    // A browser draws no dash-dot line, and a double line of less than three pixels as one.
    filled.Borders.GetItem(TXLSSide::Top) = {kColorRed, TXLSLineStyle::DashDot};
    filled.Borders.GetItem(TXLSSide::Bottom) = {kColorRed, TXLSLineStyle::Double};
    Sheet.SetLook(Sheet.AddRange({1, 0, 1, 0}), filled);
    EXPECT_EQ(Read("print(page.find('.//style').text)"),
              ".c0 { border-collapse:collapse } \n"
              ".c1 { font-family : 'Arial'; font-size : 10pt; font-weight : normal; font-style : normal;  "
              "text-decoration : none ; color : #000000 } \n"
              ".c2 { border:.5pt solid #000000;  vertical-align:top;  } \n"
              ".c3 { border-bottom: 2.25pt double #ff0000;border-left: .5pt dotted #ff0000;border-top: .5pt dashed "
              "#ff0000; background-color:#efcdab; vertical-align:bottom; "
              "text-align:center; }");
}

TEST_F(HtmlWriter, PicturesAreBitmapFilesOverTheirCells) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The right column of an image place is where the image ends, not one it covers: 2 to 5 gives
    // a colspan of 5 - 2 = 3, unlike the place of a range. Pixel (7, 5) is the last one of the 8
    // by 6 image, and its blue also proves the channel order.
    Sheet.AddImage({2, 0, 5, 1}, TPicture(image));
    EXPECT_EQ(Read(R"(
from PIL import Image
cell = page.find('.//td[img]')
picture = Image.open(follow(first, cell[0].get('src')))
print(cell.get('colspan'), cell[0].get('style'), picture.format, picture.convert('RGB').getpixel((7, 5))))"),
              "3 width:100%;height:100%;border: #ffffff .5pt solid BMP (0, 0, 255)");
}

TEST_F(HtmlWriter, AFailedSaveTakesBackWhatItAdded) {
    Sheet.AddRange({}).SetValue("账");
    const QString folder = Folder.File("book_files");
    const auto filesIn = [&] {
        QStringList files = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
        files.sort();
        return files;
    };
    // The frameset goes last: by then the folder holds the pages.
    MakeFolder(Folder.File("book.html"));
    // A folder stands where the frameset file must go, so the save has to remove the pages folder
    // that it made itself.
    EXPECT_THROW(Workbook.SaveAsHTML(Folder.File("book.html")), EError);
    EXPECT_FALSE(QDir(folder).exists());

    MakeFolder(folder);
    WriteFile(folder + "/Sheet0.htm", "older");
    WriteFile(folder + "/notes.txt", "the user's");
    // This time the pages folder was there before the save, so it must stay with both its files
    // and without a new header.htm.
    EXPECT_THROW(Workbook.SaveAsHTML(Folder.File("book.html")), EError);
    EXPECT_EQ(filesIn(), QStringList({"Sheet0.htm", "notes.txt"}));

    QDir(Folder.File("book.html")).removeRecursively();
    Workbook.SaveAsHTML(Folder.File("book.html"));
    EXPECT_EQ(filesIn(), QStringList({"Sheet0.htm", "header.htm", "notes.txt"}));
}

TEST_F(HtmlWriter, AFailedSaveLeavesTheOldSiteAsItWas) {
    TQvXLSRange& first = Sheet.AddRange({});
    first.SetValue("旧");
    Workbook.SaveAsHTML(Folder.File("book.html"));
    const auto old = FilesIn(Folder.Path());
    // The new site has more sheets and pictures, so that a full disk stops it after each number of its files.
    first.SetValue("新的");
    for (int i = 1; i < 4; ++i) {
        TQvXLSWorksheet& sheet = Workbook.AddSheet();
        sheet.AddRange({}).SetValue(TText(QString(i * 20, u'新')));
        QImage image(8 * i, 6, QImage::Format_RGB32);
        image.fill(Qt::blue);
        sheet.AddImage({0, 1, 1, 2}, TPicture(image));
    }
    const TTempFolder whole;
    Workbook.SaveAsHTML(whole.File("book.html"));
    std::vector<qint64> sizes;
    for (const QByteArray& bytes : FilesIn(whole.Path())) {
        sizes.push_back(bytes.size());
    }
    std::ranges::sort(sizes);
    // Every save in the loop has to fail, so the size of the largest file is not tried as the
    // room.
    sizes.pop_back();
    for (const qint64 room : sizes) {
        const TFullDisk full(room);
        EXPECT_THROW(Workbook.SaveAsHTML(Folder.File("book.html")), EStreamError);
        EXPECT_EQ(FilesIn(Folder.Path()), old) << room;
    }

    // Temporary files that a killed save left go with the next save of that name, and only those.
    for (const char* left : {"book.html.qvtmp", "book_files/Sheet7.htm.qvtmp", "other.html.qvtmp"}) {
        // The site has four sheets, numbered from 0, so Sheet7.htm.qvtmp matches none of its pages
        // and must go all the same.
        WriteFile(Folder.File(left), "left");
    }
    Workbook.SaveAsHTML(Folder.File("book.html"));
    auto now = FilesIn(Folder.Path());
    EXPECT_EQ(now.take("other.html.qvtmp"), "left");
    auto expected = FilesIn(whole.Path());
    EXPECT_EQ(now.keys(), expected.keys());
    // Both tell the path in their titles.
    for (const char* titled : {"book.html", "book_files/header.htm"}) {
        EXPECT_TRUE(now.take(titled).contains(Folder.File("book").toUtf8())) << titled;
        expected.remove(titled);
    }
    EXPECT_EQ(now, expected);
}

}  // namespace
}  // namespace qv::test
