// The dialogs that name and create pages.
#pragma once

#include <optional>
#include <vector>

#include "platform/text.h"

namespace qv {

class TQvReport;

/// The name that the user confirmed, which is not blank.
std::optional<TText> AskPageName(const TText& name);

/// Creates an empty report page under the parent that the user chooses and appends it to `pages`, which lists all
/// pages with the main page first. The parent owns it. None when cancelled.
TQvReport* AskNewPage(std::vector<TQvReport*>& pages, int parentIndex);

}  // namespace qv
