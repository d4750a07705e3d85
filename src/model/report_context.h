// The process-wide state against which names are resolved and views are drawn. Nothing here
// owns anything: a reference to an object that is gone reads as none.
#pragma once

#include "platform/weak_ref.h"

namespace qv {

class TQvReport;
class TQvView;

/// The report that scripts, name look-ups and the designer refer to.
TQvReport* CurReport();
void SetCurReport(TQvReport* report);

/// The view whose expression or script is being evaluated.
TQvView* CurrentObject();
void SetCurrentObject(TQvView* view);

/// The dialog page that is being run.
TQvReport* CurrentDialogPage();
void SetCurrentDialogPage(TQvReport* page);

/// The page whose record is being read; none outside a load.
TQvReport* LoadingReport();
void SetLoadingReport(TQvReport* page);

/// True while reports are prepared, previewed or printed; false while the designer edits.
bool RunMode();
void SetRunMode(bool running);

/// Sets one of the references above and puts the earlier one back when it goes.
template <class T, T* (*Get)(), void (*Set)(T*)>
class TContextGuard {
public:
    explicit TContextGuard(T* value) : FPrevious(Get()) { Set(value); }
    TContextGuard(const TContextGuard&) = delete;
    TContextGuard& operator=(const TContextGuard&) = delete;
    ~TContextGuard() { Set(FPrevious.Get()); }

private:
    TWeakRef<T> FPrevious;
};

using TCurReportGuard = TContextGuard<TQvReport, CurReport, SetCurReport>;
using TCurrentObjectGuard = TContextGuard<TQvView, CurrentObject, SetCurrentObject>;
using TDialogPageGuard = TContextGuard<TQvReport, CurrentDialogPage, SetCurrentDialogPage>;
using TLoadingReportGuard = TContextGuard<TQvReport, LoadingReport, SetLoadingReport>;

class TRunModeGuard {
public:
    explicit TRunModeGuard(bool running) : FPrevious(RunMode()) { SetRunMode(running); }
    TRunModeGuard(const TRunModeGuard&) = delete;
    TRunModeGuard& operator=(const TRunModeGuard&) = delete;
    ~TRunModeGuard() { SetRunMode(FPrevious); }

private:
    bool FPrevious;
};

}  // namespace qv
