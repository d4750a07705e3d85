// The dialogs of the two kinds of cell that show a sub-page. Both answer true for OK.
#pragma once

namespace qv {

class TQVReportView;
class TQVSubReport;

bool EditSubReportCell(TQVSubReport& cell);
bool EditReportViewCell(TQVReportView& cell);

}  // namespace qv
