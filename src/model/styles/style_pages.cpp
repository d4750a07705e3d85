// What every style does while it prepares: it hands finished pages over and shows its progress.
#include "model/report.h"
#include "model/styles/auto_merge.h"
#include "model/styles/progress_window.h"
#include "model/styles/style.h"
#include "platform/application.h"

namespace qv {

TProgressWindowFactory& ProgressWindowFactory() {
    static TProgressWindowFactory factory;
    return factory;
}

void TQvStyle::StartPrepare() {
    FHasAutoMerge = HasAutoMergeCells(Report);
    RequireValidBands();
    Execute();
}

void TQvStyle::RequireValidBands() {
    CheckBands();
    // Bands out of order build no pages: the caller hears of it as of any other failure, and the user once.
    if (NeedsValidBands() && !Validate(false)) {
        throw EError(kBadBandsMessage);
    }
}

void TQvStyle::BeginPage() {
    Report.NextPageNumber(!NumbersFinalPages);
}

void TQvStyle::AddPage(TQvReport& page) {
    if (Report.GetFlag(IfCalcAfterPage)) {
        page.CalcAll();
    }
    FinishPage(page);
    // By index: calculating a sub-page can add more.
    for (int i = 0; i < page.PageCount(); ++i) {
        TQvReport& subPage = page.GetPage(i);
        subPage.TemplateReport = page.TemplateReport;
        page.State |= kStatePreparing;
        subPage.State |= kStatePreparing;
        subPage.CalcAll();
        subPage.UpdateAllRows();
        FinishPage(subPage);
    }
}

void TQvStyle::FinishPage(TQvReport& page) {
    if (FHasAutoMerge) {
        MergeEqualCells(page);
    }
    AfterPage(page);
    StepProgress();
    Report.PreparedPages.emplace_back(page, false);
}

void TQvStyle::AfterPage(TQvReport& /*page*/) {}

bool TQvStyle::IsStopped() const {
    return Report.Stopped || Report.TopReport().Stopped;
}

void TQvStyle::BeginProgress() {
    if (ShowProgress && ProgressWindowFactory()) {
        FProgress = ProgressWindowFactory()();
        FProgress->Start(Report);
    }
}

void TQvStyle::StepProgress() {
    if (FProgress) {
        FProgress->StepPage();
    }
    ProcessMessages();
}

void TQvStyle::EndProgress() {
    FProgress.reset();
}

}  // namespace qv
