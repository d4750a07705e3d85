/*
 * Sends report pages through TQVExportXls and compares what the spreadsheet holds with what the
 * report shows. Tests build pages with MakePage or AddSamplePages, append them to the fixture's
 * Report and export them; the result is read by a Python script or converted by an office program
 * to text or PDF. Several cases also write HTML, chosen by the extension of the path. Answers to
 * prompts and file choices are queued in User before the export that needs them, and User also
 * records messages and launched files. The last test calls PictureOfCell directly, without a file.
 */
#include "export/xls/export_xls.h"

#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <gmock/gmock.h>

#include "export/excel/fake_excel.h"
#include "export/sample_pages.h"
#include "export/xls/cell_mapping.h"
#include "export/xls/xls_reader.h"
#include "model/cells/barcode/barcode2d_cell.h"
#include "model/cells/numeric_cell.h"
#include "model/cells/picture_cell.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/scripted_prompts.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ExportXls : public testing::Test {
protected:
    void ExportTo(const QString& path, int fromPage = 0, int toPage = 0, bool multiSheet = false) {
        // Pages count from 1, and 0 to 0 exports the whole report. Among the flags held at false
        // are the re-save by the application and the opening afterwards, which need a test of
        // their own.
        TQVExportXls(Report).ExportTo(path, fromPage, toPage, 0, multiSheet, false, false, false);
    }

    /// A row with a text, an empty cell, two numbers and two dates.
    void AddPageOfValues() {
        const auto page = MakePage({{90, 90, 90, 90, 150, 90}});
        const auto makeValue = [&](int column, const TQvClass& kind, const char* format, double value) {
            page->GetCell(0, column)->SetText("");
            TQvReportCell* cell = page->ReplaceCell({column, 0}, kind);
            cell->SetFormatStr(format);
            cell->SetFloat(value);
        };
        page->GetCell(0, 0)->SetText("发票");
        page->GetCell(0, 1)->SetText("");
        makeValue(2, TQVNumeric::kClass, "0.00", 12.1);
        makeValue(3, TQVNumeric::kClass, ",0.00", -1233.03);
        // The whole part of a date counts days and the fraction is the time of day: 37820 is
        // 2003-07-18, and .75 makes it 18:00.
        makeValue(4, TQVDateTime::kClass, "yyyy年m月d日 hh:nn", 37820.75);
        makeValue(5, TQVDateTime::kClass, "", 37820);
        AddPrepared(Report, *page);
    }

    TScriptedPrompts User;
    TTempFolder Folder;
    QString Path = Folder.File("book.XLS");
    TQvReport Report;
};

TEST_F(ExportXls, PagesFollowEachOtherOrBecomeSheets) {
    AddSamplePages(Report, 2, {{70, 140}});
    AddSamplePages(Report, 1, {{140, 70}});
    const QString show = "for s in book.sheets(): print(s.name, [s.row_values(r) for r in range(s.nrows)])";
    // The report has three pages, so 99 is cut to 3. On one sheet the pages share their columns:
    // page 2 is divided at 70 and page 3 at 140, which makes three columns, with the wider cell of
    // each page merged over two. On sheets of their own both need only two.
    ExportTo(Path, 2, 99);
    EXPECT_EQ(ReadXls(Path, show), "Sheet1 [['p2:0.0', 'p2:0.1', ''], ['p3:0.0', '', 'p3:0.1']]");
    ExportTo(Path, 2, 3, true);
    EXPECT_EQ(ReadXls(Path, show), "Sheet1 [['p2:0.0', 'p2:0.1']]\nSheet2 [['p3:0.0', 'p3:0.1']]");
    // A range that runs backwards must fail without touching the file, so the content of the
    // export before it is read again.
    EXPECT_THROW(ExportTo(Path, 3, 2, true), EError);
    EXPECT_EQ(ReadXls(Path, show), "Sheet1 [['p2:0.0', 'p2:0.1']]\nSheet2 [['p3:0.0', 'p3:0.1']]");
}

TEST_F(ExportXls, CarriesOverMergesSizesAndLooks) {
    // The last row is divided at 70 and 140 and so gives the sheet three columns, which the cells
    // of 210 above have to span. With the two covered rows the merged cell reaches over rows 0 to
    // 2 and columns 0 to 2.
    const auto page = MakePage({{210}, {210}, {210}, {70, 70, 70}});
    TQvReportCell& merged = *page->GetCell(0, 0);
    merged.AddCoveredCell(page->GetCell(1, 0));
    merged.AddCoveredCell(page->GetCell(2, 0));
    merged.SetFont({"黑体", 12, kFontItalic, kColorRed});
    merged.SetFillColor(0x00FFFF);
    merged.HAlign = TQvHAlign::Right;
    merged.VAlign = TQvVAlign::Top;
    // The sides stand in the order left, top, right, bottom, and read back as line styles 4 for
    // dots, 0 for none and 9 for dash and dot.
    merged.Borders = {{{1, TQvLineStyle::Dot}, {1, TQvLineStyle::None}, {1, TQvLineStyle::DashDot}, {}}};
    // A white fill is exported as no fill, pattern 0, unlike the solid pattern 1 of the merged
    // cell.
    page->GetCell(3, 0)->SetFillColor(kColorWhite);
    // A text that shrinks to fit must not wrap, so this cell reads back with wrapping off.
    page->GetCell(3, 0)->WrapMode = TQvWrapMode::Shrink;
    AddPrepared(Report, *page);
    Report.Orientation = TPrinterOrientation::poLandscape;
    Report.PaperSize = 8;

    ExportTo(Path);
    EXPECT_EQ(ReadXls(Path, R"(
print(sheet.merged_cells, [c.width for c in sheet.colinfo_map.values()], [r.height for r in sheet.rowinfo_map.values()])
for x in xf(0, 0), xf(3, 0):
    f, a, b = book.font_list[x.font_index], x.alignment, x.border
    print(f.name, f.height, f.italic, book.colour_map[f.colour_index], x.background.fill_pattern, a.hor_align,
          a.vert_align, a.text_wrapped, b.left_line_style, b.top_line_style, b.right_line_style)
print(unpack('<6H', bodies(0xA1)[0]), unpack('<d', bodies(0x26)[0])))"),
              "[(0, 3, 0, 3)] [2560, 2560, 2560] [450, 450, 450, 450]\n"
              "黑体 240 1 (255, 0, 0) 1 3 0 1 4 0 9\n"
              "宋体 200 0 (0, 0, 0) 0 1 1 0 1 1 1\n"
              "(8, 100, 1, 1, 1, 0) (0.79,)");
}

TEST_F(ExportXls, CellsShareACellFormatOnlyWhereTheyLookAlike) {
    // Down one column: the font in another colour, then bold, then the first look again; below, a cell across both
    // columns that looks like the first but is merged.
    const auto page = MakePage({{70, 70}, {70, 70}, {70, 70}, {70, 70}, {140}});
    page->GetCell(1, 0)->SetFontColor(kColorRed);
    TFont bold = page->GetCell(2, 0)->GetFont();
    bold.Style |= kFontBold;
    page->GetCell(2, 0)->SetFont(bold);
    AddPrepared(Report, *page);

    ExportTo(Path);
    // Five cells give four formats: row 3 falls back on that of row 0, although two others were
    // written between them. The merged cell has a format of its own but still uses the very font
    // entry of row 0.
    EXPECT_EQ(
        ReadXls(Path, R"(
xfs = [sheet.cell_xf_index(row, 0) for row in range(5)]
fonts = [book.font_list[book.xf_list[x].font_index] for x in xfs]
print(len(set(xfs)), xfs[3] == xfs[0], fonts[4] is fonts[0], [(book.colour_map[f.colour_index], f.weight) for f in fonts]))"),
        "4 True True [((0, 0, 0), 100), ((255, 0, 0), 100), ((0, 0, 0), 1000), ((0, 0, 0), 100), ((0, 0, 0), 100)]");
}

TEST_F(ExportXls, NumbersAndDatesStayValuesAndShowAsInTheReport) {
    AddPageOfValues();
    ExportTo(Path);
    // A cell with an empty text comes back as one space, whereas the numbers and dates must be
    // numbers and not texts.
    EXPECT_EQ(ReadXls(Path, "print(sheet.row_values(0), book.format_map[xf(0, 2).format_key].format_str)"),
              "['发票', ' ', 12.1, -1233.03, 37820.75, 37820.0] 0.00");
    // The 124 is the code of the separator |, which keeps the comma in -1,233.03 from splitting
    // the field. The empty date format shows as 2003-07-18.
    EXPECT_EQ(ReadFile(ConvertWithOffice(Path, "csv:Text - txt - csv (StarCalc):124,,76")),
              "发票| |12.10|-1,233.03|2003年7月18日 18:00|2003-07-18\n");

    // The extension alone selects HTML, in capitals too, and the pages go into a folder named
    // after the file.
    ExportTo(Folder.File("book.HTML"));
    EXPECT_TRUE(FileExists(Folder.File("book_files/header.htm")));
    const std::string html = TText::FromBytes(ReadFile(Folder.File("book_files/Sheet0.htm")).toStdString()).Utf8();
    for (const char* text : {">发票<", ">-1,233.03<", ">2003年7月18日 18:00<"}) {
        EXPECT_THAT(html, HasSubstr(text));
    }
}

TEST_F(ExportXls, EveryDateFormatShowsInTheSpreadsheetAsInTheReport) {
    // The registered formats, then common ones of our own; some have no spreadsheet codes and must become texts.
    const char* const formats[] = {
        "YYYY-MM-DD",
        "YYYY-MM-DD HH:MM:SS",
        "YY-M-D HH:MM",
        "YYYY/MM/DD",
        "yyyy年m月d日",
        "yyyy年mm月dd日 hh时nn分ss秒",
        "hh:nn",
        "h:nn am/pm",
        "nn",
        "nn:ss",
        "mm:ss",
        "ddd",
        "dddd",
        "ddddd",
        "yyyy-mm-dd dddd",
        "mmmm",
        "c",
        "t",
        "tt",
        "hh:nn:ss.zzz",
        "m/d",
        "'第'q'季'",
    };
    // Friday 2024-12-20 at 18:01:00, at midnight, and just before a minute ends, which must not round up.
    const double values[] = {45646.75069444445, 45646, 45646.751388 - 0.4 / 86400};
    // The third value is 18:01:59.52. Rounded to whole seconds it would become 18:02:00 and change
    // the minute even in formats that show no seconds, so the seconds have to be cut off.
    const auto page = MakePage(std::vector<std::vector<int>>(std::size(formats), {200, 200, 200}));
    TText shown;
    for (int row = 0; row < std::ssize(formats); ++row) {
        for (int column = 0; column < 3; ++column) {
            TQvReportCell* cell = page->ReplaceCell({column, row}, TQVDateTime::kClass);
            cell->SetFormatStr(formats[row]);
            cell->SetFloat(values[column]);
            // The report's own texts are joined with the separators of the CSV, so both sides can
            // be compared as a whole, a line for each format.
            shown += TText(cell->GetDisplayText()) + (column < 2 ? "|" : "\n");
        }
    }
    AddPrepared(Report, *page);
    ExportTo(Path);
    const QString csv = QString::fromUtf8(ReadFile(ConvertWithOffice(Path, "csv:Text - txt - csv (StarCalc):124,,76")));
    EXPECT_EQ(csv.toStdString(), shown.Utf8());
}

TEST_F(ExportXls, ADrawnCellBecomesAPictureOverItsRange) {
    AddSamplePages(Report, 1, {{80, 50, 50}, {80, 100}});
    TWithRedCells<TQVExportXls>(Report).ExportTo(Path, 0, 0, 0, false, false, false, false);
    // The drawn cell leaves no text behind. Its picture starts one pixel inside the range, 1 *
    // 1024 / 50 = 20 across and 1 * 256 / 30 = 8 down, and ends one pixel before the far edges.
    // The bitmap stores blue first, so 0000ff is red.
    EXPECT_EQ(ReadXls(Path, R"(
bitmap = bodies(0x7F)[0]
print(sheet.row_values(1), unpack('<8H', bodies(0x5D)[0], 10), unpack('<HH', bitmap, 12), bitmap[20:23].hex()))"),
              "['p1:1.0', '', ''] (1, 20, 1, 8, 2, 1003, 1, 247) (99, 29) 0000ff");
}

// The cell's borders stay in sight around its picture, in the spreadsheet and in Office HTML, and a picture smaller
// than its cell keeps the size that the page gives it: the drawing is never coarser than the page.
TEST_F(ExportXls, APictureLiesInsideTheBordersOfItsCellAtThePagesSize) {
    const auto page = MakePage({{150}});
    page->Rows[0]->SetHeight(100);
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    auto& picture = static_cast<TQVPicture&>(*page->ReplaceCell({0, 0}, TQVPicture::kClass));
    picture.SetPicture(TPicture(image));
    picture.Borders.fill({.Width = 2, .Style = TQvLineStyle::Solid});
    AddPrepared(Report, *page);
    ExportTo(Path);
    // Anchors as column, offset in 1/1024, row, offset in 1/256; then the frame's line style, 5 for none.
    const TRect content = picture.GetCellContentRect();
    // The border of 2 pixels is kept free on each side: 2 * 1024 / 150 = 13 and 148 * 1024 / 150 =
    // 1010 across, 2 * 256 / 100 = 5 and 98 * 256 / 100 = 250 down. The bitmap has the size of the
    // cell's content, not the 40 by 20 of the picture.
    EXPECT_EQ(ReadXls(Path, R"(
body = bodies(0x5D)[0]
print(unpack('<8H', body, 10), body[39], unpack('<HH', bodies(0x7F)[0], 12)))"),
              QString("(0, 13, 0, 5, 0, 1010, 0, 250) 5 (%1, %2)").arg(content.Width() + 1).arg(content.Height() + 1));

    ExportTo(Folder.File("book.html"));
    EXPECT_THAT(ReadFile(Folder.File("book_files/Sheet0.htm")).toStdString(), HasSubstr("border: #ffffff none\""));
}

TEST_F(ExportXls, ATwoDimensionalBarcodeIsAPictureThatScans) {
    const auto page = MakePage({{240}});
    page->Rows[0]->SetHeight(110);
    page->ReplaceCell({0, 0}, TQvBarCode2D::kClass)->SetText("LOT-2025-5794");
    AddPrepared(Report, *page);
    ExportTo(Path);
    // The code's text must not appear as a value as well; it can be read only by scanning the
    // picture.
    EXPECT_EQ(ReadXls(Path, "print(sheet.row_values(0))"), "['']");
    const QString shown = ConvertWithOffice(Path, "pdf");
    // The tool appends .png to the name it is given, so the extension is taken off first.
    RunTool("pdftoppm", {"-r", "150", "-png", "-singlefile", shown, WithExtension(shown, "")});
    EXPECT_THAT(RunTool("ZXingReader", {WithExtension(shown, ".png")}).toStdString(), HasSubstr("\"LOT-2025-5794\""));

    ExportTo(Folder.File("book.html"));
    EXPECT_THAT(RunTool("ZXingReader", {Folder.File("book_files/Sheet0_p0.bmp")}).toStdString(),
                HasSubstr("\"LOT-2025-5794\""));
}

TEST_F(ExportXls, CutTextsAndPicturesShowAsOnThePage) {
    const auto page = MakePage({{150, 150, 150}});
    page->Rows[0]->SetHeight(100);
    // A cut text shows its first lines, from the top, whatever its alignment; a text of mode 3 wraps like one of mode
    // 0.
    for (const TQvWrapMode mode : {TQvWrapMode::Clip, TQvWrapMode::Uncontrolled}) {
        // Clip is 2 and Uncontrolled is 3, so the subtraction puts them into columns 0 and 1.
        TQvReportCell& cell = *page->GetCell(0, static_cast<int>(mode) - 2);
        cell.WrapMode = mode;
        cell.VAlign = TQvVAlign::Center;
        // The clipped text has 140 characters, too many for the cell, and the other 14.
        cell.SetText(TText(QString("很长的说明文字").repeated(mode == TQvWrapMode::Clip ? 20 : 2)));
    }
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::blue);
    auto& picture = static_cast<TQVPicture&>(*page->ReplaceCell({2, 0}, TQVPicture::kClass));
    picture.SetPicture(TPicture(image));
    picture.SetStretch(false);
    AddPrepared(Report, *page);
    ExportTo(Path);
    // A picture that keeps its size is drawn at it into a picture of the whole cell.
    const TRect content = picture.GetCellContentRect();
    // Both texts wrap, but only the clipped one loses its centring and reads back as 0, top; the
    // other keeps 1.
    EXPECT_EQ(ReadXls(Path,
                      "print([(xf(0, c).alignment.text_wrapped, xf(0, c).alignment.vert_align) for c in (0, 1)], "
                      "unpack('<HH', bodies(0x7F)[0], 12))"),
              QString("[(1, 0), (1, 1)] (%1, %2)").arg(content.Width() + 1).arg(content.Height() + 1));
}

TEST_F(ExportXls, ADamagedPageLeavesTheOldFile) {
    AddSamplePages(Report, 1, {{80}});
    // The first page is sound, so the export fails only when it comes to the second; nothing may
    // have reached the file by then.
    Report.PreparedPages.emplace_back(QByteArray("damaged"));
    WriteFile(Path, "old");
    EXPECT_ANY_THROW(ExportTo(Path, 0, 0, true));
    EXPECT_EQ(ReadFile(Path), "old");
}

TEST_F(ExportXls, TheApplicationReSavesAndOpensTheFile) {
    AddSamplePages(Report, 1, {{80}});
    const auto run = [&](bool openAfter) {
        TQVExportXls(Report).ExportTo(Path, 0, 0, 0, false, true, false, openAfter);
    };
    // Without the application the file is written and opened all the same, and the caller hears that the re-save
    // was not done; opening alone needs no application.
    const QString notDone =
        "文件\"" + Path +
        "\"已完整导出,只是未能用Excel转换或打开: 无法启动Excel: 本机没有注册自动化服务器\"Excel.Application\"";
    // No automation server is registered until TFakeExcel is created further down, so these first
    // runs take the path without the application.
    EXPECT_EQ(ErrorOf([&] { run(false); }), notDone);
    EXPECT_TRUE(User.Launched.isEmpty());
    EXPECT_EQ(ErrorOf([&] { run(true); }), notDone);
    EXPECT_EQ(User.Launched, QStringList{Path});
    EXPECT_EQ(ReadXls(Path, "print(sheet.cell_value(0, 0))"), "p1:0.0");
    // With the file gone, the value read below can only come from the export that follows.
    QFile::remove(Path);
    TQVExportXls(Report).ExportTo(Path, 0, 0, 0, false, false, false, true);
    EXPECT_EQ(User.Launched, QStringList({Path, Path}));
    EXPECT_EQ(ReadXls(Path, "print(sheet.cell_value(0, 0))"), "p1:0.0");

    TFakeExcel excel;
    const QString open = "Open(" + Path + ")";
    run(true);
    // The exchange empties the log, so the last check sees the calls of the second run alone.
    EXPECT_THAT(std::exchange(excel.Log, {}), ElementsAre(open, "Save()", "Visible=True"));
    excel.FailingMember = "Save";
    EXPECT_THAT(ErrorOf([&] { run(false); }).toStdString(), HasSubstr("Save failed"));
    // After a failed save the application is closed again; otherwise it would stay behind, running
    // and invisible.
    EXPECT_THAT(excel.Log, ElementsAre(open, "Quit()"));
}

TEST_F(ExportXls, TheDialogChecksItsInput) {
    AddSamplePages(Report, 3, {{80}});
    const QString path = Folder.File("new/book.xls");
    User.Files.push_back({path});
    // The answers are used up in this order: No must leave the dialog open, so that a second click
    // on BitBtn1 can ask again and get Yes.
    User.Answers = {TAnswer::No, TAnswer::Yes};
    User.Dialogs.emplace_back([](QDialog& dialog) {
        auto* lastPage = dialog.findChild<QLineEdit*>("Ed2");
        EXPECT_FALSE(lastPage->isEnabled());
        // The name passed to Export is blank, so the first click on BitBtn1 is refused;
        // SpeedButton1 then fetches the queued path. RB2 has to come before the typing, since the
        // page fields are disabled until then.
        Click(dialog, {"BitBtn1", "SpeedButton1", "RB2", "CBOpenExcel", "CBReConfirm", "CBMultSheet"});
        TypeInto(dialog, "Ed1", "2");
        TypeInto(dialog, "Ed2", "1");
        Click(dialog, {"BitBtn1"});
        // Five steps up from 1 would reach 6, but the field stops at 3, the number of pages.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(lastPage, Qt::Key_Up);
        }
        EXPECT_EQ(lastPage->text(), "3");
        Click(dialog, {"BitBtn1", "BitBtn1"});
    });
    TQVExportXls(Report).Export(" ");

    const QString question = "路径\"" + Folder.File("new/") + "\"不存在,是否创建?";
    EXPECT_THAT(User.Messages, ElementsAre("请输入文件名!", "请正确输入选定页面", question, question));
    // Pages 2 to 3 arrive as two sheets in a folder that did not exist before the Yes.
    EXPECT_EQ(ReadXls(path, "print([s.cell_value(0, 0) for s in book.sheets()])"), "['p2:0.0', 'p3:0.0']");
}

TEST_F(ExportXls, TheHtmlDialogOffersNoApplicationAndCancelWritesNothing) {
    // The checks run while the dialog is open, because isVisible is false for any widget of a
    // closed one.
    User.Dialogs.emplace_back([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "导出报表文档为html");
        EXPECT_FALSE(dialog.findChild<QCheckBox*>("CBReConfirm")->isVisible());
        EXPECT_FALSE(dialog.findChild<QCheckBox*>("CBOpenExcel")->isChecked());
        Click(dialog, {"BitBtn2"});
    });
    TQVExportHtml2(Report).Export(Path);
    EXPECT_FALSE(FileExists(Path));
}

TEST(CellPicture, HasTheShapeOfTheCellAndTheResolutionOfThePicture) {
    struct TPictureCell : TQvReportCell {
        TPicture Picture;
        const TPicture* SourcePicture() const override { return &Picture; }
    } cell;
    // The cell is square, so its picture has to be square too, whatever the shape of the source.
    cell.CellRect = {0, 0, 101, 101};
    EXPECT_TRUE(PictureOfCell(cell, false).IsEmpty());

    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    cell.Picture = TPicture(image);
    // The 400 pixels of width are kept and the height grows from 200 to 400 to match the cell;
    // scaling down to the cell's 101 would lose detail.
    EXPECT_EQ(PictureOfCell(cell, false).Image().size(), QSize(400, 400));
    // With true the source comes back unchanged, without being fitted to the cell.
    EXPECT_EQ(PictureOfCell(cell, true), cell.Picture);
}

}  // namespace
}  // namespace qv::test
