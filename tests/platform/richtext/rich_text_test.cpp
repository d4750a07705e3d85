/*
 * Checks reading, editing, laying out and saving rich text held as RTF. FromRtf wraps a short body
 * in a fixed header with fonts and colours, so that each test shows only the codes it is about.
 * The results are then inspected as plain text, as the format of one character through FormatAt,
 * or as positions through Layout, which records the drawing and reads its text records back.
 * Damaged input comes last, where the text before the damage must survive.
 */
#include "platform/richtext/rich_text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../graphics/drawing_fixtures.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/graphics/emf_records.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/richtext/rtf.h"
#include "support/test_support.h"

namespace qv {
namespace {

using namespace test;

/// 第&[页码]页/共&[总页数]页, with the page number in bold.
constexpr const char* kPageHeader =
    R"(\qc\'b5\'da\b &[\'d2\'b3\'c2\'eb]\b0 \'d2\'b3/\'b9\'b2&[\'d7\'dc\'d2\'b3\'ca\'fd]\'d2\'b3\par)";

constexpr const char* kEverything =
    R"(\qr\li300\fi150\ri450\sb60\sa90\sl360\slmult1\tqr\tx3000\f1\fs21\b\i\ul\strike\cf1\highlight1 a\tab b\plain\super 2\par)"
    R"(\pard\plain\fs40\par{\pntext\f2\'b7\tab}{\*\pn\pnlvlblt{\pntxtb\'b7}}\fi-210\li210\fs18 \'d6\'d0\{\u-10179?\u-8704?\line x\par)";

// Font 0 is Chinese, font 1 Western, font 2 Symbol and font 3 Cyrillic, and colour 1 is red. The
// space after \fs18 ends that code, so a body may begin with plain text.
TRichText FromRtf(const QByteArray& body) {
    TRichText text;
    text.LoadRtf(R"({\rtf1\ansi\ansicpg936\deff0{\fonttbl{\f0\fnil\fcharset134 \'cb\'ce\'cc\'e5;})"
                 R"({\f1\fswiss\fcharset0{\*\panose 020b}Arial;}{\f2\fcharset2 Symbol;}{\f3\fcharset204 Arial;}})"
                 R"({\colortbl ;\red255\green0\blue0;}{\*\generator x;}\pard\f0\fs18 )" +
                 body + "}");
    return text;
}

QTextCharFormat FormatAt(const TRichText& text, int position) {
    QTextCursor cursor(text.Document()->begin());
    // QTextCursor::charFormat describes the character before the cursor, hence the step past the
    // one that is asked for.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

/// Each piece of text that is drawn, as "text@x", with "|" before the first piece of a line.
QString Layout(const TRichText& text, const TRect& rect) {
    TMetafileCanvas canvas(rect.Right, rect.Bottom);
    DrawRichText(text, canvas, rect);
    const TMetafile metafile = canvas.Finish();
    QString layout;
    int baseline = 0;
    TEmfWalker walker(metafile.Bytes());
    while (const std::optional<TEmfRecord> record = walker.Next()) {
        if (record->Type == TEmfRecordType::ExtTextOutW) {
            const TEmfText piece = ReadEmfText(*record, kDefaultCharset);
            // A piece lower than the previous one starts a line; std::exchange returns the old
            // baseline while storing the new one.
            layout += std::exchange(baseline, piece.Reference.Y) < piece.Reference.Y ? "|" : " ";
            layout += piece.Text + '@' + QString::number(piece.Reference.X);
        }
    }
    return layout;
}

TEST(RichText, ReadsText) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(a\par\par b\par)", "a\n\nb"},
        {"a\r\nb\\\nc", "ab\nc"},
        {R"(\'d6\'d0\'95\\\{\})", "中昞{}"},
        {R"(\f1 caf\'e9 \'d6\'d0)", "café ÖÐ"},
        {R"(\f1 \'d6\'d0\f3 \'e4\'e0)", "中да"},
        {R"(\u20013?{\uc2\u25991\'ce\'c4}x)", "中文x"},
        {R"(a{\pict\bin2 }}ff}{\*\unknown b}{\v c}{\field{\*\fldinst d}{\fldrslt e}})", "ae"},
        {R"(\trowd a\cell b\row{\pntext 1.\tab}c\par)", "a\tb\n1.\tc"},
        {R"(\par)", ""},
    };
    // A last \par ends its paragraph without adding an empty line, so the body with nothing else
    // counts as empty.
    for (const auto& [body, plain] : cases) {
        const TRichText text = FromRtf(body);
        EXPECT_EQ(text.PlainText(), plain);
        EXPECT_EQ(text.IsEmpty(), *plain == '\0');
    }
}

TEST(RichText, FormattingSurvivesAnEditor) {
    const TRichText original = FromRtf(kEverything);
    QTextDocument editor;
    editor.setPlainText("to be replaced");
    original.CopyTo(editor);
    TRichText edited;
    edited.Assign(editor);

    EXPECT_EQ(edited.PlainText(), "a\tb2\n\n中{😀\nx");
    const QTextCharFormat first = FormatAt(edited, 0);
    EXPECT_EQ(first.font().family(), "Arial");
    EXPECT_EQ(first.fontPointSize(), 10.5);
    EXPECT_TRUE(first.font().bold() && first.fontItalic() && first.fontUnderline() && first.fontStrikeOut());
    EXPECT_EQ(first.foreground().color(), Qt::red);
    // Position 3 is the "2", after the a, the tab and the b.
    EXPECT_EQ(FormatAt(edited, 3).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(edited.Document()->begin().blockFormat(), original.Document()->begin().blockFormat());
    EXPECT_EQ(edited.Document()->begin().blockFormat().leftMargin(), 20);
    // The empty paragraph has no characters, so its size of 20 points must be kept in the block
    // itself.
    EXPECT_EQ(edited.Document()->begin().next().charFormat().fontPointSize(), 20);
    EXPECT_NE(edited.Document()->lastBlock().textList(), nullptr);
    // Text taken from an editor is written afresh, whereas text that was only loaded gives back
    // its stored bytes.
    EXPECT_EQ(WriteRtf(*edited.Document()), edited.SaveRtf());
}

TEST(RichText, ReplacingKeepsTheFormatAndSparesCopies) {
    const TRichText header = FromRtf(kPageHeader);
    TRichText page;
    CopyRichText(&page, &header);
    page.ReplaceAll("&[页码]", "3");
    page.ReplaceAll("&[总页数]", "10");
    EXPECT_EQ(page.PlainText(), "第3页/共10页");
    EXPECT_TRUE(FormatAt(page, 1).font().bold());
    EXPECT_FALSE(FormatAt(page, 2).font().bold());
    // The copy was edited, so the header must still hold its fields and its original RTF.
    EXPECT_EQ(header.PlainText(), "第&[页码]页/共&[总页数]页");
    EXPECT_TRUE(header.SaveRtf().contains(kPageHeader));

    const TTempFolder folder;
    WriteFile(folder.File("page.rtf"), page.SaveRtf());
    const QByteArray html = ReadFile(ConvertWithOffice(folder.File("page.rtf"), "html"));
    EXPECT_THAT(html.toStdString(), testing::ContainsRegex("第.*<b>3</b>.*页.*/.*共.*10.*页"));
}

TEST(RichText, ExpandsFieldsOnce) {
    TRichText text;
    text.SetPlainText("&[a]&[bad] &[]x&[b]&[open");
    text.ExpandFields([](const QString& expression) {
        // No value leaves a field as it stands and an empty string removes it. The other results
        // look like fields themselves, which shows that inserted text is not expanded again; the
        // unclosed "&[open" stays too.
        return expression == "bad" ? std::nullopt : std::optional(expression.isEmpty() ? "" : "&[" + expression + "!]");
    });
    EXPECT_EQ(text.PlainText(), "&[a!]&[bad] x&[b!]&[open");
}

TEST(RichText, LaysOutParagraphs) {
    // The rectangle is 80 pixels wide and a letter takes 6. "aaa bbb " fills 48, so ccc starts at
    // 58 and ddd no longer fits. Two centred letters start at 10 + (80 - 12) / 2 = 44. The right
    // tab at 900 twips is 60 pixels in, so "bb" starts at 70 - 12 = 58. Of the six short
    // paragraphs only four are drawn in the height of 45.
    const std::pair<const char*, const char*> cases[] = {
        {R"(aaa bbb \b ccc ddd)", "|aaa bbb @10 ccc@58|ddd@10"},
        {R"(\qc ab\par\qr ab)", "|ab@44|ab@78"},
        {R"(\li300\fi-150\ri450 aaaaaaaaaa\line b)", "|aaaaaa@20|aaaa@30|b@30"},
        {R"(a\tab\b b\par\tqr\tx900 a\tab\b0 bb)", "|a @10 b@58|a @10 bb@58"},
        {R"({\*\pn\pnlvlblt}a)", "|•@10 a@24"},
        {R"(1\par 2\par 3\par 4\par 5\par 6)", "|1@10|2@10|3@10|4@10"},
    };
    for (const auto& [body, layout] : cases) {
        EXPECT_EQ(Layout(FromRtf(body), {10, 0, 90, 45}), layout);
    }
}

// Without the RTF opening the bytes are read as Chinese text, the line end counts once and the
// braces stay.
TEST(RichText, BytesThatAreNotRtfArePlainText) {
    TRichText text;
    text.LoadRtf("\xD6\xD0\r\n{a}");
    EXPECT_EQ(text.PlainText(), "中\n{a}");
}

// As a database field may hold it: what was read stays, with the format that it had.
TEST(RichText, DamagedRtfGivesWhatItHolds) {
    // Text this deep is dropped, but its braces still count: "b" is kept once the 1000 groups are
    // closed and lost while they are open.
    const QByteArray deep = QByteArray(1000, '{') + "deep" + QByteArray(1000, '}');
    const std::pair<QByteArray, const char*> cases[] = {
        {"{\\rtf1 cut short", "cut short"},
        {"{\\rtf1 a{\\b b{\\i c", "abc"},
        {"{\\rtf1 ab\\par cd\\pa", "ab\ncd"},
        {"{\\rtf1 \\'d6\\'d0\\'d", "中"},
        {"{\\rtf1 \\'d6\\'d0\\", "中"},
        {"{\\rtf1 a}b}", "a"},
        {"{\\rtf1 a" + deep + "b}", "ab"},
        {"{\\rtf1 a" + deep + "b", "ab"},
        {"{\\rtf1 a" + QByteArray(1000, '{') + "b", "a"},
    };
    for (const auto& [rtf, plain] : cases) {
        TRichText text;
        text.LoadRtf(rtf);
        EXPECT_EQ(text.PlainText(), QString::fromUtf8(plain)) << rtf.left(40).toStdString();
        // Saving gives back the damaged bytes unchanged, even where only part of them could be
        // read.
        EXPECT_EQ(text.SaveRtf(), rtf);
    }
    TRichText text;
    text.LoadRtf("{\\rtf1{\\fonttbl{\\f0\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\\f0\\fs18 a{\\b b{\\i c");
    EXPECT_FALSE(FormatAt(text, 0).font().bold());
    EXPECT_TRUE(FormatAt(text, 2).font().bold());
    EXPECT_TRUE(FormatAt(text, 2).font().italic());
    EXPECT_EQ(FormatAt(text, 2).font().family(), "宋体");
}

TEST(RichText, DamagedBytesGiveAnErrorOrStayInTheRectangle) {
    ForEachDamagedCopy(FromRtf(kEverything).SaveRtf(), [](const QByteArray& bytes) {
        TRichText text;
        try {
            text.LoadRtf(bytes);
        } catch (const EStreamError&) {
            return;
        }
        // The text may be shorter than this range, and the replacement must cope with that.
        text.Replace(1, 2, "new");
        TBitmapCanvas canvas(100, 60);
        DrawRichText(text, canvas, {0, 0, 100, 50});
        // The rectangle ends above row 50, so a mark there would be text drawn outside it.
        EXPECT_EQ(RowOf(canvas.Image(), 50).find('#'), std::string::npos);
    });
}

}  // namespace
}  // namespace qv
