// TQvPreviewForm is the print preview window of a report. It does not own the report, but clears its prepared pages
// when it goes.
#pragma once

#include <QDialog>

namespace qv {

class TPreviewPane;
class TQvReport;

class TQvPreviewForm final : public QDialog {
public:
    TQvPreviewForm();

    TPreviewPane& Pane() const { return *FPane; }
    /// Shows the report with the buttons that its preview options allow. Opening the window is the caller's part.
    void ShowReport(TQvReport& report);

    /// Stops a preparation that is running or pending.
    void done(int result) override;

private:
    void EnableFileTools(bool enabled);
    void ShowPreparing();
    void ShowPrepared();
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    TPreviewPane* FPane;
};

/// Opens a window by the report's preview options. A modal one is gone when this returns; any other frees itself.
void ShowPreviewWindow(TQvReport& report);

}  // namespace qv
