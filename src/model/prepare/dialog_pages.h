// The dialog pages that ask the user for parameters before a report is prepared.
#pragma once

namespace qv {

class TQvReport;

/// Runs the report's dialog and data pages in order; false as soon as one is cancelled. The last one that ran stays
/// the current dialog page.
bool RunDialogPages(TQvReport& report);

}  // namespace qv
