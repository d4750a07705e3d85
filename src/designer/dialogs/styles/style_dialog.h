// The report style dialog, which hosts the editor of each style kind.
#pragma once

namespace qv {

class TQvReport;

/// True when the page's style has taken the settings; the current designer is then marked modified. The style is a new
/// object when its kind changed.
bool EditReportStyle(TQvReport& page);

}  // namespace qv
