// The 56 colours that a BIFF8 workbook can hold, handed out in the order in which they are first asked for.
#pragma once

#include <array>
#include <unordered_map>

#include "export/xls/biff_record.h"
#include "platform/color.h"

namespace qv {

class TBiffPalette {
public:
    TBiffPalette();

    /// The index (8 to 63) of the colour. A new colour replaces a default one that nothing uses; when there is none
    /// left, the nearest colour stands in.
    int ColorIndex(TColor color);
    /// Writes the PALETTE record, unless the default palette serves.
    void Write(TBiffBytes& stream) const;

private:
    using TEntries = std::array<TColor, 56>;

    TEntries::iterator EntryFor(TColor color);

    TEntries FEntries;
    std::unordered_map<TColor, int> FUsedColors;
    bool FChanged = false;
};

}  // namespace qv
