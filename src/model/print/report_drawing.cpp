// Draws a page on any canvas, in page pixels; the preview, the printer and the exports all come here.
#include <algorithm>
#include <cstdint>

#include "model/print/papers.h"
#include "model/report.h"
#include "model/report_context.h"
#include "platform/graphics/canvas.h"

namespace qv {

namespace {

constexpr int kHeaderTop = 2;
/// More tiles than this can only come from a damaged page size.
constexpr std::int64_t kMaxTiles = 1 << 22;

// Lays copies of the picture row by row from the top left corner. One column and one row more than
// fit whole are counted, so the right and bottom edges are covered: a 100 by 50 tile on a page of
// 794 by 1123 gives 8 columns and 23 rows. The counts are 64-bit, so their product can't overflow
// before the cap cuts it.
void DrawTiled(TCanvas& canvas, const TPicture& picture, TSize page) {
    const TSize tile{picture.Width(), picture.Height()};
    // The division below needs a tile that isn't empty, and a negative page size would spoil the
    // counts.
    if (tile.IsEmpty() || page.Width < 0 || page.Height < 0) {
        return;
    }
    const std::int64_t columns = std::int64_t{page.Width} / tile.Width + 1;
    const std::int64_t rows = std::int64_t{page.Height} / tile.Height + 1;
    for (std::int64_t i = 0; i < std::min(columns * rows, kMaxTiles); ++i) {
        canvas.Draw(static_cast<int>(i % columns) * tile.Width, static_cast<int>(i / columns) * tile.Height, picture);
    }
}

void DrawView(TCanvas& canvas, TQvView& view, bool withFrame) {
    if (withFrame) {
        view.ShowFrame(canvas);
    }
    view.Paint(canvas);
}

}  // namespace

void TQvReport::LoadPreparedPage(int index, TQvReport& page) const {
    const TQvPreparedPage& prepared = CheckedAt(PreparedPages, index);
    // The index is checked before the page is touched. Header and footer are copied after the
    // load, so those of the prepared page win.
    prepared.LoadInto(page);
    page.Header = prepared.Header;
    page.Footer = prepared.Footer;
}

void TQvReport::DrawPage(TCanvas& canvas, bool forPrinting) {
    const TRunModeGuard runMode(true);
    // While FillPrinting is set, neither the background nor the frames are drawn, only the
    // contents of the views.
    if (!FillPrinting) {
        DrawBackground(canvas, forPrinting);
    }
    DrawGrid(canvas);
}

void TQvReport::SetupCanvasScale(TCanvas& canvas, int width, int height) const {
    canvas.SetIsotropicMapping({PageWidthPx, PageHeightPx}, {width, height});
}

// True when the paper is stored upright but printed landscape. A standard paper of 2100 by 2970 is
// turned; one already stored as 2970 by 2100 isn't, since a second swap would stand it upright
// again. Custom papers keep their sides as given.
bool TQvReport::IsSheetTurned() const {
    return Orientation == TPrinterOrientation::poLandscape && !IsCustomPaperCode(PaperSize) &&
           PaperWidth <= PaperHeight;
}

TSize TQvReport::SheetSizePx() const {
    return IsSheetTurned() ? TSize{PageHeightPx, PageWidthPx} : TSize{PageWidthPx, PageHeightPx};
}

void TQvReport::DrawBackground(TCanvas& canvas, bool forPrinting) const {
    const TRect sheet = TRect{0, 0, PageWidthPx, PageHeightPx}.Inflated(1, 1);
    if (BackColor != kColorNone) {
        canvas.FillRect(sheet, BackColor);
    }
    // This holds back only the picture; the background colour above is painted in print as well.
    if (BackPicture.IsEmpty() || (forPrinting && (FillPrinting || GetFlag(IfDontPrintBkPic)))) {
        return;
    }
    switch (BackPictureMode) {
        case TQvBackPictureMode::Positioned: canvas.Draw(BackPictureLeft, BackPictureTop, BackPicture); break;
        case TQvBackPictureMode::Stretched: canvas.StretchDraw(sheet, BackPicture); break;
        default: DrawTiled(canvas, BackPicture, {PageWidthPx, PageHeightPx}); break;
    }
}

void TQvReport::DrawGrid(TCanvas& canvas) {
    for (const auto& row : Rows) {
        if (!row->IsVisible()) {
            continue;
        }
        for (const auto& cell : row->Cells) {
            // Cells that belong to an owner cell are skipped. The order of drawing matters:
            // objects come after all cells and so lie over them, and header and footer come last.
            if (!cell->OwnerCell()) {
                DrawView(canvas, *cell, !FillPrinting);
            }
        }
    }
    for (const auto& view : Objects) {
        DrawView(canvas, *view, !FillPrinting);
    }
    Header.Draw(true, canvas, HeaderRect());
    Footer.Draw(false, canvas, FooterRect());
}

TRect TQvReport::HeaderRect() const {
    return {MarginPx.Left, kHeaderTop, PageWidthPx - MarginPx.Right, MarginPx.Top};
}

TRect TQvReport::FooterRect() const {
    // The footer takes the lower seven eighths of the bottom margin: a margin of 80 pixels gives a
    // height of 70. The product is 64-bit because a large margin times 7 could overflow an int.
    const int height = static_cast<int>(std::int64_t{MarginPx.Bottom} * 7 / 8);
    return {MarginPx.Left, PageHeightPx - height, PageWidthPx - MarginPx.Right, PageHeightPx};
}

}  // namespace qv
