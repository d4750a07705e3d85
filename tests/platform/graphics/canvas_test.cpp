/*
 * Draws small scenes on a bitmap canvas and compares the pixels that result, mostly as bounds,
 * rows or amounts of ink. Painted runs a drawing function on a fresh canvas and returns its image,
 * and PaintedText builds on it for a single string. One test sends the sample form through a
 * painter into a PDF file instead, and reads the text back with an outside tool.
 */
#include <QPdfWriter>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drawing_fixtures.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/graphics/picture_drawing.h"
#include "support/test_support.h"

namespace qv {
namespace {

using namespace test;

QImage Painted(int width, int height, const std::function<void(TCanvas&)>& draw) {
    TBitmapCanvas canvas(width, height);
    draw(canvas);
    return canvas.Image();
}

QImage PaintedText(const TFont& font, const TText& text) {
    return Painted(300, 100, [&](TCanvas& canvas) {
        canvas.SetFont(font);
        canvas.TextOut(5, 5, text);
    });
}

TEST(Canvas, LeavesOutLastPixelsAndFarEdges) {
    // Ink is given with exclusive right and bottom edges. A line leaves out its end point: from 2
    // to 8 it covers 2 to 7, and backwards 8 to 3. FillRect accepts swapped corners. A polygon
    // does paint its corner points, so x from 3 to 5 ends at 6, while Rectangle stops before its
    // far edges.
    const struct {
        std::function<void(TCanvas&)> Draw;
        TRect Ink;
    } cases[] = {
        {[](TCanvas& c) { c.Line(2, 3, 8, 3); }, {2, 3, 8, 4}},
        {[](TCanvas& c) { c.Line(8, 3, 2, 3); }, {3, 3, 9, 4}},
        {[](TCanvas& c) { c.Line(4, 9, 4, 1); }, {4, 2, 5, 10}},
        {[](TCanvas& c) { c.Line(2, 2, 8, 8); }, {2, 2, 8, 8}},
        {[](TCanvas& c) { c.Line(8, 2, 2, 8); }, {3, 2, 9, 8}},
        {[](TCanvas& c) { c.Line(5, 5, 5, 5); }, {}},
        {[](TCanvas& c) {
             c.FillRect({7, 6, 2, 3}, kColorRed);
         },
         {2, 3, 7, 6}},
        {[](TCanvas& c) {
             c.FillRect({2, 3, 7, 6}, kColorNone);
         },
         {}},
        {[](TCanvas& c) {
             c.Rectangle({2, 3, 7, 6});
         },
         {2, 3, 7, 6}},
        {[](TCanvas& c) {
             c.Ellipse({1, 1, 10, 8});
         },
         {1, 1, 10, 8}},
        {[](TCanvas& c) {
             c.Polygon(std::array<TPoint, 4>{{{3, 1}, {3, 9}, {3, 9}, {3, 1}}});
         },
         {3, 1, 4, 10}},
        {[](TCanvas& c) {
             c.Polygon(std::array<TPoint, 4>{{{3, 1}, {3, 9}, {5, 9}, {5, 1}}});
         },
         {3, 1, 6, 10}},
    };
    for (const auto& item : cases) {
        // The address difference gives the index of the case.
        EXPECT_EQ(InkBounds(Painted(12, 12, item.Draw)), item.Ink) << "case " << &item - cases;
    }
}

TEST(Canvas, DottedLineIsErasedByDrawingItAgainInXor) {
    TBitmapCanvas canvas(14, 1);
    // Dots are three pixels on and three off. In this mode a second identical stroke must hit the
    // same pixels, which restores the background.
    canvas.Pen = {kColorBlack, 1, TPenStyle::Dot, TPenMode::NotXor};
    canvas.Line(0, 0, 14, 0);
    EXPECT_EQ(RowOf(canvas.Image(), 0), "###...###...##");
    canvas.Line(0, 0, 14, 0);
    EXPECT_EQ(InkAmount(canvas.Image()), 0);
}

TEST(Canvas, GuardRestoresMappingAndClipping) {
    TBitmapCanvas canvas(12, 4);
    {
        const TCanvasStateGuard guard(canvas);
        // The scale is the smaller of 60/6 and 4/2, so 2 for both axes. The clip from 1 to 5
        // becomes pixels 2 to 9, and the excluded unit takes out pixels 4 and 5.
        canvas.SetIsotropicMapping({6, 2}, {60, 4});
        canvas.IntersectClipRect({1, 0, 5, 1});
        canvas.ExcludeClipRect({2, 0, 3, 1});
        canvas.FillRect({0, 0, 6, 2}, kColorBlack);
    }
    // Back in plain pixels and outside the old clip; a mapping or clip left behind would change
    // row 3.
    canvas.FillRect({0, 3, 3, 4}, kColorBlack);
    EXPECT_EQ(RowOf(canvas.Image(), 1), "..##..####..");
    EXPECT_EQ(RowOf(canvas.Image(), 3), "###.........");
}

TEST(Canvas, AlignsAndClipsText) {
    const auto ink = [](const TText& text, TTextFlags flags) {
        return InkBounds(Painted(120, 60, [&](TCanvas& c) { c.DrawText(text, {20, 10, 80, 50}, flags); }));
    };
    const TRect left = ink("国国", kTextLeft);
    // Two characters are 24 pixels wide in a box of 60, so centring moves them by 18 and right
    // alignment by 36.
    EXPECT_EQ(ink("国国", kTextCenter), left.Moved(18, 0));
    EXPECT_EQ(ink("国国", kTextRight | kTextBottom), left.Moved(36, 40 - TextHeight(TFont().ToLogFont())));
    const TRect overflowing = ink("国国国国国国国\n国\n国\n国\n国", kTextLeft);
    EXPECT_EQ(overflowing, overflowing.Intersected({20, 10, 80, 50}));
    // Seven characters need 84 pixels from x = 20, well past the edge at 80 when nothing clips
    // them.
    EXPECT_GT(ink("国国国国国国国", kTextNoClip).Right, 80);
}

TEST(Canvas, FacesWithoutABoldVariantStillLookBold) {
    for (const int points : {9, 24, 60}) {
        // Thickening must add over a quarter more ink at each size; a fixed widening would hardly
        // show on large characters.
        const int regular = InkAmount(PaintedText(TFont("宋体", points), "合计"));
        EXPECT_GT(InkAmount(PaintedText(TFont("宋体", points, kFontBold), "合计")), regular * 5 / 4) << points;
    }
}

TEST(Canvas, DrawsGrosslyStretchedText) {
    for (const double stretch : {8.0, 500.0, 6000.0}) {
        TBitmapCanvas canvas(9000, 4);
        // A character 12 units wide comes out about stretch pixels wide and one pixel high. The
        // canvas has room for the widest, 6000.
        canvas.SetMapping({stretch / 12, 1.0 / 12, 0, 1});
        canvas.TextOut(0, 0, "国");
        EXPECT_GT(InkBounds(canvas.Image()).Width(), stretch / 2);
    }
}

TEST(Canvas, PrintsRealText) {
    const TTempFolder folder;
    {
        QPdfWriter printer(folder.File("form.pdf"));
        QPainter painter(&printer);
        TPainterCanvas canvas(painter);
        canvas.SetIsotropicMapping(kSampleSize, {printer.width(), printer.height()});
        DrawSampleForm(canvas);
    }
    // Finding the words shows that they were written as text and not as shapes, and a count of one
    // that the bold title was not printed twice.
    const QString text = RunTool("pdftotext", {folder.File("form.pdf"), "-"});
    EXPECT_EQ(text.count("销售发票"), 1);
    EXPECT_EQ(text.count("不锈钢螺栓"), 1);
}

TEST(Canvas, SelectionFrameTintsWithoutHiding) {
    TBitmapCanvas canvas(20, 20);
    canvas.SetPixel(10, 10, kColorBlack);
    DrawSelectionFrameRect(canvas, {2, 2, 18, 18}, kSelectionLeft, true, false);
    // Colours hold blue in the high byte and red in the low one, so both tints are blues: strong
    // in the left band, pale elsewhere. The black pixel under the tint must stay black.
    EXPECT_EQ(ColorAt(canvas.Image(), 4, 10), 0xFF8000);
    EXPECT_EQ(ColorAt(canvas.Image(), 17, 10), 0xFFD8B0);
    EXPECT_EQ(ColorAt(canvas.Image(), 10, 10), kColorBlack);
    EXPECT_EQ(InkBounds(canvas.Image()), (TRect{2, 2, 18, 18}));
}

}  // namespace
}  // namespace qv
