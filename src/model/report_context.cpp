/*
 * Keeps one process-wide record of the report, view and pages being worked on, and a running flag,
 * which the functions here read and set. Setters overwrite without remembering, so nested work has
 * to save the old value and put it back.
 */
#include "model/report_context.h"

#include "model/report.h"

namespace qv {
namespace {

// Weak references: the record owns nothing, and readers must expect null.
struct TContext {
    TWeakRef<TQvReport> Report;
    TWeakRef<TQvView> Object;
    TWeakRef<TQvReport> DialogPage;
    TWeakRef<TQvReport> Loading;
    bool Running = false;
};

TContext& Context() {
    // Made on the first call, whichever function makes it.
    static TContext context;
    return context;
}

}  // namespace

TQvReport* CurReport() {
    return Context().Report.Get();
}

void SetCurReport(TQvReport* report) {
    Context().Report = report;
}

TQvView* CurrentObject() {
    return Context().Object.Get();
}

void SetCurrentObject(TQvView* view) {
    Context().Object = view;
}

TQvReport* CurrentDialogPage() {
    return Context().DialogPage.Get();
}

void SetCurrentDialogPage(TQvReport* page) {
    Context().DialogPage = page;
}

TQvReport* LoadingReport() {
    return Context().Loading.Get();
}

void SetLoadingReport(TQvReport* page) {
    Context().Loading = page;
}

bool RunMode() {
    return Context().Running;
}

void SetRunMode(bool running) {
    Context().Running = running;
}

}  // namespace qv
