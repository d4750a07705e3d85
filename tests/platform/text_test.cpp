#include "platform/text.h"

#include <gmock/gmock.h>

#include "platform/errors.h"
#include "platform/string_list.h"
#include "support/test_support.h"

namespace qv {
namespace {

using testing::ElementsAre;

TEST(Text, ConvertsBetweenCodePageAndUnicode) {
    EXPECT_EQ(TText("a主€").Bytes(), "a\xD6\xF7\x80");
    EXPECT_EQ(TText("a主€").Wide(), "a主€");
    EXPECT_EQ(TText(QString("한😀¥")), "??￥");
    EXPECT_EQ(TText::FromBytes("\xD6'x\xD6").Wide(), "?'x?");
}

// The second bytes of these characters are the ASCII codes of F, \ and [.
TEST(Text, NeverTakesATrailByteForAsciiText) {
    const TText text = "镕a乗乕";
    EXPECT_EQ(text.Lower(), text);
    EXPECT_EQ(text.Upper(), "镕A乗乕");
    EXPECT_FALSE(SameText("镕", "閒"));
    EXPECT_TRUE(SameText("镕a", "镕A"));
    EXPECT_EQ(TCaselessHash()("镕a"), TCaselessHash()("镕A"));
    EXPECT_FALSE(text.Contains('\\') || text.Contains("F") || text.EndsWith("["));
    EXPECT_EQ((text + "[").Find('['), 7U);
    EXPECT_EQ((text + "F").Replaced("F", "f"), text + "f");
    EXPECT_EQ(text.Truncated(4), "镕a");
    EXPECT_EQ(text.Truncated(5), "镕a乗");
    // The last byte of one character and the first of the next spell a third.
    EXPECT_FALSE(TText("主页").Contains(TText::FromBytes("\xF7\xD2")));
}

TEST(Text, TrimsBlanksAndControlCharactersAtBothEnds) {
    const std::pair<TText, TText> cases[] = {
        {"", ""}, {" \t\r\n", ""}, {"a", "a"}, {" 主 页\r\n", "主 页"}, {"\x01 a b\x7F", "a b\x7F"},
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(text.Trimmed(), trimmed);
        EXPECT_EQ(TText(text).Trimmed(), trimmed);
    }
}

TEST(StringList, SplitsLinesAndLists) {
    const TStringList lines = TStringList::FromText("a\r\nb\n\nc\r");
    EXPECT_EQ(lines, (TStringList{"a", "b", "", "c"}));
    EXPECT_EQ(lines.Text(), "a\r\nb\r\n\r\nc\r\n");
    EXPECT_THROW(lines[4], EListError);
    EXPECT_EQ(SplitSemicolonList("a;;b;"), (TStringList{"a", "", "b"}));
    EXPECT_THAT(TText("a,,b,").Split(','), ElementsAre("a", "", "b", ""));
}

// A list set again keeps its storage, also when the new text is one of its own lines.
TEST(StringList, SetsItsTextFromOneOfItsLines) {
    TStringList lines = TStringList::FromText("first line of some length\r\n第二行，比短文本长得多");
    lines.SetText(lines[1]);
    EXPECT_EQ(lines, (TStringList{"第二行，比短文本长得多"}));
    lines.SetText("x\ny");
    EXPECT_EQ(lines, (TStringList{"x", "y"}));
    lines.SetText(std::move(lines[1]));
    EXPECT_EQ(lines, (TStringList{"y"}));
    lines.SetText("");
    EXPECT_TRUE(lines.IsEmpty());
}

}  // namespace
}  // namespace qv
