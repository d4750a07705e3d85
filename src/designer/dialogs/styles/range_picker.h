// The picker of a cell or an area on a copy of the page, which the style editors open for their bands.
#pragma once

#include <QString>

namespace qv {

class TQvReport;

enum class TRangeMode {
    Cell,  ///< "row:column" of the first selected cell
    Area,  ///< "top:left,bottom:right"
};

/// Rows and columns count from 1, hidden rows too. `hint` says what is being picked. Empty when cancelled.
QString PickRange(TQvReport& page, TRangeMode mode, const QString& hint);

}  // namespace qv
