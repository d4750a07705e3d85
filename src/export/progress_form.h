// The modeless window that shows how far an export is and lets the user abort it. The export owns it while it runs.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace qv {

class TQvExportProgrForm : public QWidget {
public:
    TQvExportProgrForm();

    /// Leaves only the overall bar, for an export that does not walk rows and cells.
    void SetCompact();
    /// Shows the window. The abort button sets `cancelFlag`, which must outlive the window.
    void Start(int pageTotal, bool& cancelFlag);
    // These two let pending events run.
    void BeginPage(int pageNo, int rowCount);
    void SetPageProgress(int row);
    void AddObjects(int count) { FObjectTotal += count; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Abort();
    void ShowPageProgress(int row);

    QLabel* FStatus;
    QLabel* FObjectCaption;
    QLabel* FObjectCount;
    QLabel* FPageCaption;
    QProgressBar* FPageBar;
    QProgressBar* FOverallBar;
    QElapsedTimer FSinceShown;
    bool* FCancelFlag = nullptr;
    int FPageTotal = 0;
    int FObjectTotal = 0;
    /// The rows of the current page.
    int FRowTotal = 0;
};

}  // namespace qv
