// The built library, as programs that know only the binary contract use it.
#include <QDir>
#include <QLibrary>
#include <QProcess>
#include <QSettings>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/registration.h"
#include "model/report.h"
#include "model/styles/style_list.h"
#include "platform/automation/class_registry.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

constexpr auto kLibrary = QV_BINARY_DIR "/lib/libqvreport.so";
constexpr auto kDemo = QV_BINARY_DIR "/bin/qvdemo";
constexpr auto kSampleMaker = QV_BINARY_DIR "/bin/qvsamples";

/// The text of each page with its white space simplified, once the file has passed a structural check.
QStringList PagesOf(const QString& pdf) {
    RunTool("qpdf", {"--check", pdf});
    QStringList pages = QString::fromUtf8(RunTool("pdftotext", {"-layout", pdf, "-"})).split(u'\f');
    // pdftotext ends every page with a form feed, so the split leaves an empty piece after the
    // last one. Dropping it makes the list's size the page count.
    pages.removeLast();
    for (QString& page : pages) {
        page = page.simplified();
    }
    return pages;
}

// The constructor saves a template and its data to the folder; the tests then hand those paths to
// the built programs, so that only files pass between the test and the library.
class Library : public testing::Test {
protected:
    /// Ten amounts a page, over the three kinds of sum; the data has the amounts 1 to 25.
    Library() {
        RegisterModel();
        TQvReport report;
        report.NewTable(1, 4);
        // The four texts go into rows 0 to 3 in the order of the list, which the row numbers given
        // to the style below rely on.
        for (int row = 0;
             const char* text : {"=T.Amount", "=sum(T, T.Amount)", "=sumTotal(T, T.Amount)", "=sumAll(T, T.Amount)"}) {
            report.GetCell(row++, 0)->SetText(text);
        }
        auto style = std::make_unique<TQVStylerList>(report);
        // The cast assigns the settings part of the style and leaves the rest of it alone. With
        // DtCount 10 the 25 records fall on pages of 10, 10 and 5.
        static_cast<TListSettings&>(*style) = {.DetailRow = 0, .PageFootRow = 1, .DataListDt = "T", .DtCount = 10};
        report.Styler = std::move(style);
        report.SaveToFile(Template);

        QStringList records;
        for (int amount = 1; amount <= 25; ++amount) {
            records.append(QString(R"({"values": "%1"})").arg(amount));
        }
        const QString json =
            R"({"tables": [{"name": "T", "titles": [{"name": "Amount", "type": "float", "length": "0"}], "records": [%1]}]})";
        WriteFile(Data, json.arg(records.join(u',')).toUtf8());
    }

    // Folder stays first: the paths below are built from it, and members are initialised in the
    // order of their declaration.
    const TTempFolder Folder;
    const QString Template = Folder.File("金额.qpt");
    const QString Data = Folder.File("金额.json");
    const QString Pdf = Folder.File("金额.pdf");
};

TEST_F(Library, ExportsNothingButTheContract) {
    const QStringList symbols =
        QString(RunTool("nm", {"-D", "--defined-only", "--just-symbols", kLibrary})).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_THAT(symbols,
                testing::IsSupersetOf({"DllGetClassObject", "DllCanUnloadNow", "SysAllocStringLen", "VariantClear"}));
    for (const QString& symbol : symbols) {
        // MatchesRegex has to match the whole name, so a mangled C++ symbol, which begins with _Z,
        // fails here.
        EXPECT_THAT(symbol.toStdString(),
                    testing::MatchesRegex("(Dll|Sys|Variant|SafeArray)[A-Za-z]+|[GS]etErrorInfo"));
    }
}

TEST_F(Library, RegistersItselfForLookUpByProgId) {
    const auto call = [](const char* name) {
        // QLibrary::resolve loads the library and leaves it loaded, so the calls of this test all
        // see the same object count and class registrations.
        return reinterpret_cast<HRESULT (*)()>(QLibrary::resolve(kLibrary, name))();
    };
    ASSERT_EQ(call("DllRegisterServer"), S_OK);
    EXPECT_EQ(OpenUserSettings("Classes")->value("CLSID/{62E6B2C0-43AF-4FEA-A0E5-0B496DA5A681}/MiscStatus/1/Default"),
              0x12000);
    {
        // The viewer lives only in this block. While it is held the library must answer S_FALSE;
        // once the brace releases it, the same question gives S_OK.
        const TDispatch viewer = CreateObject("QvWebClient.QvWebClientView");
        EXPECT_EQ(viewer.Object("ReportEngine").Call("Calc", {"6*7"}).ToInteger(), 42);
        EXPECT_EQ(call("DllCanUnloadNow"), S_FALSE);
    }
    EXPECT_EQ(call("DllCanUnloadNow"), S_OK);
    ASSERT_EQ(call("DllUnregisterServer"), S_OK);
    // The whole Classes group must be empty, so a key left by anything else would fail this too.
    EXPECT_THAT(OpenUserSettings("Classes")->allKeys(), testing::IsEmpty());
}

TEST_F(Library, TheDemoRendersEveryRecordOnceWithItsSums) {
    RunTool(kDemo, {"render", Template, Data, Pdf});
    // Each page shows its amounts, then the page's sum, the running sum and the sum of all. On
    // page 2, 11 to 20 add up to 155, the running sum is 55 + 155 = 210, and the total is 25 * 26
    // / 2 = 325.
    EXPECT_THAT(PagesOf(Pdf), ElementsAre("1 2 3 4 5 6 7 8 9 10 55 55 325", "11 12 13 14 15 16 17 18 19 20 155 210 325",
                                          "21 22 23 24 25 115 325 325"));
}

TEST_F(Library, TheDemoFailsWithTheEnginesMessage) {
    QProcess demo;
    demo.start(kDemo, {"render", "无.qpt", Data, Pdf});
    ASSERT_TRUE(demo.waitForFinished());
    EXPECT_EQ(demo.exitCode(), 1);
    EXPECT_TRUE(demo.readAllStandardError().contains("报表模板文件不存在:无.qpt"));
}

TEST_F(Library, TheDemoRefusesDataThatIsNotUtf8ByFileAndByte) {
    // The @ marks where each variant puts its label. The text before it is ASCII, so the label
    // starts at the same byte in every variant that is not UTF-16.
    const QByteArray plain = ReadFile(Data).replace(R"("name": "Amount",)", R"("name": "Amount", "label": "@",)");
    const qsizetype label = plain.indexOf('@');
    const QByteArray utf8 = QByteArray(plain).replace('@', "金额");
    QByteArray utf16("\xFF\xFE");
    for (const QChar unit : QString::fromUtf8(utf8)) {
        // Low byte first, as the mark FF FE announces.
        utf16.append(static_cast<char>(unit.unicode() & 0xFF)).append(static_cast<char>(unit.unicode() >> 8));
    }
    // BadByte is where the offending character starts, not where decoding gives up: the cut file
    // keeps two of the three bytes of 金 and is still reported at the label. UTF-16 fails at byte
    // 0, since FF cannot occur in UTF-8.
    const struct {
        const char* Name;
        QByteArray Bytes;
        qsizetype BadByte;
    } refused[] = {
        {"gbk.json", QByteArray(plain).replace('@', "\xBD\xF0\xB6\xEE"), label},
        {"utf16.json", utf16, 0},
        {"cut.json", utf8.left(label + 2), label},
        {"overlong.json", QByteArray(plain).replace('@', "\xC0\xAE"), label},
    };
    for (const auto& [name, bytes, badByte] : refused) {
        const QString file = Folder.File(name);
        WriteFile(file, bytes);
        QProcess demo;
        demo.start(kDemo, {"render", Template, file, Pdf});
        ASSERT_TRUE(demo.waitForFinished());
        EXPECT_EQ(demo.exitCode(), 1) << name;
        // The blank after the number keeps byte 5 from matching a message about byte 53.
        EXPECT_THAT(QString::fromUtf8(demo.readAllStandardError()).toStdString(),
                    testing::HasSubstr(QString("%1 is not UTF-8 text: byte %2 ").arg(file).arg(badByte).toStdString()));
    }

    const QString marked = Folder.File("marked.json");
    // A byte order mark before valid UTF-8 is accepted, and the 25 records give their three pages
    // as before.
    WriteFile(marked, "\xEF\xBB\xBF" + utf8);
    RunTool(kDemo, {"render", Template, marked, Pdf});
    EXPECT_EQ(PagesOf(Pdf).size(), 3);
}

TEST_F(Library, EverySampleRendersWithItsExpressionsComputed) {
    const QDir samples(Folder.File("samples"));
    RunTool(kSampleMaker, {samples.path()});
    const QFileInfoList templates = samples.entryInfoList({"*.qpt"});
    // Without a lower bound, an empty folder would let the loop below pass without checking a
    // sample.
    EXPECT_GE(templates.size(), 5);
    for (const QFileInfo& file : templates) {
        RunTool(kDemo, {"render", file.filePath(), WithExtension(file.filePath(), ".json"), Pdf});
        // An = or &[ left in the page text counts as an expression that was not computed, so no
        // sample may print an equals sign of its own.
        EXPECT_THAT(PagesOf(Pdf).join(u' ').toStdString(),
                    testing::AllOf(testing::HasSubstr("青岚商贸"), testing::Not(testing::ContainsRegex("=|&\\["))))
            << file.fileName().toStdString();
    }
}

TEST_F(Library, ServesAClientInAnotherLanguageWithoutADisplay) {
    if (QV_SANITIZED) {
        GTEST_SKIP() << "an interpreter without the sanitizer's runtime cannot load this build";
    }
    RunTool("/usr/bin/python3", {SourcePath("tests/server/ctypes_client.py"), kLibrary, Template, Data, Pdf});
    // Exactly two pages are expected from the client, the first beginning with record 11.
    EXPECT_THAT(PagesOf(Pdf),
                ElementsAre(testing::ResultOf([](const QString& page) { return page.left(5); }, "11 12"), testing::_));
}

}  // namespace
}  // namespace qv::test
