// The fonts, number formats, cell formats (XF) and palette of a BIFF8 workbook that is being saved.
#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include <QString>

#include "export/first_use_table.h"
#include "export/xls/biff_palette.h"
#include "export/xls/biff_record.h"
#include "export/xls/range.h"

namespace qv {

class TQvXLSWorkbook;

/// The XF of cells, rows and columns that have no format of their own.
constexpr int kBiffDefaultXf = 15;

class TBiffStyles {
public:
    /// Collects the workbook's fonts, whose colours have the first claim on the palette.
    explicit TBiffStyles(const TQvXLSWorkbook& workbook);

    /// The index of the XF that describes the range; raises when the format's tables are full.
    int XfIndex(const TQvXLSRange& range);
    int ColorIndex(TColor color) { return FPalette.ColorIndex(color); }

    /// Writes the FONT, FORMAT, XF, STYLE and PALETTE records, once every index has been asked for.
    void Write(TBiffBytes& stream);

private:
    /// As XfIndex, by the XF's fields.
    int NewXfIndex(const TQvXLSLook& look, bool merged);
    int FormatIndex(const QString& format);
    unsigned BorderColorIndex(const TQvXLSBorder& border);
    void AppendBorders(TBiffBytes& xf, const TQvXLSLook& look);

    TBiffPalette FPalette;
    TFirstUseTable<TQvXLSFont> FFonts;
    TFirstUseTable<QString> FFormats;  ///< Keyed without regard to case.
    TFirstUseTable<std::string> FCellXfs;
    /// The XFs of each look that was asked for, unmerged and merged, or -1: a sheet keeps one copy of each look.
    std::unordered_map<const TQvXLSLook*, std::array<int, 2>> FLookXfs;
};

}  // namespace qv
