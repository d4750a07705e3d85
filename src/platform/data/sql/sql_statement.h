// Finds the parameters of an SQL text: ":name" and "?" outside quotes and comments.
#pragma once

#include <vector>

#include "platform/text.h"

namespace qv {

struct TSqlStatement {
    /// With a "?" for each parameter. Comments are gone then, because the plugins would look for parameters in them.
    QString Text;
    /// One per occurrence. The n-th parameter is "Param<n>" when it has no name of its own.
    std::vector<TText> ParamNames;
};

TSqlStatement ParseStatement(const QString& sql);

}  // namespace qv
