// How a view scales itself for output and draws its background and frame.
#include <algorithm>

#include "model/cell.h"
#include "model/report_context.h"
#include "model/units.h"
#include "model/view.h"
#include "platform/graphics/canvas.h"
#include "platform/rounding.h"

namespace qv {
namespace {

constexpr int kMaxFramePen = 255;
constexpr int kHandleMargin = 10;
constexpr TColor kScriptMarkColor = 5283584;

int Pixels(double length) {
    return LimitCoordinate(RoundEven(length));
}

void DrawCornerTicks(TCanvas& canvas, const TRect& rect) {
    canvas.Pen = {};
    canvas.Line(rect.Left, rect.Top + 3, rect.Left, rect.Top);
    canvas.Line(rect.Left, rect.Top, rect.Left + 4, rect.Top);
    canvas.Line(rect.Left, rect.Bottom - 3, rect.Left, rect.Bottom);
    canvas.Line(rect.Left, rect.Bottom, rect.Left + 4, rect.Bottom);
    canvas.Line(rect.Right - 3, rect.Top, rect.Right, rect.Top);
    canvas.Line(rect.Right, rect.Top, rect.Right, rect.Top + 4);
    canvas.Line(rect.Right - 3, rect.Bottom, rect.Right, rect.Bottom);
    canvas.Line(rect.Right, rect.Bottom, rect.Right, rect.Bottom - 4);
}

void DrawFrameLine(const TQvView& view, TCanvas& canvas, TPoint from, TPoint to) {
    const int width = std::clamp(RoundEven(view.FrameWidth), 0, kMaxFramePen);
    const TPoint across = from.X == to.X ? TPoint{1, 0} : TPoint{0, 1};
    const auto stroke = [&](int offset, const TPen& pen) {
        const TPoint shift{across.X * offset, across.Y * offset};
        canvas.Pen = pen;
        canvas.Line(from.X + shift.X, from.Y + shift.Y, to.X + shift.X, to.Y + shift.Y);
    };
    const TPen solid{.Color = view.FrameColor, .Width = width};
    const TPen fill{.Color = view.FillColor,
                    .Width = width,
                    .Style = view.FillColor == kColorNone ? TPenStyle::Clear : TPenStyle::Solid};

    if (view.FrameStyle == TQvFrameStyle::Double) {
        stroke(-width, solid);
        stroke(0, fill);
        stroke(width, solid);
    } else if (view.FrameStyle == TQvFrameStyle::Solid || view.FrameStyle > TQvFrameStyle::Double) {
        stroke(0, solid);
    } else {
        // Only thin pens are dashed, so a wide line is made of several; the fill colour shows in the gaps.
        for (int offset = -(width / 2); offset < width - width / 2; ++offset) {
            stroke(offset, {.Color = fill.Color, .Style = fill.Style});
            stroke(offset, {.Color = view.FrameColor, .Style = static_cast<TPenStyle>(view.FrameStyle)});
        }
    }
}

}  // namespace

void TQvView::BeginDraw() {
    SetCurrentObject(this);
}

void TQvView::CalcGaps() {
    RestoreCoord();
    Saved = {Left, Top, Width, Height, GapX, GapY, FrameWidth};
    FScaled = true;
    if (!RunMode()) {
        ScaleX = ScaleY = 1;
        OffsetX = OffsetY = 0;
    }
    Left = Pixels(Left * ScaleX) + OffsetX;
    Top = Pixels(Top * ScaleY) + OffsetY;
    Width = Pixels(Width * ScaleX);
    Height = Pixels(Height * ScaleY);

    const double frameX = FrameWidth * ScaleX;
    const double frameY = FrameWidth * ScaleY;
    FrameWidth = static_cast<float>(frameX);
    GapX = Pixels(GapX * ScaleX) + Pixels(frameX / 2);
    GapY = Pixels(GapY * ScaleY) + Pixels(frameY / 2) / 2;

    const auto inset = [this](TQvFrameSide side, double width) { return FrameTyp & side ? Pixels(width / 2) : 0; };
    const TPoint corner = OutputCorner();
    DrawRect = {Left + inset(kFrameLeft, frameX - 1), Top + inset(kFrameTop, frameY - 1),
                corner.X - inset(kFrameRight, frameX) + 1, corner.Y - inset(kFrameBottom, frameY) + 1};
}

void TQvView::RestoreCoord() {
    if (!std::exchange(FScaled, false)) {
        return;
    }
    Left = Saved.Left;
    Top = Saved.Top;
    Width = Saved.Width;
    Height = Saved.Height;
    GapX = Saved.GapX;
    GapY = Saved.GapY;
    FrameWidth = Saved.FrameWidth;
}

// Scaled as a position, not as a size, so that views which touch still do.
TPoint TQvView::OutputCorner() const {
    if (!FScaled) {
        return ViewRect().BottomRight();
    }
    return {Pixels((Saved.Left + Saved.Width) * ScaleX + OffsetX),
            Pixels((Saved.Top + Saved.Height) * ScaleY + OffsetY)};
}

void TQvView::ShowBackground(TCanvas& canvas) {
    if (!RunMode()) {
        canvas.FillRect(DrawRect, FillColor == kColorNone ? kColorWhite : FillColor);
    } else if (FillColor != kColorNone) {
        const TPoint corner = OutputCorner();
        canvas.FillRect({Left, Top, corner.X, corner.Y}, FillColor);
    }
}

void TQvView::ShowFrame(TCanvas& canvas) {
    const TCanvasStateGuard state(canvas);
    if (!RunMode() && Width > 0 && Height > 0) {
        DrawCornerTicks(canvas, ViewRect());
    }
    const auto side = [&](TQvFrameSide bit, TPoint from, TPoint to) {
        if (FrameTyp & bit) {
            DrawFrameLine(*this, canvas, from, to);
        }
    };
    const TPoint corner = OutputCorner();
    side(kFrameRight, {corner.X, Top}, corner);
    side(kFrameLeft, {Left, Top}, {Left, corner.Y});
    side(kFrameBottom, {Left, corner.Y}, corner);
    side(kFrameTop, {Left, Top}, {corner.X, Top});
}

TRect TQvView::GetClipRgn(bool inflated) const {
    const double extra = FrameStyle == TQvFrameStyle::Double ? FrameWidth : 0;
    const int before = Pixels(extra + FrameWidth / 2.0);
    const int after = Pixels(extra + (FrameWidth - 1) / 2.0);
    const auto reach = [this](TQvFrameSide side, int pixels) { return FrameTyp & side ? pixels : 0; };
    const TRect rect{Left - reach(kFrameLeft, before), Top - reach(kFrameTop, before),
                     Left + Width + reach(kFrameRight, after) + 1, Top + Height + reach(kFrameBottom, after) + 1};
    return inflated ? rect.Inflated(kHandleMargin, kHandleMargin) : rect;
}

void DrawScriptMark(const TQvView& view, TCanvas& canvas) {
    const auto* cell = dynamic_cast<const TQvReportCell*>(&view);
    const TPoint tip = (cell ? cell->GetCellContentRect() : view.ViewRect()).TopLeft() + TPoint{2, 7};
    canvas.Pen = {.Color = kScriptMarkColor};
    for (int i = 0; i < 5; ++i) {
        canvas.Line(tip.X + i, tip.Y - i, tip.X + i, tip.Y + i);
    }
}

}  // namespace qv
