// The desktop's font dialog on a report font.
#pragma once

namespace qv {

struct TFont;

/// Changes name, size and style when the user confirms. The colour and the character set stay.
bool ChooseFont(TFont& font);

}  // namespace qv
