// The dialogs of a connection: the editor of its string, and the login. Neither shows a password.
#pragma once

#include "platform/data/sql/connection_params.h"
#include "platform/text.h"

namespace qv {

/// Changes the connection string when the user confirms. Settings without a field of their own stay.
bool EditConnectionText(const TText& databaseName, QString& text);
/// Puts the user's name and password into the parameters; false when cancelled.
bool AskLogin(const TText& databaseName, TConnectionParams& params);

}  // namespace qv
