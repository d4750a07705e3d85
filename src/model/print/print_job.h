// Sends prepared pages of a report to the printer. Pages that need another paper go into a further job of the
// spooler; whatever is not finished when the object goes is aborted.
#pragma once

#include "model/report.h"

namespace qv {

class TPrintJob {
public:
    /// Binds the report's printer and begins the job; raises when there is no printer.
    explicit TPrintJob(TQvReport& report);
    ~TPrintJob();
    TPrintJob(const TPrintJob&) = delete;
    TPrintJob& operator=(const TPrintJob&) = delete;

    /// Whether a page whose paper is not the job's begins a new job, or is scaled onto the job's paper.
    enum class TPaperRule { Keep, FollowPage, AlwaysNew };

    /// False, with nothing printed, when the user has cancelled.
    bool PrintPage(int index, TPaperRule rule);
    void PrintBlankPage();
    void Finish();

private:
    struct TPaper {
        int Code;
        TPrinterOrientation Orientation;
        TSize CustomSize;

        bool operator==(const TPaper&) const = default;
    };

    static TPaper PaperOf(const TQvReport& page);
    void Begin(TQvReport& paperSource);
    void RestartOnPagePaper();
    void StartSheet();

    TQvReport& FReport;
    TQvReport FPage;
    TPaper FPaper{};
    bool FHasSheets = false;
};

}  // namespace qv
