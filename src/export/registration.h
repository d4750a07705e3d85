// Start-up of the export layer.
#pragma once

namespace qv {

/// Enters every format into ExportManager. Calling it again changes nothing.
void RegisterExports();

}  // namespace qv
