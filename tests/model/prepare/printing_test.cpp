/*
 * These tests send reports to printers that a test spooler provides, then read the finished jobs
 * back as page texts or as rendered images. The fixture puts one record on each page, so a job's
 * text shows which pages it holds and in what order. Its two print handlers append to one string,
 * which shows which runs began and which ended normally. The remaining tests cover a machine with
 * no usable printer and the drawing of a page's background picture.
 */
#include <QImage>
#include <QTimer>
#include <gmock/gmock.h>

#include "model/print/printer.h"
#include "model/report_context.h"
#include "model/styles/style_list.h"
#include "platform/graphics/painter_canvas.h"
#include "support/file_spooler.h"
#include "support/report_fixture.h"
#include "support/scripted_prompts.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using enum TPrinterOrientation;

// With no printers in the spooler, the virtual one is the only name left. An unknown paper code
// such as 999 gives index 66, the last of the 67 entries.
TEST(VirtualPrinter, OffersTheBuiltInPapers) {
    const TFileSpooler spooler{QStringList()};
    EXPECT_EQ(Printer().PrinterNames(), TStringList{"虚拟打印机"});
    EXPECT_EQ(Printer().PaperNames().Count(), 67);
    EXPECT_EQ(Printer().GetPaperIndex(999), 66);

    TQvReport report;
    // Code 9 comes with zero sizes, so the size is looked up from the code and turned for
    // landscape: 2970 by 2100. The bin -1 reads back as 0xFFFF, its 16-bit form. The printable
    // width is the physical one less the offset on both sides: 1071 - 2 * 18 = 1035.
    EXPECT_TRUE(report.SetPaper(9, 0, poLandscape, -1, 0));
    EXPECT_EQ(Printer().GetPaperSize(), (TSize{2970, 2100}));
    EXPECT_EQ(report.PaperWidth, 2970);
    EXPECT_EQ(report.PaperBin, 0xFFFF);
    EXPECT_EQ(report.PrinterState.Physical.Width, 1071);
    EXPECT_EQ(report.PrinterState.Printable.Width, 1035);
    EXPECT_EQ(report.PrinterState.Offset.X, 18);

    // Sizes count as equal when they differ by one unit, as 1001 by 499 does from 1000 by 500, but
    // not by two. The differing fourth argument, 3 against -1, does not matter.
    for (const int code : {256, 4096}) {
        Printer().SetPrinterInfo(code, 1000, 500, -1, false, false);
        EXPECT_TRUE(Printer().IsEqualSettings(code, 1001, 499, 3, false));
        EXPECT_FALSE(Printer().IsEqualSettings(code, 1002, 500, -1, false));
    }
}

TEST(VirtualPrinter, StandsInForOneThatDoesNotAnswerAndCannotPrint) {
    TScriptedPrompts prompts;
    TQvReport report;
    {
        // The inner scope ends this spooler before the next one, which has no printers at all, is
        // set up.
        TFileSpooler spooler;
        spooler.BrokenPrinter = "PDF";
        EXPECT_EQ(Printer().PrinterIndex(), Printer().VirtualPrinterIndex());
    }
    const TFileSpooler none{QStringList()};
    // Both calls have to give up before they prepare the report, or this handler fails the test.
    // Each shows its own message.
    report.BeforePrepare = [](TQvReport&) { ADD_FAILURE(); };
    report.PrintReport();
    report.PrintWithDialog();
    EXPECT_THAT(prompts.Messages, ElementsAre("未安装打印机", "未安装打印机"));
}

class Printing : public testing::Test {
protected:
    // With DtCount at 1 each record fills a page, so page n prints the text "n". The bands given
    // as -1 are absent, and row 0 is the detail band.
    Printing() {
        AddTextRow(Report, "=T.N");
        auto& style = SetStyle<TQVStylerList>(Report, {-1, -1, 0});
        style.DataListDt = "T";
        style.DtCount = 1;
        Report.BeforePrint = [this](TQvReport&) { Events += '<'; };
        Report.AfterPrint = [this](TQvReport&) { Events += '>'; };
    }

    void PreparePages(int count) {
        AddNumbers(Report, count);
        Report.Prepare();
    }

    /// Each job as the texts of its pages.
    QStringList Jobs() const {
        QStringList jobs;
        for (int job = 0; job < std::ssize(Spooler.Jobs); ++job) {
            jobs.append(Spooler.PageTexts(job).join(','));
        }
        return jobs;
    }

    // Renders only the first page of the job. At 96 dots per inch the image can be compared
    // directly with the report's own pixel sizes.
    QImage FirstSheet(int job) const {
        return QImage::fromData(RunTool("pdftoppm", {"-png", "-r", "96", "-l", "1", Spooler.Jobs.at(job).FileName}));
    }

    TFileSpooler Spooler{{"Office", "Labels", "Gone"}};
    TQvReport Report;
    QString Events;
};

TEST_F(Printing, SendsCopiesOfARangeAsOneJob) {
    Report.Footer.RichText.SetPlainText("of &[总页数]");
    PreparePages(4);
    // The page indexes count from 0 and both ends are included. Two copies repeat the whole range
    // within one job: 1, 2, 3, 1, 2, 3. The second call ends before it starts, so it makes no job,
    // yet it still raises both events.
    Report.PrintPages(0, 2, 2);
    Report.PrintPages(2, 1, 1);
    EXPECT_THAT(Jobs(), ElementsAre("1 of 4,2 of 4,3 of 4,1 of 4,2 of 4,3 of 4"));
    EXPECT_EQ(Events, "<><>");

    // An index outside the four pages throws before BeforePrint is raised, so the events stay as
    // they were.
    EXPECT_THROW(Report.PrintPages(0, 4, 1), EListError);
    EXPECT_THROW(Report.PrintPages(-1, 0, 1), EListError);
    EXPECT_EQ(Events, "<><>");
}

// The backs come out in reverse to match the turned stack of fronts. With five pages the last
// front has no back, so an empty sheet goes first: ",4,2". With four pages every front has one,
// and the job is "4,2".
TEST_F(Printing, PrintsFrontsThenBacksInReverse) {
    PreparePages(5);
    Report.PrintOddEven(true);
    Report.PrintOddEven(false);
    Report.PreparedPages.pop_back();
    Report.PrintOddEven(false);
    EXPECT_THAT(Jobs(), ElementsAre("1,3,5", ",4,2", "4,2"));
}

TEST_F(Printing, AbortsOnCancelAndOnFailure) {
    PreparePages(3);
    // The timer can fire only once events are processed, so the cancel arrives while PrintPages is
    // running. The flag is cleared again by the time the call returns.
    QTimer::singleShot(0, [this] { Report.CancelPrint(); });
    Report.PrintPages(0, 2, 1);
    EXPECT_FALSE(Report.PrintCancelled);
    EXPECT_FALSE(RunMode());

    // The second of the three pages cannot be loaded. The exception must leave no open job and no
    // run mode behind. Neither this run nor the cancelled one reaches AfterPrint, hence two "<"
    // and no ">".
    Report.PreparedPages[1] = TQvPreparedPage(QByteArray("damaged"));
    EXPECT_THROW(Report.PrintPages(0, 2, 1), EError);
    EXPECT_FALSE(Spooler.IsPrinting());
    EXPECT_FALSE(RunMode());
    EXPECT_THAT(Jobs(), ElementsAre());
    EXPECT_EQ(Events, "<<");
}

// The third page has another height than the first two, so it needs a job of its own. The second
// copy returns to the first paper, which splits it again: four jobs, with the two heights
// alternating.
TEST_F(Printing, BeginsAJobForEachPaper) {
    Report.AutoPageHeight = true;
    SetPrintableHeight(Report, 300);
    PreparePages(3);
    Report.PrintPages(0, 2, 2);
    EXPECT_THAT(Jobs(), ElementsAre("1,2", "3", "1,2", "3"));
    const int heights[] = {Report.PageHeightPx, LoadPage(Report, 2)->PageHeightPx};
    for (int job = 0; job < 4; ++job) {
        EXPECT_NEAR(FirstSheet(job).height(), heights[job % 2], 1.5) << job;
    }
}

TEST_F(Printing, KeepsThePrinterChosenAfterPreparing) {
    EXPECT_TRUE(Report.SetPrinterByName("Office"));
    PreparePages(2);
    // The pages keep their paper, which no longer is the report's, so the job starts anew on it.
    EXPECT_TRUE(Report.SetPrinterByName("Labels"));
    EXPECT_TRUE(Report.SetPaper(11, 1480, poLandscape, -1, 2100));
    Report.PrintPages(0, 1, 1);
    ASSERT_THAT(Jobs(), ElementsAre("1,2"));
    EXPECT_EQ(Spooler.Jobs[0].PrinterName, "Labels");
}

TEST_F(Printing, UsesTheReportsPrinterPaperAndBin) {
    TScriptedPrompts prompts;
    Spooler.BrokenPrinter = "Gone";
    EXPECT_TRUE(Report.SetPrinterByName("Labels"));
    EXPECT_FALSE(Report.SetPrinterByName("Unknown"));
    EXPECT_FALSE(Report.SetPrinterByName("Gone"));
    EXPECT_THAT(prompts.Messages, ElementsAre("打印机设置错误!"));
    EXPECT_EQ(Printer().BinNames(), (TStringList{"默认方式", "upper", "lower"}));
    EXPECT_EQ(Printer().PaperCodes(), (std::vector{9, 11, 1, 256}));

    // Code 13 is not among the printer's paper codes, so the call answers false, but the requested
    // size is still in effect afterwards.
    EXPECT_FALSE(Report.SetPaper(13, 1820, poPortrait, -1, 2570));
    EXPECT_EQ(Printer().GetPaperSize(), (TSize{1820, 2570}));
    EXPECT_TRUE(Report.SetPaper(11, 2100, poLandscape, 2, 1480));
    AddNumbers(Report, 3);
    // The dialog's pages count from 1, so 2 to 3 prints the second and third records. The report
    // has not been prepared before; PrintWithDialog does that itself.
    Spooler.DialogAnswer = {2, 3, 1};
    Report.PrintWithDialog();

    ASSERT_THAT(Jobs(), ElementsAre("2,3"));
    EXPECT_EQ(Spooler.Jobs[0].PrinterName, "Labels");
    EXPECT_EQ(Spooler.Jobs[0].BinName, "lower");
    // The sheet is 210 by 148 mm. At 96 dots per inch that is 210 / 25.4 * 96 = 794 by 559 pixels.
    EXPECT_NEAR(FirstSheet(0).width(), 794, 1);
    EXPECT_NEAR(FirstSheet(0).height(), 559, 1);

    // A printer picked in the dialog, here the first of the spooler's list, takes precedence over
    // the report's own.
    Spooler.DialogPrinter = 0;
    Report.PrintWithDialog();
    EXPECT_EQ(Spooler.Jobs.back().PrinterName, "Office");
}

TEST_F(Printing, FillsAPreprintedFormWithContentOnly) {
    AddNumbers(Report, 1);
    Report.BackColor = MakeColor(255, 255, 0);
    Report.PrintReport();
    Report.SetFlag(IfPrintFillRep, true);
    Report.PrintReport();

    EXPECT_THAT(Jobs(), ElementsAre("1", "1"));
    // The border may land one pixel off the margin, so three rows are tried. The red channel is
    // full in both the yellow and the white ground, so only a dark line brings it below 200.
    const auto showsTopBorder = [&](const QImage& sheet) {
        return std::ranges::any_of(std::array{-1, 0, 1}, [&](int dy) {
            return sheet.pixelColor(Report.MarginPx.Left + 60, Report.MarginPx.Top + dy).red() < 200;
        });
    };
    const QImage whole = FirstSheet(0);
    EXPECT_EQ(whole.pixelColor(5, 5), Qt::yellow);
    EXPECT_TRUE(showsTopBorder(whole));
    const QImage content = FirstSheet(1);
    EXPECT_EQ(content.pixelColor(5, 5), Qt::white);
    EXPECT_FALSE(showsTopBorder(content));
    // PrintReport leaves no prepared pages behind, and the fill mode ends with the run.
    EXPECT_EQ(Report.PreparedPageCount(), 0);
    EXPECT_FALSE(Report.FillPrinting);
}

TEST(PageBackground, IsTiledStretchedOrPlaced) {
    // One red pixel marks the picture's top left corner. When tiled, (780, 1120) is 39 widths and
    // 112 heights from the origin, so a corner falls there again; when stretched, the same point
    // lies in the blue part. Placed at (30, 5), the picture ends before x = 50, which stays white.
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.setPixelColor(0, 0, Qt::red);
    TQvReport page;
    page.SetBackPicture(TPicture(image));
    page.BackPictureLeft = 30;
    page.BackPictureTop = 5;
    // This flag affects only drawing for print: the second case expects white where the first, on
    // screen, shows the tile.
    page.SetFlag(IfDontPrintBkPic, true);

    using enum TQvBackPictureMode;
    const struct {
        TQvBackPictureMode Mode;
        bool ForPrinting;
        QPoint At;
        QColor Color;
    } cases[] = {{Tiled, false, {780, 1120}, Qt::red},
                 {Tiled, true, {780, 1120}, Qt::white},
                 {Stretched, false, {780, 1120}, Qt::blue},
                 {Positioned, false, {30, 5}, Qt::red},
                 {Positioned, false, {50, 5}, Qt::white}};
    for (const auto& [mode, forPrinting, at, color] : cases) {
        TBitmapCanvas canvas(page.PageWidthPx, page.PageHeightPx);
        page.BackPictureMode = mode;
        page.DrawBackground(canvas, forPrinting);
        EXPECT_EQ(canvas.Image().pixelColor(at), color) << static_cast<int>(mode) << " at " << at.x();
    }
}

}  // namespace
}  // namespace qv::test
