// The fonts, number formats, cell formats (XF) and palette of a BIFF8 workbook that is being saved.
#pragma once

#include <array>
#include <string>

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
    /// As XfIndex, by the XF's fields, which XfIndex's check of recent ranges must compare all.
    int NewXfIndex(const TQvXLSRange& range);
    int FormatIndex(const QString& format);
    unsigned BorderColorIndex(const TQvXLSBorder& border);
    void AppendBorders(TBiffBytes& xf, const TQvXLSRange& range);

    TBiffPalette FPalette;
    TFirstUseTable<TQvXLSFont> FFonts;
    TFirstUseTable<QString> FFormats;  ///< Keyed without regard to case.
    TFirstUseTable<std::string> FCellXfs;
    /// Ranges whose XF was asked for lately, with its index: neighbouring cells mostly look alike.
    std::array<std::pair<const TQvXLSRange*, int>, 8> FRecentXfs{};
    std::size_t FNextRecentXf = 0;
};

}  // namespace qv
