/*
 * Compares each cell's looks with the values last set and sends just the differences to the
 * application. FormatExcelCell merges the cell's range, then PaintCell hands each changed format
 * to ApplyFormatFrom, which sets it from that cell to the end of the page. Later cells overwrite
 * what no longer fits, so cells given out of reading order would spoil those already done.
 */
#include "export/excel/format_painter.h"

#include <algorithm>

#include "platform/automation/status.h"

namespace qv {
namespace {

constexpr double kRowPixelsPerPoint = 1.3;
/// The application refuses a taller row.
constexpr double kMaxRowPoints = 409.5;
// Other style bits are masked out, or they would count as a change.
constexpr TFontStyles kExportedStyles = kFontBold | kFontItalic | kFontUnderline;

TExcelHAlign HAlignOf(const TQvReportCell& cell) {
    switch (cell.HAlign) {
        case TQvHAlign::Center: return TExcelHAlign::Center;
        case TQvHAlign::Right: return TExcelHAlign::Right;
        default: return TExcelHAlign::Left;
    }
}

TExcelVAlign VAlignOf(const TQvReportCell& cell) {
    switch (cell.VAlign) {
        case TQvVAlign::Center: return TExcelVAlign::Center;
        case TQvVAlign::Bottom: return TExcelVAlign::Bottom;
        default: return TExcelVAlign::Top;
    }
}

bool LooksTheSame(const TQvCellBorder& left, const TQvCellBorder& right) {
    return left.Style == right.Style && left.Color == right.Color;
}

}  // namespace

TFormatPainter::TFormatPainter(TQVExcel& excel, const TExcelFormats& formats, int columnCount, int lastRow)
    : FExcel(excel), FFormats(formats), FColumnCount(columnCount), FLastRow(lastRow) {
    // The alignments start at 0, which is no value of their enums, so the first cell painted sets
    // both when alignment is wanted.
    FLastBorders.fill({.Style = TQvLineStyle::None});
}

void TFormatPainter::FormatRow(int row, int pixelHeight) {
    // The height is set down to the page's last row, so rows of 20, 20 and 30 pixels need two
    // calls, from the first and from the third row.
    if (pixelHeight != FLastRowHeight) {
        FExcel.SetRowHeight(row, FLastRow, pixelHeight / kRowPixelsPerPoint);
        FLastRowHeight = pixelHeight;
    }
}

int TFormatPainter::MaxRowPixels() {
    // 409.5 * 1.3 is 532.35, cut to 532 so that the height converted back to points stays within
    // the limit.
    return static_cast<int>(kMaxRowPoints * kRowPixelsPerPoint);
}

void TFormatPainter::FormatExcelCell(const TQvReportCell& cell, TColumnSpan columns, int row, int rowCount) {
    if (columns.Count == 0) {
        return;
    }
    FColumn = columns.First + 1;
    FRow = row;
    try {
        if (columns.Count > 1 || rowCount > 1) {
            FExcel.SelectRange(FColumn, FRow, columns.Count, rowCount);
            FExcel.MergeRange();
        }
        PaintCell(cell);
    } catch (const EAutomationError&) {
        // The values matter more than one cell's looks.
    }
}

// The last value is updated after the calls have succeeded, so a refused format is tried again at
// the next cell that differs from it. Argument is separate from Value because some setters take a
// reference.
template <class Value, class Argument>
void TFormatPainter::PaintChange(bool wanted, Value& last, const Value& value, void (TQVExcel::*set)(Argument)) {
    if (wanted && value != last) {
        ApplyFormatFrom([&](int, int) { (FExcel.*set)(value); });
        last = value;
    }
}

void TFormatPainter::PaintCell(const TQvReportCell& cell) {
    const TFont font = cell.GetFont();
    const TFontStyles style = font.Style & kExportedStyles;
    // A fill set earlier runs on to the end of the page, so a cell without one must be painted
    // white to stop it.
    const TColor fill = cell.GetFillColor() == kColorNone ? kColorWhite : cell.GetFillColor();

    PaintChange(FFormats.FontColor, FLastStyle, style, &TQVExcel::SetFontStyle);
    PaintChange(FFormats.FontSize, FLastFontSize, font.Size(), &TQVExcel::SetFontSize);
    PaintChange(FFormats.FontName && !SameText(font.Name, FLastFontName), FLastFontName, font.Name,
                &TQVExcel::SetFontName);
    PaintChange(FFormats.Align, FLastHAlign, HAlignOf(cell), &TQVExcel::SetHorizontalAlignment);
    PaintChange(FFormats.Align, FLastVAlign, VAlignOf(cell), &TQVExcel::SetVerticalAlignment);
    PaintChange(FFormats.FontColor, FLastColor, cell.FontColor, &TQVExcel::SetFontColor);
    PaintChange(FFormats.FillColor, FLastFill, fill, &TQVExcel::SetFillColor);
    if (FFormats.Frame && !std::ranges::equal(cell.Borders, FLastBorders, LooksTheSame)) {
        PaintBorders(cell);
    }
}

void TFormatPainter::PaintBorders(const TQvReportCell& cell) {
    const TExcelBorders borders{cell.HasBorder(TQvSide::Left), cell.HasBorder(TQvSide::Top),
                                cell.HasBorder(TQvSide::Right), cell.HasBorder(TQvSide::Bottom)};
    ApplyFormatFrom([&](int columnCount, int rowCount) {
        FExcel.SetBorders(borders);
        // The range usually spans many cells, and SetBorders draws just its outer edges. One
        // inside line serves as the right side of one cell and the left side of the next, so
        // either is enough to draw it.
        if (columnCount > 1) {
            FExcel.SetInsideVertical(borders.Left || borders.Right);
        }
        if (rowCount > 1) {
            FExcel.SetInsideHorizontal(borders.Top || borders.Bottom);
        }
    });
    FLastBorders = cell.Borders;
}

// Works in up to two blocks: the rest of the cell's row, then the whole rows below. With 5 columns
// and 10 rows, a cell at column 3 of row 4 gives columns 3 to 5 of row 4, then columns 1 to 5 of
// rows 5 to 10. From column 1 a single block does, and below the last row the count is 0, which
// SelectRange turns down.
void TFormatPainter::ApplyFormatFrom(const TApply& apply) {
    const auto applyTo = [&](int column, int row, int rowCount) {
        const int columnCount = FColumnCount - column + 1;
        if (FExcel.SelectRange(column, row, columnCount, rowCount)) {
            apply(columnCount, rowCount);
        }
    };
    int firstWholeRow = FRow;
    if (FColumn > 1) {
        applyTo(FColumn, firstWholeRow++, 1);
    }
    applyTo(1, firstWholeRow, FLastRow - firstWholeRow + 1);
}

}  // namespace qv
