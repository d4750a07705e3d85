// The editors of the five kinds of style.
#pragma once

namespace qv {

/// Gives each of these kinds its editor in StylerManager().
void RegisterStyleEditors();

}  // namespace qv
