// What sub-reports and report views share: preparing a sub-page in the middle of its parent's preparation.
#pragma once

namespace qv {

class TQvReport;

/// Prepares the sub-page with the host page's data, and leaves the current report and object as they were.
void PrepareEmbeddedPage(TQvReport& subPage, const TQvReport& host);

}  // namespace qv
