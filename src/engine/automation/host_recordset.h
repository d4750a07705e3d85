// Data sets over a host's recordset, which is any dispatch object with the usual members:
//
//   Fields (Count, Item(i) with Name, Value and optionally Type), BOF, EOF, MoveFirst, MoveNext,
//   for writing AddNew and Update, and optionally State, Open and Bookmark.
//
// The values are copied when the data set opens, so reports never move the host's cursor; a posted edit is written
// back. Each data set holds a counted reference to its recordset.
#pragma once

#include <memory>

#include "platform/automation/dispatch_client.h"
#include "platform/data/data_set.h"

namespace qv {

/// No object for Null or a null reference; raises for any other value that is no object.
TDispatch RecordsetIn(const VARIANT& value);

/// An open data set with all records.
std::unique_ptr<TDataSet> OpenRecordset(const TDispatch& recordset);

/// An open data set whose one field is that blob, of the recordset's current record; without a record when the
/// recordset has none.
std::unique_ptr<TDataSet> OpenBlobField(const TDispatch& recordset, const TText& fieldName);

}  // namespace qv
