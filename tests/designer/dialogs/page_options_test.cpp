/*
 * Tests the page options dialog and the background picture dialog: paper, margins, printer, bins
 * and picture. Edit queues the user's work, opens the dialog for designing and answers whether it
 * was confirmed. Choices reach the report while the dialog is still open, so several tests compare
 * complete records to show that a cancel puts the old state back. The printers come from the
 * fixture's spooler, which is in place before any dialog opens.
 */
#include "designer/dialogs/page_options.h"

#include "designer/dialogs/dialog_fixture.h"
#include "designer/dialogs/picture_dialogs.h"
#include "model/print/printer.h"
#include "support/file_spooler.h"

namespace qv::test {
namespace {

class PageOptions : public TDialogTest {
protected:
    // The paper box lists names, so a code is turned into its index and then its name. Being
    // static, it can be called from lambdas that capture nothing.
    static QString PaperName(int code) { return Printer().PaperNames()[Printer().GetPaperIndex(code)].Wide(); }
    TSize Size() const { return {Report.PaperWidth, Report.PaperHeight}; }

    bool Edit(const std::function<void(const TOpenForm&)>& work) {
        Next(work);
        return EditPageOptions(Report, false);
    }

    TFileSpooler Printers{{"前台", "仓库"}};
};

constexpr int kPaperCodeA5 = static_cast<int>(TQVPaperSize::qvA5);

TEST_F(PageOptions, StoresACustomPaperMarginsAndOptions) {
    // Gives CBBGColor something to clear; the stored colour is none afterwards.
    Report.BackColor = kColorRed;
    EXPECT_TRUE(Edit([](const TOpenForm& form) {
        // The edits show millimetres and the report stores tenths, so 2100 appears as 210.0. They
        // are locked until the custom paper is chosen.
        EXPECT_EQ(form.Text("E1"), "210.0");
        EXPECT_EQ(form.Text("E2"), "297.0");
        EXPECT_FALSE(form.Enabled("E1"));
        form.Choose("ComB1", PaperName(kPaperCodeUser));
        // The x and the minus are not accepted, which leaves 210.55.
        form.Type("E1", "2x-10.55");
        form.Type("E2", "297.55");
        form.Type("E3", "12.25");
        form.Type("E4", "12.75");
        form.Type("ColsEd", "2");
        EXPECT_FALSE(form.Enabled("CBIfKeepFrame"));
        // The order matters: CBIfKeepFrame is disabled until cbKeepPageFooter has been clicked,
        // and an earlier click on it would be lost.
        for (const char* box : {"CBBGColor", "cbKeepPageFooter", "CBIfKeepFrame", "CBTwice"}) {
            form.Click(box);
        }
        for (int sheet = 0; sheet < 4; ++sheet) {
            form.ShowSheet(sheet);
            form.Snap(QString("page_options%1").arg(sheet));
        }
        form.Ok();
    }));
    // The extra half tenth of the paper is dropped: 2105.5 becomes 2105 and 2975.5 becomes 2975.
    EXPECT_EQ(Size(), (TSize{2105, 2975}));
    // Margins round a half to the even tenth: 122.5 becomes 122, 127.5 becomes 128.
    EXPECT_EQ(Report.Margin, (TRect{122, 128, 200, 200}));
    EXPECT_EQ(Report.BackColor, kColorNone);
    EXPECT_EQ(Report.Columns, 2);
    EXPECT_EQ(Report.ExtendProps, IfKeepPageFooter | IfKeepFrame);
    EXPECT_TRUE(Report.IfTwicePrepare);
}

TEST_F(PageOptions, PlainOkAndCancelLeaveThePageAsItIs) {
    Report.SetPrinterByName("前台");
    // A custom size of 2413 by 1397 tenths of a millimetre. It has to survive a plain OK without
    // being rounded or swapped.
    Report.SetPaper(kPaperCodeUser, 2413, TPrinterOrientation::poPortrait, kNoPaperBin, 1397);
    const QByteArray before = RecordOf(Report);
    EXPECT_TRUE(Edit([](const TOpenForm& form) { form.Ok(); }));
    EXPECT_EQ(RecordOf(Report), before);

    // The first name is the current printer, the second a different one; a cancel must undo both
    // cases.
    for (const char* printer : {"前台", "仓库"}) {
        EXPECT_FALSE(Edit([&](const TOpenForm& form) {
            form.Choose("LB1", printer);
            form.Click("RB2");
            form.Choose("ComB1", PaperName(kPaperCodeA5));
            // Checked with the dialog open: the choice is already in the report, so leaving it as
            // it was takes an active restore.
            EXPECT_EQ(Report.PaperSize, kPaperCodeA5);
        }));
        EXPECT_EQ(RecordOf(Report), before);
        EXPECT_EQ(Printer().PrinterIndex(), 0);
    }
}

TEST_F(PageOptions, AStandardPaperTurnsWithTheOrientation) {
    Edit([](const TOpenForm& form) {
        form.Click("RB2");
        form.Ok();
    });
    EXPECT_EQ(Size(), (TSize{2970, 2100}));
}

TEST_F(PageOptions, UnreadableNumbersFallBack) {
    Edit([](const TOpenForm& form) {
        form.Choose("ComB1", PaperName(kPaperCodeUser));
        // Without a height the custom paper is given up and the page returns to A4.
        form.Type("E2", "");
        form.Type("E5", "wide");
        form.Ok();
    });
    EXPECT_EQ(Report.PaperSize, kPaperCodeA4);
    // One unreadable margin resets all four to 10, that is 1 mm.
    EXPECT_EQ(Report.Margin, (TRect{10, 10, 10, 10}));
}

TEST_F(PageOptions, BinsFollowThePrinterAndABrokenOneIsNotTaken) {
    Printers.BrokenPrinter = "仓库";
    Edit([](const TOpenForm& form) {
        form.Choose("BinList", "lower");
        form.Choose("LB1", "仓库");
        // The list goes back to the working printer through a pending event, so the row is right
        // only after events have run.
        QApplication::processEvents();
        EXPECT_EQ(form.Get<QListWidget>("LB1").currentRow(), 0);
        form.Choose("LB1", form.Items("LB1").back());
        // The bins of the newly chosen entry do not include lower. The earlier choice cannot be
        // kept, and no bin is stored.
        EXPECT_FALSE(form.Items("BinList").contains("lower"));
        form.Ok();
    });
    EXPECT_EQ(User.Messages, QStringList{"打印机设置错误!"});
    EXPECT_EQ(Report.PaperBin, kNoPaperBin);
}

TEST_F(PageOptions, PreviewDisablesWhatConcernsDesigning) {
    Next([](const TOpenForm& form) {
        EXPECT_FALSE(form.Enabled("cbLockGrid"));
        EXPECT_FALSE(form.Enabled("ColsEd"));
        EXPECT_TRUE(form.Enabled("E3"));
    });
    EditPageOptions(Report, true);
}

TEST_F(PageOptions, BackgroundPictureSurvivesCancelAndADamagedFile) {
    const TTempFolder folder;
    QImage image(2000, 100, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.setPixelColor(0, 99, Qt::white);
    image.save(folder.File("form.bmp"));
    // BMP data under a gif name, so the content does not match the ending.
    image.save(folder.File("damaged.gif"), "BMP");
    // Answers are used in order: the first load, the failing load and the save.
    User.Files = {{folder.File("form.bmp")}, {folder.File("damaged.gif")}, {folder.File("copy.bmp")}};
    Next([](const TOpenForm& form) { form.Click("BitBtn1"); });
    Next([](const TOpenForm& form) {
        // The first BitBtn2 has no picture to save and uses up no answer. The first BitBtn1 then
        // loads form.bmp, the second fails on damaged.gif with one message and keeps the picture,
        // and the last BitBtn2 writes copy.bmp.
        for (const char* button : {"BitBtn2", "BitBtn1", "BitBtn1", "BitBtn2"}) {
            form.Click(button);
        }
        EXPECT_FALSE(form.Enabled("edX"));
        form.Choose("cbx1", "指定位置");
        form.Type("edX", "254");
        form.Snap("back_picture");
        form.Ok();
    });
    // The outer dialog is cancelled, but the picture dialog inside it was confirmed and its result
    // stays.
    EXPECT_FALSE(EditPageOptions(Report, false));
    EXPECT_EQ(User.Messages.size(), 1);
    EXPECT_EQ(QImage(folder.File("copy.bmp")).size(), image.size());
    EXPECT_EQ(Report.BackPicture.Width(), 2000);
    EXPECT_EQ(Report.BackPictureMode, TQvBackPictureMode::Positioned);
    // 254 mm are 10 inches, which at 96 pixels an inch gives 960.
    EXPECT_EQ(Report.BackPictureLeft, 960);

    Next([](const TOpenForm& form) {
        form.Click("BitBtn3");
        form.Ok();
    });
    // The callback runs before the report is changed, so the picture is still there when it looks.
    EditBackPicture(Report, [&] { EXPECT_FALSE(Report.BackPicture.IsEmpty()); });
    EXPECT_TRUE(Report.BackPicture.IsEmpty());
}

}  // namespace
}  // namespace qv::test
