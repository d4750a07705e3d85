/*
 * Draws one free cell on a bitmap and checks the pixels that come out. The fixture puts a 70 by 70
 * cell without borders at 10,10; a test changes it, calls Draw to repaint canvas and cell, and
 * reads the canvas through At, Scan or InkBounds. A pixel counts as ink when it differs from
 * kPaper. The last two tests use the same canvas for other objects.
 */
#include "model/control.h"
#include "model_fixture.h"
#include "platform/graphics/painter_canvas.h"

namespace qv::test {
namespace {

// Not white, so that a white fill painted over it would count as ink.
constexpr TColor kPaper = 0xC0FFFF;

class CellDrawing : public TModelTest {
protected:
    CellDrawing() {
        Subject.SetWidth(70);
        Subject.SetHeight(70);
        Subject.Borders.fill({.Style = TQvLineStyle::None});
    }

    // The paper comes first because it wipes the ink of the previous drawing; tests that draw in a
    // loop depend on it.
    void Draw(bool output = true) {
        Canvas.FillRect({0, 0, 200, 200}, kPaper);
        Subject.DrawCellFrame(Canvas, output);
        Subject.Paint(Canvas);
    }

    TColor At(int x, int y) const { return FromQColor(Canvas.Image().pixelColor(x, y)); }

    // "#" for ink and "." for paper.
    std::string Scan(TPoint from, TPoint step, int length) const {
        std::string pixels;
        for (; std::ssize(pixels) < length; from = from + step) {
            pixels += At(from.X, from.Y) == kPaper ? '.' : '#';
        }
        return pixels;
    }

    // Joins a 1 by 1 rectangle per ink pixel, so Right and Bottom lie one past the last ink, and a
    // canvas without ink gives an empty result.
    TRect InkBounds(const TRect& area = {0, 0, 200, 200}) const {
        TRect bounds;
        for (int y = area.Top; y < area.Bottom; ++y) {
            for (int x = area.Left; x < area.Right; ++x) {
                bounds = At(x, y) == kPaper ? bounds : bounds.United({x, y, x + 1, y + 1});
            }
        }
        return bounds;
    }

    TQvReportCell& Subject = AddFreeCell("Subject", {10, 10});
    TBitmapCanvas Canvas{200, 200};
};

TEST_F(CellDrawing, DashPatternsRestartOnEverySide) {
    const std::pair<TQvLineStyle, const char*> cases[] = {
        {TQvLineStyle::Solid, "####################################"},
        {TQvLineStyle::Dash, "#####################.........######"},
        {TQvLineStyle::Dot, "###...###...###...###...###...###..."},
        {TQvLineStyle::DashDot, "###############......###......######"},
        {TQvLineStyle::DashDotDot, "###############...###...###...######"},
        {TQvLineStyle::None, "...................................."},
    };
    // The three dash styles repeat after 30 pixels, so 36 show one whole period and the start of
    // the next. A side is 70 long: had the pattern run on round the corner, the right side would
    // begin 10 pixels into it, and Dash would show 11 pixels of its stroke instead of 21.
    for (const auto& [style, pixels] : cases) {
        Subject.Borders.fill({.Style = style});
        Draw();
        EXPECT_EQ(Scan({10, 10}, {1, 0}, 36), pixels);
        EXPECT_EQ(Scan({80, 10}, {0, 1}, 36), pixels);
    }
}

TEST_F(CellDrawing, DoubleLineStraddlesTheEdgeAndMissingLinesShowOnlyInDesign) {
    Subject.Borders[0].Style = TQvLineStyle::Double;
    Draw(false);
    EXPECT_EQ(Scan({8, 40}, {1, 0}, 5), ".#.#.");
    EXPECT_EQ(At(40, 10), 0xC9C9C9);
    EXPECT_EQ(At(80, 40), 0xC9C9C9);
}

TEST_F(CellDrawing, WhiteAndNoColourLetThePaperThrough) {
    for (const auto& [fill, seen] : {std::pair{kColorWhite, kPaper}, {kColorNone, kPaper}, {kColorRed, kColorRed}}) {
        Subject.FillColor = fill;
        Draw();
        EXPECT_EQ(At(40, 40), seen);
    }
}

TEST_F(CellDrawing, DashedDiagonalRunsFromTopRightToBottomLeft) {
    Subject.DiagonalLines = kDiagonalRightToCorner;
    Subject.DiagonalStyle = TQvLineStyle::Dash;
    Draw();
    EXPECT_EQ(Scan({79, 11}, {-1, 1}, 36), "#####################.........######");
    EXPECT_EQ(InkBounds(), (TRect{12, 11, 80, 79}));
}

TEST_F(CellDrawing, TextKeepsItsAlignment) {
    Subject.SetText("金额");
    for (const int spacing : {0, 3}) {
        Subject.SetCharExtra(spacing);
        for (const int place : {0, 1, 2}) {
            Subject.HAlign = static_cast<TQvHAlign>(place);
            Subject.VAlign = static_cast<TQvVAlign>(place);
            Subject.UpdateBounds();
            Draw();
            const TRect ink = InkBounds();
            // The expected middles are 30, 45 and 60 across and 19, 45 and 71 down; 45 is the
            // middle of a cell from 10 to 80.
            EXPECT_NEAR((ink.Left + ink.Right) / 2, 30 + 15 * place, 3) << spacing;
            EXPECT_NEAR((ink.Top + ink.Bottom) / 2, 19 + 26 * place, 3) << spacing;
        }
    }
}

TEST_F(CellDrawing, SpacedTextCanKeepWordsWhole) {
    Subject.VAlign = TQvVAlign::Top;
    Subject.SetCharExtra(2);
    Subject.SetText("ab cdefg");
    // Only the first line of text falls in this band. Without kCellKeepWords the line breaks
    // inside cdefg; with it, just ab stays here.
    const TRect firstLine{0, 0, 200, 25};
    Draw();
    EXPECT_GT(InkBounds(firstLine).Width(), 40);
    Subject.SetOption(kCellKeepWords, true);
    Draw();
    EXPECT_LT(InkBounds(firstLine).Width(), 20);
    EXPECT_GT(InkBounds().Bottom, 30);
}

TEST_F(CellDrawing, FixedHeightShrinksOrCutsTheText) {
    Subject.SetHeight(22);
    for (const TQvWrapMode mode : {TQvWrapMode::Shrink, TQvWrapMode::Clip}) {
        for (const int spacing : {0, 1}) {
            Subject.SetWrapMode(mode);
            Subject.SetLineExtra(spacing);
            Subject.SetText("一二三四五六七八");
            Draw();
            // Without this check a cell that draws nothing would pass the next one, which shows
            // that no ink leaves the cell and that its height stayed 22.
            EXPECT_FALSE(InkBounds().IsEmpty());
            EXPECT_EQ(InkBounds().United(Subject.CellRect), (TRect{10, 10, 80, 32}));
        }
    }
}

TEST_F(CellDrawing, ShrinkingFitsAFontTallerThanTheCellAndEnlargesNone) {
    Subject.SetWrapMode(TQvWrapMode::Shrink);
    Subject.SetText("中文");
    // 30 points are a 40-pixel font, too high for a 30-pixel cell.
    Subject.SetFont(TFont("宋体", 30));
    Subject.SetHeight(30);
    Draw();
    const TRect whole = InkBounds();
    // Ink strictly inside TextRect shows that the glyphs were not cut at its edges; the height
    // above 15 rules out shrinking far more than needed.
    EXPECT_GT(whole.Top, Subject.TextRect.Top);
    EXPECT_LT(whole.Bottom, Subject.TextRect.Bottom);
    EXPECT_GT(whole.Height(), 15);

    // The text drawn as it is, without shrinking, is the same in a cell that has room for it.
    Subject.SetFont(TFont("宋体", 12));
    Subject.SetHeight(70);
    Draw();
    const TRect shrunk = InkBounds();
    Subject.SetWrapMode(TQvWrapMode::Grow);
    Draw();
    EXPECT_EQ(InkBounds(), shrunk);
}

TEST_F(CellDrawing, PlaceholdersAndMarksShowOnlyInDesign) {
    // A formula with an empty result: with no borders either, ink can come only from a design
    // mark.
    Subject.SetText("=''");
    for (const bool invalid : {false, true}) {
        Subject.Invalid = invalid;
        Report.SetState(0);
        Draw();
        EXPECT_TRUE(InkBounds().IsEmpty());
        Report.SetState(kStateDesigning);
        Draw();
        EXPECT_FALSE(InkBounds().IsEmpty());
    }
}

class TPlainObject : public TQvNonVisual {
    const TQvClass& Class() const override { return TQvReportCell::kClass; }
};

TEST_F(CellDrawing, ViewFrameIsDoubledAndPaintingLeavesTheGeometry) {
    const TRunModeGuard output(true);
    TPlainObject view;
    view.Left = view.Top = 20;
    view.FrameTyp = kFrameLeft;
    view.FrameStyle = TQvFrameStyle::Double;
    view.FillColor = kColorRed;
    view.ShowFrame(Canvas);
    EXPECT_EQ((std::vector{At(19, 30), At(20, 30), At(21, 30)}), (std::vector{kColorBlack, kColorRed, kColorBlack}));

    view.FrameWidth = 4;
    view.ScaleX = view.ScaleY = 2;
    view.Paint(Canvas);
    view.Paint(Canvas);
    // 20 at scale 2 gives the top of 40. Painting twice shows that scaled numbers are not stored
    // back: ViewRect and GapX still hold the unscaled ones.
    EXPECT_EQ(view.DrawRect, (TRect{44, 40, 97, 97}));
    EXPECT_EQ(view.ViewRect(), (TRect{20, 20, 48, 48}));
    EXPECT_EQ(view.GapX, 2);
}

TEST_F(CellDrawing, SeparatorLineLiesOnTheGridsSide) {
    TQvPgHeadFoot block;
    block.Visible = block.SeparatorLine = true;
    for (const bool isHeader : {true, false}) {
        Draw();
        // The line lies on the last row of a header, 149, but near the top of a footer, at 101.
        // Draw has just cleared the canvas and leaves no ink of its own.
        block.Draw(isHeader, Canvas, {10, 100, 90, 150});
        EXPECT_EQ(InkBounds(), TRect::FromBounds(10, isHeader ? 149 : 101, 80, 1));
    }
}

}  // namespace
}  // namespace qv::test
