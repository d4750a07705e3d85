/*
 * Opens the designer's small modal dialogs one after another and checks what they show and what
 * the functions behind them return. Next takes a callback that plays the user, so it has to be
 * called before the function that opens the dialog. Complaints to the user gather in User.Messages
 * and are compared once the dialog is gone. The progress window differs: it is made through its
 * factory and driven directly, with no callback.
 */
#include <QTableWidget>

#include "designer/dialogs/dialog_fixture.h"
#include "designer/dialogs/grid_dialogs.h"
#include "designer/dialogs/lines_editor.h"
#include "designer/dialogs/modify_log_dialog.h"
#include "designer/dialogs/page_dialogs.h"
#include "designer/dialogs/tip_window.h"
#include "model/modify_log.h"
#include "model/styles/progress_window.h"

namespace qv::test {
namespace {

using SmallDialogs = TDialogTest;

TEST_F(SmallDialogs, TipSearchWalksTheHits) {
    Next([](const TOpenForm& tips) {
        // The box is still empty, so this click has nothing to search for and gives the first of
        // the three messages compared below.
        tips.Click("SpeedButton1");
        tips.Type("Edit1", "shift");
        tips.Click("SpeedButton1");
        EXPECT_EQ(tips.Text("Label1"), "对单元格的微调操作");
        EXPECT_FALSE(tips.Enabled("PriorBtn"));
        tips.Click("SpeedButton2");
        EXPECT_EQ(tips.Text("Label1"), "用键盘选择和编辑单元格");
        tips.Snap("tips");
        // Both hits for shift have been shown by now, so this step reports that the search is
        // complete.
        tips.Click("SpeedButton2");
        tips.Type("Edit1", "nowhere");
        tips.Click("SpeedButton1");
        for (int i = 0; i < 20; ++i) {
            tips.Click("NextBtn");
        }
        EXPECT_EQ(tips.Text("Label1"), "SetLineVisible");
    });
    ShowTips();
    EXPECT_EQ(User.Messages,
              (QStringList{"请输入要查找的关键字!", "查找关键字[shift]完成。", "查找完成，没有找到相应的信息。"}));
}

TEST_F(SmallDialogs, LengthsConvertBetweenUnitsAndFallBack) {
    Next([](const TOpenForm& form) {
        // At 96 pixels to an inch of 254 tenths, 30 pixels make 79.4 and show as 79; 79 turns back
        // into 29.9, hence 30, and 254 comes out as 96.
        form.Click("RG1TenthMM");
        EXPECT_EQ(form.Text("LineHEd"), "79");
        form.Snap("row_height");
        form.Click("RG1Pixels");
        EXPECT_EQ(form.Text("LineHEd"), "30");
        form.Click("RG1TenthMM");
        form.Type("LineHEd", "254");
        form.Ok();
    });
    EXPECT_EQ(AskRowHeight(30), 96);
    // A length outside the range is not clipped to its nearest bound: too small and too large
    // alike give 50, as does a start value of 0 below.
    for (const char* typed : {"0", "9999"}) {
        Next([&](const TOpenForm& form) {
            form.Type("LineHEd", typed);
            form.Ok();
        });
        EXPECT_EQ(AskCellWidth(30), 50) << typed;
    }
    Next([](const TOpenForm& form) { form.Ok(); });
    EXPECT_EQ(AskCellWidth(0), 50);
}

TEST_F(SmallDialogs, CountsStayWithinTheirRanges) {
    Next([](const TOpenForm& form) {
        ShowActive(form.Window);
        // Leaving the box empty restores 6 and holds the focus there, which can be checked only
        // because ShowActive made the window active first.
        form.Type("Edit1", "");
        QTest::keyClick(&form.Get("Edit1"), Qt::Key_Tab);
        EXPECT_EQ(form.Text("Edit1"), "6");
        EXPECT_TRUE(form.Get("Edit1").hasFocus());
        form.Type("Edit2", "3");
        form.Snap("new_table");
        form.Ok();
    });
    const TTableSize size = AskTableSize().value();
    EXPECT_EQ(size.Rows, 6);
    EXPECT_EQ(size.Columns, 3);

    Next([](const TOpenForm& form) {
        form.Snap("split");
        form.Type("Edit1", "99");
        form.Ok();
    });
    EXPECT_EQ(AskSplitCount(), 20);

    Next([](const TOpenForm& form) {
        form.Type("UDLineExtra", "7");
        form.Snap("spacing");
        form.Ok();
    });
    const TCellSpacing spacing = AskCellSpacing({2, 0, true}).value();
    EXPECT_EQ(std::tuple(spacing.CharExtra, spacing.LineExtra, spacing.KeepWords), std::tuple(2, 7, true));
}

TEST_F(SmallDialogs, NewPageNeedsANameThatNoPageHas) {
    for (const char* name : {"Ask", "子表1", "子表3"}) {
        Report.AddPage(std::make_unique<TQvPage>()).PageName = name;
    }
    Report.GetPage(0).PageType = TQvPageType::ptDialog;
    std::vector<TQvReport*> pages = Report.GetAllPages();
    Next([](const TOpenForm& form) {
        EXPECT_EQ(form.Text("Ed"), "子表2");
        EXPECT_EQ(form.Items("LBPgs"), (QStringList{"主页面", "子表1", "子表3"}));
        form.Snap("new_page");
        // A refused name leaves the dialog open for the next try. ASK clashes with Ask whatever
        // the case, even though the dialog page Ask is missing from the list shown; Labels is the
        // first to pass.
        for (const char* name : {"  ", "ASK", "Labels"}) {
            form.Type("Ed", name);
            form.Ok();
        }
    });
    const TQvReport* page = AskNewPage(pages, 2);
    EXPECT_EQ(User.Messages, (QStringList{"请输入名称!", "名称不能与已有的页面重复!"}));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page, pages.back());
    EXPECT_EQ(page, Report.GetPage(1).FindPage("Labels"));

    Next([](const TOpenForm& form) {
        form.Snap("rename");
        form.Type("Ed", "Cover");
        QTest::keyClick(&form.Get("Ed"), Qt::Key_Return);
    });
    EXPECT_EQ(AskPageName("主页面"), TText("Cover"));
}

TEST_F(SmallDialogs, LogListsEveryRecordAndRestoresOnlyThose) {
    // The handler below captures this by reference, so setting it to 1 later shortens the second
    // log.
    int records = 70;
    Report.OnGetModifyLog = [&](TQvReport&, int row, int column, TQvModifyLogList& list) {
        for (int i = 1; i <= records; ++i) {
            list.Add({row, column, "旧\r\n" + TText::Number(i), "新" + TText::Number(i), "张三", {}});
        }
    };
    Next([](const TOpenForm& log) {
        EXPECT_EQ(log.Text("Label2"), "第2行第3格");
        log.Snap("modify_log");
        log.Get<QTableWidget>("Grid1").setCurrentCell(69, 0);
        log.Click("BitBtn1");
    });
    EXPECT_EQ(ShowModifyLog(Report, Cell(1, 2)), TText("旧\r\n70"));

    records = 1;
    Next([](const TOpenForm& log) {
        EXPECT_TRUE(log.Enabled("BitBtn2"));
        // Row 1 lies past the only record, so there is nothing to restore and both buttons go off.
        log.Get<QTableWidget>("Grid1").setCurrentCell(1, 0);
        EXPECT_FALSE(log.Enabled("BitBtn1"));
        EXPECT_FALSE(log.Enabled("BitBtn2"));
    });
    EXPECT_EQ(ShowModifyLog(Report, Cell(0, 0)), std::nullopt);
}

TEST_F(SmallDialogs, LinesEditorConfirmsWithCtrlEnter) {
    TStringList lines{"甲", "乙"};
    Next([](const TOpenForm& form) {
        ShowActive(form.Window);
        // The shown text ends with a line break, so typing at its end starts a third line instead
        // of extending 乙.
        form.Get<QPlainTextEdit>("M1").moveCursor(QTextCursor::End);
        QTest::keyClicks(&form.Get("M1"), "c");
        form.Snap("lines");
        QTest::keyClick(&form.Get("M1"), Qt::Key_Return, Qt::ControlModifier);
    });
    EXPECT_TRUE(EditLines(lines));
    EXPECT_EQ(lines, (TStringList{"甲", "乙", "c"}));
}

TEST_F(SmallDialogs, ProgressWindowCountsPagesAndStopsTheReport) {
    const std::unique_ptr<TQvProgressWindow> window = ProgressWindowFactory()();
    const TOpenForm form(dynamic_cast<QWidget&>(*window));
    window->Start(Report);
    for (int i = 0; i < 3; ++i) {
        window->StepPage();
    }
    EXPECT_EQ(form.Text("Label2"), "已处理3页");
    form.Snap("progress");
    form.Click("BitBtn1");
    EXPECT_TRUE(Report.Stopped);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace qv::test
