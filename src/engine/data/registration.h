#pragma once

namespace qv {

/// Enters the tables, queries, databases and the lookup control in the object registry.
void RegisterDataObjects();

}  // namespace qv
