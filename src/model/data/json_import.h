// Turns a JSON data document into tables of a custom data builder:
//
//   {"tables": [{"name": "Orders",
//                "titles": [{"name": "No", "label": "单号", "type": "string", "length": "20"}, ...],
//                "records": [{"values": "A-1,12.5,null"}, ...]}, ...]}
//
// A type is "integer", "float", "datetime" (each with length 0) or else a string. In "values" a backslash keeps the
// comma after it in the value. A failure raises and keeps what has been loaded until then.
#pragma once

#include <QString>

#include "platform/text.h"

namespace qv {

class TQvCustDataBuilder;

void LoadJSONTables(TQvCustDataBuilder& builder, const QString& document);
/// The document is one table object; an empty table name leaves the naming to it.
void LoadJSONTable(TQvCustDataBuilder& builder, const TText& tableName, const QString& document);

}  // namespace qv
