// The dialog for a page's printer, paper, margins, options and background.
#pragma once

namespace qv {

class TQvReport;

/// True for OK. Cancel puts printer and paper back; a background picture that was confirmed meanwhile stays.
/// In the preview the options that concern designing are disabled.
bool EditPageOptions(TQvReport& page, bool inPreview);

}  // namespace qv
