// TQvProgrForm: the window that counts the pages while a style prepares them. The style owns it.
#pragma once

#include <QDialog>

#include "model/styles/progress_window.h"
#include "platform/weak_ref.h"

class QLabel;

namespace qv {

/// While it is shown, the user cannot work in the program's other windows.
class TQvProgrForm : public QDialog, public TQvProgressWindow {
public:
    TQvProgrForm();

    void Start(TQvReport& report) override;
    void StepPage() override;

private:
    void Animate();
    void Cancel();

    TWeakRef<TQvReport> FReport;
    int FPageCount = 0;
    int FTick = 0;
    QLabel* FCountLabel;
    QLabel* FDotsLabel;
};

}  // namespace qv
