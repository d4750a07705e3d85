#include "engine/data/registration.h"

#include "engine/data/database_objects.h"
#include "engine/data/lookup_control.h"
#include "engine/data/query_objects.h"
#include "engine/data/table_objects.h"

namespace qv {

void RegisterDataObjects() {
    RegisterAddInNonVisual(TQvDBLookupControl::kClass, "QV_DBLOOKUPCONTROL", "DBLookup");
    RegisterAddInNonVisual(TQvBDEDatabase::kClass, "QV_BDEDBCONTROL", "Database");
    RegisterAddInNonVisual(TQvBDETable::kClass, "QV_BDETABLECONTROL", "Table");
    RegisterAddInNonVisual(TQvBDEQuery::kClass, "QV_BDEQUERYCONTROL", "Query");
    RegisterAddInNonVisual(TQvADODatabase::kClass, "QV_ADODBCONTROL", "InsertDB");
    RegisterAddInNonVisual(TQvADOTable::kClass, "QV_ADOTABLECONTROL", "InsertTable");
    RegisterAddInNonVisual(TQvADOQuery::kClass, "QV_ADOQUERYCONTROL", "InsertQuery");
}

}  // namespace qv
