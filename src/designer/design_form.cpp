/*
 * Builds the designer's window, starts and ends an editing session, and gives user actions a
 * common frame. The constructor makes the parts, connects the work space's callbacks and adapts
 * the commands to the mode; FormShow then resets the state for a session. Perform surrounds an
 * action with the steps that finish pending edits before it and refresh the display after it. Keys
 * in the work space arrive through eventFilter and go to HandleWorkSpaceKey. FRunning is the
 * shared guard that makes both Perform and eventFilter stand aside.
 */
#include "designer/design_form.h"

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QVBoxLayout>

#include "designer/commands/file_commands.h"
#include "designer/commands/keyboard.h"
#include "designer/editors/editor_form.h"
#include "designer/window/command_bars.h"
#include "designer/window/design_area.h"
#include "designer/window/format_tools.h"
#include "designer/window/formula_box.h"
#include "designer/window/layout_store.h"
#include "designer/window/tool_windows.h"
#include "designer/workspace/work_space.h"
#include "model/report.h"
#include "model/report_context.h"
#include "platform/files.h"

namespace qv {
namespace {

// The size the window returns to when it is no longer maximised.
constexpr QSize kRestoredSize(1200, 800);

}  // namespace

TQvDesignForm::TQvDesignForm(TDesignerMode mode) : FMode(mode), FClient(new QMainWindow) {
    setObjectName("TQvDesignForm");
    setWindowTitle("报表编辑器");
    setWindowFlags(Qt::Window);
    const QString& iconFile = DesignerSettings().IconFile;
    setWindowIcon(FileExists(iconFile) ? QIcon(iconFile) : Icon(TIcon::Application));
    resize(kRestoredSize);

    FClient->setObjectName("PanelDsgClient");
    // A QMainWindow is a window of its own by default; this flag lets it sit in the layout as an
    // ordinary child.
    FClient->setWindowFlags(Qt::Widget);
    FClient->setAutoFillBackground(true);  // whatever colour the control around it has
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(FClient);

    // BuildClient must come first, since the next two calls use the parts and commands it makes.
    // Attaching null leaves the form on the work space's own page.
    BuildClient();
    BindWorkSpace();
    ApplyMode();
    AttachReport(nullptr);
}

TQvDesignForm::~TQvDesignForm() {
    // The client is null if a host's window has already deleted it; then there is no layout left
    // to save.
    if (FClient) {
        SaveLayout(*this);
        FRunning = true;  // The parts must not call back while they go.
        delete FClient;
    }
}

// Each part receives the form while it is still incomplete, so a constructor here can reach only
// the parts created above it. The commands come first.
void TQvDesignForm::BuildClient() {
    FCommands = std::make_unique<TCommandSet>(*this, *FClient);
    FArea = new TDesignArea(*this);
    FFormulaBox = new TFormulaBox(*this);
    FToolWindows = std::make_unique<TToolWindows>(*this);
    FFormatTools = std::make_unique<TFormatTools>(*this);
    FBars = std::make_unique<TCommandBars>(*this);
}

void TQvDesignForm::BindWorkSpace() {
    TQvWorkSpace& grid = WorkSpace();
    grid.installEventFilter(this);
    grid.OnSelectChange = [this](const TQvCellList&) {
        EndTyping();
        UpdateTools();
    };
    // These two frame a change: the snapshot is taken before it, and the modified mark is set
    // after it.
    grid.BeforeDocChanged = [this](const QString& description) { SaveUndoSnapshot(description); };
    grid.AfterDocChanged = [this](const QString&) {
        SetModified(true);
        UpdateTools();
    };
    grid.BeforeCellEdited = [this](const TQvReportCell& cell) { BeforeTyping(cell); };
    grid.OnCellEdited = [this] { SetModified(true); };
    grid.OnRptStyleAreaClick = [this] { Command("NReportStyle").trigger(); };
    grid.OnMouseMove = [this](const QMouseEvent& event) {
        // The area gets the position in the work space's own coordinates, the bars get it
        // converted to the page. The comparison is exact, so holding a second button along with
        // the left one does not count as dragging.
        FArea->TrackPointer(event.position().toPoint(), event.buttons() == Qt::LeftButton);
        FBars->ShowPointer(WorkSpace().ToPage(event.position().toPoint()));
    };
    grid.OnMouseLeave = [this] { FArea->TrackPointer(std::nullopt, false); };
}

// The Window mode keeps all commands. A preview page loses those for printing and for managing
// pages by disabling, not hiding, them.
void TQvDesignForm::ApplyMode() {
    const auto hide = [this](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            Command(name).setVisible(false);
        }
    };
    if (FMode == TDesignerMode::Embedded) {
        hide({"FileOpen", "NPreview", "NPrint"});
    } else if (EditingPreviewPage()) {
        hide({"NPageHF", "NReportStyle"});
        for (const char* name : {"NPreview", "NPrint", "NPrintCon", "NAddPage", "NAddDlg", "N37", "NDelPage", "N69"}) {
            Command(name).setEnabled(false);
        }
    }
}

bool TQvDesignForm::ShowModal() {
    // The guard lasts until the modal loop has returned, so the whole session runs under it.
    const TRunModeGuard designing(false);
    setWindowState(Qt::WindowMaximized);
    FormShow();
    // The qualifier is needed: a plain ShowModal would call this method again.
    return qv::ShowModal(*this);
}

void TQvDesignForm::SetWindowVisible(bool visible) {
    // Only the change from hidden to visible starts a session; a window already showing keeps its
    // undo steps.
    if (visible && !isVisible()) {
        FormShow();
    }
    setVisible(visible);
}

void TQvDesignForm::KeepOpen() {
    Command("FileExit").setEnabled(false);
    setResult(Rejected);
}

void TQvDesignForm::FormShow() {
    FHistory.Clear();
    SetModified(false);
    GetReport().TopReport().ComponentModified = false;
    SetRunMode(false);
    WorkSpace().NewObjectFont.Name = "宋体";
    WorkSpace().NewObjectFont.SetSize(10);
    FToolWindows->ShowInspector(true);
    ShowFieldBrowser(true);
    // Comes after the defaults above, so the host's settings can replace them.
    ApplyHostSettings(*this);
    CancelTool();
    WorkSpace().setFocus();
}

void TQvDesignForm::reject() {
    // Stays Undecided when Perform returns early or the question fails, and the window then
    // remains open. Asking inside Perform commits pending typing first, so that it counts among
    // the changes.
    TUnsavedChanges changes = TUnsavedChanges::Undecided;
    Perform([&] {
        changes = AskAboutChanges(*this, EditingPreviewPage() ? "退出前需保存对预览页面的修改吗?" : kSaveBeforeExit);
    });
    if (changes != TUnsavedChanges::Undecided) {
        SetPageIndex(0);
        done(changes == TUnsavedChanges::Kept ? Accepted : Rejected);
    }
}

void TQvDesignForm::Perform(const std::function<void()>& action) {
    if (FRunning) {
        return;
    }
    // The host, or another designer, may have worked on something else since the last command.
    FollowReloadedReport();
    SetCurReport(&GetReport().TopReport());
    GetReport().BindParser();
    SetRunMode(false);
    // A failure is reported here and does not leave the method, so the refresh below runs in
    // either case. Pending text is committed inside as well, before the action, which thus works
    // on the current content.
    RunReportingErrors([&] {
        WorkSpace().StopEditing();
        FFormulaBox->Commit();
        action();
    });
    WorkSpace().AdjustSize();
    RedrawPage();
    UpdateTools();
}

bool TQvDesignForm::eventFilter(QObject* watched, QEvent* event) {
    // The type comes first: other events still arrive while a host deletes the work space with its window.
    if (event->type() != QEvent::KeyPress || FRunning || watched != &WorkSpace()) {
        return QDialog::eventFilter(watched, event);
    }
    // While a cell is being edited the answer is false, and the key takes its normal way.
    return !WorkSpace().EditCell() && HandleWorkSpaceKey(*this, static_cast<QKeyEvent&>(*event));
}

// The base class is deliberately not called: QDialog would close on Escape and press a default
// button on Enter.
void TQvDesignForm::keyPressEvent(QKeyEvent* event) {
    // Escape leaves the tool, not the window.
    if (event->key() == Qt::Key_Escape) {
        CancelTool();
    }
}

}  // namespace qv
