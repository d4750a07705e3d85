// How a cell puts its fill, lines, text and marks on a canvas.
#include <QImage>

#include "model/cell.h"
#include "model/cell_text.h"
#include "model/line.h"
#include "platform/graphics/canvas.h"
#include "widgets/icons.h"

namespace qv {
namespace {

constexpr TQvCellBorder kGridLine{.Color = 0xC9C9C9};

void DrawLine(TQVDraw& drawer, TPoint from, TPoint to) {
    drawer.MoveTo(from.X, from.Y);
    drawer.LineTo(to.X, to.Y);
}

// The right and bottom lines lie on the rectangle's outer edges, so that neighbours share them.
void DrawSides(const TQvReportCell& cell, TQVDraw& drawer, bool output) {
    const TRect& rect = cell.CellRect;
    const auto drawSide = [&](TQvSide side, TPoint from, TPoint to) {
        // A grid line on top would cover the bottom border of the row above.
        const bool needsGridLine = !output && (side != TQvSide::Top || !cell.Line || cell.Line->Index == 0);
        // A side's own border is drawn in both modes; without one, the side gets the grid pen or,
        // with output true, nothing.
        if (cell.HasBorder(side) || needsGridLine) {
            drawer.SetPen(cell.HasBorder(side) ? cell.GetBorder(side) : kGridLine);
            DrawLine(drawer, from, to);
        }
    };
    drawSide(TQvSide::Left, rect.TopLeft(), {rect.Left, rect.Bottom});
    drawSide(TQvSide::Top, rect.TopLeft(), {rect.Right, rect.Top});
    drawSide(TQvSide::Right, {rect.Right, rect.Top}, rect.BottomRight());
    drawSide(TQvSide::Bottom, {rect.Left, rect.Bottom}, rect.BottomRight());
}

void DrawDiagonals(const TQvReportCell& cell, TQVDraw& drawer) {
    struct TDiagonal {
        TQvDiagonal Bit;
        TPoint From;
        TPoint To;
    };
    const TRect& rect = cell.CellRect;
    // The middle comes from CellRect and the ends from the rectangle one pixel inside it. With a
    // CellRect from 0,0 to 100,40, the left-to-side line runs from 1,1 to 99,20 and the
    // right-to-bottom line from 99,1 to 50,39.
    const TPoint middle{(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
    const TRect inner = cell.GetInnerRect();
    const TPoint topRight{inner.Right, inner.Top};
    const TDiagonal diagonals[] = {
        {kDiagonalLeftToCorner, inner.TopLeft(), inner.BottomRight()},
        {kDiagonalLeftToSide, inner.TopLeft(), {inner.Right, middle.Y}},
        {kDiagonalLeftToBottom, inner.TopLeft(), {middle.X, inner.Bottom}},
        {kDiagonalRightToCorner, topRight, {inner.Left, inner.Bottom}},
        {kDiagonalRightToSide, topRight, {inner.Left, middle.Y}},
        {kDiagonalRightToBottom, topRight, {middle.X, inner.Bottom}},
    };
    drawer.SetPen({cell.DiagonalWidth, cell.DiagonalStyle, cell.DiagonalColor});
    for (const TDiagonal& diagonal : diagonals) {
        // The bits are independent: 0x101 draws both corner diagonals as a cross, with the one pen
        // set above.
        if (cell.DiagonalLines & diagonal.Bit) {
            DrawLine(drawer, diagonal.From, diagonal.To);
        }
    }
}

// Only the first character decides, so a lone "=" gets a placeholder too, although
// IsExpressionText rejects it. For plain text the result is empty and Draw draws nothing.
QString PlaceholderFor(const TText& text) {
    if (text.StartsWith('\'')) {
        return "[字段]";
    }
    return text.StartsWith('=') ? "[表达式]" : "";
}

}  // namespace

void TQvReportCell::DrawCellFrame(TCanvas& canvas, bool output) const {
    // The master's CellRect spans the rows of the whole merge, so its fill and lines already take
    // in this cell's area. Lines of a covered cell would cut across the merge.
    if (FOwnerCell) {
        return;
    }
    // White is no fill either: the page's background shows through.
    if (FillColor != kColorWhite && FillColor != kColorNone) {
        canvas.FillRect(CellRect, FillColor);
    }
    // The lines follow the fill, which would otherwise paint over them.
    TQVDraw drawer(canvas);
    DrawSides(*this, drawer, output);
    if (DiagonalLines != 0) {
        DrawDiagonals(*this, drawer);
    }
}

void TQvReportCell::ShowFrame(TCanvas& canvas) {
    DrawCellFrame(canvas, true);
}

void TQvReportCell::Draw(TCanvas& canvas, const TRect& rect) {
    QString text = GetDisplayText();
    if (text.isEmpty() && IsDesigning()) {
        text = PlaceholderFor(GetText());
    }
    if (!text.isEmpty()) {
        DrawCellText(*this, canvas, text, rect);
    }
}

void TQvReportCell::Paint(TCanvas& canvas) {
    if (IsCurrentCell()) {
        return;
    }
    // An invalid cell does not show its text here. Outside the designer DrawInvalidMark draws
    // nothing either, so only what the frame methods draw remains.
    if (Invalid) {
        DrawInvalidMark(canvas);
    } else {
        Draw(canvas, TextRect);
    }
}

void TQvReportCell::DrawInvalidMark(TCanvas& canvas) const {
    if (Invalid && IsDesigning()) {
        const QImage mark = GlyphImage("QV_INVALIDVALUE");
        canvas.DrawImage(CellRect.Left + CellRect.Width() / 2 - mark.width(), CellRect.Top + CellRect.Height() / 2 - 10,
                         mark);
    }
}

void TQvReportCell::DrawCornerMark(TCanvas& canvas) const {
    constexpr int kSize = 8;
    const TRect rect = GetCellContentRect();
    canvas.Pen = {.Color = kColorRed};
    // Each line starts one pixel further right and ends one pixel higher, which fills a triangle
    // in the top right corner: the first runs from Right - 8, Top + 1 to Right - 1, Top + 8.
    // HasModifyLog is not tested here; that is up to the caller.
    for (int i = 0; i < kSize; ++i) {
        canvas.Line(rect.Right - kSize + i, rect.Top + 1, rect.Right - 1, rect.Top + kSize - i);
    }
}

}  // namespace qv
