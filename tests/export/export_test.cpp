/*
 * Checks the page walk that the export filters share, the progress window and the list of
 * registered filters. TRecordingExport turns the hooks of the common base into short words, so
 * that one string shows which of them ran, in which order and with which counts. OnCall runs
 * inside a hook, while the progress window exists, and lets a test click, close, wait or throw in
 * the middle of an export. Hidden rows are also followed into real xls and rtf files.
 */
#include "export/export.h"

#include <chrono>
#include <thread>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QWindow>
#include <gmock/gmock.h>

#include "export/export_manager.h"
#include "export/progress_form.h"
#include "export/registration.h"
#include "export/rtf/export_rtf.h"
#include "export/sample_pages.h"
#include "export/xls/export_xls.h"
#include "export/xls/xls_reader.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

/// Writes down its hooks, and lets a test act inside them.
class TRecordingExport : public TQvExport {
public:
    using TQvExport::FExportCells;
    using TQvExport::TQvExport;

    // Calls is not cleared by Run, so each export here takes a new filter.
    QStringList Calls;
    std::vector<int> TextLefts;
    std::function<void(const QString& call)> OnCall = [](const QString&) {};

    QString Run() {
        Export("name");
        return Calls.join(' ');
    }

private:
    void Note(const QString& call) {
        // The word is stored before OnCall runs, so a hook that throws is still on record.
        Calls << call;
        OnCall(call);
    }
    void BeginExport() override { Note("begin"); }
    void EndExport() override { Note(HasFailed() ? "failed" : "end"); }
    void BeginPage(TQvReport&) override { Note(QString("[%1").arg(FPageNo)); }
    // The number in "[2" counts the pages within the export, the one in "4]" the rows since its
    // start, over all its pages.
    void EndPage(TQvReport&) override { Note(QString("%1]").arg(FRowCount)); }
    void ExportCell(int, TQvReportCell& cell) override { Note(cell.GetValueText()); }
    void ExportText(const TRect&, int x, int, const TText&, TQvReportCell&) override { TextLefts.push_back(x); }
};

// The export creates the window, so it is looked up among the top-level widgets. Hidden windows
// are listed there too: null means that it is destroyed, not just closed.
TQvExportProgrForm* ProgressWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form = dynamic_cast<TQvExportProgrForm*>(window)) {
            return form;
        }
    }
    return nullptr;
}

TEST(Export, WalksTheSelectedPages) {
    TQvReport report;
    TRecordingExport unprepared(report);
    EXPECT_EQ(ErrorOf([&] { unprepared.Run(); }), "没有报表数据,无法导出");
    EXPECT_TRUE(unprepared.Calls.isEmpty());

    AddSamplePages(report, 3, {{80}});
    // A From of 0 takes all pages and ignores To, and a To past the end is cut to the last page: 2
    // to 99 of 3 pages gives 2. With INT_MIN a plain To - From + 1 would overflow.
    const struct {
        int From, To, Count;
        const char* Calls;
    } cases[] = {
        {0, 1, 3, "begin [1 p1:0.0 1] [2 p2:0.0 2] [3 p3:0.0 3] end"},
        {2, 99, 2, "begin [1 p2:0.0 1] [2 p3:0.0 2] end"},
        {2, 2, 1, "begin [1 p2:0.0 1] end"},
        {3, 1, 0, ""},
        {4, 10, 0, ""},
        {1, INT_MIN, 0, ""},
    };
    for (const auto& range : cases) {
        TRecordingExport filter(report);
        filter.SetPageRange(range.From, range.To);
        EXPECT_EQ(filter.GetPageCount(), range.Count);
        if (range.Count > 0) {
            EXPECT_EQ(filter.Run(), range.Calls);
        } else {
            // Nothing is begun, so an existing file stays as it is.
            EXPECT_EQ(ErrorOf([&] { filter.Run(); }), "选定的页面范围内没有页面(报表共3页)");
            EXPECT_EQ(filter.Calls.join(' '), range.Calls);
        }
    }
}

TEST(Export, SkipsCoveredCellsAndPlacesTexts) {
    const auto page = MakePage({{100, 100, 100}, {100}});
    page->GetCell(0, 0)->AddCoveredCell(page->GetCell(1, 0));
    page->GetCell(0, 1)->HAlign = TQvHAlign::Center;
    page->GetCell(0, 2)->HAlign = TQvHAlign::Right;
    TQvReport report;
    AddPrepared(report, *page);

    TRecordingExport filter(report);
    // The lower row holds just a covered cell, which gets no hook and no text, yet the row is
    // counted: 2.
    EXPECT_EQ(filter.Run(), "begin [1 0.0 0.1 0.2 2] end");
    const int left = page->MarginPx.Left;
    const int width = page->GetCell(0, 1)->GetTextWidth();
    // A right-aligned text keeps the cell's padding, as on the page: 5 pixels and the right line.
    EXPECT_THAT(filter.TextLefts, testing::ElementsAre(left + 6, left + 100 + (101 - width) / 2, left + 294 - width));
}

TEST(Export, ARowHiddenByAScriptIsInNoExport) {
    // The hidden row's cells have edges of their own, which must not split the sheet's columns either.
    const auto report = MakePage({{100, 100}, {40, 160}, {100, 100}}, "行");
    // The script takes effect in Prepare, so the page is built with the row still visible.
    report->GetCell(1, 0)->Script.SetText("SetLineVisible(0)");
    report->Prepare();
    EXPECT_EQ(TRecordingExport(*report).Run(), "begin [1 行0.0 行0.1 行2.0 行2.1 2] end");

    const TTempFolder folder;
    const QString xls = folder.File("book.xls");
    TQVExportXls(*report).ExportTo(xls, 0, 0, 0, false, false, false, false);
    EXPECT_EQ(ReadXls(xls, "print(sheet.nrows, sheet.ncols, sheet.col_values(0))"), "2 2 ['行0.0', '行2.0']");
    TQVExportRTF rtf(*report);
    ExportWithDialog(rtf, folder.File("rep.rtf"));
    // The rtf file is judged by what an office program reads from it. simplified() turns the
    // breaks between cells and rows into single spaces.
    const QString text = QString::fromUtf8(ReadFile(ConvertWithOffice(folder.File("rep.rtf"), "txt:Text")));
    EXPECT_EQ(text.simplified(), "行0.0 行0.1 行2.0 行2.1");
}

TEST(Export, AbortFinishesTheRowThePageAndTheFile) {
    TQvReport report;
    AddSamplePages(report, 3, {{80, 80}, {80}});
    TRecordingExport filter(report);
    filter.OnCall = [](const QString& call) {
        if (call == "p2:0.0") {
            EXPECT_EQ(ProgressWindow()->findChild<QLabel*>("Label1")->text(), "正在处理第2/3页");
            // The three cells of page 1 are counted, the one being exported not yet.
            EXPECT_EQ(ProgressWindow()->findChild<QLabel*>("CntLab")->text(), "3");
            Click(*ProgressWindow(), {"BitBtn1"});
        }
    };
    // The stop comes during p2:0.0. The rest of its row, the end of the page with 3 rows and the
    // end of the file still follow, while the second row of page 2 and all of page 3 are left out.
    EXPECT_EQ(filter.Run(), "begin [1 p1:0.0 p1:0.1 p1:1.0 2] [2 p2:0.0 p2:0.1 3] end");
    EXPECT_EQ(ProgressWindow(), nullptr);
}

// Closing the window from its title bar or by the window manager stops the export as 中止 does.
TEST(Export, AClosedWindowStopsTheExport) {
    TQvReport report;
    AddSamplePages(report, 3, {{80, 80}, {80}});
    TRecordingExport filter(report);
    filter.OnCall = [](const QString& call) {
        if (call == "p2:0.0") {
            // Closing the QWindow brings the event in as a window manager's would come, past the
            // button of the form.
            ProgressWindow()->windowHandle()->close();
            EXPECT_FALSE(ProgressWindow()->isVisible());
        }
    };
    EXPECT_EQ(filter.Run(), "begin [1 p1:0.0 p1:0.1 p1:1.0 2] [2 p2:0.0 p2:0.1 3] end");
    EXPECT_EQ(ProgressWindow(), nullptr);
}

// The bar of the current page refreshes at most every 40 ms, on a clock that runs on over the page starts, so that
// short pages still show their rows and the number of objects.
TEST(Export, TheBarsMoveOnShortPages) {
    TQvReport report;
    AddSamplePages(report, 2, {{80}, {80}});
    TRecordingExport filter(report);
    // One wait is shorter than the 40 ms and two are longer. They lie on either side of the start
    // of page 2, so a clock that restarted there would stand at about 30 ms at p2:1.0 and the bar
    // would not have moved.
    constexpr auto kWait = std::chrono::milliseconds(30);
    filter.OnCall = [&](const QString& call) {
        if (call == "2]" || call == "p2:0.0") {
            std::this_thread::sleep_for(kWait);
        } else if (call == "p2:1.0") {
            EXPECT_EQ(ProgressWindow()->findChild<QProgressBar*>("PrgBarPg")->value(), 1);
            EXPECT_EQ(ProgressWindow()->findChild<QLabel*>("CntLab")->text(), "3");
        }
    };
    EXPECT_EQ(filter.Run(), "begin [1 p1:0.0 p1:1.0 2] [2 p2:0.0 p2:1.0 4] end");
}

TEST(Export, WithoutTheCellWalkOnlyTheOverallBarShows) {
    TQvReport report;
    AddSamplePages(report, 1, {{80}});
    TRecordingExport filter(report);
    // With this off no cell hook is called and no row counted, hence "[1 0]".
    filter.FExportCells = false;
    filter.OnCall = [](const QString& call) {
        if (call == "[1") {
            EXPECT_FALSE(ProgressWindow()->findChild<QProgressBar*>("PrgBarPg")->isVisible());
            EXPECT_TRUE(ProgressWindow()->findChild<QProgressBar*>("PrgBarAll")->isVisible());
        }
    };
    EXPECT_EQ(filter.Run(), "begin [1 0] end");
}

TEST(Export, TheCallerGetsTheFirstError) {
    TQvReport report;
    AddSamplePages(report, 1, {{80}});
    TRecordingExport filter(report);
    // Both the begin hook and the closing one throw. The caller must get the error of the first,
    // and that of the second must not replace it.
    filter.OnCall = [](const QString& call) { throw EError(call); };
    EXPECT_EQ(ErrorOf([&] { filter.Run(); }), "begin");
    EXPECT_EQ(filter.Calls.join(' '), "begin failed");
    EXPECT_EQ(ProgressWindow(), nullptr);
}

TEST(ExportManager, KeepsOneItemPerFilter) {
    RegisterExports();
    const int count = ExportManager().Count();
    // A second registration must add nothing, so that callers can register without asking whether
    // it was done.
    RegisterExports();
    EXPECT_EQ(ExportManager().Count(), count);

    std::vector<TText> filters;
    for (int i = 0; i < count; ++i) {
        filters.emplace_back(ExportManager().GetItem(i).ExtName);
    }
    EXPECT_EQ(filters, (std::vector<TText>{"*.xls", "*.html;*.xls", "*.pdf", "*.html", "*.rtf", "*.jpeg", "*.bmp"}));

    TQvReport report;
    EXPECT_EQ(ExportManager().GetItem(0).Expla, "Excel文件(*.xls)");
    // An item with two patterns takes the first as its default extension.
    EXPECT_EQ(ExportManager().GetItem(1).ExportClass(report)->GetDefaultExt(), ".html");
    // The lookup ignores case, and it raises for an unknown filter, as it returns a reference and
    // has no null to give.
    EXPECT_EQ(&GetExportItem(ExportManager(), "*.XLS"), &ExportManager().GetItem(0));
    EXPECT_EQ(ErrorOf([] { GetExportItem(ExportManager(), "*.doc"); }), "数据列表参数错误！");
}

}  // namespace
}  // namespace qv::test
