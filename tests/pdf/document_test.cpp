/*
 * Builds small documents through the shared fixture and checks both the bytes written and what
 * outside readers make of them. A test sets options on FDocument, draws through Page() or Text(),
 * which start the document on first use, and calls Finish(), which ends it and returns the file.
 * Layout is compared in the raw bytes, while encrypted or structured content is read back through
 * qpdf, pdfinfo and pdftotext.
 */
#include <cmath>

#include <QDir>
#include <QRegularExpression>

#include "pdf/acro_form.h"
#include "pdf/annotations.h"
#include "pdf/images.h"
#include "pdf/name_trees.h"
#include "pdf/object_writer.h"
#include "pdf/outlines.h"
#include "pdf/syntax.h"
#include "pdf_fixture.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/scripted_prompts.h"

namespace qv::test {
namespace {

using PdfDocument = TPdfTest;

TEST(PdfSyntax, NumbersStringsAndNames) {
    // Numbers are rounded to four decimals and lose trailing zeros, so 9.99996 becomes 10 and
    // -0.00004 becomes 0 without a minus sign. A value that is too large is held at 1000000000,
    // and NaN is written as 0.
    const std::pair<double, const char*> numbers[] = {
        {0, "0"},        {-0.00004, "0"},       {12.5, "12.5"},      {-0.0305, "-0.0305"}, {1.0 / 3, "0.3333"},
        {9.99996, "10"}, {1e300, "1000000000"}, {std::nan(""), "0"},
    };
    for (const auto& [value, text] : numbers) {
        EXPECT_EQ(FormatPDFFloat(value), text);
    }
    EXPECT_EQ(EscapePDFString("a(\\)\r\n\xE9"), "a\\(\\\\\\)\\r\\n\xE9");
    EXPECT_EQ(EscapePDFName("A b#/\x81["), "A#20b#23#2F#81#5B");
    EXPECT_EQ(AnsiToUnicodeHex(TText("中A").Bytes(), kGb2312Charset), "FEFF4E2D0041");
}

TEST_F(PdfDocument, EmptyFileHasItsSixObjectsAndAnExactCrossReference) {
    const QByteArray file = Finish();

    EXPECT_TRUE(file.startsWith("%PDF-1.3\r\n%\xD2\xE5\xD1\xF2\r\n"));
    QStringList order;
    for (const auto& match : QRegularExpression("(\\d+) 0 obj").globalMatch(QString::fromLatin1(file))) {
        order << match.captured(1);
    }
    EXPECT_EQ(order.join(' '), "3 1 4 5 2 6");
    // Length counts q, Q and their line breaks, 1 + 2 + 1 + 2 = 6; the break before endstream is
    // left out.
    EXPECT_TRUE(file.contains("/Length 6\r\n>>\r\nstream\r\nq\r\nQ\r\n\r\nendstream"));
    EXPECT_TRUE(file.contains("/Size 7\r\n/Root 6 0 R\r\n/Info 3 0 R\r\n"));

    const qsizetype xref = file.indexOf("xref\r\n0 7\r\n");
    EXPECT_TRUE(file.endsWith("startxref\r\n" + QByteArray::number(xref) + "\r\n%%EOF\r\n"));
    for (int number = 1; number <= 6; ++number) {
        // The heading takes 6 + 5 = 11 bytes and an entry 20. Entry 0 belongs to no object, so
        // object 1 is found at xref + 31. The first ten digits are the byte offset of the object.
        const QByteArray entry = file.mid(xref + 11 + 20 * number, 20);
        EXPECT_TRUE(entry.endsWith(" 00000 n\r\n"));
        EXPECT_TRUE(file.mid(entry.left(10).toInt()).startsWith(QByteArray::number(number) + " 0 obj"));
    }
}

TEST_F(PdfDocument, RefusesWhatItsStateDoesNotAllow) {
    EXPECT_EQ(ErrorOf([&] { FDocument.NewPage(); }), "Generation PDF file not activated");
    EXPECT_EQ(ErrorOf([&] { FDocument.Abort(); }), "Generation PDF file not activated");
    EXPECT_EQ(FDocument.GetCanvas(), nullptr);

    // Starts the document and puts an operator on the page. SetOrientation is refused from then
    // on, though it is accepted right after NewPage.
    Page().MoveTo({1, 1});
    EXPECT_EQ(ErrorOf([&] { FDocument.BeginDoc(); }), "Generation PDF file in progress");
    EXPECT_EQ(ErrorOf([&] { FDocument.SetFileName("other.pdf"); }), "Generation PDF file in progress");
    EXPECT_EQ(ErrorOf([&] { FDocument.SetProtectionKeyLength(kl128); }), "Cannot change this value");
    EXPECT_EQ(ErrorOf([&] { FDocument.Writer().StartObject(99); }), "Out of range");
    EXPECT_EQ(ErrorOf([&] { Page().SetOrientation(TPDFOrientation::Landscape); }), "Page in progress");
    EXPECT_EQ(ErrorOf([&] { Page().CreateCanvas(); }), "Canvas for this page already created");
    EXPECT_EQ(ErrorOf([&] { Page().ShowImage(0, {}, 1, 1); }), "Out of range");
    EXPECT_EQ(ErrorOf([&] { Page().AddURLLink({}, ""); }), "URL cannot be empty");
    EXPECT_EQ(ErrorOf([&] { FDocument.Watermarks().Add().AddURLLink({}, "ftp://a"); }),
              "Cannot create URL to watermark");
    Finish();
}

TEST_F(PdfDocument, FailureLeavesTheOldFileAndAnIdleDocument) {
    WriteFile(FPath, "old");
    Page();
    FDocument.Names().EmbeddedFiles.push_back({"gone", FFolder.File("missing.txt")});

    EXPECT_THROW(FDocument.EndDoc(), EStreamError);
    EXPECT_TRUE(FDocument.IsAborted());
    EXPECT_EQ(ReadFile(FPath), "old");
    // Hidden files are listed too, so a temporary file left behind by the failed run would show.
    EXPECT_EQ(QDir(FFolder.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
    // Size 7 is that of an empty document, so the missing attachment did not carry over into the
    // new run.
    EXPECT_TRUE(Finish().contains("/Size 7"));
}

TEST_F(PdfDocument, OpensAFinishedFileButNotAStream) {
    TScriptedPrompts prompts;
    TMemoryStream stream;
    FDocument.AutoLaunch = true;
    FDocument.OutputStream = &stream;
    // Finish() is no use here: it reads FPath, which a run into a stream does not create.
    FDocument.BeginDoc();
    FDocument.EndDoc();
    EXPECT_TRUE(stream.Bytes().endsWith("%%EOF\r\n"));
    EXPECT_FALSE(FileExists(FPath));
    EXPECT_TRUE(prompts.Launched.isEmpty());

    FDocument.OutputStream = nullptr;
    Finish();
    EXPECT_EQ(prompts.Launched, QStringList{FPath});
}

TEST_F(PdfDocument, OnePassWritesPagesFirstWithWatermarkAndThumbnail) {
    FDocument.SetOnePass(true);
    FDocument.Compression = ctFlate;
    Page().WatermarkIndex = 0;
    Page().JoinLines = true;
    FDocument.Watermarks().Add().Text().TextOut({10, 10}, 0, "draft");
    QImage thumbnail(2, 2, QImage::Format_RGB32);
    thumbnail.fill(Qt::red);
    Page().ThumbnailIndex = FDocument.AddImage(thumbnail, {});
    Text().TextOut({10, 100}, 0, "one");
    FDocument.NewPage();
    Page().SetOrientation(TPDFOrientation::Landscape);
    Page().SetRotate(TPDFRotation::By180);
    Text().TextOut({10, 100}, 0, "two");

    const QByteArray file = Finish();
    // The line break in the pattern keeps /Type /Pages from matching. Without one-pass mode the
    // information object comes first, as the order in the empty file shows.
    EXPECT_LT(file.lastIndexOf("/Type /Page\r\n"), file.indexOf("/Creator"));
    EXPECT_TRUE(file.contains("/MediaBox [0 0 842 595]\r\n/Rotate 180"));
    EXPECT_TRUE(file.contains("/Thumb "));
    // Raw extraction follows the drawing order, so the watermark is drawn before the page's own
    // text, and only on the page whose WatermarkIndex was set.
    EXPECT_EQ(ExtractText(), "draft one two");
}

TEST_F(PdfDocument, NavigationAndFormsAreReadBackAlsoWhenEncrypted) {
    FDocument.SetProtectionEnabled(true);
    FDocument.SetVersion(v14);
    FDocument.PageLayout = plTwoColumnLeft;
    FDocument.ViewerPreferences = vpFitWindow;
    Page();
    TPDFOutlineItem& chapter = FDocument.Outlines().Add(TText("第一章").Bytes());
    chapter.Charset = kGb2312Charset;
    chapter.Bold = true;
    chapter.Action = std::make_shared<TPDFURLAction>("http://a.b/");
    chapter.Action->Next = std::make_shared<TPDFURLAction>("http://chained/");
    for (const char* title : {"a(1)", "b", "c"}) {
        FDocument.Outlines().Add(title, &chapter);
    }
    WriteFile(FFolder.File("data.txt"), "attached");
    TPDFNameTrees& names = FDocument.Names();
    names.NamedDests = {{"zeta", 0, 42}, {"alpha", 0, 0}};
    names.EmbeddedFiles = {{"notes", FFolder.File("data.txt")}};
    names.JSFunctions = {{"twice", "x", "return 2*x;"}};
    // Opened and closed empty, the object only reserves a number for the radio button to refer to.
    const int button = FDocument.Writer().StartObject();
    FDocument.Writer().CloseObject();
    FDocument.AcroForm().RadioGroups = {
        {"choice", {{.ObjectNumber = button, .Required = true, .Selected = true, .ExportName = "Yes"}}}};
    Finish();

    EXPECT_EQ(Inspect("qpdf", {"--show-attachment=notes"}), "attached");
    // The destination is given as 42 below the top of the page and written from the bottom: 842 -
    // 42 = 800.
    EXPECT_TRUE(Inspect("pdfinfo", {"-dests"}).contains(QRegularExpression("FitH +800 .*\"zeta\"")));
    EXPECT_TRUE(Inspect("pdfinfo", {"-js"}).contains("function twice(x){return 2*x;}"));
    const QString objects = Inspect("qpdf", {"--json"}).simplified();
    // A negative Count marks a closed item, here with three children. F 2 is bold, and Ff 32770 is
    // 32768 for a radio field plus 2 for a required one.
    for (const char* expected :
         {R"("title": "第一章")", R"x("title": "a(1)")x", R"("/Count": -3)", R"("/F": 2)", "http://chained/",
          R"("/Ff": 32770)", R"("/T": "u:choice")", R"("/V": "/Yes")", "/TwoColumnLeft", R"("/FitWindow": true)"}) {
        EXPECT_TRUE(objects.contains(expected)) << expected;
    }
}

TEST_F(PdfDocument, BothKeyLengthsProtectTheSameText) {
    // P is a signed set of permission bits. With no options, -64 leaves the low six bits clear;
    // -1852 is -4096 + 2048 + 192 + 4, where 4 allows printing and 2048 printing in high quality.
    const struct {
        TPDFKeyLength Length;
        TPDFCtiptoOptions Options;
        const char* Header;
        const char* Report;
    } cases[] = {{kl40, {}, "%PDF-1.3", "R = 2 P = -64"},
                 {kl128, TPDFCtiptoOptions(coPrint) | coPrintHi, "%PDF-1.4", "R = 3 P = -1852"}};
    FDocument.SetProtectionEnabled(true);
    FDocument.SetUserPassword("secret");
    for (const auto& test : cases) {
        // Has to come before Text() starts the document, since the key length cannot be changed
        // during generation.
        FDocument.SetProtectionKeyLength(test.Length);
        FDocument.SetProtectionOptions(test.Options);
        Text().SetFont("宋体", 0, 12);
        Text().TextOutW({10, 10}, 0, u"机密 memo");

        const QByteArray file = Finish("secret");
        EXPECT_TRUE(file.startsWith(test.Header));
        EXPECT_FALSE(file.contains("memo"));
        EXPECT_TRUE(Inspect("qpdf", {"--show-encryption", "--password=secret"}).simplified().startsWith(test.Report));
        EXPECT_EQ(ExtractText({"-upw", "secret"}), "机密 memo");
        // Exits with 0 only when the empty password opens nothing.
        Inspect("qpdf", {"--requires-password"});
    }
    // Going back to version 1.3 also takes the key length down from 128 to 40 bits.
    FDocument.SetVersion(v13);
    EXPECT_EQ(FDocument.ProtectionKeyLength(), kl40);
}

}  // namespace
}  // namespace qv::test
