// The cell format dialog, which edits all selected cells at once.
#pragma once

#include <functional>

#include <QString>

namespace qv {

class TQvReportCell;
class TQvReportCtrl;

/// Opens on `cell`; nothing happens without one. On OK `saveUndo` gets the caption of the undo step before anything
/// changes. A change of kind frees the selected cells: their replacements are then selected, and the answer is the
/// last of them. Otherwise the answer is `cell`.
TQvReportCell* EditCellFormat(TQvReportCtrl& workSpace, TQvReportCell* cell,
                              const std::function<void(const QString& caption)>& saveUndo);

}  // namespace qv
