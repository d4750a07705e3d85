// The passes over a report's prepared pages after its style has made them, in the order in which they run.
#pragma once

namespace qv {

class TQvPreparedPage;
class TQvReport;

/// Whether a second pass calculates again the page-number cells of the pages that are being made: those of a report
/// that asks for one, and those that come into such a report's pages.
bool SecondPassFollows();

/// Whether the page-number cells of this page being made are calculated again later, by a second pass or when the page
/// ends, after the record they read has gone by.
bool PageNumbersCalculatedAgain(const TQvReport& page);

/// Says whether one follows for as long as it lives.
class [[nodiscard]] TSecondPassScope {
public:
    explicit TSecondPassScope(bool follows);
    ~TSecondPassScope();
    TSecondPassScope(const TSecondPassScope&) = delete;
    TSecondPassScope& operator=(const TSecondPassScope&) = delete;

private:
    bool FPrevious;
};

/// Calculates the grid cells that show the page number or the number of pages again.
void CalcPageNumberRows(TQvReport& page);

/// Whether a cell of the page shows the page number or the number of pages, and waits for them.
bool AwaitsPageNumbers(const TQvReport& page);

/// For a stored page whose page numbers are final without a second pass: its page-number cells keep their values.
void FreezePageNumbers(TQvPreparedPage& stored, const TQvReport& report);

/// Puts up to `Columns` pages side by side on the first of them, as many as fit; returns how many of the merged pages
/// begin with one of the first `ownPages`.
int MergeColumnPages(TQvReport& report, int ownPages);

/// Calculates the cells that show the page number or the number of pages again, now that both are known.
void SecondPass(TQvReport& report);

/// Without a second pass, gives the page-number cells of pages set side by side the number of their sheet and the
/// number of sheets, as the header and footer count them, now that the sheets are made; the cells keep these values.
void NumberSheets(TQvReport& report);

/// Cuts the last page's paper to its content.
void FitLastPageHeight(TQvReport& report);

/// Gives the first pages their copies of the report's header and footer; the others have their sub-page's.
void AddHeadersAndFooters(TQvReport& report, int ownPages);

}  // namespace qv
