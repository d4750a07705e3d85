/*
 * Checks the Excel export from its dialog to the saved workbook, with a fake application in place
 * of the real one. The fixture registers the fake, a test fills Report with pages, and a queued
 * handler operates the dialog that Export opens. The exporter then talks to the fake over
 * automation, which keeps cell properties in a map and other puts and calls in Log. Tests read
 * cells back with Show and check sheet-wide steps and their order in Log. ColumnLetters is tested
 * by itself.
 */
#include "export/excel/export_excel.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <gmock/gmock.h>

#include "export/excel/fake_excel.h"
#include "export/sample_pages.h"
#include "platform/files.h"
#include "support/scripted_prompts.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ExportExcel : public testing::Test {
protected:
    /// Exports with the dialog's defaults, changed by these clicks.
    void Run(const QString& fileName = {}, std::initializer_list<const char*> clicks = {}) {
        // The handler has to be queued before Export, which opens the dialog and comes back when
        // the export is over. BitBtn1 is clicked last because it starts the export with the
        // options as they then stand.
        User.Dialogs.emplace_back([&](QDialog& dialog) {
            Click(dialog, clicks);
            Click(dialog, {"BitBtn1"});
        });
        TQVExportExcel(Report).Export(fileName);
    }

    TScriptedPrompts User;
    // Optional so that a test can destroy the fake early, and with it the registration of the
    // server.
    std::optional<TFakeExcel> Excel{std::in_place};
    TTempFolder Folder;
    TQvReport Report;
};

TEST(ExcelColumns, AreNamedByLetters) {
    // Letters count from 1 and have no zero: 52 is 1*26 + 26, so AZ, and 703 is 1*676 + 1*26 + 1,
    // so AAA. 53 and 703 are the first numbers after a carry.
    const std::pair<int, const char*> cases[] = {{1, "A"},   {26, "Z"},   {52, "AZ"},
                                                 {53, "BA"}, {702, "ZZ"}, {703, "AAA"}};
    for (const auto& [column, letters] : cases) {
        EXPECT_EQ(ColumnLetters(column), letters);
    }
}

TEST_F(ExportExcel, PagesShareOneGridAndAreLeftOpenUnsaved) {
    // The cell edges of both pages together, at 80, 160 and 240 pixels, give three columns. So the
    // 160 pixel cell of the first row spans columns 2 and 3, and the first cell of the second page
    // columns 1 and 2.
    AddSamplePages(Report, 1, {{80, 160}, {240}});
    AddSamplePages(Report, 1, {{160, 80}});
    Run();
    EXPECT_EQ(Excel->Show("Value", 3, 3), "p1:0.0|p1:0.1|/p1:1.0||/p2:0.0||p2:0.1");
    EXPECT_THAT(Excel->Logged("Merge"), ElementsAre("Merge 2,1 2x1", "Merge 1,2 3x1", "Merge 1,3 2x1"));
    EXPECT_THAT(Excel->Log.filter("PageBreak"), ElementsAre("Rows(3).PageBreak=-4135"));
    EXPECT_THAT(Excel->Log.filter("RowHeight"),
                ElementsAre("Rows(1:2).RowHeight=23.0769230769231", "Rows(3:3).RowHeight=23.0769230769231"));
    EXPECT_THAT(Excel->Logged("Columns(3)"), ElementsAre("Columns(3).ColumnWidth=10"));
    EXPECT_THAT(Excel->Logged("PageSetup.Orientation"), ElementsAre("PageSetup.Orientation=1"));
    EXPECT_EQ(Excel->Log.back(), "Visible=True");
    EXPECT_THAT(Excel->Logged("Save") + Excel->Logged("Quit"), IsEmpty());
}

TEST_F(ExportExcel, FormatsArePaintedForward) {
    const auto page = MakePage({{80, 80}, {80, 80}, {80, 80}});
    page->GetCell(0, 0)->LogFont.SetStyle(kFontBold);
    page->GetCell(0, 0)->AddCoveredCell(page->GetCell(1, 0));
    page->GetCell(1, 1)->HAlign = TQvHAlign::Right;
    page->GetCell(2, 0)->SetFillColor(kColorRed);
    page->GetCell(2, 1)->Borders.back().Style = TQvLineStyle::None;
    AddPrepared(Report, *page);
    // An error from PageSetup must not end the export, or Run would throw and the cells would stay
    // without formats.
    Excel->FailingMember = "PageSetup";
    Run({}, {"CBFSize"});
    EXPECT_EQ(Excel->Show("Font.Bold", 2, 3), "True|False/False|False/False|False");
    EXPECT_EQ(Excel->Show("HorizontalAlignment", 2, 3), "-4131|-4131/-4131|-4152/-4131|-4131");
    // Nothing is written ahead of the first fill, so those cells read empty, while the unfilled
    // cell after the red one gets an explicit 16777215.
    EXPECT_EQ(Excel->Show("Interior.Color", 2, 3), "|/|/255|16777215");
    EXPECT_EQ(Excel->Show("Borders.Item(9).LineStyle", 2, 3), "1|1/1|1/1|-4142");
    EXPECT_EQ(Excel->Show("Font.Name", 2, 1), "宋体|宋体");
    EXPECT_EQ(Excel->Show("Font.Size", 2, 1), "|");
    EXPECT_THAT(Excel->Logged("Merge"), ElementsAre("Merge 1,1 1x2"));
}

TEST_F(ExportExcel, AHiddenRowTakesNoRowOfTheSheet) {
    const auto page = MakePage({{80, 80}, {40, 120}, {80, 80}}, "r");
    page->GetCell(0, 0)->AddCoveredCell(page->GetCell(1, 0));
    page->GetCell(0, 0)->AddCoveredCell(page->GetCell(2, 0));
    page->Rows[1]->SetVisible(false);
    AddPrepared(Report, *page);
    Run();
    // The merged cell covers three report rows, one of them hidden, so its range is 2 rows high.
    // The hidden row's edge at 40 pixels makes no column either, and the third one stays empty.
    EXPECT_EQ(Excel->Show("Value", 3, 3), "r0.0|r0.1|/|r2.1|/||");
    EXPECT_THAT(Excel->Logged("Merge"), ElementsAre("Merge 1,1 1x2"));
}

/// The application takes rows of up to 409.5 points: a taller one takes several, over which its cells are merged.
TEST_F(ExportExcel, ARowTallerThanTheApplicationTakesBecomesSeveralRows) {
    const auto page = MakePage({{80, 80}, {160}});
    page->GetCell(0, 0)->SetText(TText(QString("账").repeated(2500)));
    // At 10/13 point to the pixel this row is about 1036.9 points high and needs three rows. They
    // get 449, 449 and 450 pixels, which are 345.38, 345.38 and 346.15 points.
    page->Rows[0]->SetHeight(1348);
    AddPrepared(Report, *page);
    AddSamplePages(Report, 1, {{160}});
    Run();
    // A height is put from its row down to the page's last row, and the next different one
    // overwrites the rest: 1:4, then 3:4, then 4:4.
    EXPECT_THAT(Excel->Log.filter("RowHeight"),
                ElementsAre("Rows(1:4).RowHeight=345.384615384615", "Rows(3:4).RowHeight=346.153846153846",
                            "Rows(4:4).RowHeight=23.0769230769231", "Rows(5:5).RowHeight=23.0769230769231"));
    EXPECT_THAT(Excel->Logged("Merge"),
                ElementsAre("Merge 1,1 1x3", "Merge 2,1 1x3", "Merge 1,4 2x1", "Merge 1,5 2x1"));
    EXPECT_THAT(Excel->Log.filter("PageBreak"), ElementsAre("Rows(5).PageBreak=-4135"));
    // Each page's values go in their rows, the text whole.
    EXPECT_EQ(Excel->Show("Value", 2, 5).sliced(2500), "|#0.1/|/|/#1|/p2:0.0|");
}

TEST_F(ExportExcel, DataNeverBecomesAFormula) {
    const auto page = MakePage({{80, 80, 80, 80, 80, 80}});
    int column = 0;
    // A text that begins with a formula sign has to arrive with an apostrophe in front, and 'a
    // with a second one, as the fake takes one off. Numbers need none: -5 and 12.5 read as
    // numbers.
    for (const char* text : {"=1+1", "-5", "+A1", "@x", "'a", "12.5"}) {
        TQvReportCell& cell = *page->GetCell(0, column++);
        cell.SetText("");
        cell.SetValueText(text);
    }
    AddPrepared(Report, *page);
    Run();
    EXPECT_EQ(Excel->Show("Value", 6, 1), "=1+1|#-5|+A1|@x|'a|#12.5");
}

TEST_F(ExportExcel, DrawnCellsArePastedOverTheirRanges) {
    AddSamplePages(Report, 2, {{60, 60, 60}, {60, 120}});
    User.Dialogs.emplace_back([](QDialog& dialog) { Click(dialog, {"BitBtn1"}); });
    TWithRedCells<TQVExportExcel>(Report).Export({});
    // The 120 pixel cell covers columns 2 and 3 of row 2, and on the second page those of row 4.
    EXPECT_THAT(Excel->Logged("Paste"), ElementsAre("Paste 2,2 2x1 #ff0000", "Paste 2,4 2x1 #ff0000"));
    // The bracket in the filter keeps the ColumnWidth entries out.
    EXPECT_THAT(Excel->Log.filter(").Width"), ElementsAre("Pictures(1).Width=80", "Pictures(2).Width=80"));
}

TEST_F(ExportExcel, OnlyDataOfAPageRange) {
    AddSamplePages(Report, 4, {{80, 80}, {160}});
    User.Dialogs.emplace_back([](QDialog& dialog) {
        Click(dialog, {"CBOnlyData", "RB2"});
        EXPECT_FALSE(dialog.findChild<QCheckBox*>("CBFrame")->isEnabled());
        EXPECT_FALSE(dialog.findChild<QCheckBox*>("CBFrame")->isChecked());
        TypeInto(dialog, "Ed1", "3");
        Click(dialog, {"BitBtn1"});
    });
    TQVExportExcel(Report).Export({});
    // Pages 3 and 4 of 4 start at the top of the sheet, so the page break falls on row 3 and the
    // fifth row is empty.
    EXPECT_EQ(Excel->Show("Value", 1, 5), "p3:0.0/p3:1.0/p4:0.0/p4:1.0/");
    EXPECT_THAT(Excel->Logged("Rows") + Excel->Logged("Merge"), ElementsAre("Rows(3).PageBreak=-4135"));
    EXPECT_EQ(Excel->Show("Font.Name", 1, 1), "");
}

TEST_F(ExportExcel, SavesAndQuitsOrKeepsTheOldFile) {
    AddSamplePages(Report, 1, {{80}});
    const QString path = Folder.File("book.xls");
    WriteFile(path, "old");
    for (const char* member : {"SaveAs", "Value"}) {
        // SaveAs leaves "half" in the file before it raises, while a failing Value stops the
        // export during the filling. Either way the old content must be there afterwards and the
        // application must have been told to quit.
        Excel->FailingMember = member;
        EXPECT_EQ(ErrorOf([&] { Run(path, {"CBOpenExcel"}); }), Excel->FailingMember + " failed");
        EXPECT_EQ(ReadFile(path), "old");
        EXPECT_EQ(Excel->Log.back(), "Quit()");
    }

    // A size that the application refuses does not stop the export.
    Excel->FailingMember = "Size";
    Run(path, {"CBOpenExcel"});
    EXPECT_THAT(Excel->Log.last(2), ElementsAre("SaveAs(" + path + ",-4143,,,,,1,,,)", "Quit()"));
    EXPECT_EQ(ReadFile(path), "saved");
    EXPECT_THAT(QDir(Folder.Path()).entryList(QDir::Files), ElementsAre("book.xls"));
}

TEST_F(ExportExcel, ReportsAnApplicationThatDoesNotStart) {
    AddSamplePages(Report, 1, {{80}});
    // The application is already running when Add fails, so it still has to be closed.
    Excel->FailingMember = "Add";
    EXPECT_EQ(ErrorOf([&] { Run(); }), "Add failed");
    EXPECT_EQ(Excel->Log.back(), "Quit()");

    Excel.reset();
    EXPECT_EQ(ErrorOf([&] { Run(); }), "无法启动Excel: 本机没有注册自动化服务器\"Excel.Application\"");
}

}  // namespace
}  // namespace qv::test
