/*
 * Drives the engine's printing and exporting through late-bound calls, as a host would. Three
 * records become three prepared pages, which then go to a test spooler with recorded jobs or to
 * files in a temporary folder that outside tools read back. Failures reach the host in two ways:
 * members with a result return an error code and leave a text for GetLastErrorMsg, the others fail
 * the call with E_UNEXPECTED. Many output members need PrepareReport first, so the order of calls
 * matters. Page numbers differ too: PrintPages counts from zero, the exports and the print dialog
 * from one.
 */
#include <QTimer>

#include "engine/automation/last_error.h"
#include "engine_fixture.h"
#include "model/cells/picture_cell.h"
#include "model/styles/style_group.h"
#include "model/styles/style_list.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/scope_guard.h"
#include "support/fake_host.h"
#include "support/file_spooler.h"
#include "support/loopback_server.h"
#include "support/scripted_prompts.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

class EngineOutput : public TEngineTest {
protected:
    /// Three pages, with the texts P1 to P3.
    EngineOutput() {
        // The constructor's body runs once the members below are built, so FRecords is ready here
        // although it is declared further down.
        Engine.Call("AddDataSet", {"T", FRecords.Object()});
        MakeList("T", "='P'+Str(T.N)");
        // The tall row leaves room for one record on a page. With a low row the three texts would
        // share a page, and the page numbers in these tests would no longer fit.
        Engine.Object("GetRow", {0}).Put("Height", 600);
    }

    // Positions in this list serve as printer numbers: 0 is "Front" and 1 is "Back", both for
    // DefaultPrinter and for DialogPrinter.
    TFileSpooler Printers{{"Front", "Back"}};

private:
    TFakeRecordset FRecords{{{"N", 3}}, {{1}, {2}, {3}}};
};

// The name is compared without regard to case, and the job carries the installed spelling: "back"
// prints on "Back". An unknown name is refused with a code and a text.
TEST_F(EngineOutput, SetPrinterTakesAnInstalledNameOrNone) {
    EXPECT_EQ(Code("SetPrinter", {"Side"}), kErrorGeneral);
    EXPECT_EQ(LastMessage(), "打印机不存在");
    EXPECT_EQ(Code("SetPrinter", {"back"}), kNoError);
    // Success shows in the stored pair as well as in the returned code.
    EXPECT_EQ(LastError().Code, kNoError);
    EXPECT_EQ(LastMessage(), "");
    // No PrepareReport comes before this, so Print has to make the pages itself.
    Engine.Call("Print");
    ASSERT_EQ(Printers.Jobs.size(), 1U);
    EXPECT_EQ(Printers.Jobs[0].PrinterName, "Back");

    EXPECT_EQ(Code("SetPrinter", {""}), kNoError);
    EXPECT_EQ(Report().PrinterName, "");
}

TEST_F(EngineOutput, ThePrinterThatTheHostNamesPrintsUntilAnotherTemplateComes) {
    // Prepares anew on each call, because preparing takes the template away and brings it back,
    // and the host's choice has to survive that. The newest job tells which printer was used.
    const auto printedOn = [this] {
        Engine.Call("PrepareReport");
        Engine.Call("PrintPages", {0, 0, 1});
        return Printers.Jobs.back().PrinterName;
    };
    for (const bool useDefault : {false, true}) {
        Report().UseDefaultPrinter = useDefault;
        // Saved after the flag is set, so each load in the inner loop brings the same flag back.
        // The load also drops the choice made in the previous round, which lets the second member
        // start afresh.
        const TText hex = Engine.Call("SaveReportToHex").Value().ToText();
        for (const char* member : {"SetPrinter", "SelectPrinter"}) {
            Engine.Call("LoadReportFromHex", {hex.Wide()});
            // The system's default is "Front", so a job on "Back" can come from nothing but the
            // host's choice, even while the template asks for the default printer.
            Printers.DefaultPrinter = 0;
            Engine.Call(member, {"Back"});
            EXPECT_EQ(printedOn(), "Back") << member << useDefault;
            EXPECT_EQ(printedOn(), "Back") << "after the template came back from preparing";
            Engine.Call("PrintReport");
            EXPECT_EQ(Printers.Jobs.back().PrinterName, "Back");
            // PrintDoubleSide works on prepared pages, so they are made again first.
            Engine.Call("PrepareReport");
            Engine.Call("PrintDoubleSide", {true});
            EXPECT_EQ(Printers.Jobs.back().PrinterName, "Back");

            // The empty name is the system's default as the job starts.
            EXPECT_EQ(Code("SetPrinter", {""}), kNoError);
            // The default is looked up for each job: with DefaultPrinter 0 the job goes to
            // "Front", and after a change to 1 the next goes to "Back" without another SetPrinter.
            EXPECT_EQ(printedOn(), "Front") << member << useDefault;
            Printers.DefaultPrinter = 1;
            EXPECT_EQ(printedOn(), "Back") << member << useDefault;
            Printers.DefaultPrinter = 0;

            // The choice leaves the stored flag alone.
            Engine.Call(member, {"Back"});
            // Saving and loading once more shows what the template really stores. Had the choice
            // altered the flag, the altered value would come back here.
            Engine.Call("LoadReportFromHex", {Engine.Call("SaveReportToHex").Value().ToText().Wide()});
            EXPECT_EQ(Report().UseDefaultPrinter, useDefault);
        }
    }

    // A template that comes in takes the choice away.
    Report().UseDefaultPrinter = false;
    Report().PrinterName = "Front";
    // This template names its own printer. Loading it has to end the choice of "Back", whether it
    // replaces a template directly or follows ClearReport.
    const TText front = Engine.Call("SaveReportToHex").Value().ToText();
    Engine.Call("SelectPrinter", {"Back"});
    EXPECT_EQ(printedOn(), "Back");
    Engine.Call("LoadReportFromHex", {front.Wide()});
    EXPECT_EQ(printedOn(), "Front");
    Engine.Call("SetPrinter", {"Back"});
    Engine.Call("ClearReport");
    Engine.Call("LoadReportFromHex", {front.Wide()});
    EXPECT_EQ(printedOn(), "Front");

    // The printer picked in the print dialog prints that job.
    Engine.Call("SetPrinter", {"Back"});
    Printers.DialogAnswer = {.FromPage = 1, .ToPage = 1, .Copies = 1};
    Printers.DialogPrinter = 0;
    Engine.Call("PrintWithDialog");
    EXPECT_EQ(Printers.Jobs.back().PrinterName, "Front");
    // The dialog's pick held for a single job, so the name given to SetPrinter is in force again.
    EXPECT_EQ(printedOn(), "Back");
}

TEST_F(EngineOutput, PrintingWithoutAPrinterIsAFailure) {
    // While it lives, this spooler without printers takes the place of the fixture's Printers.
    const TFileSpooler none{QStringList()};
    TScriptedPrompts prompts;
    for (const char* member : {"PrintReport", "Print", "PrintWithDialog"}) {
        EXPECT_EQ(StatusOfCall([&] { Engine.Call(member); }), E_UNEXPECTED) << member;
    }
    // One message for each of the three members in the loop: they tell the user as well as failing
    // the call.
    EXPECT_EQ(prompts.Messages.size(), 3U);
    // The members that print prepared pages say nothing themselves.
    EXPECT_EQ(StatusOfCall([&] { Engine.Call("PrintPages", {0, 0, 1}); }), E_UNEXPECTED);
    EXPECT_EQ(StatusOfCall([&] { Engine.Call("PrintDoubleSide", {true}); }), E_UNEXPECTED);
}

// The style has a detail row and a group field but no row for the group's head. Preparing has to
// report that as a style error.
TEST_F(EngineOutput, PreparingAGroupedReportWithoutGroupHeadFails) {
    auto style = std::make_unique<TQVStyleGroup>(Report());
    style->DataListDt = "T";
    style->GroupField = "N";
    style->DetailRow = 0;
    style->RebuildBands();
    // The report takes ownership here and `style` is empty afterwards, so the bands are rebuilt
    // before the move.
    Report().Styler = std::move(style);
    EXPECT_EQ(Code("PrepareReport"), kErrorReport);
    EXPECT_EQ(LastMessage(), "报表样式设置错误。");
}

TEST_F(EngineOutput, PreparingWithBandsOutOfOrderFailsOnceAndLeavesNoPages) {
    TScriptedPrompts prompts;
    // A first, successful preparation leaves three pages. Without them the page count of 0 below
    // would not show that a failed preparation drops the old ones.
    ASSERT_EQ(PreparedTexts().size(), 3);
    Report().InsertRow(0);
    auto& style = dynamic_cast<TQVStylerList&>(*Report().Styler);
    // The new row 0 becomes the detail and row 1 the page head, so the head lies below the detail,
    // an order that preparing refuses.
    style.PageHeadRow = 1;
    style.DetailRow = 0;
    style.RebuildBands();
    EXPECT_EQ(Code("PrepareReport"), kErrorReport);
    EXPECT_EQ(LastMessage(), "报表样式设置错误。");
    EXPECT_EQ(Engine.Call("GetPageCount").ToInteger(), 0);
    // The host learns of the failure from the code and the text. A prompt on top would report it
    // twice.
    EXPECT_THAT(prompts.Messages, ElementsAre());
}

TEST_F(EngineOutput, PrintingCountsPagesFromZeroAndExportingFromOne) {
    ASSERT_THAT(PreparedTexts(), ElementsAre("P1", "P2", "P3"));
    // From page 1 to page 2 counted from zero, two copies: the second and third pages come as a
    // whole set and then again, not P2 P2 P3 P3.
    Engine.Call("PrintPages", {1, 2, 2});
    EXPECT_THAT(Printers.PageTexts(0), ElementsAre("P2", "P3", "P2", "P3"));

    const QString path = Folder.File("a.xls");
    // Here 2 is the second page, and 99 is cut to the last one. Counted from zero, the same 2
    // would leave just P3. The script prints the first cell of each sheet, and each page has its
    // own sheet.
    ASSERT_EQ(Code("ExportToExcelEx", {path, 2, 99, 0, true, false, false, false}), kNoError);
    EXPECT_EQ(
        RunPython("import sys, xlrd; print(*(s.cell_value(0, 0) for s in xlrd.open_workbook(sys.argv[1]).sheets()))",
                  {path}),
        "P2 P3");
}

TEST_F(EngineOutput, APdfHoldsTheChosenPagesPackedOrPlainAndMayBeOpened) {
    TScriptedPrompts user;
    ASSERT_EQ(Code("PrepareReport"), kNoError);
    const QString packed = Folder.File("packed.pdf");
    const QString plain = Folder.File("plain.pdf");
    // Pages 2 to 99 end at the third page, while 0 to 0 stands for the whole report. The fourth
    // argument packs the page contents, and the last one opens the finished file.
    Engine.Call("ExportToPDFEx", {packed, 2, 99, true, false, false});
    Engine.Call("ExportToPDFEx", {plain, 0, 0, false, false, true});
    EXPECT_EQ(QString::fromUtf8(RunTool("pdftotext", {packed, "-"})).simplified(), "P2 P3");
    EXPECT_EQ(QString::fromUtf8(RunTool("pdftotext", {plain, "-"})).simplified(), "P1 P2 P3");
    // The filter of each page's content stream.
    const QString contents = R"(
import json, subprocess, sys
pdf = json.loads(subprocess.check_output(['qpdf', '--json', '--json-key=pages', '--json-key=qpdf', sys.argv[1]]))
objects = pdf['qpdf'][1]
print(*(objects['obj:' + page['contents'][0]]['stream']['dict'].get('/Filter') for page in pdf['pages'])))";
    // One word for each exported page: two packed pages, then three plain ones, for which the
    // lookup of a filter gives Python's None.
    EXPECT_EQ(RunPython(contents, {packed}), "/FlateDecode /FlateDecode");
    EXPECT_EQ(RunPython(contents, {plain}), "None None None");
    EXPECT_EQ(user.Launched, QStringList{plain});
}

// Each link covers its URL's word as a reader finds it on the page, and leads where the text says.
TEST_F(EngineOutput, UrlsInTextBecomeLinksOverTheirWords) {
    // The first two texts try a host, a path and a query outside ASCII. The third has a scheme
    // without an address and must give no link, which is why two lines are expected.
    MakeColumn({"网址 http://例子.cn/路径 结束", "http://a.cn/é?q=ü 完", "只有 http:// 没有地址"});
    for (int row = 0; row < 3; ++row) {
        // The script compares each link's rectangle with a single word, so a URL must not wrap
        // onto a second line.
        Cell(row, 0).Put("Width", 500);
    }
    const QString pdf = Folder.File("links.pdf");
    ASSERT_EQ(Code("PrepareReport"), kNoError);
    Engine.Call("ExportToPDFEx", {pdf, 0, 0, true, false, false});
    // PDF rectangles measure upwards from the bottom of the page, pdftotext's boxes downwards from
    // the top, so heights are turned round before the overlap is tested. `get` follows a reference
    // such as "7 0 R" to its object. Left and right edges may differ by less than 1.5 points.
    const QString links = R"py(
import json, re, subprocess, sys
pdf = sys.argv[1]
info = json.loads(subprocess.check_output(['qpdf', '--json', '--json-key=pages', '--json-key=qpdf', pdf]))
objects = info['qpdf'][1]
def get(value):
    return objects['obj:' + value]['value'] if isinstance(value, str) and value.endswith(' R') else value
words = re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>',
                   subprocess.check_output(['pdftotext', '-bbox', pdf, '-']).decode())
page = get(info['pages'][0]['object'])
height = float(get(page['/MediaBox'])[3])
for annotation in get(page.get('/Annots', [])):
    link = get(annotation)
    left, bottom, right, top = get(link['/Rect'])
    uri = get(get(link['/A'])['/URI'])[2:]
    word = next(w for w in words if float(w[0]) < right and float(w[2]) > left and height - float(w[1]) > bottom and
                height - float(w[3]) < top)
    print(uri, word[4], abs(float(word[0]) - left) < 1.5 and abs(float(word[2]) - right) < 1.5)
)py";
    // The target is pure ASCII while the page keeps the text as typed: the host turns into its
    // xn-- form, and other characters become their UTF-8 bytes, so é is written %C3%A9.
    EXPECT_EQ(RunPython(links, {pdf}),
              "http://xn--fsqu00a.cn/%E8%B7%AF%E5%BE%84 http://例子.cn/路径 True\n"
              "http://a.cn/%C3%A9?q=%C3%BC http://a.cn/é?q=ü True");
}

TEST_F(EngineOutput, AnExportWithoutPagesFailsAndLeavesTheFile) {
    const QString pdf = Folder.File("a.pdf");
    const QString xls = Folder.File("a.xls");
    // Both files exist beforehand, so an export that opened its target before checking the pages
    // would wipe "old".
    WriteFile(pdf, "old");
    WriteFile(xls, "old");
    const auto exportPdf = [&](int from, int to) {
        return StatusOfCall([&] { Engine.Call("ExportToPDFEx", {pdf, from, to, true, false, false}); });
    };
    const QString outside = "选定的页面范围内没有页面(报表共3页)";
    ASSERT_EQ(Code("PrepareReport"), kNoError);
    // The first range starts behind the last of three pages, the second runs backwards. Both
    // choose nothing.
    for (const auto& [from, to] : {std::pair(4, 10), {3, 2}}) {
        EXPECT_EQ(exportPdf(from, to), E_UNEXPECTED) << from << "-" << to;
        EXPECT_EQ(Code("ExportToExcelEx", {xls, from, to, 0, false, false, false, false}), kErrorExport);
        EXPECT_EQ(LastMessage(), outside);
    }

    // Without its data set the template cannot be prepared. No pages remain, so even the whole
    // range fails, now with another text.
    Engine.Call("ClearData");
    EXPECT_EQ(Code("PrepareReport"), kErrorReport);
    EXPECT_EQ(exportPdf(0, 0), E_UNEXPECTED);
    EXPECT_EQ(Code("ExportToExcelEx", {xls, 0, 0, 0, false, false, false, false}), kErrorExport);
    EXPECT_EQ(LastMessage(), "没有报表数据,无法导出");
    EXPECT_EQ(ReadFile(pdf), "old");
    EXPECT_EQ(ReadFile(xls), "old");
}

TEST_F(EngineOutput, BothSidesAndTheDialogPrintWhatIsAsked) {
    ASSERT_EQ(Code("PrepareReport"), kNoError);
    // True prints the fronts, pages 1 and 3. False prints the backs in reverse: the blank one for
    // page 3, then page 2 for page 1.
    Engine.Call("PrintDoubleSide", {true});
    Engine.Call("PrintDoubleSide", {false});
    Printers.DialogAnswer = {.FromPage = 3, .ToPage = 3, .Copies = 2};
    Engine.Call("PrintWithDialog");
    ASSERT_EQ(Printers.Jobs.size(), 3U);
    EXPECT_THAT(Printers.PageTexts(0), ElementsAre("P1", "P3"));
    EXPECT_THAT(Printers.PageTexts(1), ElementsAre("", "P2"));  // a blank page backs the last odd one
    EXPECT_THAT(Printers.PageTexts(2), ElementsAre("P3", "P3"));
    // The pages are still there after three print jobs.
    EXPECT_EQ(Engine.Call("GetPageCount").ToInteger(), 3);
    // Postfix order: 1 2 + gives 3, and 3 * makes 9, returned as a floating-point number.
    EXPECT_EQ(Engine.Call("CalcCode", {"1 2 +3 *"}).Value(), TVariant(9.0));
}

TEST_F(EngineOutput, NothingIsWrittenOrPrintedWhileThePagesAreBeingMade) {
    using namespace std::chrono_literals;
    TLoopbackServer server;
    // The picture trickles in until the 100 ms limit ends the transfer. That keeps the preparation
    // waiting long enough for the timer at 20 ms to fall inside it.
    server.Trickle("/slow.gif", 10ms);
    const TScopedValue limits(HttpLimits(), {.Total = 100ms});
    Report().ReplaceCell({0, 0}, TQVPicture::kClass)->SetText(TText(server.Url("/slow.gif")));
    const QString pdf = Folder.File("a.pdf");
    const QString xls = Folder.File("a.xls");
    const QString document = Folder.File("a.qvr");
    TFakeBytes bytes;
    const TRef<IQvNetStream> stream = MakeNetStream(bytes);

    // A host's timer, while the preparation waits for the picture.
    std::vector<HRESULT> statuses;
    // The timer fires from the event loop that runs while PrepareReport waits, so these calls
    // enter the engine a second time. The captured locals are still alive, as PrepareReport has
    // not returned.
    QTimer::singleShot(20, [&] {
        statuses.push_back(StatusOfCall([&] { Engine.Call("ExportToPDFEx", {pdf, 0, 0, true, false, false}); }));
        statuses.push_back(StatusOfCall([&] { Engine.Call("ExportToPDF", {pdf}); }));
        statuses.push_back(StatusOfCall([&] { Engine.Call("SavePreparedReport", {document}); }));
        statuses.push_back(StatusOfCall([&] { Engine.Call("PrintPages", {0, 0, 1}); }));
        EXPECT_EQ(Code("ExportToExcelEx", {xls, 0, 0, 0, true, false, false, false}), kErrorExport);
        EXPECT_EQ(LastMessage(), "报表正在处理,不能执行此操作!");
        EXPECT_EQ(Code("SavePreparedReportToStream", {stream.Get()}), kErrorGeneral);
        EXPECT_EQ(LastMessage(), "报表正在处理,不能执行此操作!");
    });
    // A picture that never arrives in full does not fail the preparation.
    ASSERT_EQ(Code("PrepareReport"), kNoError);
    // Four entries also prove that the timer ran: had it come too late, the list would be empty.
    EXPECT_THAT(statuses, ElementsAre(E_UNEXPECTED, E_UNEXPECTED, E_UNEXPECTED, E_UNEXPECTED));
    EXPECT_FALSE(FileExists(pdf) || FileExists(xls) || FileExists(document));
    EXPECT_TRUE(Printers.Jobs.empty());
    EXPECT_TRUE(bytes.Bytes.isEmpty());

    // Once the pages are made, a sink may write them.
    Connect(IQvRptEngineEvent::kIid, [&](const TScriptedCall& call) {
        if (call.Id == IQvRptEngineEvent::AfterPrepare) {
            Engine.Call("ExportToPDFEx", {pdf, 0, 0, true, false, false});
        }
    });
    ASSERT_EQ(Code("PrepareReport"), kNoError);
    EXPECT_EQ(RunTool("qpdf", {"--show-npages", pdf}).trimmed(), "3");
}

TEST_F(EngineOutput, SetPaperUsesTheLowByteOfTheOrientation) {
    // 0x100 has the low byte 0, so the paper stays upright at 1480 by 2100, the size that belongs
    // to code 11. The zeros passed as width and height do not count.
    EXPECT_TRUE(Engine.Call("SetPaper", {11, 0, 0, 0x100}).ToBoolean());
    EXPECT_EQ(std::pair(Report().PaperWidth, Report().PaperHeight), std::pair(1480, 2100));
    // With 256 the given width and height are used, and the low byte 1 sets landscape.
    EXPECT_TRUE(Engine.Call("SetPaper", {256, 2400, 1400, 1}).ToBoolean());
    EXPECT_EQ(Report().Orientation, TPrinterOrientation::poLandscape);
    EXPECT_EQ(std::pair(Report().PaperWidth, Report().PaperHeight), std::pair(2400, 1400));
}

}  // namespace
}  // namespace qv::test
