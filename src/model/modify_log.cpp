/*
 * Gives checked access to the change records by index.
 */
#include "model/modify_log.h"

#include "platform/errors.h"

namespace qv {

const TQvModifyLog& TQvModifyLogList::GetItem(int index) const {
    return CheckedAt(FItems, index);
}

void TQvModifyLogList::Delete(int index) {
    // Raises first, since erase checks nothing.
    CheckedAt(FItems, index);
    FItems.erase(FItems.begin() + index);
}

}  // namespace qv
