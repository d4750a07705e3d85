// TQvDesignForm: the designer's window. It edits a report in place, which it does not own, one page at a time.
// All that the user sees lies in the client panel, so that a host's control can take that over; the window still owns
// it. The duties are spread over design_form*.cpp, the commands over commands/ and the parts of the panel over window/.
#pragma once

#include <functional>
#include <memory>

#include <QDialog>
#include <QMainWindow>
#include <QPointer>

#include "designer/commands/command.h"
#include "designer/undo/undo_history.h"
#include "model/designer_link.h"

namespace qv {

class TCommandBars;
class TDesignArea;
class TFormatTools;
class TFormulaBox;
class TQvEditorForm;
class TQvReportCell;
class TToolWindows;

enum class TDesignerMode {
    Window,
    /// In a host's control, which does the opening, previewing and printing itself.
    Embedded,
    /// On one prepared page of the preview.
    PreviewPage,
};

class TQvDesignForm final : public QDialog, public TQvDesigner, public TQvDesignWindow {
public:
    explicit TQvDesignForm(TDesignerMode mode = TDesignerMode::Window);
    ~TQvDesignForm() override;

    // ---- The window (design_form.cpp) ----
    bool ShowModal() override;
    void SetWindowVisible(bool visible) override;
    void KeepOpen() override;
    /// Starts a session on the attached report: no undo steps, nothing modified. Showing the window does it.
    void FormShow();
    /// Closes the window, unless the user wants to stay with unsaved changes.
    void reject() override;
    bool EditingPreviewPage() const { return FMode == TDesignerMode::PreviewPage; }
    /// Runs what the user asked for in this designer's context, shows a failure, and brings all tools up to date.
    void Perform(const std::function<void()>& action);

    QMainWindow& PanelDsgClient() const { return *FClient; }
    TQvWorkSpace& WorkSpace() const;
    TDesignArea& Area() const { return *FArea; }
    TCommandBars& Bars() const { return *FBars; }
    TFormatTools& FormatTools() const { return *FFormatTools; }
    TFormulaBox& FormulaBox() const { return *FFormulaBox; }
    TToolWindows& ToolWindows() const { return *FToolWindows; }
    QAction& Command(std::string_view name) const { return (*FCommands)[name]; }

    // ---- The report and its pages (design_form_pages.cpp) ----
    void AttachReport(TQvReport* report) override;
    /// The attached report, else the work space's own page.
    TQvReport& GetReport() const;
    /// The page that is shown.
    TQvReport& Page() const;
    int PageIndex() const;
    /// An index outside the pages is ignored.
    void SetPageIndex(int index);
    /// Lists the pages anew and shows this one.
    void ShowPages(TQvReport& page);
    /// Lets `load` put another document into the report, and starts afresh on that.
    void ReplaceDocument(const std::function<void(TQvReport&)>& load);
    /// Lets `run` prepare the report, which loads its template anew, and then returns to the page.
    void RunReport(const std::function<void(TQvReport&)>& run);
    void DialogMoved() override;

    // ---- Changes (design_form_editing.cpp) ----
    bool GetModified() const override;
    void SetModified(bool modified) override;
    TUndoHistory& History() { return FHistory; }
    void SaveUndoSnapshot(const QString& description);
    /// For a change that a dialog may cancel: `change` answers whether it changed the page, which is then a step.
    void ChangeWithUndo(const QString& description, const std::function<bool()>& change);
    /// Before typing changes a cell's text. The first change of one edit of the cell records a step, so that an undo
    /// takes the typing back, and no other undo loses it.
    void BeforeTyping(const TQvReportCell& cell);
    /// The edit of a cell's text is over: typing into it again is a step of its own.
    void EndTyping() { FTyping = {}; }
    void SaveUndo(TQvUndoKind kind) override;
    void SaveUndo(TQvUndoKind kind, std::span<TQvView* const> objects);
    void ApplyUndo(TUndoHistory::TDirection direction);
    void BeforeChange() override;
    void AfterChange() override;

    // ---- The selection (design_form_editing.cpp) ----
    std::vector<TQvView*> GetSelection() const override;
    /// Selects these objects and nothing else.
    void SelectObjects(const std::vector<TQvView*>& objects);
    void SelectByName(const TText& name) override;
    /// The current grid cell, else the one selected object when that is a cell.
    TQvReportCell* ActiveCell() const;
    /// Back to the select tool, with no object selected.
    void CancelTool();
    void EditSelected() override;
    void ShowEditor(TQvView* view) override;
    TText PickDataField() override;
    TText EditExpression() override;

    // ---- Tools and status (design_form_tools.cpp) ----
    TQvReportCtrl& GetWorkSpace() override;
    QToolBar& GetObjectsBar() override;
    QAction& GetSelectTool() override;
    QAction& GetPaletteButton2() override;
    TSize GetDefaultObjectSize() const override;
    void RedrawPage() override;
    void UpdateTools() override;
    void UpdateStatus() override;
    void ShowFieldBrowser(bool show);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void BuildClient();
    void BindWorkSpace();
    void ApplyMode();
    void LoadPage(TQvReport& page);
    void FollowReloadedReport();
    void UpdateCommands();
    void UpdateUndoCommands();
    void UpdateCaption();

    const TDesignerMode FMode;
    TWeakRef<TQvReport> FAttachedReport;
    /// In the order of the tabs.
    std::vector<TWeakRef<TQvReport>> FPages;
    TUndoHistory FHistory;
    /// The cell whose typing the newest step takes back, while no other step has come since.
    struct {
        const TQvReportCell* Cell = nullptr;
        std::uint64_t Steps = 0;
    } FTyping;
    /// While the report is prepared its pages come and go, and nothing may look at them.
    bool FRunning = false;

    // The widgets belong to the client panel, which a host's window can take down with it.
    QPointer<QMainWindow> FClient;
    TDesignArea* FArea = nullptr;
    TFormulaBox* FFormulaBox = nullptr;
    std::unique_ptr<TCommandSet> FCommands;
    std::unique_ptr<TFormatTools> FFormatTools;
    std::unique_ptr<TCommandBars> FBars;
    std::unique_ptr<TToolWindows> FToolWindows;
    std::unique_ptr<TQvEditorForm> FEditor;  // made at its first use
};

}  // namespace qv
