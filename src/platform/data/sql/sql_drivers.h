// The kinds of database that can be reached, and how connection parameters choose and address one.
#pragma once

#include "platform/data/sql/connection_params.h"

class QSqlDatabase;

namespace qv {

struct TSqlDriver {
    /// As users write it after "Provider=" or "Driver=".
    const char* Name;
    const char* Plugin;
    /// Tells a closed connection where to go. Raises EDatabaseError for parameters that cannot work.
    void (*Address)(QSqlDatabase& database, const TConnectionParams& params);
    /// Gives index name, "is primary" and column for the table that is its parameter; none where only the primary
    /// key can be learned.
    const char* IndexQuery;
    /// That parameter is the table's name as SQL text, in quotes.
    bool IndexQueryTakesSql;
    /// Dates are bound as ISO texts, which no time zone can shift.
    bool BindsDatesAsText;
};

QStringList SqlDriverNames();
/// The parameters with those of their alias and of their extended properties worked in.
TConnectionParams ExpandParams(const TConnectionParams& params);
/// The driver that expanded parameters ask for. Raises EDatabaseError for an unknown provider.
const TSqlDriver& ChooseDriver(const TConnectionParams& params);

}  // namespace qv
