// The font families that the pickers offer. The list is built at its first use and lives as long as the process.
#pragma once

#include <vector>

#include <QString>

namespace qv {

struct TFontFamily {
    QString Name;
    bool TrueType = false;
    /// Bit 0 regular, bit 1 bold, bit 2 italic, bit 3 bold italic.
    unsigned Faces = 0;
};

/// Sorted by name, each name once. It includes the usual Chinese and Latin names that have a stand-in.
const std::vector<TFontFamily>& FontList();

}  // namespace qv
