/*
 * Draws an amount one character per column, with optional captions above and coloured lines
 * between. Draw checks the sizes, sets the font and splits off the caption strip; DigitString
 * turns the text into characters without a decimal point, which DrawAmount sets from the right.
 * The helpers build their columns from the same width and count, so captions, digits and lines
 * agree.
 */
#include "model/cells/money_object.h"

#include <algorithm>
#include <cmath>

#include <QLocale>

#include "platform/graphics/canvas.h"
#include "platform/number_format.h"

namespace qv {
namespace {

// From the decimal mark outward.
constexpr QStringView kUnitCaptions = u"元十百千万十百千亿十百千万兆十";
constexpr QStringView kDecimalCaptions = u"角分厘毫微";
constexpr int kMaxCaptionedColumns = 19;
/// Far beyond what a sheet holds; it keeps a damaged template from filling the memory.
constexpr int kMaxColumns = 1000;
constexpr int kLineWidth = 1;
constexpr int kTitlePadding = 4;

/// Equal columns with a line between them. The pixels left over lie at the left edge.
class TColumns {
public:
    // For 12 columns in 100 pixels, the 11 lines leave 89, so each column gets 7 and the first
    // starts 5 pixels in; the last then ends exactly at the right edge.
    TColumns(int left, int width, int count)
        : FWidth((width - (count - 1) * kLineWidth) / count),
          FFirst(left + width - (count - 1) * kLineWidth - FWidth * count) {}

    int Width() const { return FWidth; }
    int Left(int column) const { return FFirst + column * (FWidth + kLineWidth); }

private:
    int FWidth;
    int FFirst;
};

// Every drawing step relies on this: TColumns divides by Digits, and the captions and stars need
// Decimals to lie within it.
bool HasPossibleColumns(const TQVMoneyObject& money) {
    return 0 < money.Digits && money.Digits <= kMaxColumns && 0 <= money.Decimals && money.Decimals <= money.Digits;
}

// The amount is cut as text, which would take "5.55E-17" for 5.55.
QString PlainAmount(const QString& text, int decimals) {
    const std::optional<double> number = TryStrToFloat(TText(text));
    if (!number || (decimals > 0 && !text.contains('E', Qt::CaseInsensitive))) {
        return text;
    }
    // With two decimals, "5.55E-17" is below 0.01 and becomes "0", while "1.5E3" goes on to become
    // "1500".
    if (std::abs(*number) < std::pow(10.0, -decimals)) {
        return "0";
    }
    return QString::number(*number, 'f', QLocale::FloatingPointShortest);
}

/// Where a text stands in a column of the area, from the column's top left corner.
TPoint CenterOffset(const TCanvas& canvas, QStringView text, const TColumns& columns, const TRect& area) {
    return {(columns.Width() - canvas.TextWidth(text)) / 2, (area.Height() - canvas.TextHeight()) / 2 + 1};
}

void DrawCaptions(const TQVMoneyObject& money, TCanvas& canvas, const TRect& area) {
    if (money.Digits > kMaxCaptionedColumns || money.Decimals > kDecimalCaptions.size()) {
        return;
    }
    const TColumns columns(area.Left, area.Width(), money.Digits);
    const TPoint offset = CenterOffset(canvas, u"元", columns, area);
    const int integers = money.Digits - money.Decimals;
    // With 12 digits and 2 decimals, column 9 takes the first unit caption and columns 10 and 11
    // the first two decimal ones. Integer columns beyond the last unit caption stay blank.
    for (int column = std::max<int>(0, integers - kUnitCaptions.size()); column < money.Digits; ++column) {
        const QStringView caption = column < integers ? kUnitCaptions.mid(integers - 1 - column, 1)
                                                      : kDecimalCaptions.mid(column - integers, 1);
        canvas.TextOut(columns.Left(column) + offset.X, area.Top + offset.Y, caption);
    }
}

void DrawAmount(const TQVMoneyObject& money, TCanvas& canvas, const TRect& area) {
    const QString digits = money.DigitString();
    if (digits.isEmpty()) {
        return;
    }
    const TColumns columns(area.Left, area.Width(), money.Digits);
    int column = money.Digits - static_cast<int>(digits.size());
    // The sign goes just left of the first digit, and is dropped when the digits fill every
    // column.
    if (!money.Symbol.isEmpty() && column > 0) {
        const int left = columns.Left(column - 1);
        const TPoint offset = CenterOffset(canvas, money.Symbol, columns, area);
        // A sign wider than its column has a negative offset: it spills to the left and is cut at
        // the column's right edge, before the digits.
        const TRect clip{left + offset.X - kLineWidth, area.Top + offset.Y, left + columns.Width(),
                         area.Bottom - offset.Y};
        canvas.TextRect(clip, left + offset.X, area.Top + offset.Y, money.Symbol);
    }
    const TPoint offset = CenterOffset(canvas, u"0", columns, area);
    for (const QChar& digit : digits) {
        canvas.TextOut(columns.Left(column++) + offset.X, area.Top + offset.Y, QStringView(&digit, 1));
    }
}

void DrawColumnLines(const TQVMoneyObject& money, TCanvas& canvas, const TRect& rect) {
    // The digits' own columns, a pixel further right: dividing a wider rectangle could give wider ones.
    const TColumns columns(rect.Left + 1, rect.Width(), money.Digits);
    for (int column = 1; column < money.Digits; ++column) {
        // With 12 digits and 2 decimals, column 10 gives 0 and the decimal colour; columns 7, 4
        // and 1 give 3, 6 and 9 and the thousands colour.
        const int placesToUnits = money.Digits - money.Decimals - column;
        const TColor color = placesToUnits == 0       ? money.DecimalColor
                             : placesToUnits % 3 == 0 ? money.KilobitColor
                                                      : kColorSilver;
        if (color != kColorNone) {
            const int x = columns.Left(column) - kLineWidth;
            canvas.Pen = {.Color = color, .Width = kLineWidth};
            canvas.Line(x, rect.Top, x, rect.Bottom + 1);
        }
    }
}

}  // namespace

QString TQVMoneyObject::DigitString() const {
    if (Text.isEmpty() || !HasPossibleColumns(*this)) {
        return {};
    }
    const QString amount = PlainAmount(Text.trimmed(), Decimals);
    // With two decimals "1234.5" becomes "123450" and "1234.567" becomes "123456": extra decimals
    // are cut, not rounded. A minus sign takes a column like a digit.
    const QString digits = amount.section('.', 0, 0) + amount.section('.', 1, 1).leftJustified(Decimals, '0', true);
    // The currency sign reserves a column. An amount that does not fit turns into stars, never
    // into a shortened number that could be misread.
    const int room = Digits - (Symbol.isEmpty() ? 0 : 1);
    return digits.size() > room ? QString(std::max(room, Decimals), '*') : digits;
}

void TQVMoneyObject::Draw(TCanvas& canvas, const TRect& rect) const {
    // At least one pixel per column keeps the column width from going negative once the lines are
    // taken off.
    if (!HasPossibleColumns(*this) || rect.Width() < Digits * kLineWidth) {
        return;
    }
    const TCanvasStateGuard state(canvas);
    canvas.SetFont(Font);
    TRect amountArea = rect;
    if (ShowTitle) {
        amountArea.Top += canvas.TextHeight() + kTitlePadding;
        DrawCaptions(*this, canvas, {rect.Left, rect.Top, rect.Right, amountArea.Top});
    }
    DrawAmount(*this, canvas, amountArea);
    if (!HideGrid) {
        DrawColumnLines(*this, canvas, rect);
    }
}

}  // namespace qv
