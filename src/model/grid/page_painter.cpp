/*
 * Paints a page in layers, each over the one before: paper and background, corner marks, rows,
 * free objects, and last either header and footer or the design marks. The painter lives for one
 * call and copies the visible part of the selection, from which the outline and the highlighted
 * row numbers come. Cells, row numbers and the frames of a multiple selection are skipped when
 * they lie outside the area to be drawn. PaintPage restores the canvas state afterwards.
 */
#include "model/grid/page_painter.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "model/grid/cell_selection.h"
#include "model/report.h"
#include "model/styles/style.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture_drawing.h"

namespace qv {
namespace {

constexpr TColor kFrameColor = 0x9E6561;
constexpr TColor kSelectedRowColor = 0xFF8000;
constexpr int kCornerMarkLength = 25;

constexpr std::pair<TQvSide, unsigned> kSelectionSides[] = {
    {TQvSide::Left, kSelectionLeft},
    {TQvSide::Top, kSelectionTop},
    {TQvSide::Right, kSelectionRight},
    {TQvSide::Bottom, kSelectionBottom},
};

// A left margin of 75 gives a strip from 53 to 75, as high as the row.
TRect RowMarkerRect(const TQvReportLine& row) {
    const int margin = row.Report->MarginPx.Left;
    return {margin - kRowMarkerWidth, row.Top, margin, row.Bottom()};
}

// Leaving out hidden rows lets the outline close at the outermost visible row; otherwise its top
// or bottom line could belong to a row that is not shown.
TQvCellList InVisibleRows(const TQvCellList& cells) {
    TQvCellList visible;
    std::ranges::copy_if(cells, std::back_inserter(visible), [](const auto* cell) { return cell->Line->IsVisible(); });
    return visible;
}

class TPagePainter {
public:
    TPagePainter(TCanvas& canvas, TQvReport& page, const TQvCellList& selection, const TPageLook& look)
        : FCanvas(canvas), FPage(page), FLook(look), FSelection(InVisibleRows(selection)), FOutline(FSelection) {}

    void Paint() {
        // The frame is drawn twice: first filled, to lay down the paper, then without a fill,
        // because the background may have covered its lines.
        PaintFrame(TBrushStyle::Solid);
        FPage.DrawBackground(FCanvas, false);
        PaintFrame(TBrushStyle::Clear);
        PaintCornerMarks();
        PaintRows();
        if (FLook.ShowObjects) {
            PaintObjects();
        }
        if (FLook.ViewMode) {
            PaintHeaderAndFooter();
        } else {
            PaintBands();
            PaintColumnGuides();
            PaintSelection();
        }
    }

private:
    // The two extra pixels take in lines that lie on the edge of the rectangle or just outside it.
    bool NeedsPainting(const TRect& rect) const { return rect.Inflated(2, 2).Intersects(FLook.Area); }

    void PaintFrame(TBrushStyle fill) {
        const TSize paper{FPage.PageWidthPx, FPage.PageHeightPx};
        const bool stretched = FLook.Extent != paper;
        FCanvas.Pen = {kFrameColor, FLook.ViewMode && !stretched ? 3 : 2};
        FCanvas.Brush = {kColorWindow, fill};  // The work-space colour is the designer's, around the page.
        FCanvas.Rectangle({0, 0, FLook.Extent.Width, FLook.Extent.Height});
        // When the grid reaches beyond the paper, the outer frame follows the extent and a dotted
        // line shows where the paper ends. The brush has to be clear for it, or the second
        // rectangle would paint over the page.
        if (stretched) {
            FCanvas.Pen = {kColorBlack, 1, TPenStyle::Dot};
            FCanvas.Brush.Style = TBrushStyle::Clear;
            FCanvas.Rectangle({0, 0, paper.Width, paper.Height});
        }
    }

    void PaintCornerMarks() {
        constexpr int kLength = kCornerMarkLength;
        const int left = FPage.MarginPx.Left;
        const int top = FPage.MarginPx.Top;
        const int right = FPage.PageWidthPx - FPage.MarginPx.Right;
        const int bottom = FPage.PageHeightPx - FPage.MarginPx.Bottom;
        // Two strokes for each corner, leading away from the printable area into the margins. With
        // left and top margins of 80, the first runs at x 80 from y 77 up to 55.
        const TRect strokes[] = {
            {left, top - 3, left, top - kLength},     {left - 1, top - 2, left - kLength, top - 2},
            {right, top - 3, right, top - kLength},   {right + 1, top - 3, right + kLength, top - 3},
            {left, bottom, left, bottom + kLength},   {left, bottom, left - kLength, bottom},
            {right, bottom, right, bottom + kLength}, {right, bottom, right + kLength, bottom},
        };
        FCanvas.Pen = {kColorGray};
        for (const TRect& stroke : strokes) {
            FCanvas.Line(stroke.Left, stroke.Top, stroke.Right, stroke.Bottom);
        }
    }

    void PaintRows() {
        for (const auto& row : FPage.Rows) {
            if (!row->IsVisible()) {
                continue;
            }
            for (const auto& cell : row->Cells) {
                // A covered cell is skipped because its master shows in its place. The text
                // rectangle is included since text may reach beyond the cell.
                if (!cell->OwnerCell() && NeedsPainting(cell->GetOuterRect().United(cell->TextRect))) {
                    PaintCell(*cell);
                }
            }
            // Tested apart from the cells, as the area may touch the number strip without touching
            // a cell of the row.
            if (!FLook.ViewMode && NeedsPainting(RowMarkerRect(*row))) {
                PaintRowNumber(*row);
            }
        }
    }

    void PaintCell(TQvReportCell& cell) {
        // The frame comes before the content and the marks come last, so that the content does not
        // hide them.
        cell.DrawCellFrame(FCanvas, FLook.ViewMode);
        cell.Paint(FCanvas);
        if (FPage.ShowModifyLog && cell.HasModifyLog) {
            cell.DrawCornerMark(FCanvas);
        }
        if (!FLook.ViewMode && !cell.Script.IsEmpty()) {
            DrawScriptMark(cell, FCanvas);
        }
    }

    void PaintRowNumber(const TQvReportLine& row) {
        // Restores the font after each number, so the cells of the next row do not start with it.
        const TCanvasStateGuard state(FCanvas);
        FCanvas.SetFont(FOutline.HasRow(row.Index) ? TFont("Arial", 11, kFontBold | kFontItalic, kSelectedRowColor)
                                                   : TFont("Arial", 9, kFontItalic, kColorGray));
        const TText number = TText::Number(row.Index + 1);
        const TRect strip = RowMarkerRect(row);
        // A number too wide for the strip grows away from the grid.
        const int slack = strip.Width() - FCanvas.TextWidth(number);
        // In a strip of 22 a number 10 wide has a slack of 12 and is centred with an offset of 6.
        // One 30 wide has a slack of -8 and starts 8 left of the strip, which makes it end at the
        // margin. The rectangle begins at 0 so that this overhang is not cut off.
        FCanvas.TextRect({0, strip.Top, strip.Right, strip.Bottom}, strip.Left + std::min(slack / 2, slack),
                         strip.Top + (strip.Height() - FCanvas.TextHeight()) / 2, number);
    }

    void PaintObjects() {
        for (const auto& view : FPage.Objects) {
            // Objects of other kinds are passed over.
            if (auto* cell = dynamic_cast<TQvReportCell*>(view.get())) {
                PaintCell(*cell);
            }
        }
    }

    void PaintHeaderAndFooter() {
        const int left = FPage.MarginPx.Left + 1;
        const int right = FPage.PageWidthPx - FPage.MarginPx.Right;
        // A bottom margin of 80 leaves the footer 70, so it starts 10 below the printable area.
        const int footerHeight = static_cast<int>(FPage.MarginPx.Bottom / 8.0 * 7);
        FPage.Header.Draw(true, FCanvas, {left, 2, right, FPage.MarginPx.Top});
        FPage.Footer.Draw(false, FCanvas, {left, FPage.PageHeightPx - footerHeight, right, FPage.PageHeightPx});
    }

    void PaintBands() {
        const TCanvasStateGuard state(FCanvas);
        FCanvas.SetFont(TFont("Arial", 9, 0, kColorButtonFace));
        FCanvas.Brush.Style = TBrushStyle::Clear;
        FPage.Styler->DrawDesign(FCanvas);
    }

    void PaintColumnGuides() {
        const int printable = FPage.PageWidthPx - FPage.MarginPx.Left - FPage.MarginPx.Right;
        FCanvas.Pen = {kColorBlue, 1, TPenStyle::Dot};
        // With 0 or 1 columns the body is not entered, so the division is never by zero. The
        // integer division drops the remainder: 700 pixels in 3 columns give guides at 233 and 466
        // from the margin.
        for (int column = 1; column < std::min(FPage.Columns, printable); ++column) {
            const int x = FPage.MarginPx.Left + column * (printable / FPage.Columns);
            FCanvas.Line(x, 0, x, FPage.PageHeightPx);
        }
    }

    void PaintSelection() {
        // A single cell gets a frame around its inner rectangle; several share one outline, for
        // which each cell draws its outer sides.
        if (FSelection.size() == 1) {
            DrawSelectionFrameRect(FCanvas, FSelection.front()->GetInnerRect(), 0, false, true);
            return;
        }
        for (const TQvReportCell* cell : FSelection) {
            if (NeedsPainting(cell->CellRect)) {
                DrawSelectionFrameRect(FCanvas, cell->CellRect, OuterSides(*cell), true, false);
            }
        }
    }

    unsigned OuterSides(const TQvReportCell& cell) const {
        unsigned sides = 0;
        for (const auto& [side, bit] : kSelectionSides) {
            sides |= FOutline.IsOuter(cell, side) ? bit : 0;
        }
        return sides;
    }

    TCanvas& FCanvas;
    TQvReport& FPage;
    const TPageLook& FLook;
    // Must stay declared before the outline, which is built from it in the constructor.
    const TQvCellList FSelection;
    const TSelectionOutline FOutline;
};

}  // namespace

void PaintPage(TCanvas& canvas, TQvReport& page, const TQvCellList& selection, const TPageLook& look) {
    const TCanvasStateGuard state(canvas);
    TPagePainter(canvas, page, selection, look).Paint();
}

TRect SelectionMarkRect(const TQvReportCell& cell) {
    TRect number = RowMarkerRect(*cell.Line);
    // Reaches to the edge of the page, because a wide row number grows to the left out of its
    // strip.
    number.Left = 0;
    return cell.CellRect.United(number);
}

}  // namespace qv
