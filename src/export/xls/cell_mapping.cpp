#include "export/xls/cell_mapping.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "export/cell_picture.h"
#include "export/export.h"
#include "export/xls/number_formats.h"
#include "model/cell_text.h"
#include "model/cells/numeric_cell.h"
#include "model/cells/picture_cell.h"
#include "platform/rounding.h"

namespace qv {
namespace {

/// Indexed by TQvLineStyle.
constexpr TXLSLineStyle kLineStyles[] = {
    TXLSLineStyle::Thin,       TXLSLineStyle::Dashed, TXLSLineStyle::Dotted, TXLSLineStyle::DashDot,
    TXLSLineStyle::DashDotDot, TXLSLineStyle::None,   TXLSLineStyle::Double,
};
/// Indexed by TQvHAlign.
constexpr TXLSHAlign kHAligns[] = {TXLSHAlign::Left, TXLSHAlign::Center, TXLSHAlign::Right};
/// Indexed by TQvVAlign.
constexpr TXLSVAlign kVAligns[] = {TXLSVAlign::Top, TXLSVAlign::Center, TXLSVAlign::Bottom};

constexpr std::pair<TQvSide, TXLSSide> kSides[] = {
    {TQvSide::Left, TXLSSide::Left},
    {TQvSide::Top, TXLSSide::Top},
    {TQvSide::Right, TXLSSide::Right},
    {TQvSide::Bottom, TXLSSide::Bottom},
};

// A narrow cell around a large picture would otherwise ask for a drawing of gigabytes.
constexpr double kMaxDrawingPixels = 32e6;
constexpr double kMaxDrawingSide = 32767;

/// A stored byte may hold a value that its enumeration does not name.
template <class Value, std::size_t Count, class Enum>
Value Mapped(const Value (&table)[Count], Enum key, Value other) {
    const auto index = static_cast<std::size_t>(key);
    return index < Count ? table[index] : other;
}

TQvXLSBorder BorderOf(const TQvCellBorder& border) {
    const TXLSLineWeight weight = border.Width == 1   ? TXLSLineWeight::Thin
                                  : border.Width == 2 ? TXLSLineWeight::Medium
                                                      : TXLSLineWeight::Thick;
    return {border.Color, Mapped(kLineStyles, border.Style, TXLSLineStyle::Thin), weight};
}

/// Cells mostly share a few formats: the last conversion serves the next cell that has the same.
template <class Convert>
const QString& Converted(const TText& text, Convert convert) {
    static TText lastText;
    static QString lastResult = convert(lastText);
    if (text != lastText) {
        lastResult = convert(text);
        lastText = text;
    }
    return lastResult;
}

TQvXLSFont MakeFont(const TLogFont& font, TColor color) {
    return {.Name = font.Name().Wide(),
            .Size = font.Size(),
            .Color = color,
            .Bold = font.IsBold(),
            .Italic = font.Italic != 0,
            .Underline = font.Underline != 0,
            .StrikeOut = font.StrikeOut != 0,
            .Charset = font.CharSet,
            .PitchAndFamily = font.PitchAndFamily};
}

/// Cells mostly share a few fonts: the last one made serves the next cell with the same font and colour.
const TQvXLSFont& FontOf(const TQvReportCell& cell) {
    static TLogFont lastFont;
    static TColor lastColor = kColorBlack;
    static TQvXLSFont lastResult = MakeFont(lastFont, lastColor);
    if (!(cell.LogFont == lastFont) || cell.FontColor != lastColor) {
        lastResult = MakeFont(cell.LogFont, cell.FontColor);
        lastFont = cell.LogFont;
        lastColor = cell.FontColor;
    }
    return lastResult;
}

/// None where no format of the spreadsheet shows the value as the report does.
std::optional<QString> FormatOf(const TQvReportCell& cell) {
    // Most cells are plain texts and numbers, which are known without a search of the class tree.
    const bool plain = &cell.Class() == &TQvReportCell::kClass || &cell.Class() == &TQVNumeric::kClass;
    const auto* date = plain ? nullptr : dynamic_cast<const TQVDateTime*>(&cell);
    if (cell.DisplayFormat.IsEmpty()) {
        // Without a format a date would show as its serial number.
        return !date ? QString() : date->Value == std::trunc(date->Value) ? "yyyy-mm-dd" : "yyyy-mm-dd hh:mm:ss";
    }
    if (date) {
        return TranslateDateFormat(cell.DisplayFormat.Wide(), date->Value);
    }
    return Converted(cell.DisplayFormat, [](const TText& picture) { return TranslateNumberFormat(picture.Wide()); });
}

/// The place that lies `pixels` on from the start of column or row `index`.
template <class SizeOf>
TXLSAnchor AnchorAt(int index, int pixels, int offsets, SizeOf sizeOf) {
    while (sizeOf(index) > 0 && pixels >= sizeOf(index)) {
        pixels -= sizeOf(index++);
    }
    return {index, sizeOf(index) > 0 ? pixels * offsets / sizeOf(index) : 0};
}

/// The span moved in by `before` pixels at its start and `after` pixels at its end.
template <class SizeOf>
TXLSImageSpan Inset(const TXLSImageSpan& outer, int before, int after, int offsets, SizeOf sizeOf) {
    int size = 0;
    for (int index = outer.First.Index; index < outer.Last.Index; ++index) {
        size += sizeOf(index);
    }
    if (before + after >= size) {
        return outer;
    }
    return {AnchorAt(outer.First.Index, before, offsets, sizeOf),
            AnchorAt(outer.First.Index, size - after, offsets, sizeOf)};
}

}  // namespace

void CopyCellLook(const TQvReportCell& cell, TQvXLSLook& look) {
    if (const TColor fill = cell.GetFillColor(); fill != kColorNone && fill != kColorWhite) {
        look.FillPattern = TXLSPattern::Solid;
        look.ForegroundFillColor = fill;
        look.BackgroundFillColor = kColorWhite;
    }
    look.HorizontalAlignment = Mapped(kHAligns, cell.HAlign, TXLSHAlign::General);
    look.VerticalAlignment = Mapped(kVAligns, cell.VAlign, TXLSVAlign::Top);
    // A text that its cell cuts starts at the top on the page, whatever its alignment, and shows its first lines.
    if (PageCutsText(cell)) {
        look.VerticalAlignment = TXLSVAlign::Top;
    }
    for (const auto& [reportSide, sheetSide] : kSides) {
        if (cell.HasBorder(reportSide)) {
            look.Borders.GetItem(sheetSide) = BorderOf(cell.GetBorder(reportSide));
        }
    }
}

void CopyCellText(const TQvReportCell& cell, TQvXLSRange& range, TQvXLSLook& look, bool formattedText) {
    // A plain number's value text, its digits, is never empty, and only a text cell's own is exported: the number
    // need not be written out.
    const bool plainNumber = &cell.Class() == &TQVNumeric::kClass;
    const QString text = plainNumber ? QString() : cell.GetValueText();
    std::optional<QString> format = FormatOf(cell);
    if (!plainNumber && text.isEmpty()) {
        range.SetValue(" ");
    } else if (!format) {
        range.SetValue(TText(cell.GetDisplayText()));
    } else if (&cell.Class() == &TQvReportCell::kClass) {
        range.SetValue(TText(text));
    } else {
        range.SetValue(cell.GetValue());
    }
    if (formattedText && range.GetCellType() == TXLSCellType::Number) {
        range.SetFormattedText(TText(cell.GetDisplayText()));
    }
    look.Format = std::move(format).value_or(QString());
    // The page breaks the lines of every text but a shrinking one.
    look.WrapText = cell.WrapMode != TQvWrapMode::Shrink;
    look.Font = FontOf(cell);
}

TPicture PictureOfCell(TQvReportCell& cell, bool sourcePicture) {
    const TPicture* source = cell.SourcePicture();
    if (source && sourcePicture) {
        return *source;
    }
    const TRect content = cell.GetCellContentRect();
    const double width = content.Width() + 1;
    const double height = content.Height() + 1;
    if (width <= 0 || height <= 0) {
        return {};
    }
    // The drawing has the shape of the cell and the resolution of the picture, unless the picture keeps its own size.
    // It is never coarser than the page, where a smaller picture would grow with it; an empty picture shows nothing.
    const auto* pictureCell = dynamic_cast<const TQVPicture*>(&cell);
    const bool keepsSize = pictureCell && !pictureCell->Stretch;
    const double ratio = source && !keepsSize ? std::max(source->Width() / width, source->Height() / height) : 1;
    const double wanted = ratio > 0 ? std::max(1.0, ratio) : 0;
    const double scale =
        std::min({wanted, std::sqrt(kMaxDrawingPixels / (width * height)), kMaxDrawingSide / std::max(width, height)});
    const TSize size{RoundEven(width * scale), RoundEven(height * scale)};
    return size.IsEmpty() ? TPicture() : TPicture(DrawCellImage(cell, size));
}

TRect BorderInsets(const TQvReportCell& cell) {
    const TRect& outer = cell.CellRect;
    const TRect inner = cell.GetCellContentRect();
    return {inner.Left - outer.Left, inner.Top - outer.Top, outer.Right - inner.Right, outer.Bottom - inner.Bottom};
}

void FitInsideBorders(const TRect& insets, const TQvXLSWorksheet& sheet, TQvImage& image) {
    image.Cols = Inset(image.Cols, insets.Left, insets.Right, kXLSColumnOffsets,
                       [&](int column) { return sheet.ColPixelWidth(column); });
    image.Rows = Inset(image.Rows, insets.Top, insets.Bottom, kXLSRowOffsets,
                       [&](int row) { return sheet.RowPixelHeight(row); });
    image.BorderStyle = TXLSImageLine::None;
}

}  // namespace qv
