/*
 * Tests the rich text editor and the header and footer dialog built on formatted text, mostly by
 * reading back the plain text or RTF after the dialog closes. Work is queued first and runs when
 * the edit function opens its dialog. Confirming stores the text and cancelling leaves the
 * caller's object alone, while files saved from inside the editor remain either way.
 */
#include "designer/dialogs/rich_text_dialogs.h"

#include <QTextBlock>
#include <QTextEdit>
#include <gmock/gmock.h>

#include "designer/dialogs/dialog_fixture.h"
#include "platform/files.h"

namespace qv::test {
namespace {

using RichTextDialogs = TDialogTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(RichTextDialogs, HeaderAndFooterAreStoredTogetherOrNotAtAll) {
    // The first pass leaves through BitBtn2, the second through BitBtn1. The checks at the start
    // of the second pass prove that the first stored nothing.
    for (const char* button : {"BitBtn2", "BitBtn1"}) {
        EXPECT_TRUE(Report.Header.RichText.IsEmpty());
        EXPECT_FALSE(Report.Footer.SeparatorLine);
        Next([&](const TOpenForm& form) {
            form.Click("DateBtn");
            form.Click("CBH1");
            form.ShowSheet(1);
            form.Click("PageNoBtn");
            // Typed between the two buttons, so the slash must land at the cursor behind the page
            // number field and the page count must follow it.
            QTest::keyClicks(&form.Get("RichEdit1"), "/");
            form.Click("PageCntBtn");
            form.Click("CBF3");
            form.Snap("header_footer");
            form.Click(button);
        });
        EditHeaderFooter(Report.Header, Report.Footer);
    }
    EXPECT_EQ(Report.Header.RichText.PlainText(), "&[日期]");
    EXPECT_EQ(Report.Footer.RichText.PlainText(), "&[页码]/&[总页数]");
    EXPECT_TRUE(Report.Header.SkipFirstPage);
    EXPECT_TRUE(Report.Footer.SeparatorLine);
}

TEST_F(RichTextDialogs, ExpressionsBecomeFields) {
    // A selection that is already a field is not wrapped a second time: both texts end as &[1+2].
    for (const char* selected : {"1+2", "&[1+2]"}) {
        TRichText text;
        text.SetPlainText(selected);
        Next([](const TOpenForm& form) {
            form.Get<QTextEdit>("RichEdit1").selectAll();
            form.Click("ExprBtn");
            form.Click("OkBtn");
        });
        // The builder starts from the selected text, and confirming it unchanged hands back 1+2.
        Next([](const TOpenForm& builder) { builder.Ok(); });
        EXPECT_TRUE(EditRichText(text, &Report));
        EXPECT_EQ(text.PlainText(), "&[1+2]");
    }
}

TEST_F(RichTextDialogs, SelectingChangesNothing) {
    // RTF counts font sizes in half points, so \fs20 is 10 and \fs48 is 24. The face is one that
    // is not expected to be installed.
    const QByteArray rtf = R"({\rtf1{\fonttbl{\f0 Missing Face;}}\f0\fs20 small \b\fs48 large})";
    TRichText text;
    text.LoadRtf(rtf);
    Next([](const TOpenForm& form) {
        EXPECT_EQ(form.Text("FontSize"), "10");
        form.Get<QTextEdit>("RichEdit1").selectAll();
        EXPECT_EQ(form.Text("FontName"), "Missing Face");
        // With everything selected, the bar shows the format at the end of the selection, the
        // large bold word.
        EXPECT_EQ(form.Text("FontSize"), "24");
        EXPECT_TRUE(form.Checked("BoldButton"));
        form.Click("OkBtn");
    });
    EditRichText(text, &Report);
    // Compared byte by byte. If updating the bar wrote a font or size back into the text, the
    // mixed sizes or the missing face would be lost.
    EXPECT_EQ(text.SaveRtf(), rtf);
}

TEST_F(RichTextDialogs, BarAndRulerFormatTheText) {
    TRichText text;
    text.SetPlainText("收款单位\n开户银行");
    Next([](const TOpenForm& form) {
        form.Get<QTextEdit>("RichEdit1").selectAll();
        // The bullets are switched on and off again, so no bullet code may be left in the RTF.
        for (const char* button : {"ItalicButton", "CenterAlign", "BulletsButton", "BulletsButton"}) {
            form.Click(button);
        }
        EXPECT_FALSE(form.Checked("LeftAlign"));
        form.Choose("FontName", "黑体");
        auto& size = form.Get<QComboBox>("FontSize");
        size.lineEdit()->selectAll();
        // The carriage return confirms the typed size, as Enter would; 18 points become \fs36.
        QTest::keyClicks(&size, "18\r");
        QWidget& ruler = form.Get("Ruler");
        // The upper marker sets the first line's indent and the one at the right end the right
        // indent. In twips, twentieths of a point, they give \fi600 and \ri980, that is 30 and 49
        // points.
        Drag(ruler, {7, 4}, {46, 4});
        Drag(ruler, {ruler.width() - 9, 16}, {ruler.width() - 74, 16});
        form.Snap("rich_text");
        form.Click("OkBtn");
    });
    EditRichText(text, &Report);
    EXPECT_EQ(text.PlainText(), "收款单位\n开户银行");
    const std::string rtf = text.SaveRtf().toStdString();
    for (const char* word : {"\\i", "\\qc", "\\fs36", "\\fi600", "\\ri980"}) {
        EXPECT_THAT(rtf, HasSubstr(word));
    }
    EXPECT_THAT(rtf, Not(HasSubstr("\\pnlvlblt")));
    EXPECT_EQ(text.Document()->begin().begin().fragment().charFormat().font().family(), "黑体");
}

TEST_F(RichTextDialogs, FilesFollowTheChosenFilter) {
    const TTempFolder folder;
    TRichText text;
    text.SetPlainText("甲\n乙");
    // The number is the chosen filter: 0 saves RTF, 1 plain text. The third answer serves the
    // later OpenButton.
    User.Files = {{folder.File("a.rtf"), 0}, {folder.File("a.txt"), 1}, {folder.File("a.rtf")}};
    Next([](const TOpenForm& form) {
        form.Click("BulletsButton");
        form.Click("SaveButton");
        form.Click("SaveButton");
    });
    EXPECT_FALSE(EditRichText(text, &Report));
    // Plain text is written with CR LF line ends and without the bullets. The editor itself was
    // cancelled, but the file stays.
    EXPECT_EQ(ReadFile(folder.File("a.txt")).toStdString(), TText("甲\r\n乙").Bytes());

    TRichText loaded;
    Next([](const TOpenForm& form) {
        form.Click("OpenButton");
        // The bullets return from a.rtf, so the first save did keep the formatting.
        EXPECT_TRUE(form.Checked("BulletsButton"));
        form.Click("OkBtn");
    });
    EditRichText(loaded, &Report);
    EXPECT_EQ(loaded.PlainText(), "甲\n乙");
}

}  // namespace
}  // namespace qv::test
