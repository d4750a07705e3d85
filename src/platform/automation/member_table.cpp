/*
 * Builds the one-row lists from which interface tables are written and joins them in the order
 * given.
 */
#include "platform/automation/member_table.h"

#include <stdexcept>
#include <string>

namespace qv {

TMembers member_table::Row(DISPID id, std::uint16_t kind, const char* name, std::span<const TParameter> parameters,
                           const char* parameterNames, TMember::TCall call) {
    QStringList names = QString(parameterNames).split(", ", Qt::SkipEmptyParts);
    // Names pair with parameters by place, so a mismatch stops the building of the table. Empty
    // parts are skipped, which lets an empty text stand for no parameters.
    if (names.size() != std::ssize(parameters)) {
        throw std::logic_error(std::string(name) + ": one name per parameter");
    }
    return {{id, kind, name, parameters, std::move(names), call}};
}

TMembers Joined(TMemberRows rows) {
    TMembers members;
    for (const TMembers& row : rows) {
        members.insert(members.end(), row.begin(), row.end());
    }
    return members;
}

}  // namespace qv
