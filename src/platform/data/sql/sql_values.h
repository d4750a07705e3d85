// Carries values between the SQL plugins and our variants and field types.
#pragma once

#include <optional>

#include "platform/data/sql/sql_connection.h"

class QSqlQuery;
class QVariant;

namespace qv {

struct TSqlDriver;

/// BCD and currency values are exact decimals, which no double may carry to the database.
bool IsExactDecimal(TFieldType type);
/// The number that the text says, as a decimal literal that keeps every digit (blanks and a leading "+" left out);
/// none for a text that says no number.
std::optional<TText> DecimalLiteral(const TText& text);

QVariant ToSqlValue(const TSqlArgument& argument, const TSqlDriver& driver);

/// All rows of an executed query. A database may keep any value in any column, so each column gets the type that holds
/// all of its values; a repeated column name gets "_1", "_2"...
TSqlRows ReadRows(QSqlQuery& query);

}  // namespace qv
