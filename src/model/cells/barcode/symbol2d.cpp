/*
 * Turns a text into a PDF417 or MaxiCode symbol with libzint and paints its modules on a canvas.
 * Settings pass through Apply, which keeps the former value of a field whose new one is out of
 * range, and Draw reads them when it encodes. Each Draw encodes afresh, works out the symbol's
 * grid with its quiet zone, and has MapGrid set the canvas mapping so that the painting functions
 * can use whole grid units. Those functions therefore rely on MapGrid having run first, with a
 * grid that has the same margins as they add.
 */
#include "model/cells/barcode/symbol2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include <zint.h>

#include "platform/errors.h"
#include "platform/graphics/canvas.h"

namespace qv {
namespace {

constexpr int kMaxBarSize = 10'000;
// Blank modules on the left and on the right of a PDF417 symbol; above and below it one row is
// left blank.
constexpr int kQuietModules = 2;

// MaxiCode is laid out on a grid on which a hexagon is 14 wide and 16 high, and rows are 12 apart.
constexpr int kHexWidth = 14;
constexpr int kHexSide = 8;
constexpr int kHexRowPitch = 12;
/// The designator of Chinese text (GB 2312), which readers decode as the superset that code page 936 is part of.
constexpr int kChineseEci = 29;

using TZintSymbol = std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)>;

// The returned pointer owns the symbol and frees it with ZBarcode_Delete, also when this function
// raises.
TZintSymbol Encode(TSymbol2D::TKind kind, const TSymbol2DSettings& settings, const TText& code) {
    constexpr int kMaxiCodeStandardMode = 4;
    TZintSymbol symbol(ZBarcode_Create(), ZBarcode_Delete);
    if (kind == TSymbol2D::TKind::MaxiCode) {
        symbol->symbology = BARCODE_MAXICODE;
        symbol->option_1 = kMaxiCodeStandardMode;
    } else {
        symbol->symbology = BARCODE_PDF417;
        // A level of 0 means automatic in the settings, but for libzint it is a real level and -1
        // is the automatic choice.
        symbol->option_1 = settings.ECCLevel > 0 ? settings.ECCLevel : -1;
        symbol->option_2 = settings.NumColumns;
        symbol->option_3 = settings.NumRows;
    }
    // Without a designator a reader takes the bytes for Latin-1, and Chinese text would scan as other letters.
    if (std::ranges::any_of(code.Bytes(), [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; })) {
        symbol->eci = kChineseEci;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(code.Bytes().c_str());
    // libzint's warnings are below ZINT_ERROR, so a symbol that comes with a warning is still
    // drawn.
    if (ZBarcode_Encode(symbol.get(), bytes, static_cast<int>(code.Size())) >= ZINT_ERROR) {
        throw EError(symbol->errtxt);
    }
    return symbol;
}

bool IsDark(const zint_symbol& symbol, int row, int column) {
    // Eight modules share a byte, lowest bit first: column 11 is bit 3 of byte 1.
    return (symbol.encoded_data[row][column / 8] >> column % 8 & 1) != 0;
}

/// Maps the symbol's own grid onto its place in the rectangle. `natural` is its size there unless that is too large.
void MapGrid(TCanvas& canvas, const TRect& rect, TSize grid, QSizeF natural, bool stretch) {
    // At most 1, so a symbol is never enlarged here; one factor for both directions keeps its
    // proportions.
    const double shrink = std::min({1.0, rect.Width() / natural.width(), rect.Height() / natural.height()});
    const QSizeF size = stretch ? QSizeF(rect.Width(), rect.Height()) : natural * shrink;
    const TMapping outer = canvas.Mapping();
    // Builds on the mapping already in force instead of replacing it. A grid 100 wide with a
    // natural width of 200, in a rectangle 150 wide and high enough, shrinks by 0.75, so one
    // module becomes 1.5 units.
    canvas.SetMapping({outer.ScaleX * size.width() / grid.Width, outer.ScaleY * size.height() / grid.Height,
                       outer.OffsetX + outer.ScaleX * (rect.Left + std::floor((rect.Width() - size.width()) / 2)),
                       outer.OffsetY + outer.ScaleY * (rect.Top + std::floor((rect.Height() - size.height()) / 2))});
}

void DrawPdf417(TCanvas& canvas, const zint_symbol& symbol, TColor color) {
    for (int row = 0; row < symbol.rows; ++row) {
        // Neighbouring dark modules are filled as one rectangle, so no seams can show between them
        // at fractional scales. `end` stops at a light module, which the step skips: dark, dark,
        // light, dark gives the runs 0 to 2 and 3 to 4.
        for (int start = 0, end = 0; start < symbol.width; start = end + 1) {
            for (end = start; end < symbol.width && IsDark(symbol, row, end);) {
                ++end;
            }
            if (end > start) {
                canvas.FillRect(TRect{start, row, end, row + 1}.Moved(kQuietModules, 1), color);
            }
        }
    }
}

TPoint HexagonCenter(int row, int column) {
    // Odd rows stand half a hexagon further right: row 0 starts at (21, 20) and row 1 at (28, 32).
    // The added column and row leave the margin that Draw counts into the grid.
    return {(column + 1) * kHexWidth + (row % 2 + 1) * kHexWidth / 2, (row + 1) * kHexRowPitch + kHexSide};
}

void DrawMaxiCode(TCanvas& canvas, const zint_symbol& symbol, TColor color) {
    // Corners relative to the centre. At 12 by 14 the shape is smaller than its 14 by 16 cell,
    // which leaves a light gap between neighbours.
    constexpr std::array<TPoint, 6> kHexagon = {{{0, -7}, {6, -4}, {6, 4}, {0, 7}, {-6, 4}, {-6, -4}}};
    canvas.Pen.Style = TPenStyle::Clear;
    canvas.Brush = {color};
    for (int row = 0; row < symbol.rows; ++row) {
        for (int column = 0; column < symbol.width; ++column) {
            if (IsDark(symbol, row, column)) {
                std::array<TPoint, 6> corners = kHexagon;
                for (TPoint& corner : corners) {
                    corner = corner + HexagonCenter(row, column);
                }
                canvas.Polygon(corners);
            }
        }
    }

    constexpr int kRingWidth = 11;
    // The middle of the finder rings, at (217, 212); row 16 is the middle one of MaxiCode's 33.
    const TPoint center = HexagonCenter(16, 14);
    canvas.Pen = {color, kRingWidth};
    canvas.Brush.Style = TBrushStyle::Clear;
    // The radii are 22 apart and the pen is 11 wide, so the light rings are as wide as the dark
    // ones.
    for (const int radius : {14, 36, 58}) {
        canvas.Ellipse(TRect::FromBounds(center.X, center.Y, 1, 1).Inflated(radius, radius));
    }
}

}  // namespace

TSymbol2D::TSymbol2D(TKind kind)
    : FKind(kind), FSettings{.BarWidth = kind == TKind::Pdf417 ? 2 : 4, .BarHeight = 3, .RelativeBarHeight = true} {}

// Each field is judged by itself, so one refused value does not hold back the others. For MaxiCode
// the columns, rows and level are ignored.
void TSymbol2D::Apply(const TSymbol2DSettings& settings) {
    const auto take = [](int& field, int value, bool allowed) { field = allowed ? value : field; };
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    take(FSettings.BarWidth, settings.BarWidth, within(settings.BarWidth, 1, kMaxBarSize));
    take(FSettings.BarHeight, settings.BarHeight, within(settings.BarHeight, 1, kMaxBarSize));
    FSettings.RelativeBarHeight = settings.RelativeBarHeight;
    if (FKind == TKind::Pdf417) {
        take(FSettings.NumColumns, settings.NumColumns, within(settings.NumColumns, 0, 30));
        // 0 is the automatic choice; 1 and 2 are refused because PDF417 has at least 3 rows.
        take(FSettings.NumRows, settings.NumRows, settings.NumRows == 0 || within(settings.NumRows, 3, 90));
        take(FSettings.ECCLevel, settings.ECCLevel, within(settings.ECCLevel, 0, 8));
    }
}

void TSymbol2D::Draw(TCanvas& canvas, const TRect& rect, const TText& code, TColor color, bool stretch) const {
    // Comes before the test for an empty rectangle, so a code that cannot be encoded raises even
    // when there is nothing to draw.
    const TZintSymbol symbol = Encode(FKind, FSettings, code);
    if (rect.IsEmpty()) {
        return;
    }
    const double module = FSettings.BarWidth;
    // MapGrid and DrawMaxiCode change the mapping, pen and brush without putting them back, so the
    // guard has to be made before they run.
    const TCanvasStateGuard state(canvas);
    if (FKind == TKind::Pdf417) {
        const TSize grid{symbol->width + 2 * kQuietModules, symbol->rows + 2};
        // With the constructor's values a row is 3 * 2 = 6 high; without RelativeBarHeight it
        // would be 3.
        const double rowHeight = FSettings.BarHeight * (FSettings.RelativeBarHeight ? module : 1);
        MapGrid(canvas, rect, grid, {grid.Width * module, grid.Height * rowHeight}, stretch);
        DrawPdf417(canvas, *symbol, color);
    } else {
        const TSize grid{(symbol->width + 2) * kHexWidth, (symbol->rows + 2) * kHexRowPitch + kHexSide / 2};
        const double across = module / kHexWidth;
        // Equal factors keep the hexagons regular. Otherwise BarHeight is the distance between
        // rows: 3 / 12 scales the grid's height by 0.25.
        const double down = FSettings.RelativeBarHeight ? across : double(FSettings.BarHeight) / kHexRowPitch;
        MapGrid(canvas, rect, grid, {grid.Width * across, grid.Height * down}, stretch);
        DrawMaxiCode(canvas, *symbol, color);
    }
}

}  // namespace qv
