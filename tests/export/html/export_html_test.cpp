/*
 * Checks the HTML export by reading its files as a parser or a browser does. HtmlExport writes
 * Report under Name into a temporary folder, by way of the dialog, and Read runs Python with the
 * helpers of kReader on the main document. Layout tests follow the links from file to file, and
 * tests of looks take the rules from the style sheet. Some compare the result with the PDF of the
 * same report, which serves as the measure of what the page shows. The last ones fill the disk or
 * block names, to see what a failed export leaves behind.
 */
#include "export/html/export_html.h"

#include <QDir>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include "export/html/navigator.h"
#include "export/pdf/export_pdf.h"
#include "export/sample_pages.h"
#include "model/cells/barcode/barcode2d_cell.h"
#include "model/cells/numeric_cell.h"
#include "model/cells/picture_cell.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/graphics/jpeg.h"
#include "support/failing_disk.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

// Put in front of the scripts. follow resolves a link against the folder of its document and
// undoes the percent codes. reachable walks the links, asserts that each target is a file, and
// needs seen because pages may link to each other. rule finds the element's class in the first
// linked sheet, read as GBK, and returns its declarations as a dict.
constexpr char kReader[] = R"(
import html5lib, os, re, sys, urllib.parse
parse = lambda path: html5lib.parse(open(path, 'rb'), namespaceHTMLElements=False)
def follow(base, link):
    return os.path.normpath(os.path.join(os.path.dirname(base), urllib.parse.unquote(urllib.parse.urlparse(link).path)))
def reachable(path, seen):
    assert os.path.isfile(path), path
    if path not in seen:
        seen.add(path)
        for element in parse(path).iterfind('.//*') if path.endswith('.html') else []:
            for link in {element.get('href'), element.get('src')} - {None}:
                reachable(follow(path, link), seen)
    return seen
main = sys.argv[1]
page = parse(main)
spans = list(page.iter('span'))
def rule(element):
    sheet = open(follow(main, page.find('.//link').get('href')), encoding='gbk').read()
    return dict(re.findall(r'(\S+) *: (.*);', re.search(r'\.%s\n{(.*?)\n}' % element.get('class'), sheet, re.S)[1]))
)";

class HtmlExport : public testing::Test {
protected:
    // Clicks change the dialog's defaults, so a click can also switch an option off, as with
    // cbImages below. An absolute Name is used as it stands, which lets a test export into another
    // folder.
    void Export(std::initializer_list<const char*> clicks = {}, const QString& scale = "1") {
        TQvHTML2Export filter(Report);
        ExportWithDialog(filter, QDir::isAbsolutePath(Name) ? Name : Folder.File(Name), [&](QWidget& dialog) {
            Click(dialog, clicks);
            TypeInto(dialog, "E2", scale);
        });
    }

    QString Read(const QString& code) const { return RunPython(kReader + code, {Folder.File(Name)}); }
    /// The names of all files that links lead to from the main document; a broken link fails the test.
    QString Reachable() const { return Read("print(*sorted(map(os.path.basename, reachable(main, set()))))"); }

    void AddPicturePage(const TPicture& picture) {
        const auto page = MakePage({{40}});
        // The cast is not checked at run time; it holds because ReplaceCell was asked for this
        // very class.
        static_cast<TQVPicture*>(page->ReplaceCell({0, 0}, TQVPicture::kClass))->Picture = picture;
        AddPrepared(Report, *page);
    }

    static QImage Blue(int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        return image;
    }

    TTempFolder Folder;
    QString Name = "rep.html";
    TQvReport Report;
};

TEST_F(HtmlExport, EveryLayoutLinksItsFiles) {
    AddSamplePages(Report, 2, {{300, 300}});
    // This is the third page, with index 2, hence im_2_0 in the names below.
    AddPicturePage(TPicture(Blue(8, 8)));

    Export();
    EXPECT_EQ(Reachable(), "im_2_0.bmp rep.css rep.html");
    // A text that is not aligned to the top has two spans, one for its frame and one for itself.
    // So the two cells of page 1 take spans 0 to 3, and span 4 opens page 2, whose top lies 40
    // pixels lower.
    EXPECT_EQ(Read("print(*[span.get('style').split()[3] for span in spans[0:5:4]])"), "5px; 45px;");

    Export({"cbMultiPage"});
    // Without a navigator no link leads to the further pages, so the folder is listed instead. The
    // main document holds the first page, which leaves two numbered ones for three pages.
    EXPECT_EQ(QDir(Folder.File("rep.files")).entryList({"*.html"}), QStringList({"rep_1.html", "rep_2.html"}));

    Export({"cbMultiPage", "cbNavigatorTop", "cbJPEG"});
    EXPECT_EQ(Reachable(), "im_2_0.jpg rep.css rep.html rep_1.html rep_2.html rep_print.css");
    // The page on show is plain text in the navigator, while the others are links.
    EXPECT_EQ(Read("print(*[part.tag + part.text.strip() for part in spans[0]])"), "font1 a2 a3");

    Export({"cbMultiPage", "cbNavigatorTop", "cbNavigatorBottom", "cbNavigatorInFrame", "cbImages"});
    // With the navigator in a frame the main document becomes the frameset, so the first page
    // moves to rep_0.html. The click on cbImages leaves the picture out.
    EXPECT_EQ(Reachable(), "rep.css rep.html rep_0.html rep_1.html rep_2.html rep_NAV_0.html rep_print.css");
    EXPECT_EQ(Read("print(page.find('frameset').get('rows'))"), "22px, *, 22px");
}

TEST_F(HtmlExport, ANarrowNavigatorStillReachesEveryPage) {
    // The space, # and % break a link that is not percent-encoded, and %1 would be filled in by a
    // later QString::arg.
    Name = "月报 #1 %1.html";
    AddSamplePages(Report, 12, {{80}});
    // The pattern fits the end of the main document's name, "1.html", and of numbered ones such as
    // "1_7.html". That makes 12: the main document and 11 more.
    const QString countPages = "print(sum(bool(re.search(r'1(_\\d+)?.html', f)) for f in reachable(main, set())))";
    Export({"cbMultiPage", "cbNavigatorBottom"});
    // The links to twelve pages do not fit the narrow page, so the navigator ends in one that
    // leads further on. The pages it does not name must still be reachable through it.
    EXPECT_EQ(Read("print(spans[-1][-1].text)"), ">>");
    EXPECT_EQ(Read(countPages), "12");
    Export({"cbMultiPage", "cbNavigatorBottom", "cbNavigatorInFrame"});
    // Twelve pages and the frameset; the documents of the navigator are not counted.
    EXPECT_EQ(Read("print(sum('_NAV_' not in f and f.endswith('html') for f in reachable(main, set())))"), "13");

    // Even with 0 as the last argument each of the two pages gets an item.
    EXPECT_EQ(BuildNavigatorItems(TFont(), 2, 0), (std::vector<TNavigatorItem>{{0, 0}, {1, 1}}));
}

TEST_F(HtmlExport, EqualLooksShareAScaledClass) {
    const auto page = MakePage({{24, 24, 24}});
    for (const auto& cell : page->Rows[0]->Cells) {
        cell->VAlign = TQvVAlign::Top;
        cell->SetText("1");
    }
    TQvReportCell& last = *page->GetCell(0, 2);
    last.FillColor = kColorRed;
    last.SetBorder(TQvSide::Right, {.Style = TQvLineStyle::None});
    last.SetBorder(TQvSide::Top, {2, TQvLineStyle::Dot, kColorBlue});
    // Two lines need three pixels, whatever the border's width.
    last.SetBorder(TQvSide::Bottom, {1, TQvLineStyle::Double, kColorBlue});
    AddPrepared(Report, *page);
    Export({}, "2");
    // The first two cells look alike and share STL0, and the third needs a class of its own. Scale
    // 2 doubles the lines: the top one goes from 2 to 4 pixels, and the double one from its least
    // width of 3 to 6.
    EXPECT_EQ(Read(R"(
print(*[span.get('class') for span in spans], spans[1].get('style'))
print(*map(rule(spans[2]).get, ['width', 'background-color', 'border-left', 'border-top', 'border-right',
                                'border-bottom']), sep=','))"),
              "STL0 STL0 STL1 left: 200px; top: 5px;\n"
              "49px,#FF0000,solid 2px #000000,dotted 4px #0000FF,none,double 6px #0000FF");
}

TEST_F(HtmlExport, ABrowserDrawsADoubleBorderAsTwoLines) {
    const auto page = MakePage({{100}});
    TQvReportCell& cell = *page->GetCell(0, 0);
    // Glyphs would add dark runs to the counts below.
    cell.SetText("");
    cell.Borders.fill({1, TQvLineStyle::Double, kColorBlack});
    AddPrepared(Report, *page);
    Export();
    // The browser gets a profile folder of its own, which goes away with the test.
    const TTempFolder profile;
    const QString shot = Folder.File("shot.png");
    RunTool("chromium",
            {"--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars", "--user-data-dir=" + profile.Path(),
             "--window-size=300,200", "--screenshot=" + shot, "file://" + Folder.File(Name)});
    // Down the middle of the cell and across it: two lines at each side.
    EXPECT_EQ(RunPython(R"(
import itertools, sys
from PIL import Image
image = Image.open(sys.argv[1]).convert('L')
runs = lambda pixels: sum(dark for dark, _ in itertools.groupby(pixel < 128 for pixel in pixels))
middle = [image.getpixel((int(sys.argv[2]), y)) for y in range(image.height)]
across = [image.getpixel((x, y)) for y in [20] for x in range(image.width)]
print(runs(middle), runs(across)))",
                        {shot, QString::number(page->MarginPx.Left + 50)}),
              "4 4");
}

TEST_F(HtmlExport, ABorderlessRowLeavesTheLineAboveIt) {
    const auto page = MakePage({{100}, {100}});
    page->Rows[1]->Cells[0]->SetBorder(TQvSide::Top, {.Style = TQvLineStyle::None});
    for (const auto& row : page->Rows) {
        row->Cells[0]->VAlign = TQvVAlign::Top;
    }
    AddPrepared(Report, *page);
    Export({});
    // The first span's top and height reach one pixel past the top of the second, onto the shared
    // line. The lower cell's absent border is written as a transparent one of the same width, so
    // its frame keeps its place and the upper cell's line shows through.
    EXPECT_EQ(Read(R"(
upper, lower = (int(span.get('style').split('top: ')[1].split('px')[0]) for span in spans)
print(upper + int(rule(spans[0])['height'][:-2]) - lower, rule(spans[1])['border-top']))"),
              "1 solid 1px transparent");
}

TEST_F(HtmlExport, DataNeverBecomesMarkup) {
    const auto page = MakePage({{200, 100}});
    // The %2 would be filled in if the text went through QString::arg, and the line break has to
    // part the text into two pieces in the document.
    page->GetCell(0, 0)->SetText("<b>&中文%2\r\nnext");
    // The quote would end the CSS string and the brace the rule. The quote is therefore expected
    // as \27 with a space after it, which ends the hex code.
    page->GetCell(0, 0)->LogFont.SetName("a';}誠");
    // ReplaceCell takes the column first, GetCell the row: this is the second cell of the single
    // row.
    TQvReportCell& number = *page->ReplaceCell({1, 0}, TQVNumeric::kClass);
    number.DisplayFormat = "0.00";
    number.SetFloat(1.0 / 3);
    AddPrepared(Report, *page);
    Report.FileName = "</title>账";
    Export();
    EXPECT_EQ(Read("print(page.find('.//title').text, *spans[1].itertext(), rule(spans[1])['font-family'], "
                   "spans[3].text, sep='|')"),
              "</title>账|<b>&中文%2|next|'a\\27 ;}誠'|0.33");
}

TEST_F(HtmlExport, TextsKeepTheLinesThatThePageShows) {
    // At the top a text lies in its frame, elsewhere over it. A cut text keeps the page's lines; a shrinking one gets
    // the page's smaller font.
    const std::pair<TQvVAlign, TQvWrapMode> looks[] = {
        {TQvVAlign::Top, TQvWrapMode::Clip},      {TQvVAlign::Top, TQvWrapMode::Uncontrolled},
        {TQvVAlign::Top, TQvWrapMode::Shrink},    {TQvVAlign::Center, TQvWrapMode::Grow},
        {TQvVAlign::Center, TQvWrapMode::Shrink}, {TQvVAlign::Center, TQvWrapMode::Clip},
    };
    // One column for each look, so the ColIndex of a cell is also its index in looks.
    const auto page = MakePage({std::vector<int>(std::size(looks), 45)});
    for (const auto& cell : page->Rows[0]->Cells) {
        const auto [align, mode] = looks[cell->ColIndex];
        cell->SetFont(TFont("宋体", 9));
        cell->VAlign = align;
        cell->WrapMode = mode;
        // The texts that grow set the row's height, which leaves the others too little room.
        cell->SetText(mode == TQvWrapMode::Grow || mode == TQvWrapMode::Uncontrolled ? "一二三四五六"
                                                                                     : "一二三四五六七八九十甲乙");
    }
    AddPrepared(Report, *page);
    QStringList cells;
    for (const auto& cell : page->Rows[0]->Cells) {
        const TRect& rect = cell->CellRect;
        cells << QString("%1,%2,%3,%4").arg(rect.Left).arg(rect.Top).arg(rect.Width()).arg(rect.Height());
    }
    // The PDF tells which lines the page shows. Cropped at 96 dpi it can be addressed with the
    // pixel rectangles of the cells as they are.
    const QString pdf = Folder.File("rep.pdf");
    TQVExportPDF(Report).ExportTo(pdf, 0, 0, false, true, false);
    // Where the rule lets the browser wrap, the document does not say where the lines end, so just
    // the joined characters are compared. Elsewhere the lines must match one by one.
    const QString compare = R"(
import subprocess
def shown(cell):
    x, y, w, h = cell.split(',')
    crop = ['-r', '96', '-x', x, '-y', y, '-W', w, '-H', h]
    return subprocess.run(['pdftotext', *crop, sys.argv[2], '-'], capture_output=True, text=True).stdout.split()
for span, cell in zip([span for span in spans if span.text], sys.argv[3:]):
    html, wraps = list(span.itertext()), rule(span)['white-space'] == 'normal'
    print('ok' if (''.join(html) == ''.join(shown(cell)) if wraps else html == shown(cell)) else (html, shown(cell)))
)";
    for (const char* scale : {"1", "0.5"}) {
        Export({}, scale);
        EXPECT_EQ(RunPython(kReader + compare, QStringList{Folder.File(Name), pdf} + cells), "ok\nok\nok\nok\nok\nok");
        // 9 points are 12 pixels at 96 dpi, and 6 at scale 0.5. Among the spans with text, 2 and 4
        // are the shrinking cells, which must come out smaller than 1, a cell that keeps its font.
        EXPECT_EQ(Read("size = [int(rule(span)['font-size'][:-2]) for span in spans if span.text]\n"
                       "print(size[1], 0 < size[2] < size[1], 0 < size[4] < size[1])"),
                  scale == QString("1") ? "12 True True" : "6 True True");
    }
}

TEST_F(HtmlExport, APictureLiesOnItsCellsFillAsOnThePage) {
    // Clear on the left, blue on the right.
    const QString gif = Folder.File("half.gif");
    // Colour 0 is black but marked as transparent, colour 1 is blue. If the transparency were
    // lost, the left half would come out black.
    RunPython(R"(
import sys
from PIL import Image
image = Image.new('P', (40, 31), 0)
image.putpalette([0, 0, 0, 0, 0, 255])
image.paste(1, (20, 0, 40, 31))
image.save(sys.argv[1], transparency=0)
)",
              {gif});
    const TPicture picture = TPicture::Decode(TGraphicKind::Gif, ReadFile(gif));
    const auto page = MakePage({{40, 40}});
    const auto yellow = static_cast<TQVPicture*>(page->ReplaceCell({0, 0}, TQVPicture::kClass));
    yellow->Picture = picture;
    // The low byte is red, so this is yellow and not cyan.
    yellow->FillColor = 0x00FFFF;
    // Without a fill the picture lies on white.
    static_cast<TQVPicture*>(page->ReplaceCell({1, 0}, TQVPicture::kClass))->Picture = picture;
    AddPrepared(Report, *page);
    const QString pdf = Folder.File("rep.pdf");
    TQVExportPDF(Report).ExportTo(pdf, 0, 0, false, true, false);
    const QImage shown = QImage::fromData(RunTool("pdftoppm", {"-png", "-r", "96", "-l", "1", pdf}));
    const TRect& first = page->GetCell(0, 0)->CellRect;
    // The reference is checked first: this pixel lies in the clear half, where the PDF has to show
    // the fill. Without it two equal errors would pass the comparison.
    ASSERT_EQ(shown.pixelColor(first.Left + 10, first.Top + 15), QColor(Qt::yellow));
    for (const char* scale : {"1", "2"}) {
        Export({}, scale);
        const int factor = QString(scale).toInt();
        for (const int cell : {0, 1}) {
            const QImage html(Folder.File(QString("rep.files/im_0_%1.bmp").arg(cell)));
            const TRect& rect = page->GetCell(0, cell)->CellRect;
            // The blue half begins at 20, so 10 lies in the clear half and 30 in the blue one.
            for (const int x : {10, 30}) {
                EXPECT_EQ(html.pixelColor(x * factor, 15 * factor), shown.pixelColor(rect.Left + x, rect.Top + 15))
                    << scale << " " << cell << " " << x;
            }
        }
    }
}

TEST_F(HtmlExport, StruckOutTextKeepsItsLine) {
    // A top-aligned text lies in its frame, a centred one over it: they have styles of different kinds.
    const auto page = MakePage({{120, 120, 120}});
    const TFontStyles styles[] = {kFontStrikeOut, kFontStrikeOut | kFontUnderline, kFontStrikeOut | kFontBold};
    for (const auto& cell : page->Rows[0]->Cells) {
        cell->SetText("删除线Strike");
        cell->LogFont.SetStyle(styles[cell->ColIndex]);
        cell->VAlign = cell->ColIndex == 1 ? TQvVAlign::Top : TQvVAlign::Center;
    }
    AddPrepared(Report, *page);
    Export();
    // The underlined text needs both words in one declaration, since in CSS a second
    // text-decoration in the rule would replace the first.
    EXPECT_EQ(Read("print(*[rule(span)['text-decoration'] for span in spans if span.text], sep=',')"),
              "line-through,underline line-through,line-through");
}

TEST_F(HtmlExport, ATwoDimensionalBarcodeIsAPictureThatScans) {
    const auto page = MakePage({{240}});
    page->Rows[0]->SetHeight(110);
    page->ReplaceCell({0, 0}, TQvBarCode2D::kClass)->SetText("LOT-2025-5794");
    AddPrepared(Report, *page);
    Export();
    // A barcode reader has to get the text back from the picture, which shows that the modules
    // were drawn whole.
    EXPECT_TRUE(RunTool("ZXingReader", {Folder.File("rep.files/im_0_0.bmp")}).contains("\"LOT-2025-5794\""));
}

TEST_F(HtmlExport, AJpegOfTheCellsSizeIsKeptAsItIs) {
    // A picture of exactly this size needs no redrawing, so its bytes are passed on. Encoding it
    // again would change them.
    const QByteArray jpeg = EncodeJpeg(Blue(40, kSampleRowHeight + 1));
    AddPicturePage(TPicture(TGraphicKind::Jpeg, jpeg));
    Export();
    EXPECT_EQ(ReadFile(Folder.File("rep.files/im_0_0.jpg")), jpeg);

    Export({}, "2");
    const QImage redrawn(Folder.File("rep.files/im_0_0.bmp"));
    // At scale 2 the picture is drawn anew and becomes a bitmap. 82 by 64 is twice 41 by 32, one
    // pixel more each way than the JPEG.
    EXPECT_EQ(redrawn.size(), QSize(82, 64));
    // JPEG does not keep colours exactly, so a clear lead of blue over red is enough.
    EXPECT_GT(redrawn.pixelColor(40, 30).blue() - redrawn.pixelColor(40, 30).red(), 200);
}

TEST_F(HtmlExport, AFailedExportLeavesTheOldOneAsItWas) {
    AddPicturePage(TPicture(Blue(40, kSampleRowHeight + 1)));
    Export();
    const auto old = FilesIn(Folder.Path());
    // The new export has more pages, in two documents each, with more pictures of other sizes and a style sheet for
    // its navigator.
    Report.PreparedPages.clear();
    for (int width : {20, 30, 50, 70}) {
        const auto page = MakePage({{width, 100}}, "新");
        static_cast<TQVPicture*>(page->ReplaceCell({0, 0}, TQVPicture::kClass))->Picture =
            TPicture(Blue(width, kSampleRowHeight + 1));
        AddPrepared(Report, *page);
    }
    const TTempFolder whole;
    // whole.File(Name) is worked out before Name changes. The absolute path sends the next export
    // into the other folder, where an undisturbed run gives the sizes and bytes to compare with.
    const QString main = std::exchange(Name, whole.File(Name));
    Export({"cbMultiPage", "cbNavigatorTop"});
    Name = main;
    // A disk that is full from each size of file on fails the export after each number of its files.
    std::vector<qint64> sizes;
    for (const QByteArray& bytes : FilesIn(whole.Path())) {
        sizes.push_back(bytes.size());
    }
    std::ranges::sort(sizes);
    ASSERT_GE(sizes.size(), 10);
    // With room for the largest file the export would succeed, so that size is dropped.
    sizes.pop_back();
    for (const qint64 room : sizes) {
        const TFullDisk full(room);
        EXPECT_THROW(Export({"cbMultiPage", "cbNavigatorTop"}), EStreamError);
        // Names and bytes are compared, so a changed, lost or left-over file fails the test.
        EXPECT_EQ(FilesIn(Folder.Path()), old) << room;
    }
    // Into a new folder: nothing stays.
    Name = "new.html";
    {
        // This is now the second largest size, so the export fails just at its largest file.
        const TFullDisk full(sizes.back());
        EXPECT_THROW(Export({"cbMultiPage", "cbNavigatorTop"}), EStreamError);
    }
    EXPECT_EQ(FilesIn(Folder.Path()), old);

    // A killed export leaves temporary files, which the next one of the same name removes, and no other.
    Name = "rep.html";
    // The first two belong to rep.html and have to go, although the new export has no page 9. The
    // third belongs to an export of another name, and the last is no temporary file.
    for (const char* left : {"rep.html.qvtmp", "rep.files/rep_9.html.qvtmp", "new.html.qvtmp", "rep.files/notes.txt"}) {
        WriteFile(Folder.File(left), "left");
    }
    Export({"cbMultiPage", "cbNavigatorTop"});
    QStringList names = FilesIn(Folder.Path()).keys();
    EXPECT_EQ(names.filter(".qvtmp"), QStringList({"new.html.qvtmp"}));
    EXPECT_TRUE(names.contains("rep.files/notes.txt"));
    const auto now = FilesIn(Folder.Path());
    // The run over the old files must give the same bytes as the one into an empty folder.
    for (const auto& [name, bytes] : FilesIn(whole.Path()).asKeyValueRange()) {
        EXPECT_EQ(now.value(name), bytes) << name.toStdString();
    }
}

TEST_F(HtmlExport, EmptyReportsAndBlockedFiles) {
    // An empty report has to fail before the document or its folder is created.
    EXPECT_THROW(Export(), EError);
    EXPECT_FALSE(FileExists(Folder.File(Name)));
    EXPECT_FALSE(QDir(Folder.File("rep.files")).exists());

    AddSamplePages(Report, 1, {{100}});
    // A folder in the place of the style sheet makes that write fail, and the main document must
    // not appear without its sheet.
    MakeFolder(Folder.File("rep.files/rep.css"));
    EXPECT_THROW(Export(), EStreamError);
    EXPECT_FALSE(FileExists(Folder.File(Name)));

    // Without a name there is nothing to write into.
    EXPECT_THROW(TQvHTML2Export(Report).TQvExport::Export(""), EStreamError);
    // An empty name would make ".files" the name of the folder, in the current directory.
    EXPECT_FALSE(QDir(".files").exists());

    Name = "other.html";
    // Here a plain file has the name that the folder would get. The export still succeeds, and its
    // link still leads to a style sheet.
    WriteFile(Folder.File("other.files"), "in the way");
    Export();
    EXPECT_EQ(Reachable(), "other.css other.html");
}

}  // namespace
}  // namespace qv::test
