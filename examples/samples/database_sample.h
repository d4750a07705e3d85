// The sample that brings its own data: a dialog page asks for a date and a region, and a query reads the matching
// sales from a SQLite file. Its host supplies no data, only, when there is nobody to ask, the date and the region.
#pragma once

#include <QString>

namespace qv {
class TQvReport;
}

namespace qv::samples {

/// Writes the database file anew and makes the empty report a template that reads it.
void BuildDatabaseSample(TQvReport& report, const QString& databaseFile);

}  // namespace qv::samples
