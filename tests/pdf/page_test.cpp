/*
 * Draws on pages and compares the operators this produces, as text joined with bars. Callers
 * measure from the top left in their own units, while the operators count points from the bottom
 * left, so expected y values are the page height, 842 by default, less the caller's.
 * NewOperators() returns what was added since its last call, so the order of the checks within a
 * test matters. Links, layering and extracted text are checked in the finished file.
 */
#include <QRegularExpression>

#include "pdf_fixture.h"
#include "platform/graphics/canvas.h"

namespace qv::test {
namespace {

using PdfPage = TPdfTest;
using PdfText = TPdfTest;

TEST_F(PdfPage, ConvertsCallerUnits) {
    // The corners come in reverse and are put in order: x 10, width 100, height 50 and the lower
    // edge at 842 - 70 = 772.
    Page().Rectangle({110, 70, 10, 20});
    Page().Stroke();
    EXPECT_EQ(NewOperators(), "10 772 100 50 re|S");

    FDocument.Resolution = 144;
    FDocument.NewPage();
    Page().SetSize(TPDFPageSize::A3);
    Page().SetLineWidth(3);
    Page().MoveTo({20, 40});
    Page().Stroke();
    // At 144 units to the inch two units make a point, so 3 becomes 1.5 and y is 1190 - 40 / 2 =
    // 1170. The whole content is compared because NewOperators() still counts from the length of
    // the first page.
    EXPECT_EQ(Page().Content(), "q\r\n1.5 w\r\n10 1170 m\r\nS\r\n");
}

TEST_F(PdfPage, RemembersStatePerLevel) {
    Page().NoDash();
    Page().GStateRestore();
    EXPECT_EQ(NewOperators(), "");

    const auto setState = [&] {
        Page().SetDash("[4 4] 0");
        Page().SetRGBFillColor({1, 0, 0});
        Text().SetCharacterSpacing(2);
    };
    Page().GStateSave();
    setState();
    setState();
    Page().GStateRestore();
    setState();
    // The second setState writes nothing, as the values already hold. Restoring ends the text
    // object before Q and also brings back the values remembered at q, so the third call writes
    // everything again.
    EXPECT_EQ(NewOperators(), "q|[4 4] 0 d|1 0 0 rg|BT|2 Tc|ET|Q|[4 4] 0 d|1 0 0 rg|BT|2 Tc");
}

TEST_F(PdfPage, ArcsAreCutIntoQuarters) {
    const TPDFBox box{0, 0, 101, 101};
    // Both rays point east, which makes a full turn. The ellipse stays half a unit inside the box:
    // centre 50.5, radius 50, start at 100.5.
    const TPDFPoint start = Page().Arc(box, {200, 50.5}, {300, 50.5});
    Page().Stroke();
    EXPECT_EQ(CountOf(NewOperators(), " c"), 4);
    EXPECT_DOUBLE_EQ(start.X, 100.5);

    Page().PdfAngleArc(box, 90, 90);
    Page().Stroke();
    EXPECT_EQ(NewOperators(), "50.5 0.5 m|50.5 0.5 l|S");

    // From east up to north, drawn from its end.
    Page().AngleArcPoint(box, 0, 90);
    Page().Stroke();
    EXPECT_EQ(NewOperators(), "50.4999 841.4999 m|78.1141 841.4999 100.4999 819.1141 100.4999 791.4999 c|S");
}

TEST_F(PdfPage, CanvasLiesUnderDirectOperatorsUnlessAskedOtherwise) {
    for (const bool canvasFirst : {true, false}) {
        Page().CanvasFirst = canvasFirst;
        Page().SetRGBFillColor({1, 0, 0});
        Page().Rectangle({0, 0, 100, 100});
        Page().Fill();
        // Canvas units are 96 to the inch: the left edge 96 is 72 points, and the bottom 144 is
        // 108 points, which gives 842 - 108 = 734. The pixel tested below lies in both rectangles.
        FDocument.GetCanvas()->FillRect({96, 96, 192, 144}, kColorBlue);

        EXPECT_TRUE(Finish().contains("72 734 72 36 re"));
        EXPECT_EQ(Render().pixelColor(110, 110), canvasFirst ? Qt::red : Qt::blue);
    }
}

TEST_F(PdfText, SelectsAFontOnlyWhenItChanges) {
    Text().SetTextAtBaseline(true);
    Text().SetFont("helvetica", kFontBold | kFontItalic, 10);
    Text().TextOut({10, 42}, 0, "a(\t");
    Text().TextOut({20, 42}, 90, "b");
    Text().SetFont("Helvetica", kFontBold | kFontItalic, 12);
    Text().TextOut({30, 42}, 0, "c");
    Text().TextOut({30, 42}, 0, "");
    // The size sits in the text matrix and Tf stays at 1. Turning the text therefore needs no new
    // Tf, a new size repeats it, and the empty string writes nothing.
    EXPECT_EQ(NewOperators(),
              "BT|10 0 0 10 10 800 Tm|/F3 1 Tf|(a\\( ) Tj|0 10 -10 0 20 800 Tm|(b) Tj|"
              "12 0 0 12 30 800 Tm|/F3 1 Tf|(c) Tj");
}

TEST_F(PdfText, SplitsIntoRunsByVariant) {
    Text().SetFont("WenQuanYi Zen Hei", 0, 10);
    // The single-byte font serves codes up to FE; the last letter, code FF, goes to the two-byte
    // font like the ideograph.
    Text().TextOutW({}, 0, u"A€中Bþÿ");
    const QRegularExpression runs(
        R"(Tm\|/TT1 1 Tf\|\(A\x80\) Tj\|/TT2 1 Tf\|<\w{4}> Tj\|/TT1 1 Tf\|\(B\xFE\) Tj\|/TT2 1 Tf\|<\w{4}> Tj$)");
    EXPECT_TRUE(QString::fromLatin1(NewOperators().c_str()).contains(runs));
    Finish();
    EXPECT_EQ(ExtractText(), "A€中Bþÿ");
}

TEST_F(PdfText, AdvancesShareARunWhileTheyAreNearlyNatural) {
    Text().SetTextAtBaseline(true);
    Text().SetFont("Courier", 0, 10);
    // A Courier character is 6 wide at size 10. The 0.5 that a and b ask for on top becomes 0.5 /
    // 10 = 0.05, the wide advance of c ends the run, and the next one starts at (6.5 + 6.5 + 20) /
    // 10 = 3.3.
    Text().ExtTextOutW({0, 42}, 0, u"abcde", std::vector<double>{6.5, 6.5, 20, 6, 6});
    EXPECT_EQ(NewOperators(), "BT|10 0 0 10 0 800 Tm|0.05 Tc|/F8 1 Tf|(abc) Tj|3.3 0 Td|0 Tc|(de) Tj");

    Text().ExtTextOut({0, 42}, 0, "ab", std::vector<double>{7, 8});
    EXPECT_EQ(NewOperators(), "10 0 0 10 0 800 Tm|(a) Tj 0.7 0 Td|(b) Tj 0.8 0 Td");

    Text().SetFont("宋体", 0, 10, kGb2312Charset);
    // Advances are given per byte here, so the two bytes of the ideograph add up to 8 + 7 = 15.
    Text().ExtTextOut({0, 42}, 0, TText("中a").Bytes(), std::vector<double>{8, 7, 5});
    EXPECT_EQ(CountOf(NewOperators(), "> Tj|1.5 0 Td"), 1);
}

TEST_F(PdfText, MeasuresAndDecorates) {
    Text().SetFont("Times", 0, 10);
    EXPECT_DOUBLE_EQ(Text().TextWidth("Aa"), 11.66);
    Text().SetFont("宋体", 0, 10);
    EXPECT_DOUBLE_EQ(Text().GetTextWidthW(u"中1"), 15);

    Text().SetTextAtBaseline(true);
    Text().SetFont("Courier", kFontUnderline | kFontStrikeOut, 10);
    // The decoration lines span the requested advance of 100, not the natural width of 6.
    Text().ExtTextOutW({10, 42}, 0, u"a", std::vector<double>{100});
    EXPECT_TRUE(NewOperators().ends_with("Tj|ET|10 799.5 100 -0.5 re|10 802.5 100 0.5 re|f"));
}

TEST_F(PdfText, MakesLinksOfWordsThatAreUrls) {
    Page().AddURLLink({100, 50, 200, 62}, "ftp://direct");
    Text().SetFont("Courier", 0, 10);
    // Four characters of 6 precede the link and it has 14 of its own, so it runs from 100 + 24 =
    // 124 to 124 + 84 = 208.
    Text().TextOut({100, 100}, 0, "see HTTP://a.b/(x) y");
    // A scheme counts only at the start of a word, so neither of the two later addresses becomes a
    // link. The turned text below gets none either.
    Text().TextOutW({0, 200}, 0, u"mailto:me@b.cn张三 xhttp://no 张http://no");
    Text().TextOut({300, 300}, 45, "http://turned");
    // A URL runs to the next space; outside ASCII its host takes the IDNA form and the rest is percent-encoded.
    Text().TextOutW({0, 400}, 0, u"网址 http://例子.cn/路径 结束");
    Text().TextOutW({0, 420}, 0, u"http://a.cn/é?q=ü\u3000ftp://用户@文件.cn:21/");
    Text().TextOutW({0, 440}, 0, u"只有 http:// 没有地址");

    const QByteArray file = Finish();
    EXPECT_TRUE(file.contains("/Border [0 0 0]\r\n/F 0\r\n/C [1 1 0 ]\r\n/Rect [100 780 200 792]"));
    EXPECT_TRUE(file.contains("/Rect [124 735 208 742]"));
    EXPECT_EQ(Inspect("pdfinfo", {"-url"}).simplified(),
              "Page Type URL 1 Annotation ftp://direct 1 Annotation HTTP://a.b/(x) "
              "1 Annotation mailto:me@b.cn%E5%BC%A0%E4%B8%89 1 Annotation http://xn--fsqu00a.cn/%E8%B7%AF%E5%BE%84 "
              "1 Annotation http://a.cn/%C3%A9?q=%C3%BC 1 Annotation ftp://%E7%94%A8%E6%88%B7@xn--5nqy36c.cn:21/");
}

}  // namespace
}  // namespace qv::test
