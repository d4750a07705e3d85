// Records whose long wrapped texts grew their rows as far as their pages had room, in every output built from cells,
// read back by readers that we did not write: each keeps a text whole where its format can, and otherwise shows
// what the page shows.
#include <QWidget>
#include <gmock/gmock.h>

#include "export/html/export_html.h"
#include "export/pdf/export_pdf.h"
#include "export/rtf/export_rtf.h"
#include "export/sample_pages.h"
#include "export/xls/export_xls.h"
#include "export/xls/xls_reader.h"
#include "model/styles/style_list.h"
#include "platform/files.h"
#include "support/report_fixture.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::Lt;

/// Each text of the report, on a page of its own, is "起", so many "账" and "止".
constexpr int kLengths[] = {900, 1000, 1100, 2500};
/// The page cuts a text this long at the bottom of its row.
constexpr int kCutLength = 2500;

/// Prints the number of "账" in each part that holds some, in order; a part is a page, a cell or a sheet's cell.
constexpr char kCount[] = R"(
def show(parts):
    print(*[part.count('账') for part in parts if '账' in part])
)";

class TallRows : public testing::Test {
protected:
    TallRows() {
        AddTextRows(Report, {"明细|编号|备注", "=D.N|=D.N|=D.Text", "本页小计|-|=sum(D,D.N)", "合计|-|=sum(D,D.N)"});
        Report.GetCell(1, 2)->SetCellWidth(200);
        Report.UpdateAllRows();
        TRecords records;
        for (const int length : kLengths) {
            records.push_back({records.size() + 1, TText("起" + QString("账").repeated(length) + "止")});
        }
        AddTable(Report, "D", "N,Text", records);
        SetStyle<TQVStylerList>(Report, {-1, 0, 1, 2, 3}).DataListDt = "D";
        SetPrintableHeight(Report, 1400);
        Report.Prepare();
    }

    /// What a PDF reader finds on each page.
    QString PdfCounts() {
        const QString path = Folder.File("rep.pdf");
        TQVExportPDF(Report).ExportTo(path, 0, 0, false, true, false);
        return RunPython(QString(kCount) +
                             "import subprocess, sys\n"
                             "show(subprocess.run(['pdftotext', sys.argv[1], '-'], capture_output=True, "
                             "text=True).stdout.split('\\f'))",
                         {path});
    }

    TTempFolder Folder;
    TQvReport Report;
};

TEST_F(TallRows, EachOutputKeepsTheWholeTextOrShowsWhatThePageShows) {
    const QString page = PdfCounts();
    ASSERT_EQ(page.split(' ').size(), 4) << page.toStdString();
    EXPECT_THAT(page.split(' ').mid(0, 3), ElementsAre("900", "1000", "1100"));
    EXPECT_THAT(page.split(' ').last().toInt(), Lt(kCutLength));

    const QString whole = "900 1000 1100 2500";
    const auto xls = [&](bool multiSheet) {
        return [&, multiSheet](const QString& path) {
            TQVExportXls(Report).ExportTo(path, 0, 0, 0, multiSheet, false, false, false);
            return ReadXls(path, QString(kCount) +
                                     "show([str(sheet.cell_value(row, col)) for sheet in book.sheets() "
                                     "for row in range(sheet.nrows) for col in range(sheet.ncols)])");
        };
    };
    const auto html = [&](const QString& path, const QString& reader) {
        return RunPython(QString(kCount) + "import html5lib, sys\n" + reader, {path});
    };
    struct TOutput {
        const char* Name;
        const char* File;
        std::function<QString(const QString& path)> Read;
        QString Expected;
    };
    const TOutput outputs[] = {
        {"xls", "rep.xls", xls(false), whole},
        {"xls, a sheet per page", "rep.xls", xls(true), whole},
        {"Office HTML", "rep.html",
         [&](const QString& path) {
             TQVExportXls(Report).ExportTo(path, 0, 0, 0, false, false, false, false);
             return html(Folder.File("rep_files/Sheet0.htm"),
                         "page = html5lib.parse(open(sys.argv[1], 'rb'), namespaceHTMLElements=False)\n"
                         "show([''.join(cell.itertext()) for cell in page.iter('td')])");
         },
         whole},
        // A positioned page cannot make room for more than the page has: it cuts the text where the page does.
        {"HTML", "rep.html",
         [&](const QString& path) {
             TQvHTML2Export filter(Report);
             ExportWithDialog(filter, path);
             return html(path,
                         "body = html5lib.parse(open(sys.argv[1], 'rb'), namespaceHTMLElements=False).find('body')\n"
                         "pages = []\n"
                         "for element in body:\n"
                         "    if element.get('class') == 'page_break': pages.append('')\n"
                         "    elif pages: pages[-1] += ''.join(element.itertext())\n"
                         "show(pages)");
         },
         page},
        {"RTF", "rep.rtf",
         [&](const QString& path) {
             TQVExportRTF filter(Report);
             ExportWithDialog(filter, path);
             return RunPython(QString(kCount) +
                                  "import re, sys\n"
                                  "raw = re.sub(rb\"\\\\'([0-9a-f]{2})\", lambda hex: bytes.fromhex("
                                  "hex[1].decode()), open(sys.argv[1], 'rb').read())\n"
                                  "show(raw.decode('gbk').split('\\\\cell'))",
                              {path});
         },
         whole},
    };
    for (const TOutput& output : outputs) {
        SCOPED_TRACE(output.Name);
        EXPECT_EQ(output.Read(Folder.File(output.File)), output.Expected);
    }
}

/// A row holds at most 409.5 points: a taller record takes several, over which each of its cells is merged, as tall
/// together as on the page. The text that the page cuts starts at the top, as the page shows its first lines.
TEST_F(TallRows, TallerThanASpreadsheetRowTakeSeveralRowsOfTheSameHeight) {
    QStringList heights;
    for (int page = 0; page < Report.PreparedPageCount(); ++page) {
        const auto prepared = LoadPage(Report, page);
        for (const auto& row : prepared->Rows) {
            if (const TQvReportCell& cell = *row->Cells.back(); cell.GetDisplayText().contains(u'账')) {
                heights.append(QString::number(cell.CellRect.Height()));
            }
        }
    }
    ASSERT_EQ(heights.size(), 4);
    for (const bool multiSheet : {false, true}) {
        SCOPED_TRACE(multiSheet);
        const QString path = Folder.File("rep.xls");
        TQVExportXls(Report).ExportTo(path, 0, 0, 0, multiSheet, false, false, false);
        EXPECT_EQ(ReadXls(path, R"(
tallest, texts = 0, []
for sheet in book.sheets():
    height = lambda row: sheet.rowinfo_map[row].height
    tallest = max([tallest] + [height(row) for row in sheet.rowinfo_map])
    for top, bottom, left, right in sheet.merged_cells:
        text = str(sheet.cell_value(top, left))
        if '账' in text:
            align = book.xf_list[sheet.cell_xf_index(top, left)].alignment.vert_align
            whole = text.startswith('起') and text.endswith('止')
            texts.append('%d %s %d %s' % (bottom - top, round(sum(map(height, range(top, bottom))) / 15), align,
                                          whole))
print(tallest <= 8190, *texts, sep = ', ')
)"),
                  QString("True, 2 %1 1 True, 2 %2 1 True, 3 %3 1 True, 3 %4 0 True")
                      .arg(heights[0], heights[1], heights[2], heights[3]));
    }
}

/// As a browser lays the page out, no text runs over the rows below its own, and none loses a line that the page
/// shows: the lines of a text at the top of its cell take the page's line height where the browser's would not fit.
TEST_F(TallRows, HtmlTextsStayInTheirRowsAsABrowserLaysThemOut) {
    const QByteArray probe = R"(<script>
let spilled = 0, cut = 0;
for (const span of document.querySelectorAll('span')) {
    const lost = span.scrollHeight - span.clientHeight;
    const style = getComputedStyle(span);
    if (lost > 1 && style.overflow == 'visible') spilled++;
    if (lost >= parseFloat(style.lineHeight) && style.overflow == 'hidden') cut++;
}
document.body.innerHTML = '<p id="found">' + spilled + ' ' + cut + '</p>';
</script>)";
    for (const TQvVAlign align : {TQvVAlign::Top, TQvVAlign::Center}) {
        SCOPED_TRACE(static_cast<int>(align));
        Report.GetCell(1, 2)->VAlign = align;
        Report.Prepare();
        TQvHTML2Export filter(Report);
        ExportWithDialog(filter, Folder.File("rep.html"));
        WriteFile(Folder.File("probe.html"), ReadFile(Folder.File("rep.html")) + probe);
        const TTempFolder profile;
        const QString dom =
            RunTool("chromium", {"--headless", "--no-sandbox", "--disable-gpu", "--dump-dom",
                                 "--user-data-dir=" + profile.Path(), "file://" + Folder.File("probe.html")});
        EXPECT_THAT(dom.toStdString(), testing::HasSubstr(R"(<p id="found">0 0</p>)"));
    }
}

}  // namespace
}  // namespace qv::test
