/*
 * Checks fonts from their stored form to the lines of text set in them. The first tests cover the
 * byte layout, the conversion between points, pixels and tenths of a millimetre, and the choice of
 * a face with its fallbacks. The layout tests then use Song, whose fixed widths make line breaks
 * and sizes countable by hand. Wrapped shows the lines found by BreakLines as one string with bars
 * between them.
 */
#include "platform/graphics/font.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/graphics/font_resolver.h"
#include "platform/graphics/screen_units.h"
#include "platform/graphics/text_layout.h"
#include "platform/stream.h"
#include "support/test_support.h"

namespace qv {
namespace {

/// Chinese characters are 12 pixels wide in it, and Latin ones 6.
TLogFont Song() {
    return TFont("宋体", 9).ToLogFont();
}

QString Wrapped(const QString& text, int width, TTextFlags flags) {
    QStringList lines;
    for (const TTextLine& line : BreakLines(*ResolveFont(Song()), text, width, flags)) {
        // Lines are ranges of the original text, so blanks and line breaks that the layout drops
        // are missing from the result.
        lines.append(text.mid(line.Start, line.Length));
    }
    return lines.join('|');
}

TEST(Font, BlockSwapsBoldAndItalicAndComesBack) {
    TFont font("黑体", 10, kFontBold | kFontUnderline, kColorRed);
    font.Charset = kGb2312Charset;
    TMemoryStream stream;
    WriteFontToStream(stream, font);
    // The fields are name length, name in the code page, size, style, colour and charset. Bold is
    // stored as 2 and italic as 1, so bold with underline, 4, gives 06.
    EXPECT_EQ(stream.Bytes(), QByteArray::fromHex("04000000 badacce5 0a000000 0600 ff000000 8600"));

    TFont read;
    stream.Seek(0);
    ReadFontFromStream(stream, read);
    EXPECT_EQ(read, font);
    // The unknown high bits are ignored, and the stored bit 1 comes back as italic.
    EXPECT_EQ(FontStyleFromStored(0xF1), kFontItalic);
}

TEST(Font, LogicalFontKeepsOddSizesAndWholeCharacters) {
    TLogFont font;
    // At 96 dpi 14 pixels are 10.5 points, so a font that kept whole points would lose this
    // height.
    font.Height = -14;
    font.SetName("一二三四五六七八九十一二三四五六");
    // Fifteen two-byte characters take 30 bytes; a sixteenth would leave no room for the
    // terminator in a 32-byte name, and half a character must not remain.
    EXPECT_EQ(font.Name(), "一二三四五六七八九十一二三四五");
    EXPECT_EQ(TFont(font).ToLogFont(), font);
    for (int points = 1; points < 100; ++points) {
        EXPECT_EQ(FontHeightToPoints(PointsToFontHeight(points)), points);
    }
}

TEST(ScreenUnits, ConvertA4AndItsMargins) {
    // 210 mm / 25.4 * 96 is 793.7, rounded to 794. The widths and margins round to the nearest
    // pixel.
    EXPECT_EQ(TenthMMToPixelsX(2100), 794);
    EXPECT_EQ(TenthMMToPixelsY(2970), 1123);
    EXPECT_EQ(TenthMMToPixelsX(200), 76);
    EXPECT_DOUBLE_EQ(PixelsToTenthMMY(96), 254);
}

TEST(FontResolver, FindsStandInsStylesAndFallbacks) {
    const TFontFace& arial = ResolveFace("ARIAL", true, true);
    EXPECT_TRUE(arial.IsBold() && arial.IsItalic());
    // Addresses are compared because a face is expected to be one shared object. Glyph 0 stands
    // for a missing character, so the fallback face must give another index.
    EXPECT_EQ(&FaceForCharacter(arial, U'A'), &arial);
    EXPECT_NE(FaceForCharacter(arial, U'中').GlyphIndex(U'中'), 0);
    EXPECT_EQ(&ResolveFace("没有的字体", false, false), &ResolveFace("宋体", false, false));
    EXPECT_FALSE(IsFaceAvailable("没有的字体"));
    // Needs at least eight available names, as first requires that many.
    for (const QString& name : AvailableFaceNames().first(8)) {
        EXPECT_TRUE(IsFaceAvailable(name)) << name.toStdString();
    }
}

TEST(FontResolver, ReadsTablesOutOfACollection) {
    const TFontFace& face = ResolveFace("宋体", false, false);
    // The head table has its magic number at offset 12, so these bytes show that the table was
    // found at the right place inside the collection.
    EXPECT_EQ(face.Table("head").mid(12, 4), QByteArray::fromHex("5f0f3cf5"));
    EXPECT_TRUE(face.Table("none").isEmpty());
    EXPECT_EQ(face.CharacterOf(face.GlyphIndex(U'中')), U'中');
}

TEST(TextLayout, BreaksLines) {
    constexpr TTextFlags kCell = kTextWordBreak | kTextEditControl;
    // "one two" is 7 * 6 = 42 pixels, which just fits 42, and the blanks after it may hang over. A
    // comma must not begin a line, so it takes 二 along. Long words are split under
    // kTextEditControl and overflow without it. Even width 0 places one character per line. A
    // final line break adds no empty line, and kTextSingleLine overrules all breaking.
    const struct {
        const char* Text;
        int Width;
        TTextFlags Flags;
        const char* Lines;
    } cases[] = {
        {"one two three", 45, kCell, "one two|three"},
        {"one two   three", 42, kCell, "one two|three"},
        {"一二三四五", 30, kCell, "一二|三四|五"},
        {"编号AB12号", 40, kCell, "编号|AB12号"},
        {"一二，三", 24, kCell, "一|二，|三"},
        {"abcdefgh ij", 20, kCell, "abc|def|gh|ij"},
        {"abcdefgh ij", 20, kTextWordBreak, "abcdefgh|ij"},
        {"一二", 0, kCell, "一|二"},
        {"a\r\n\r\nb\nc\r\n", 100, kCell, "a||b|c"},
        {"ab \r\ncd", 12, kCell, "ab|cd"},
        {"one two\rthree", 10, 0, "one two|three"},
        {"a\nb c", 1, kCell | kTextSingleLine, "a\nb c"},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(Wrapped(item.Text, item.Width, item.Flags), item.Lines);
    }
}

TEST(TextLayout, MeasuresWithCharacterSpacing) {
    EXPECT_EQ(TextWidth(Song(), "中文ab"), 36);
    // The spacing is added after each of the four characters, the last included: 36 + 4 * 2.
    EXPECT_EQ(TextWidth(Song(), "中文ab", 2), 44);
    // Two characters fit into 30 pixels, so the widest of the three lines is 24.
    EXPECT_EQ(MeasureText(Song(), "一二三四五", 30, kTextWordBreak), (TSize{24, 3 * TextHeight(Song())}));
}

TEST(TextLayout, ShrinksUntilTheTextFitsBothWays) {
    const TLogFont large = TFont("宋体", 18).ToLogFont();
    const int line = TextHeight(large);
    const struct {
        TRect Rect;
        const char* Text;
        int LineSpacing;
        int Size;
    } cases[] = {
        {{0, 0, 200, line}, "一二三四", 0, 18},
        {{0, 0, 200, 60}, "一二", 0, 18},
        {{0, 0, 49, 2 * line}, "一二三四", 0, 18},
        {{0, 0, 49, 2 * (line + 4)}, "一二三四", 4, 18},
        // Too low for one line of the font: only the height shrinks it.
        {{0, 0, 200, 10}, "一二三四", 0, 7},
        {{0, 0, 49, 10}, "一二三四", 0, 7},
        // Wide enough on average, but the line break needs a second line.
        {{0, 0, 200, line}, "一二\r\n三四", 0, 8},
        {{0, 0, 0, 0}, "一二三四", -100, 1},
    };
    for (const auto& [rect, text, lineSpacing, size] : cases) {
        EXPECT_EQ(FitLogFontToRect(large, rect, text, lineSpacing).Size(), size) << text << " " << rect.Bottom;
    }
}

}  // namespace
}  // namespace qv
