// TPreviewPane is a preview between its tool bar and its status bar: all that the preview window and the viewer control
// have in common. It owns the three; its owner chooses which tools the bar has, and in which order.
#pragma once

#include <functional>
#include <map>
#include <span>

#include <QWidget>

#include "model/options.h"
#include "widgets/events.h"

class QLabel;
class QMenu;
class QToolBar;

namespace qv {

class TQVFloatEdit;
class TQvCustomComboBox;
class TQvPreview;

// clang-format off
enum class TPreviewTool {
    Open, Save, ExportPdf, ExportExcel, PageSetup, EditPage, Print, PrintPage, PrintDoubleSided, Cancel,
    FitPage, ZoomIn, ZoomOut, FirstPage, PriorPage, NextPage, LastPage, Close,
    // No buttons:
    ZoomBox, PageBox, Separator,
};
// clang-format on

class TPreviewPane final : public QWidget {
public:
    /// `tools` must hold both boxes.
    explicit TPreviewPane(std::span<const TPreviewTool> tools, QWidget* parent = nullptr);

    TQvPreview& Preview() const { return *FPreview; }
    QToolBar& ToolBar() const { return *FToolBar; }
    /// The action of a button, whether it is on the bar or not.
    QAction& Action(TPreviewTool tool) const { return *FActions.at(tool); }
    /// Shows exactly the buttons of the set; the one that closes is not among them and stays.
    void ShowButtons(const TQvPreviewButtons& buttons);

    /// Does what a click on the button does, but raises a failure instead of showing it.
    void Execute(TPreviewTool tool);

    /// Wraps whatever the user starts from the bar, for an owner that must stay alive meanwhile.
    std::function<void(const TNotifyEvent& command)> OnCommand = [](const TNotifyEvent& command) { command(); };
    TNotifyEvent OnClose;
    // These follow the pane's own handling of the preview's events.
    TNotifyEvent AfterPageChanged;
    TNotifyEvent OnShowReport;
    TNotifyEvent OnPrepareEnd;

private:
    void CreateActions();
    void CreateBoxes();
    QWidget* CreateStatusBar();
    QMenu* CreateSaveMenu();
    QMenu* CreateExcelMenu();
    QAction* NewAction(const char* name, const QString& caption, TNotifyEvent command);
    void AddTool(TPreviewTool tool);
    void FollowPreview();

    void Print();
    void PrintPage();
    void Cancel();
    void StepZoom(int step);
    void ApplyZoomBox();
    void ShowZoom();
    bool PageBoxKey(const QKeyEvent& event);
    void ShowPageStatus();
    bool eventFilter(QObject* watched, QEvent* event) override;

    TQvPreview* FPreview;
    QToolBar* FToolBar;
    TQvCustomComboBox* FZoomBox;
    TQVFloatEdit* FPageBox;
    QLabel* FStatus;
    std::map<TPreviewTool, QAction*> FActions;
};

}  // namespace qv
