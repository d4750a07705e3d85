// The fonts, number formats, cell formats (XF) and palette of a BIFF8 workbook that is being saved.
#pragma once

#include <map>
#include <string>
#include <utility>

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
    /// The XF of each look that was asked for, merged or not: a sheet keeps one copy of each look.
    std::map<std::pair<const TQvXLSLook*, bool>, int> FLookXfs;
};

}  // namespace qv
