/*
 * Tests the PDF filter by exporting prepared pages and examining the file with outside readers:
 * qpdf for structure, pdfinfo for page sizes, pdftotext for text and pdftoppm for the drawn page.
 * Most of the tests call ExportTo directly, while the ones about the dialog queue a callback in
 * FPrompts.Dialogs before calling Export, which takes its answers from there. The fixture's
 * FPrompts also records messages and launched files, so a test can check that nothing was asked or
 * opened. The readers work on FPath, so a test has to export to that path before it calls Inspect
 * or PageTexts.
 */
#include "export/pdf/export_pdf.h"

#include <QDialog>
#include <QDir>
#include <gtest/gtest.h>

#include "export/image/export_image.h"
#include "export/sample_pages.h"
#include "model/cells/chart/chart_cell.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/graphics/text_layout.h"
#include "platform/print/spooler.h"
#include "support/scripted_prompts.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

class ExportPdf : public testing::Test {
protected:
    // The file's path goes after the given arguments. Runs of blanks and line breaks become single
    // spaces, so the expected strings need not follow a tool's column layout.
    QString Inspect(const QString& tool, QStringList arguments = {}) const {
        return QString::fromUtf8(RunTool(tool, arguments << FPath)).simplified();
    }

    QStringList PageTexts() const {
        // pdftotext ends each page with a form feed, so three pages split into four pieces and the
        // empty last one is dropped. With -raw the text keeps the order of the page's content,
        // which is why header and footer come after the cells in the expected strings.
        QStringList pages = QString::fromUtf8(RunTool("pdftotext", {"-raw", FPath, "-"})).split('\f');
        pages.removeLast();
        for (QString& page : pages) {
            page = page.simplified();
        }
        return pages;
    }

    void AddPaper(int code, TSize size, TPrinterOrientation orientation, const std::vector<int>& cellWidths) {
        const auto page = MakePage({cellWidths});
        page->PaperSize = code;
        page->PaperWidth = size.Width;
        page->PaperHeight = size.Height;
        page->Orientation = orientation;
        page->UpdatePixelSize();
        AddPrepared(FReport, *page);
    }

    TTempFolder FFolder;
    // Initialised from FFolder, so it has to stay declared after it.
    const QString FPath = FFolder.File("report.pdf");
    TScriptedPrompts FPrompts;
    TQvReport FReport;
};

TEST_F(ExportPdf, ARangeKeepsEachPagesOwnTextHeaderAndFooter) {
    for (int number = 1; number <= 5; ++number) {
        AddPrepared(FReport, *MakePage({{150, 150}}, "发票" + TText::Number(number) + "-"));
        TQvPreparedPage& page = FReport.PreparedPages.back();
        page.Header.Visible = page.Footer.Visible = true;
        page.Header.RichText.SetPlainText(QString("页眉%1").arg(number));
        page.Footer.RichText.SetPlainText(QString("页脚%1").arg(number));
    }
    // The range runs past the report's five pages and ends at the last one. Pages 2 to 5 remain,
    // hence four texts numbered from i + 2.
    TQVExportPDF(FReport).ExportTo(FPath, 2, 99, true, true, false);

    Inspect("qpdf", {"--check"});
    const QStringList pages = PageTexts();
    ASSERT_EQ(pages.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pages[i], QString("发票%1-0.0 发票%1-0.1 页眉%1 页脚%1").arg(i + 2));
    }
    // For a file without images pdfimages prints just its heading, which ends in a row of dashes.
    // Header and footer are therefore in the file as text, not as pictures.
    EXPECT_TRUE(Inspect("pdfimages", {"-list"}).endsWith("---"));
    EXPECT_TRUE(FPrompts.Launched.isEmpty());
}

TEST_F(ExportPdf, EveryPageHasItsOwnPaper) {
    constexpr int kPaperCodeA3 = 8;
    AddPaper(kPaperCodeA4, {2970, 2100}, TPrinterOrientation::poLandscape, {100});
    AddPaper(kPaperCodeA4, {2100, 2970}, TPrinterOrientation::poPortrait, {100});
    // The cells make 960 pixels, wider than an upright A4 sheet's 794 but within A3's 1123.
    // Finding both texts on page 3 shows that it is not cut to a neighbour's paper.
    AddPaper(kPaperCodeA3, {2970, 4200}, TPrinterOrientation::poPortrait, {860, 100});
    AddPaper(kPaperCodeUser, {2410, 1400}, TPrinterOrientation::poPortrait, {100});
    TQVExportPDF(FReport).ExportTo(FPath, 0, 0, false, true, false);

    const QString info = Inspect("pdfinfo", {"-l", "4"});
    // Sizes are in whole points: 2970 tenths of a millimetre are 2970 / 254 * 72 = 841.9, so 842.
    // The first paper is already stored across and must not be turned again.
    for (const char* size : {"1 size: 842 x 595", "2 size: 595 x 842", "3 size: 842 x 1191", "4 size: 683 x 397"}) {
        EXPECT_TRUE(info.contains(size)) << size;
    }
    EXPECT_EQ(PageTexts().value(2), "0.0 0.1");
}

TEST_F(ExportPdf, AWrappedTextKeepsItsLastLine) {
    // Twelve characters fill the width that the row is measured with, and the text is drawn two pixels narrower.
    const auto page = MakePage({{100}});
    TQvReportCell& cell = *page->GetCell(0, 0);
    const QString text = "甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥天地玄黄宇宙洪荒日月盈昃辰宿";
    // The 36 characters make three lines of 12 at this width. Two pixels less hold only 11, so
    // wrapping afresh while drawing would need a fourth line for the last three characters, in a
    // row measured for three lines.
    cell.CellWidth = 12 * TextWidth(cell.LogFont, u"甲") + 2 * cell.InnerMargin;
    cell.SetText(TText(text));
    AddPrepared(FReport, *page);
    TQVExportPDF(FReport).ExportTo(FPath, 0, 0, false, false, false);
    EXPECT_EQ(PageTexts().value(0).remove(' '), text);
}

TEST_F(ExportPdf, TheDialogSetsRangeCompressionAndOpening) {
    AddSamplePages(FReport, 3, {{100}});
    // Without a scripted answer the dialog is cancelled, and no file may appear.
    TQVExportPDF(FReport).Export(FPath);
    EXPECT_FALSE(FileExists(FPath));

    FPrompts.Dialogs.push_back([](QDialog& dialog) { Click(dialog, {"BitBtn1"}); });
    TQVExportPDF(FReport).Export(FPath);
    EXPECT_EQ(PageTexts().size(), 3);
    EXPECT_FALSE(ReadFile(FPath).contains("(p1:0.0) Tj"));
    EXPECT_EQ(FPrompts.Launched, QStringList{FPath});

    // Compression and opening start out ticked, as the checks above show, so these clicks turn
    // both off. The text can then be found in the raw file, and Launched still holds only the
    // entry from the export before. BitBtn1 comes last because it accepts the dialog.
    FPrompts.Dialogs.push_back([](QDialog& dialog) {
        Click(dialog, {"RB2", "CBCompress", "CBOpenExcel"});
        TypeInto(dialog, "Ed1", "3");
        Click(dialog, {"BitBtn1"});
    });
    TQVExportPDF(FReport).Export(FPath);
    EXPECT_EQ(PageTexts(), QStringList{"p3:0.0"});
    EXPECT_TRUE(ReadFile(FPath).contains("(p3:0.0) Tj"));
    EXPECT_EQ(FPrompts.Launched.size(), 1);
}

TEST_F(ExportPdf, ABareFileNameGoesToTheCurrentFolderWithoutAQuestion) {
    AddSamplePages(FReport, 1, {{100}});
    const QString before = QDir::currentPath();
    QDir::setCurrent(FFolder.Path());
    FPrompts.Dialogs.push_back([](QDialog& dialog) { Click(dialog, {"CBOpenExcel", "BitBtn1"}); });
    TQVExportPDF(FReport).Export("report.pdf");
    // The current folder belongs to the whole process, so it is put back before the checks and
    // before other tests run.
    QDir::setCurrent(before);
    EXPECT_TRUE(FPrompts.Messages.isEmpty());
    EXPECT_EQ(PageTexts(), QStringList{"p1:0.0"});
}

// The top border of each row's cell is dashed in one style, one pixel wide and then two. Along each line, the PDF at
// 96 dpi and the page picture draw the style's pattern: steps of three pixels, and no longer dashes.
TEST_F(ExportPdf, DashedBordersKeepTheirPatternAsOnThePage) {
    constexpr TQvLineStyle kDashed[] = {TQvLineStyle::Dash, TQvLineStyle::Dot, TQvLineStyle::DashDot,
                                        TQvLineStyle::DashDotDot};
    const auto page = MakePage(std::vector<std::vector<int>>(8, {150}));
    for (int row = 0; row < 8; ++row) {
        TQvReportCell& cell = *page->GetCell(row, 0);
        cell.SetText("");
        cell.Borders = {};
        for (TQvCellBorder& border : cell.Borders) {
            border.Style = TQvLineStyle::None;
        }
        // The width comes from row / 4 and the style from row % 4: row 5 has a two-pixel Dot line.
        cell.Borders[static_cast<int>(TQvSide::Top)] = {static_cast<std::uint8_t>(1 + row / 4), kDashed[row % 4]};
    }
    AddPrepared(FReport, *page);
    TQVExportPDF(FReport).ExportTo(FPath, 0, 0, false, true, false);
    TQVExportBmp bitmap(FReport);
    ExportWithDialog(bitmap, FFolder.File("page.bmp"));

    // The runs function looks at a band of five pixel rows, so the exact height and width of the
    // line do not matter, and writes the lengths of its dark (+) and light (-) stretches. Sample
    // rows are 30 pixels high: the border of row 5 is sought around top + 151. At 96 dpi one pixel
    // of the PDF's image is one pixel of the page, so both images are read at the same
    // coordinates.
    const QString runs = R"(
import subprocess, sys
from PIL import Image
pdf, bmp, left, top = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
subprocess.run(['pdftoppm', '-png', '-r', '96', '-singlefile', pdf, pdf], check=True)
def runs(image, row):
    image = image.convert('L')
    dark = [min(image.getpixel((x, y)) for y in range(row - 2, row + 3)) < 224 for x in range(left, left + 150)]
    out, x = [], 0
    while x < len(dark):
        end = x
        while end < len(dark) and dark[end] == dark[x]:
            end += 1
        out.append(('+' if dark[x] else '-') + str(end - x))
        x = end
    return ' '.join(out)
shown, printed = Image.open(bmp), Image.open(pdf + '.png')
for row in range(8):
    y = top + 30 * row + 1
    print(runs(shown, y) + ' | ' + runs(printed, y))
)";
    const TRect margin = page->MarginPx;
    const QStringList lines =
        RunPython(runs, {FPath, FFolder.File("page1.bmp"), QString::number(margin.Left), QString::number(margin.Top)})
            .split('\n');
    // The pattern of each style over the cell's 150 pixels, which hold five of its 30-pixel repeats.
    const QString patterns[] = {QString("+21 -9 ").repeated(5), QString("+3 -3 ").repeated(25),
                                QString("+15 -6 +3 -6 ").repeated(5), QString("+15 -3 +3 -3 +3 -3 ").repeated(5)};
    ASSERT_EQ(lines.size(), 8);
    // Rows 0 and 4 expect the same string, as do the other pairs: dashes and gaps keep their
    // length when the line gets wider.
    for (int row = 0; row < 8; ++row) {
        const QString expected = patterns[row % 4].trimmed();
        EXPECT_EQ(lines[row], expected + " | " + expected) << "row " << row;
    }
}

// Each chart kind in each labelled marks style, in the smallest cell and a roomy one: a reader of the PDF finds every
// point's label, whole or shortened to its first characters and "…", with the point's value beside or below it,
// inside the cell and clear of the other marks.
TEST_F(ExportPdf, ChartMarksNameTheirPointsWithTheirValues) {
    const QStringList labels{"华东地区销售一部", "华南地区销售二部", "华北地区销售三部",
                             "西南地区销售四部", "西北地区销售五部", "东北地区销售六部"};
    // The values add up to 6001, so 1001 gives 16.7% and 998 gives 16.6%. Percentages alone cannot
    // tell the points apart, and the script has to use the labels too.
    const std::vector<double> values{1001, 998, 1003, 997, 1000, 1002};
    QStringList shown;
    // The loops make 2 * 2 * 6 = 24 pages. The script relies on this order: its sizes list holds
    // twelve small cells and then twelve large ones, and shown has one entry for each page.
    for (const TSize size : {TSize{145, 80}, TSize{320, 200}}) {
        for (const auto style : {TQvMarksStyle::LabelAndPercent, TQvMarksStyle::LabelAndValue}) {
            for (int kind = 0; kind < 6; ++kind) {
                auto page = MakePage({});
                TQvReportLine& line = *page->Rows.emplace_back(std::make_unique<TQvReportLine>(page.get()));
                line.Height = size.Height;
                auto& chart = static_cast<TQvChart&>(line.AppendCell(std::make_unique<TQvChart>()));
                chart.CellWidth = size.Width;
                chart.ChartKind = static_cast<TQvChartKind>(kind);
                chart.MarksStyle = style;
                chart.View3D = kind % 2 != 0;
                chart.ShowLegend = false;
                chart.BuildSeries({labels, {{chart.ChartKind, {}, values}}});
                AddPrepared(FReport, *page);
                shown << (style == TQvMarksStyle::LabelAndValue ? "1,001 998 1,003 997 1,000 1,002"
                                                                : "16.7% 16.6% 16.7% 16.6% 16.7% 16.7%");
            }
        }
    }
    TQVExportPDF(FReport).ExportTo(FPath, 0, 0, false, true, false);
    // The py delimiter is needed because the patterns contain a bracket followed by a quote, which
    // would end a plain raw string. Word boxes are in points, so cell pixels are multiplied by
    // 0.75. A value belongs to a name when it follows on the same line within 8 points, or stands
    // about one line below and overlaps it sideways. Each name then uses up one free point with a
    // fitting label and value: "华…" with 16.6% can only be the second point. Pages without
    // problems print nothing, so success is an empty string.
    const QString check = R"py(
import re, subprocess, sys
html = subprocess.check_output(['pdftotext', '-bbox', sys.argv[1], '-']).decode()
labels = sys.argv[2].split()
shown = sys.argv[3].split('|')
sizes = [(145, 80)] * 12 + [(320, 200)] * 12
for number, page in enumerate(html.split('<page')[1:]):
    words = [(float(a), float(b), float(c), float(d), t) for a, b, c, d, t in
             re.findall(r'xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<', page)]
    problems = []
    width, height = sizes[number]
    if words and (max(w[2] for w in words) - min(w[0] for w in words) > width * 0.75 or
                  max(w[3] for w in words) - min(w[1] for w in words) > height * 0.75):
        problems.append('beyond the cell')
    # A word's box reaches above and below its line by the face's ascent and descent: lines one below the other
    # touch in theirs.
    for i, a in enumerate(words):
        for b in words[:i]:
            across = min(a[3], b[3]) - max(a[1], b[1])
            if a[0] < b[2] - 0.5 and b[0] < a[2] - 0.5 and across > 0.4 * min(a[3] - a[1], b[3] - b[1]):
                problems.append('overlap %s %s' % (a[4], b[4]))
    values = shown[number].split()
    free = list(range(6))
    names = [w for w in words if not re.match(r'^[\d.,%]+$', w[4])]
    for name in names:
        start = name[4].rstrip('…')
        beside = [w for w in words if w is not name and re.match(r'^[\d.,%]+$', w[4]) and
                  ((abs(w[1] - name[1]) < 2 and 0 <= w[0] - name[2] < 8) or
                   (0.5 < (w[1] - name[1]) / (name[3] - name[1]) < 1.5 and w[0] < name[2] and name[0] < w[2]))]
        match = [p for p in free if beside and (labels[p] == start or (name[4].endswith('…') and labels[p].startswith(start)))
                 and values[p] == beside[0][4]]
        if not start or not match:
            problems.append('no point for ' + name[4])
        else:
            free.remove(match[0])
    if free:
        problems.append('unnamed %s' % [labels[p] for p in free])
    if problems:
        print('page', number + 1, '; '.join(problems))
)py";
    EXPECT_EQ(RunPython(check, {FPath, labels.join(' '), shown.join('|')}), "");
}

TEST_F(ExportPdf, AFailureIsReportedAndLeavesNoFile) {
    AddSamplePages(FReport, 1, {{100}});
    EXPECT_THROW(TQVExportPDF(FReport).ExportTo(FFolder.File("no/such.pdf"), 0, 0, false, true, true), EStreamError);

    // The readable page stays in front of the damaged one, so the export meets the error after a
    // page that it can handle. Even then the folder has to end up empty, and nothing may be
    // launched although the last argument asks for it.
    FReport.PreparedPages.emplace_back(QByteArray("damaged"));
    EXPECT_THROW(TQVExportPDF(FReport).ExportTo(FPath, 0, 0, false, true, true), EError);
    EXPECT_TRUE(QDir(FFolder.Path()).isEmpty());
    EXPECT_TRUE(FPrompts.Launched.isEmpty());
}

}  // namespace
}  // namespace qv::test
