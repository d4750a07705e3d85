// The substream of one worksheet in a BIFF8 workbook.
#pragma once

#include <vector>

#include "export/xls/biff_record.h"

namespace qv {

class TQvXLSWorksheet;

/// What the cell records of one range need from the workbook's tables. A sheet has one for nearly every cell, so
/// the few compiled formulas are kept apart.
struct TBiffRangeInfo {
    int Xf = 0;
    int String = -1;   ///< Index in the string table; -1 for a range without text.
    int Formula = -1;  ///< Index in the sheet's formulas; -1 for a range without one.
};

/// The palette indices of one picture.
struct TBiffImageColors {
    int Line = 0;
    int Fill = 0;
};

/// A sheet with one entry for each of its ranges and pictures, in their order.
struct TBiffSheet {
    const TQvXLSWorksheet& Sheet;
    std::vector<TBiffRangeInfo> Ranges{};
    std::vector<TBiffBytes> Formulas{};  ///< Token arrays.
    std::vector<TBiffImageColors> Images{};
};

/// Appends the substream, from BOF to EOF. The sheet must lie within the format's limits.
void WriteSheet(TBiffBytes& stream, const TBiffSheet& sheet, bool selected);

/// Appends an OBJ and an IMDATA record for each picture.
void WriteImages(TBiffBytes& stream, const TBiffSheet& sheet);

}  // namespace qv
