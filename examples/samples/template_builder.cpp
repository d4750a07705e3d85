/*
 * Turns cell specifications into report rows. The other Add methods for rows build TCellSpec lists
 * and pass them to AddRow, which creates the cells by kind and has Format apply the looks. Widths
 * come from the current paper and margins, so the paper has to be set before rows are added. A
 * style refers to rows by the returned indexes, and Finish comes last.
 */
#include "template_builder.h"

#include "model/cells/numeric_cell.h"
#include "sample.h"

namespace qv::samples {
namespace {

constexpr int kMargin = 150;

void Format(TQvReportCell& cell, const TCellSpec& spec) {
    const TLook& look = spec.Look;
    cell.CellWidth = spec.Width;
    cell.HAlign = look.Align;
    cell.FillColor = look.Fill;
    cell.DisplayFormat = look.Format;
    cell.Borders.fill({.Style = look.Boxed ? TQvLineStyle::Solid : TQvLineStyle::None, .Color = kRule});
    cell.SetFont(TFont(look.Face, look.Size, 0, look.Color));
    // Not SetText, which would calculate an expression before its data is there.
    cell.Memo.SetText(spec.Text);
    // Plain text, even when empty, needs no data and is calculated now; "=商品.品名" stays
    // uncalculated here.
    if (!spec.Text.StartsWith('=')) {
        cell.Calculate();
    }
}

}  // namespace

// Changes a copy, so shared looks such as kBody keep their values and calls can be chained.
TLook TLook::Aligned(TQvHAlign align) const {
    TLook look = *this;
    look.Align = align;
    return look;
}

// Keeps only the address of `kind`, which must outlive the look. Omitting `format` clears an
// earlier one.
TLook TLook::Of(const TQvClass& kind, const char* format) const {
    TLook look = *this;
    look.Kind = &kind;
    look.Format = format;
    return look;
}

TLook TLook::Amount() const {
    return Of(TQVNumeric::kClass, ",0.00").Right();
}

TLook TLook::Quantity() const {
    return Of(TQVNumeric::kClass, ",0").Right();
}

TLook TLook::Date() const {
    return Of(TQVDateTime::kClass, "YYYY-MM-DD").Centered();
}

TTemplateBuilder::TTemplateBuilder(TQvReport& report) : FReport(report) {
    FReport.IsQptObject = true;
    FReport.SetMargins({kMargin, kMargin, kMargin, kMargin});
}

// Equal sides count as portrait. Rows already added keep their cell widths.
void TTemplateBuilder::SetPaper(TQVPaperSize paper, int width, int height) {
    FReport.PaperSize = static_cast<int>(paper);
    FReport.PaperWidth = width;
    FReport.PaperHeight = height;
    FReport.Orientation = width > height ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait;
    FReport.UpdatePixelSize();
}

int TTemplateBuilder::Width() const {
    return FReport.PageWidthPx - FReport.MarginPx.Left - FReport.MarginPx.Right;
}

int TTemplateBuilder::AddRow(const std::vector<TCellSpec>& cells, int height) {
    std::vector<const TQvClass*> kinds;
    kinds.reserve(cells.size());
    for (const TCellSpec& spec : cells) {
        kinds.push_back(spec.Look.Kind);
    }
    // The row lives on the heap, so this reference does not depend on where Rows keeps its
    // pointers.
    TQvReportLine& row = *FReport.Rows.emplace_back(std::make_unique<TQvReportLine>(&FReport));
    row.Index = FReport.RowCount() - 1;
    row.Height = height;
    row.AddCellsOfClasses(kinds, FReport.MarginPx.Left, static_cast<int>(cells.size()), Width());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cells were created in the order of `kinds`, so index i matches its specification. The
        // widths are not checked against Width().
        Format(*row.Cells[i], cells[i]);
    }
    return row.Index;
}

int TTemplateBuilder::AddGap(int height) {
    return AddRow({{Width(), "", {.Size = 2, .Boxed = false}}}, height);
}

// Returns the company row, so a band starting there takes in both rows.
int TTemplateBuilder::AddTitle(const TText& title) {
    const int first =
        AddRow({{Width(), kCompany, TLook{.Face = "楷体", .Size = 12, .Color = kMuted, .Boxed = false}.Centered()}});
    AddRow({{Width(), title, TLook{.Face = "黑体", .Size = 20, .Color = kAccent, .Boxed = false}.Centered()}}, 46);
    return first;
}

int TTemplateBuilder::AddColumnTitles(std::span<const TColumn> columns) {
    std::vector<TCellSpec> cells;
    for (const TColumn& column : columns) {
        cells.push_back({column.Width, column.Title, kHeading});
    }
    return AddRow(cells, kRowHeight + 4);
}

// Pass the same columns as to AddColumnTitles, so that values line up with their headings.
int TTemplateBuilder::AddColumnValues(std::span<const TColumn> columns) {
    std::vector<TCellSpec> cells;
    for (const TColumn& column : columns) {
        cells.push_back({column.Width, column.Text, column.Look});
    }
    return AddRow(cells);
}

int TTemplateBuilder::AddSignatures(const std::vector<TText>& captions) {
    std::vector<TCellSpec> cells;
    cells.reserve(captions.size());
    for (const TText& caption : captions) {
        // Whole-pixel division: three captions in 680 get 226 each, leaving 2 pixels at the right.
        // An empty list never reaches the division.
        cells.push_back({Width() / static_cast<int>(captions.size()), caption, {.Boxed = false}});
    }
    return AddRow(cells, 44);
}

void TTemplateBuilder::AddPageNumbers() {
    // The RTF is in code page 936, as its header says.
    const TText rtf =
        "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fcharset134 宋体;}}\\qc\\f0\\fs18 第 &[页码] 页  共 &[总页数] 页}";
    FReport.Footer.RichText.LoadRtf(QByteArray::fromStdString(rtf.Bytes()));
    FReport.Footer.Visible = true;
}

// Styler is dereferenced, so it must be set by now. Rows are updated before the bands are rebuilt
// over them.
void TTemplateBuilder::Finish() {
    FReport.UpdateAllRows();
    FReport.Styler->RebuildBands();
}

}  // namespace qv::samples
