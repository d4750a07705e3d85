// Carries values between the SQL plugins and our variants and field types.
#pragma once

#include "platform/data/sql/sql_connection.h"

class QSqlQuery;
class QVariant;

namespace qv {

QVariant ToSqlValue(const TSqlArgument& argument, bool datesAsText);

/// All rows of an executed query. A database may keep any value in any column, so each column gets the type that holds
/// all of its values; a repeated column name gets "_1", "_2"...
TSqlRows ReadRows(QSqlQuery& query);

}  // namespace qv
