// Formats one page of a worksheet with few automation calls: a format is set from the cell where it changes to the end
// of the page, in reading order, and holds until a later cell changes it again.
#pragma once

#include <array>
#include <functional>

#include "export/column_grid.h"
#include "export/excel/excel.h"
#include "model/cell.h"

namespace qv {

/// The formats that an export carries over.
struct TExcelFormats {
    bool FontName = true;
    bool FontSize = true;
    bool FontColor = true;  ///< Also bold, italic and underline.
    bool Frame = true;
    bool Align = true;
    bool FillColor = true;
};

/// Borrows the application for one page, whose cells and rows it must be given in order. Rows count from 1.
class TFormatPainter {
public:
    TFormatPainter(TQVExcel& excel, const TExcelFormats& formats, int columnCount, int lastRow);

    /// A format that the application refuses is left out, with the cell's later ones. The cell takes so many rows.
    void FormatExcelCell(const TQvReportCell& cell, TColumnSpan columns, int row, int rowCount);
    void FormatRow(int row, int pixelHeight);

    /// The tallest row that the application takes.
    static int MaxRowPixels();

private:
    /// Sets a format on the selected range, whose size it is told.
    using TApply = std::function<void(int columnCount, int rowCount)>;

    void PaintCell(const TQvReportCell& cell);
    void PaintBorders(const TQvReportCell& cell);
    template <class Value, class Argument>
    void PaintChange(bool wanted, Value& last, const Value& value, void (TQVExcel::*set)(Argument));
    void ApplyFormatFrom(const TApply& apply);

    TQVExcel& FExcel;
    TExcelFormats FFormats;
    int FColumnCount;
    int FLastRow;
    // The cell being formatted.
    int FColumn = 1;
    int FRow = 1;

    // What is in force from there on; at first, what a new sheet has.
    TFontStyles FLastStyle = 0;
    int FLastFontSize = 1;
    TText FLastFontName = "Arial";
    TExcelHAlign FLastHAlign{};
    TExcelVAlign FLastVAlign{};
    TColor FLastColor = kColorBlack;
    TColor FLastFill = kColorWhite;
    std::array<TQvCellBorder, 4> FLastBorders;
    int FLastRowHeight = 0;
};

}  // namespace qv
