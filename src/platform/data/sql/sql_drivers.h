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
    /// The database keeps its numbers as 64-bit integers and doubles, and compares a text with them only in a column of
    /// a numeric type: an exact decimal goes as such a number where that holds all of its digits, and as text
    /// otherwise. Elsewhere an exact decimal always goes as its text, which the server reads as the type that it wants.
    bool BindsDecimalsAsNumbers;
};

QStringList SqlDriverNames();
/// The parameters with those of their alias and of their extended properties worked in.
TConnectionParams ExpandParams(const TConnectionParams& params);
/// The driver that expanded parameters ask for. Raises EDatabaseError for an unknown provider.
const TSqlDriver& ChooseDriver(const TConnectionParams& params);

}  // namespace qv
