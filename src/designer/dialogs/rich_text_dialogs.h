// The editors of the page header and footer and of a rich-text cell. Both work on copies and answer true for OK.
#pragma once

namespace qv {

class TQvPgHeadFoot;
class TQvReport;
class TRichText;

bool EditHeaderFooter(TQvPgHeadFoot& header, TQvPgHeadFoot& footer);
/// The page gives the expression builder its names.
bool EditRichText(TRichText& text, TQvReport* page);

}  // namespace qv
