/*
 * Gathers the fonts, number formats, cell formats and colours of a workbook into tables and hands
 * out the indices by which records refer to them. An index follows from an entry's position, so
 * the constructor first fills in the fixed entries and the workbook's fonts, and XfIndex then adds
 * formats and XFs as ranges ask for them. Colours go to one shared palette in the order of asking.
 * Write comes last and puts out the tables in the order in which the indices were counted.
 */
#include "export/xls/biff_styles.h"

#include <iterator>
#include <string_view>

#include "export/xls/workbook.h"
#include "platform/errors.h"

namespace qv {
namespace {

/// Font index 4 does not exist in the format, so the fonts behind these count from 5.
constexpr int kDefaultFontCount = 4;
constexpr int kTwipsPerPoint = 20;
constexpr int kItalicFont = 0x0002;
constexpr int kStrikeOutFont = 0x0008;
constexpr int kBoldWeight = 1000;
constexpr int kNormalWeight = 100;

constexpr int kGeneralFormat = 0;
constexpr int kFirstCustomFormat = 50;
constexpr int kMaxIndex = 0xFFFF;

struct TBuiltInFormat {
    int Index;
    const char* Text;
};

// The constructor enters these first and in this order, so a position in this array is also the
// position in FFormats. Two texts equal but for case would share an entry and shift all that
// follow.
constexpr TBuiltInFormat kBuiltInFormats[] = {
    {5, R"(#,##0"元";\-#,##0"元")"},
    {6, R"(#,##0"元";[Red]\-#,##0"元")"},
    {7, R"(#,##0.00"元";\-#,##0.00"元")"},
    {8, R"(#,##0.00"元";[Red]\-#,##0.00"元")"},
    {42, R"(_-* #,##0"元"_-;\-* #,##0"元"_-;_-* "-元"_-;_-@_-)"},
    {41, R"(_-* #,##0_元_-;\-* #,##0_元_-;_-* "-"_元_-;_-@_-)"},
    {44, R"(_-* #,##0.00"元"_-;\-* #,##0.00"元"_-;_-* "-"??"元"_-;_-@_-)"},
    {43, R"(_-* #,##0.00_元_-;\-* #,##0.00_元_-;_-* "-"??_元_-;_-@_-)"},
};

// A whole record as hex text, header included, to be written Count times in a row.
struct TRepeatedRecord {
    std::string_view Hex;
    int Count;
};

// The counts add up to 15, so these XFs take indices 0 to 14 and the first of kFixedXfBodies gets
// 15, which is kBiffDefaultXf. Changing a count would shift the XF of every cell.
constexpr TRepeatedRecord kStyleXfs[] = {
    {"e0 00 14 00 00 00 00 00 f5 ff 20 00 00 00 00 00 00 00 00 00 00 00 c0 20", 1},
    {"e0 00 14 00 01 00 00 00 f5 ff 20 00 00 f4 00 00 00 00 00 00 00 00 c0 20", 2},
    {"e0 00 14 00 02 00 00 00 f5 ff 20 00 00 f4 00 00 00 00 00 00 00 00 c0 20", 2},
    {"e0 00 14 00 00 00 00 00 f5 ff 20 00 00 f4 00 00 00 00 00 00 00 00 c0 20", 10},
};

/// The default cell XF, then the XFs of the built-in currency, percent and comma styles.
constexpr std::string_view kFixedXfBodies[] = {
    "00 00 00 00 01 00 20 00 00 00 00 00 00 00 00 00 00 00 C0 20",
    "01 00 2C 00 F5 FF 20 00 00 F8 00 00 00 00 00 00 00 00 C0 20",
    "01 00 2A 00 F5 FF 20 00 00 F8 00 00 00 00 00 00 00 00 C0 20",
    "01 00 09 00 F5 FF 20 00 00 F8 00 00 00 00 00 00 00 00 C0 20",
    "01 00 2B 00 F5 FF 20 00 00 F8 00 00 00 00 00 00 00 00 C0 20",
    "01 00 29 00 F5 FF 20 00 00 F8 00 00 00 00 00 00 00 00 C0 20",
};

constexpr std::string_view kStyleRecords[] = {
    "93 02 04 00 10 80 04 FF", "93 02 04 00 11 80 07 FF", "93 02 04 00 00 80 00 FF",
    "93 02 04 00 12 80 05 FF", "93 02 04 00 13 80 03 FF", "93 02 04 00 14 80 06 FF",
};

constexpr int kLockedCellXf = 0x0001;
constexpr unsigned kWrapText = 0x08;
constexpr int kOwnAttributes = 0x7C00;
constexpr int kMergedCell = 0x0020;

/// The format's code for each TXLSPattern.
constexpr unsigned kPatternCodes[] = {0, 1, 9, 16, 7, 17, 4, 2, 3, 18, 15, 5, 13, 11, 14, 12, 10, 1, 8, 6};

// The enumeration's values go into the file as they are, and each must fit into the four bits that
// AppendBorders gives it.
unsigned StyleCode(const TQvXLSBorder& border) {
    return static_cast<unsigned>(border.LineStyle);
}

// Positions 0 to 7 give the built-in indices, 5 for the first and 43 for the last; position 8
// gives 50, position 9 gives 51. FormatIndex and Write both use this, so cells and FORMAT records
// agree.
int FormatIndexAt(std::size_t position) {
    constexpr std::size_t builtIn = std::size(kBuiltInFormats);
    return position < builtIn ? kBuiltInFormats[position].Index
                              : kFirstCustomFormat + static_cast<int>(position - builtIn);
}

// Indices are stored in 16 bits: 65535 passes, 65536 raises.
int CheckedIndex(int index) {
    if (index > kMaxIndex) {
        throw EError("单元格格式的种类超过了xls文件的上限");
    }
    return index;
}

void WriteFontRecord(TBiffBytes& stream, const TQvXLSFont& font, int colorIndex) {
    TBiffBytes body;
    // A size of 10 becomes 200. The product is taken in 64 bits, so a huge size cannot overflow an
    // int.
    body.Word(std::int64_t{font.Size} * kTwipsPerPoint)
        .Word((font.Italic ? kItalicFont : 0) | (font.StrikeOut ? kStrikeOutFont : 0))
        .Word(colorIndex)
        .Word(font.Bold ? kBoldWeight : kNormalWeight)
        .Word(0)  // escapement
        .Byte(font.Underline)
        .Byte(font.PitchAndFamily)
        .Byte(font.Charset)
        .Byte(0)
        .ShortText(font.Name);
    WriteBiffRecord(stream, TBiffId::Font, body);
}

void WriteFormatRecord(TBiffBytes& stream, const QString& format, int index) {
    // A format that is too long raises only here, while the tables are being written, not when its
    // range asks for an XF.
    CheckBiffTextLength(format, kBiffMaxShortTextLength);
    WriteBiffRecord(stream, TBiffId::Format, TBiffBytes().Word(index).Text(format));
}

}  // namespace

TBiffStyles::TBiffStyles(const TQvXLSWorkbook& workbook) {
    TQvXLSFont defaultFont;
    defaultFont.Color = kColorWindowText;
    for (int i = 0; i < kDefaultFontCount; ++i) {
        // The same font goes in four times on purpose, to fill positions 0 to 3.
        FFonts.Append(defaultFont, defaultFont);
    }
    for (int sheetIndex = 0; sheetIndex < workbook.GetSheetCount(); ++sheetIndex) {
        const TQvXLSWorksheet& sheet = workbook.GetSheet(sheetIndex);
        const TQvXLSLook* previous = nullptr;
        for (int i = 0; i < sheet.GetRangeCount(); ++i) {
            // Asking again for the font just asked for would change nothing, and neighbouring cells mostly share one.
            const TQvXLSLook& look = sheet.GetRange(i).Look();
            if (&look != previous) {
                FFonts.IndexOf(look.Font);
            }
            previous = &look;
        }
    }
    // A separate pass after all fonts are known, and before any XfIndex call can ask for border or
    // fill colours.
    for (const TQvXLSFont& font : FFonts.Values()) {
        ColorIndex(font.Color);
    }

    for (const TBuiltInFormat& format : kBuiltInFormats) {
        FormatIndex(format.Text);
    }
    for (const std::string_view body : kFixedXfBodies) {
        // These six bodies take indices 15 to 20, so the first XF that differs from them gets 21.
        FCellXfs.IndexOf(HexTextToBytes(body).Data());
    }
}

int TBiffStyles::FormatIndex(const QString& format) {
    // No format means index 0 and no entry. The lower-case key lets "0.00E+00" and "0.00e+00"
    // share one index.
    return format.isEmpty() ? kGeneralFormat : FormatIndexAt(FFormats.IndexOf(format.toLower(), format));
}

unsigned TBiffStyles::BorderColorIndex(const TQvXLSBorder& border) {
    // A border that is not drawn must not use up a palette entry for its colour.
    return border.IsDrawn() ? ColorIndex(border.Color) : 0;
}

void TBiffStyles::AppendBorders(TBiffBytes& xf, const TQvXLSLook& look) {
    const TQvXLSBorder& down = look.Borders.GetItem(TXLSSide::DiagonalDown);
    const TQvXLSBorder& up = look.Borders.GetItem(TXLSSide::DiagonalUp);
    const TQvXLSBorder& left = look.Borders.GetItem(TXLSSide::Left);
    const TQvXLSBorder& right = look.Borders.GetItem(TXLSSide::Right);
    const TQvXLSBorder& top = look.Borders.GetItem(TXLSSide::Top);
    const TQvXLSBorder& bottom = look.Borders.GetItem(TXLSSide::Bottom);

    // One statement each: the order of asking decides which palette entry a colour gets.
    const unsigned downColor = BorderColorIndex(down);
    const unsigned upColor = BorderColorIndex(up);
    const unsigned leftColor = BorderColorIndex(left);
    const unsigned rightColor = BorderColorIndex(right);
    const unsigned topColor = BorderColorIndex(top);
    const unsigned bottomColor = BorderColorIndex(bottom);

    // Both diagonals share one line, and the fill pattern shares their field.
    const unsigned diagonalColor = up.IsDrawn() ? upColor : downColor;
    const unsigned diagonalStyle = StyleCode(up.IsDrawn() ? up : down);
    const unsigned pattern = kPatternCodes[static_cast<std::size_t>(look.FillPattern)];
    // Four bits for each side: thin left and right lines with code 1, no top and a bottom with
    // code 2 give 0x2011. Colours take seven bits each, so palette indices must stay below 128.
    xf.Word(StyleCode(left) | StyleCode(right) << 4 | StyleCode(top) << 8 | StyleCode(bottom) << 12)
        .Word(leftColor | rightColor << 7 | down.IsDrawn() << 14 | up.IsDrawn() << 15)
        .Long(topColor | bottomColor << 7 | diagonalColor << 14 | diagonalStyle << 21 | pattern << 26);
}

int TBiffStyles::XfIndex(const TQvXLSRange& range) {
    // Asking again for what was asked before changes none of the tables, so the first answer holds.
    const bool merged = range.Place().IsMerged();
    // Looks are told apart by address, so they must stay in place as long as this object is in
    // use. Slot 0 is for unmerged ranges, slot 1 for merged ones. If NewXfIndex raises, the slot
    // stays at -1.
    int& index = FLookXfs.try_emplace(&range.Look(), std::array{-1, -1}).first->second[merged];
    if (index < 0) {
        index = NewXfIndex(range.Look(), merged);
    }
    return index;
}

int TBiffStyles::NewXfIndex(const TQvXLSLook& look, bool merged) {
    TBiffBytes xf;
    // The + 1 skips the missing font index 4: the first font behind the defaults is at position 4
    // and gets 5.
    xf.Word(CheckedIndex(FFonts.IndexOf(look.Font) + 1))
        .Word(CheckedIndex(FormatIndex(look.Format)))
        .Word(kLockedCellXf)
        .Byte(static_cast<unsigned>(look.HorizontalAlignment) | (look.WrapText ? kWrapText : 0) |
              static_cast<unsigned>(look.VerticalAlignment) << 4)
        .Byte(look.Rotation)
        .Word(kOwnAttributes | (merged ? kMergedCell : 0));
    AppendBorders(xf, look);
    // A statement of its own, because the operands of | may be evaluated in either order and the
    // palette depends on which colour is asked for first.
    const int foreground = ColorIndex(look.ForegroundFillColor);
    xf.Word(foreground | ColorIndex(look.BackgroundFillColor) << 7);
    // The finished 20 bytes are the key, so different looks that come out the same share one XF.
    return CheckedIndex(kBiffDefaultXf + FCellXfs.IndexOf(xf.Data()));
}

void TBiffStyles::Write(TBiffBytes& stream) {
    for (const TQvXLSFont& font : FFonts.Values()) {
        // The constructor has already asked for these colours, so this looks up their entries
        // again.
        WriteFontRecord(stream, font, ColorIndex(font.Color));
    }
    for (std::size_t position = 0; position < FFormats.Values().size(); ++position) {
        WriteFormatRecord(stream, FFormats.Values()[position], FormatIndexAt(position));
    }
    for (const TRepeatedRecord& record : kStyleXfs) {
        for (int i = 0; i < record.Count; ++i) {
            WriteHexRecord(stream, record.Hex);
        }
    }
    for (const std::string& body : FCellXfs.Values()) {
        WriteBiffRecord(stream, TBiffId::Xf, TBiffBytes().Raw(body));
    }
    for (const std::string_view record : kStyleRecords) {
        WriteHexRecord(stream, record);
    }
    // Comes after the font loop, which still asks the palette for colours.
    FPalette.Write(stream);
}

}  // namespace qv
