// The preview, its window and the double-sided printing dialog, worked with mouse and keyboard.
#include "engine/preview/preview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

#include "engine/automation/last_error.h"
#include "engine/preview/preview_form.h"
#include "engine/preview/preview_pane.h"
#include "engine/preview/registration.h"
#include "engine_fixture.h"
#include "model/designer_link.h"
#include "model/grid/report_ctrl.h"
#include "model/report_context.h"
#include "platform/files.h"
#include "support/file_spooler.h"
#include "support/scripted_prompts.h"
#include "support/user_input.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum TPreviewTool;

// Clicks near the left edge instead of the centre. Qt's check box reacts on its indicator and
// label, and the centre of a wide one can lie beyond both.
void Click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, {8, button->height() / 2});
}

class Preview : public TEngineTest {
protected:
    Preview() { RegisterPreview(); }

    /// A page of 1100 pixels whose first cell reads "P" and its number.
    void AddPage(int columns = 3) const {
        TQvReport page;
        page.PaperHeight = 2910;
        // The pixel size follows from the paper size, so it is brought up to date after the height
        // has changed.
        page.UpdatePixelSize();
        page.NewTable(columns, 2);
        // The number is the count of pages so far plus one, so pages read P1, P2 and so on in the
        // order they are added.
        page.GetCell(0, 0)->SetText("P" + TText::Number(Report().PreparedPageCount() + 1));
        Report().PreparedPages.emplace_back(page, true);
    }

    void Show(int pageCount) {
        // Adds just the pages that are missing, so a test may put in its own, of other shapes,
        // before it calls this.
        while (Report().PreparedPageCount() < pageCount) {
            AddPage();
        }
        Form.setWindowState(Qt::WindowNoState);
        // A fixed size before the report is shown keeps zoom and scroll positions predictable.
        Form.resize(1000, 600);
        Form.ShowReport(Report());
        ShowActive(Form);
        // The pages reach the view through the event loop, some time after ShowReport returns.
        // Save becomes enabled when they are there. A failed assertion leaves Show but not the
        // test that called it.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Pane.Action(Save).isEnabled(); }));
    }

    // Goes through the tool button instead of triggering the action, so a disabled tool does
    // nothing, as for a user.
    void Press(TPreviewTool tool) const { Click(Pane.ToolBar().widgetForAction(&Pane.Action(tool))); }
    QString Status() const { return Form.findChild<QLabel*>("PageStatus")->text(); }
    TQvReportCell& ShownCell(int row, int column) const { return *View.PageControl().Report().GetCell(row, column); }

    // Loads a page from the report's store. Comparing it with ShownCell tells what has reached the
    // report from what is merely on view.
    static std::unique_ptr<TQvReport> Stored(const TQvReport& report, int index) {
        auto page = std::make_unique<TQvReport>();
        report.LoadPreparedPage(index, *page);
        return page;
    }

    void TypeIntoCell(const char* text) const {
        const TRect cell = ShownCell(1, 1).CellRect;
        DoubleClick(View.PageControl(), cell.ToQt().center());
        // The double click opened an editor that now has the focus. No key ends the edit, so it is
        // still open on return and the next step has to take it in or drop it.
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    TScriptedPrompts User;
    TQvPreviewForm Form;
    // Both references lead into Form, so Form must be declared before them.
    TPreviewPane& Pane = Form.Pane();
    TQvPreview& View = Pane.Preview();
};

TEST_F(Preview, ButtonsAndThePageBoxTurnPagesWithinTheReport) {
    Show(3);
    // The list runs into both ends: PriorPage on page 1 and NextPage on page 3 stay where they
    // are.
    const std::pair<TPreviewTool, int> steps[] = {{PriorPage, 1}, {NextPage, 2},  {LastPage, 3},
                                                  {NextPage, 3},  {PriorPage, 2}, {FirstPage, 1}};
    for (const auto& [tool, page] : steps) {
        // Scrolled down first, so the 0 below shows that each press returns to the top of the
        // page.
        View.verticalScrollBar()->setValue(50);
        Press(tool);
        EXPECT_EQ(Status(), QString(" 第%1页/共3页").arg(page));
        EXPECT_EQ(ShownCell(0, 0).GetText(), "P" + TText::Number(page));
        EXPECT_EQ(View.verticalScrollBar()->value(), 0);
    }

    auto* box = Form.findChild<QLineEdit*>("GotoEd");
    // 2 is taken; 0 and 9 lie outside the three pages and leave page 2 on view.
    for (const char* typed : {"2", "0", "9"}) {
        Click(box);
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(View.CurrentPage(), 2) << typed;
    }
    // In a dialog Escape normally closes the window; typed into the page box it must not.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(Form.isVisible());

    // One notch of the wheel towards the user is -120 and scrolls 24 pixels down.
    QWheelEvent wheel({}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(View.viewport(), &wheel);
    EXPECT_EQ(View.verticalScrollBar()->value(), 24);
}

TEST_F(Preview, ZoomStepsThroughTheBoxAndFitsThePage) {
    Show(2);
    auto* box = Form.findChild<QComboBox*>("ScaleComboBox");
    // From 100 the steps are 150 and 200, and at the end of the list a further step changes
    // nothing. The same holds for 25 at the lower end.
    for (const int zoom : {150, 200, 200}) {
        Press(ZoomIn);
        EXPECT_EQ(View.GetZoom(), zoom);
    }
    View.SetZoom(25);
    Press(ZoomOut);
    EXPECT_EQ(box->currentText(), "25%");

    View.SetZoom(100);
    // Grows the window by what the view lacks, so the view itself ends up 800 pixels high.
    Form.resize(1000, Form.height() + 800 - View.height());
    ASSERT_TRUE(QTest::qWaitFor([this] { return View.height() == 800; }));
    Press(FitPage);
    Press(NextPage);
    // 800 of the page's 1100 pixels is 72.7 percent, cut to 72 so that the page still fits. The
    // fit outlasts the turn to the next page, and the box keeps its 100% because 72 is not in its
    // list.
    EXPECT_EQ(View.GetZoom(), 72);
    EXPECT_EQ(box->currentText(), "100%");
    EXPECT_TRUE(QTest::qWaitFor([this] { return View.verticalScrollBar()->maximum() == 0; }));
    EXPECT_NEAR(View.PageControl().geometry().center().x(), 500, 1);
    Screenshot(Form, "preview_window");

    // A step starts from the zoom shown, which the box need not list.
    const struct {
        int Selected;
        TPreviewTool Step;
        int Zoom;
    } steps[] = {{25, ZoomIn, 75}, {200, ZoomOut, 50}, {25, ZoomOut, 50}, {200, ZoomIn, 75}};
    // After FitPage the zoom shown is 72, whatever the box says. ZoomIn therefore goes to 75 and
    // ZoomOut to 50, the listed neighbours of 72, and not to those of 25 or 200.
    for (const auto& [selected, step, zoom] : steps) {
        View.SetZoom(selected);
        Press(FitPage);
        ASSERT_EQ(box->currentText(), QString::number(selected) + "%");
        Press(step);
        EXPECT_EQ(View.GetZoom(), zoom) << selected;
        EXPECT_EQ(box->currentText(), QString::number(zoom) + "%");
    }
    for (const TPreviewTool step : {ZoomIn, ZoomOut}) {
        // A zoom beyond the list must not jump back: stepping in from 300 does not fall to 200,
        // and stepping out from 20 does not rise to 25.
        View.SetZoom(step == ZoomIn ? 300 : 20);
        Press(step);
        EXPECT_EQ(View.GetZoom(), step == ZoomIn ? 300 : 20);
    }

    View.SetZooms({"50", "100"});
    // One bad entry refuses the whole list: 600 is above the limit of 500 and x is no number. The
    // list of 50 and 100 stays.
    View.SetZooms({"50", "600"});
    View.SetZooms({"x"});
    EXPECT_EQ(View.Zooms().Count(), 2);
    EXPECT_THAT(User.Messages,
                ElementsAre("参数值设置错误，每行的值只能在10-500之间!", "参数值设置错误，每行的值只能为数字!"));
}

TEST_F(Preview, OptionsChooseButtonsAndFirstZoom) {
    Engine.Object("PreviewOptions").Put("ShowPrint", false);
    Report().PreviewOptions.ZoomType = TQvZoomType::aztPageSize;
    Show(1);
    // ShowPrint governs the double-sided tool too, while printing the current page has an option
    // of its own.
    EXPECT_FALSE(Pane.Action(Print).isVisible());
    EXPECT_FALSE(Pane.Action(PrintDoubleSided).isVisible());
    EXPECT_TRUE(Pane.Action(PrintPage).isVisible());
    // The page is 1100 pixels high, so the fitting percentage is height * 100 / 1100, which is
    // height / 11.
    EXPECT_EQ(View.GetZoom(), View.height() / 11);
}

TEST_F(Preview, TheWindowIsCaptionedWithThePreviewTitleOnEveryPage) {
    MakeColumn({"a", "b"});
    QStringList captions;
    // Runs inside the modal window while PreviewReport has not yet returned. It waits for the
    // pages, then reads the caption before and after turning to the last page.
    const auto caption = [&](QDialog& window) {
        const TPreviewPane& pane = dynamic_cast<TQvPreviewForm&>(window).Pane();
        ASSERT_TRUE(QTest::qWaitFor([&pane] { return pane.Action(Save).isEnabled(); }));
        captions.append(window.windowTitle());
        pane.Action(LastPage).trigger();
        captions.append(window.windowTitle());
    };
    // One script for each of the two PreviewReport calls.
    User.Dialogs = {caption, caption};
    Engine.Call("PreviewReport");
    Engine.Object("PreviewOptions").Put("Title", "审计预览");
    Engine.Call("PreviewReport");
    EXPECT_THAT(captions, ElementsAre("报表预览", "报表预览", "审计预览", "审计预览"));

    // A report without an engine keeps the options' own default.
    TQvReport other;
    other.PreparedPages.emplace_back(other, true);
    Form.ShowReport(other);
    EXPECT_EQ(Form.windowTitle(), "QVReport 打印预览");
}

TEST_F(Preview, AnotherReportIsShownAtTheNearestPageAndEndsThePollOnce) {
    Show(3);
    View.LastPage();
    TQvReport other;
    // The single page is a copy of the second one, so its text P2 shows that the view now reads
    // from the other report.
    other.PreparedPages.emplace_back(*Stored(Report(), 1), true);
    int ends = 0;
    View.OnPrepareEnd = [&ends] { ++ends; };
    View.ShowReport(other);
    // Page 3 was on view. The other report has one page, so the nearest is page 1.
    EXPECT_EQ(Status(), " 第1页/共1页");
    EXPECT_EQ(ShownCell(0, 0).GetText(), "P2");
    ASSERT_TRUE(QTest::qWaitFor([&ends] { return ends > 0; }));
    // Waits a little longer, so a second end from the first report's poll would still be counted.
    QTest::qWait(20);
    EXPECT_EQ(ends, 1);
}

TEST_F(Preview, AnEditIsSavedWithoutTurningThePageAndLeavesOtherDocumentsAlone) {
    Report().IfCanModify = true;
    Show(2);
    TypeIntoCell("edited");
    User.Files = {{Folder.File("a.qvr"), 0}};
    // The editor is still open, so Save has to take the typed text into the page before it writes.
    Press(Save);
    TQvReport saved;
    ASSERT_TRUE(TQVQvrRW(saved).LoadFromFile(Folder.File("a.qvr")));
    EXPECT_EQ(Stored(saved, 0)->GetCell(1, 1)->GetText(), "edited");

    View.NextPage();
    TypeIntoCell("for the host");
    // Here the host saves through the engine, not through the window, and the open edit on page 2
    // must be included as well.
    Engine.Call("SavePreparedReport", {Folder.File("host.qvr")});
    ASSERT_TRUE(TQVQvrRW(saved).LoadFromFile(Folder.File("host.qvr")));
    EXPECT_EQ(Stored(saved, 1)->GetCell(1, 1)->GetText(), "for the host");

    TypeIntoCell("dropped");
    User.Files = {{Folder.File("a.qvr"), 0}};
    // Opening a.qvr replaces the pages and drops the open edit. Its second page is empty at this
    // cell, because the host's text was typed after that file was written.
    Press(Open);
    EXPECT_EQ(View.CurrentPage(), 1);
    View.NextPage();
    EXPECT_EQ(ShownCell(1, 1).GetText(), "");

    WriteFile(Folder.File("b.qvr"), "no document");
    // A file that cannot be read leaves the present document on view, still at page 2.
    EXPECT_FALSE(View.OpenDocument(Folder.File("b.qvr")));
    EXPECT_THAT(User.Messages, ElementsAre("打开文件失败!"));
    EXPECT_EQ(Status(), " 第2页/共2页");
}

TEST_F(Preview, SaveFilterThreeRunsTheSecondExport) {
    Show(1);
    User.Files = {{Folder.File("a.html"), 2}};
    User.Dialogs = {[](QDialog& options) { options.accept(); }};
    // The fourth entry of the menu opens the file dialog with filter index 2, counted from zero.
    // The export then asks for its options, which the script accepts.
    Form.findChild<QMenu*>("PopSave")->actions().at(3)->trigger();
    EXPECT_EQ(User.FileRequests.at(0).FilterIndex, 2);
    EXPECT_THAT(ReadFile(Folder.File("a.html")).toStdString(), HasSubstr("<FRAMESET"));
}

TEST_F(Preview, ADraggedColumnEdgeIsCarriedUpToTheFirstPageOfAnotherShape) {
    // The third page has two columns and the others three, so the change has to stop there.
    for (const int columns : {3, 3, 2, 3}) {
        AddPage(columns);
    }
    Show(4);
    const int width = ShownCell(0, 0).CellWidth;
    const QPoint edge(ShownCell(0, 0).CellRect.Right, ShownCell(0, 0).CellRect.ToQt().center().y());
    Drag(View.PageControl(), edge, edge + QPoint(30, 0));
    EXPECT_EQ(ShownCell(1, 0).CellWidth, width + 30);
    EXPECT_EQ(Stored(Report(), 1)->GetCell(1, 0)->CellWidth, width + 30);
    // The neighbouring column gives up the 30 pixels, so the table keeps its width.
    EXPECT_EQ(Stored(Report(), 1)->GetCell(1, 1)->CellWidth, width - 30);
    // Page 4 has the shape of page 1 but lies behind the page that differs, and is left alone.
    EXPECT_EQ(Stored(Report(), 3)->GetCell(1, 0)->CellWidth, width);
}

TEST_F(Preview, PageSetupReachesEveryPageAndTheDesignerOnlyThePageOnView) {
    // The link is shared by the whole program, so it is put back when the test ends.
    const TScopedValue designer(DesignerLink());
    DesignerLink().EditPageOptions = [](TQvReport& page, bool inPreview) {
        page.PaperWidth = 1480;
        page.PaperBin = 7;
        page.PrinterName = "Office";
        // Accepts the options only when the view says that it is a preview.
        return inPreview;
    };
    DesignerLink().EditPreparedPage = [](TQvReport& page) {
        page.GetCell(0, 0)->SetText("designed");
        // The edit counts only if the page handed over is the current report at that moment.
        return CurReport() == &page;
    };
    Show(2);
    Press(PageSetup);
    // Page 2 was not on view, yet its paper changed too.
    EXPECT_EQ(Stored(Report(), 1)->PaperWidth, 1480);
    // The print job takes its bin and printer from the report.
    EXPECT_EQ(Report().PaperBin, 7);
    EXPECT_EQ(Report().PrinterName, "Office");

    Press(EditPage);
    // While the report is read-only the designer is not called and the user is told. With
    // IfCanModify set, the same button works.
    EXPECT_THAT(User.Messages, ElementsAre("该报表属性为只读，不允许在预览时修改页面内容!"));
    Report().IfCanModify = true;
    Press(EditPage);
    EXPECT_EQ(ShownCell(0, 0).GetText(), "designed");
    EXPECT_EQ(Stored(Report(), 1)->GetCell(0, 0)->GetText(), "P2");
}

TEST_F(Preview, APrinterPickedInPageSetupTakesThePlaceOfTheOneTheHostNamed) {
    const TScopedValue designer(DesignerLink());
    QString picked;
    DesignerLink().EditPageOptions = [&picked](TQvReport& page, bool) {
        page.PaperWidth = 1480;
        if (!picked.isEmpty()) {
            page.PrinterName = TText(picked);
        }
        return true;
    };
    Report().HostPrinter = TText("Back");
    Show(1);
    Press(PageSetup);
    // The page setup was accepted but named no printer, so the host's choice stands. The second
    // round picks "Front", which replaces it.
    EXPECT_EQ(Report().HostPrinter, TText("Back"));
    picked = "Front";
    Press(PageSetup);
    EXPECT_EQ(Report().HostPrinter, TText("Front"));
}

TEST_F(Preview, PrintsTheChosenRangeOrThePageOnView) {
    TFileSpooler spooler;
    Show(3);
    // A Cancel with nothing running must leave no trace, or it would stop the print job below. It
    // is executed directly, not through its button.
    Pane.Execute(Cancel);
    spooler.DialogAnswer = {2, 3, 2};
    // Called while the job is under way: Cancel is open, Close is shut, and the host may not clear
    // the data beneath the pages being printed.
    Report().BeforePrint = [this](TQvReport&) {
        EXPECT_TRUE(Pane.Action(Cancel).isEnabled());
        EXPECT_FALSE(Pane.Action(Close).isEnabled());
        EXPECT_NE(StatusOfCall([this] { Engine.Call("ClearData"); }), S_OK);
    };
    Press(Print);
    EXPECT_THAT(spooler.PageTexts(0), ElementsAre("P2", "P3", "P2", "P3"));
    EXPECT_TRUE(Pane.Action(Close).isEnabled());

    Report().BeforePrint = nullptr;
    View.GotoPage(2);
    // The first PrintPage is declined and makes no job, the second is confirmed. With the range
    // printed above that makes two jobs.
    User.Answers = {TAnswer::No, TAnswer::Yes};
    Press(PrintPage);
    Press(PrintPage);
    ASSERT_EQ(spooler.Jobs.size(), 2U);
    EXPECT_THAT(spooler.PageTexts(1), ElementsAre("P2"));
}

TEST_F(Preview, PrintingWithoutAPrinterOnlyWarns) {
    TFileSpooler spooler(QStringList{});
    // An answer is ready for the print dialog, so the missing job is due to the missing printer
    // and not to a cancelled dialog.
    spooler.DialogAnswer = {1, 1, 1};
    Show(1);
    Press(Print);
    EXPECT_THAT(User.Messages, ElementsAre("未安装打印机"));
    EXPECT_THAT(spooler.Jobs, IsEmpty());
}

TEST_F(Preview, TheBacksArePrintedOnlyOnceTheFrontsAreConfirmed) {
    const TFileSpooler spooler;
    Show(3);
    User.Dialogs = {[](QDialog& dialog) {
        Screenshot(dialog, "double_side");
        auto* confirmed = dialog.findChild<QAbstractButton*>("CB1");
        auto* even = dialog.findChild<QAbstractButton*>("BtnPrintEven");
        // A click on the box before the fronts are printed must not open the way to the backs:
        // after the odd pages the even button is disabled until the box is clicked again.
        Click(confirmed);
        Click(dialog.findChild<QAbstractButton*>("BtnPrintOdd"));
        EXPECT_FALSE(even->isEnabled());
        Click(confirmed);
        Click(even);
        // The dialog closes by itself once the backs are sent.
        EXPECT_FALSE(dialog.isVisible());
    }};
    Press(PrintDoubleSided);
    EXPECT_THAT(spooler.PageTexts(0), ElementsAre("P1", "P3"));
    EXPECT_THAT(spooler.PageTexts(1), ElementsAre("", "P2"));
    EXPECT_THAT(User.Messages, ElementsAre("双数页已经完成发送到打印机"));
}

TEST_F(Preview, AModalWindowOpensBeforeThePagesComeAndTakesThemWithIt) {
    MakeColumn({"text"});
    User.Dialogs = {[](QDialog& window) {
        // The window is already open while the pages are still being made, so the script waits for
        // them first.
        const TPreviewPane& pane = dynamic_cast<TQvPreviewForm&>(window).Pane();
        ASSERT_TRUE(QTest::qWaitFor([&pane] { return pane.Action(Save).isEnabled(); }));
        EXPECT_EQ(pane.Preview().CurrentPage(), 1);
        // The preparation is over, so there is nothing left to cancel and the page can be edited.
        EXPECT_FALSE(pane.Action(Cancel).isEnabled());
        EXPECT_TRUE(pane.Action(EditPage).isEnabled());
    }};
    Engine.Call("PreviewReport");
    // The script was used up, which proves that a window opened. When it closes, its pages go too.
    EXPECT_THAT(User.Dialogs, IsEmpty());
    EXPECT_EQ(Report().PreparedPageCount(), 0);
}

TEST_F(Preview, APreviewWhosePreparationFailsLeavesTheReasonToTheHost) {
    MakeList("Nowhere", "=Nowhere.A");
    ASSERT_EQ(Code("PrepareReport"), kErrorReport);
    // A plain preparation supplies the text that the preview has to report below.
    const QString reason = LastMessage();
    const auto waitForThePreparation = [this](QDialog& /*window*/) {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Report().IsPreparing(); }));
    };
    for (const bool showProgress : {false, true}) {
        // Cleared in each round, so code and text can come from this PreviewReport alone.
        LastError() = {};
        Engine.Put("ShowProgress", showProgress);
        if (!showProgress) {  // then the window opens before the pages are made
            User.Dialogs = {waitForThePreparation};
        }
        EXPECT_EQ(StatusOfCall([this] { Engine.Call("PreviewReport"); }), E_UNEXPECTED) << showProgress;
        EXPECT_EQ(LastError().Code, kErrorReport);
        EXPECT_EQ(LastError().Message, reason);
        EXPECT_THAT(User.Dialogs, IsEmpty());
    }
    // One message over both rounds: the user is told in one of them, while the host gets the
    // failure in both.
    EXPECT_THAT(User.Messages, ElementsAre(reason));

    // A dialog page that the user cancels stops the preparation without a failure.
    MakeColumn({"text"});
    Report().AddPage(std::make_unique<TQvPage>()).PageType = TQvPageType::ptDialog;
    LastError() = {};
    Engine.Put("ShowProgress", false);
    User.Dialogs = {waitForThePreparation};
    // A cancelled preparation is no error: the call succeeds, the stored code stays clear and no
    // second message appears.
    EXPECT_EQ(StatusOfCall([this] { Engine.Call("PreviewReport"); }), S_OK);
    EXPECT_EQ(LastError().Code, kNoError);
    EXPECT_THAT(User.Messages, ElementsAre(reason));
}

TEST_F(Preview, AWindowClosedDuringThePreparationOutlivesIt) {
    MakeColumn({"text"});
    Report().PreviewOptions.Modal = false;
    // The preview is not modal, so the call returns with the window open and the pages still to
    // come.
    Report().ShowPreview(true);
    // A QPointer turns null when its widget is deleted, which is how the test sees when the window
    // is gone.
    const QPointer<QWidget> window = static_cast<TQvPreview*>(Report().Previews.at(0).Get())->window();
    Report().AfterPrepare = [&window](TQvReport& report) {
        // Closing asks the preparation to stop. The wait runs the event loop, where a pending
        // deletion would take place, but the window has to stay while the preparation is still
        // using it.
        window->close();
        QTest::qWait(50);
        EXPECT_TRUE(window && report.Stopped);
    };
    // Once the preparation has returned, the window is deleted and no pages are left behind.
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window; }));
    EXPECT_EQ(Report().PreparedPageCount(), 0);
}

TEST_F(Preview, AWindowWithoutPagesClosesItself) {
    // The report has no pages and none are being made, so there is nothing the window could wait
    // for.
    Form.ShowReport(Report());
    Form.show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Form.isVisible(); }));
}

}  // namespace
}  // namespace qv::test
