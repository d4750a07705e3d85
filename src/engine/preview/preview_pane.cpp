/*
 * Builds the tool bar, the preview and the status bar, and carries commands one way and events the
 * other. A click goes through OnCommand to Execute, which calls the preview or one of the pane's
 * own steps. The preview's events first update the zoom box, page box and status text, and the
 * page, show and prepare events are then passed on to the owner. One table of buttons gives the
 * actions their names, hints, icons and preview options. Actions and boxes must exist before tools
 * are added.
 */
#include "engine/preview/preview_pane.h"

#include <algorithm>
#include <optional>

#include <QAction>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "engine/preview/preview.h"
#include "export/export_manager.h"
#include "model/report.h"
#include "widgets/combo_box.h"
#include "widgets/dialog_form.h"
#include "widgets/float_edit.h"
#include "widgets/icons.h"

namespace qv {
namespace {

using TTool = TPreviewTool;
using enum TQvPreviewButton;

struct TButton {
    TTool Tool;
    const char* Name;
    const char* Hint;
    TIcon Icon;
    /// The preview option that shows it.
    std::optional<TQvPreviewButton> Option;
};

// CreateActions makes one action per row and ShowButtons reads the last column. Print and
// PrintDoubleSided share apsPrint, so they are shown and hidden together; a row without an option
// is left alone by ShowButtons.
constexpr TButton kButtons[] = {
    {TTool::Open, "OpenCmd", "打开文档", TIcon::Open, apsOpen},
    {TTool::Save, "SaveCmd", "保存文档", TIcon::Save, apsSave},
    {TTool::ExportPdf, "ExpPDFCmd", "导出PDF文件", TIcon::ExportPdf, apsExportPDF},
    {TTool::ExportExcel, "ExpExcelCmd", "导出Excel", TIcon::ExportExcel, apsExportXls},
    {TTool::PageSetup, "PgSetupBtn", "页面设置", TIcon::PageSetup, apsPagesetup},
    {TTool::EditPage, "EditPageCmd", "编辑本页", TIcon::EditPage, apsApplyEdit},
    {TTool::Print, "PrintBtn", "打印", TIcon::Print, apsPrint},
    {TTool::PrintPage, "PrintThisCmd", "打印本页", TIcon::PrintPage, apsPrintCur},
    {TTool::PrintDoubleSided, "PrintOnDoubleSideBtn", "双面打印...", TIcon::PrintDoubleSided, apsPrint},
    {TTool::Cancel, "CancelPrnCmd", "中止", TIcon::Stop, apsCancel},
    {TTool::FitPage, "PageSizeCmd", "调整适合页面大小", TIcon::FitPage, apsPageSize},
    {TTool::ZoomIn, "ZoomInCmd", "放大", TIcon::ZoomIn, apsZoomIn},
    {TTool::ZoomOut, "ZoomOutCmd", "缩小", TIcon::ZoomOut, apsZoomOut},
    {TTool::FirstPage, "But1", "第一页", TIcon::FirstPage, apsFirst},
    {TTool::PriorPage, "PrevPageBtn", "前一页", TIcon::PriorPage, apsPrior},
    {TTool::NextPage, "NextPageBtn", "下一页", TIcon::NextPage, apsNext},
    {TTool::LastPage, "But2", "最后一页", TIcon::LastPage, apsLast},
    {TTool::Close, "CloseBtn", "退出", TIcon::Exit, std::nullopt},
};

// Must stay in descending order, because StepZoom searches it by direction. The zoom box is filled
// in the same order, so an index in the box is also an index here.
constexpr int kZoomSteps[] = {200, 150, 100, 75, 50, 25};
constexpr int kToolIconSize = 24;
constexpr int kToolSpacing = 2;
constexpr int kBoxWidth = 72;

QString ZoomText(int percent) {
    return QString::number(percent) + '%';
}

}  // namespace

TPreviewPane::TPreviewPane(std::span<const TPreviewTool> tools, QWidget* parent)
    : QWidget(parent),
      FPreview(new TQvPreview),
      FToolBar(NewNamed<QToolBar>("ToolBar1")),
      FZoomBox(NewNamed<TQvComboBox>("ScaleComboBox")),
      FPageBox(NewNamed<TQVFloatEdit>("GotoEd")),
      FStatus(NewNamed<QLabel>("PageStatus")) {
    CreateActions();
    CreateBoxes();
    FToolBar->setIconSize({kToolIconSize, kToolIconSize});
    FToolBar->layout()->setSpacing(kToolSpacing);
    // Action() looks tools up with at(), which throws for a missing key, so the actions have to be
    // created by now. Adding a box also brings it into this widget's window, which setTabOrder
    // below needs.
    for (const TTool tool : tools) {
        AddTool(tool);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(FToolBar);
    layout->addWidget(FPreview, 1);
    layout->addWidget(CreateStatusBar());
    setFocusProxy(FPreview);
    setTabOrder(FPreview, FZoomBox);
    FollowPreview();
}

// ---- Building ----

QAction* TPreviewPane::NewAction(const char* name, const QString& caption, TNotifyEvent command) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    // Clicks pass through OnCommand so that the owner can wrap them. A direct call to Execute does
    // not take this way.
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] { Fire(OnCommand, command); });
    return action;
}

void TPreviewPane::CreateActions() {
    for (const TButton& button : kButtons) {
        // The tool is captured by value, since the action outlives the loop.
        QAction* action = NewAction(button.Name, button.Hint, [this, tool = button.Tool] { Execute(tool); });
        action->setIcon(Icon(button.Icon));
        action->setToolTip(button.Hint);
        FActions[button.Tool] = action;
    }
    Action(TTool::Save).setMenu(CreateSaveMenu());
    Action(TTool::ExportExcel).setMenu(CreateExcelMenu());
}

QMenu* TPreviewPane::CreateSaveMenu() {
    auto* menu = NewNamed<QMenu>("PopSave", this);
    const auto addFormat = [&](const char* name, const QString& caption, int filter) {
        menu->addAction(NewAction(name, caption, [this, filter] { FPreview->SaveDocument(filter); }));
    };
    addFormat("NSaveToQvr", "Zorvane 报表文档(*.qvr)", TQvPreview::kDocumentFilter);
    menu->addSeparator();
    // Item i gets filter kFirstExportFilter + i, which SaveDocument subtracts again to find the
    // item. The menu is built once, so formats registered after the pane was made are missing
    // here, though the save dialog reads the list afresh each time.
    for (int i = 0; i < ExportManager().Count(); ++i) {
        addFormat("", ExportManager().GetItem(i).Expla, TQvPreview::kFirstExportFilter + i);
    }
    return menu;
}

QMenu* TPreviewPane::CreateExcelMenu() {
    auto* menu = NewNamed<QMenu>("PopExpExcel", this);
    menu->addAction(NewAction("N2", "直接导出为Xls文档", [this] { FPreview->ExportToXls(); }));
    menu->addAction(NewAction("OLE1", "OLE方式", [this] { FPreview->ExportToExcel(); }));
    return menu;
}

void TPreviewPane::CreateBoxes() {
    for (const int percent : kZoomSteps) {
        FZoomBox->addItem(ZoomText(percent));
    }
    // Runs before OnChange is set, so selecting the initial zoom does not call back into SetZoom.
    ShowZoom();
    FZoomBox->setFixedWidth(kBoxWidth);
    FZoomBox->OnChange = [this] { ApplyZoomBox(); };

    FPageBox->SetDigits(0);
    FPageBox->SetValue(1);
    FPageBox->setAlignment(Qt::AlignCenter);
    FPageBox->setFixedWidth(kBoxWidth);
    FPageBox->setToolTip("输入页码后按Enter键快速转到指定的页面");
    FPageBox->OnEnter = [this] { FPageBox->selectAll(); };
    FPageBox->OnKeyPress = [this](QKeyEvent& event) { return PageBoxKey(event); };
    FPageBox->installEventFilter(this);
}

QWidget* TPreviewPane::CreateStatusBar() {
    auto* bar = NewNamed<QStatusBar>("stBar");
    auto* progress = NewNamed<QProgressBar>("prgBar");
    bar->setSizeGripEnabled(false);
    progress->setTextVisible(false);
    // As high as the text beside it, so the status bar does not grow when the progress bar
    // appears.
    progress->setFixedHeight(FStatus->sizeHint().height());
    bar->addWidget(FStatus, 1);
    bar->addWidget(progress, 2);
    progress->hide();
    // The preview shows and hides this bar itself while it rewrites pages.
    FPreview->ProgressBar = progress;
    return bar;
}

void TPreviewPane::AddTool(TPreviewTool tool) {
    if (tool == TTool::ZoomBox) {
        FToolBar->addWidget(FZoomBox);
    } else if (tool == TTool::PageBox) {
        FToolBar->addWidget(FPageBox);
    } else if (tool == TTool::Separator) {
        FToolBar->addSeparator();
    } else {
        FToolBar->addAction(&Action(tool));
    }
    if (tool == TTool::ExportExcel) {
        // The tool bar has a button for the action only once the action is added, so this cannot
        // move up. With InstantPopup a click opens the menu of export ways; ExportToXls under
        // Execute is reached by a direct call.
        static_cast<QToolButton*>(FToolBar->widgetForAction(&Action(tool)))->setPopupMode(QToolButton::InstantPopup);
    }
}

void TPreviewPane::FollowPreview() {
    FPreview->AfterZoomChanged = [this] { ShowZoom(); };
    FPreview->AfterPageChanged = [this] {
        // Sets the page box's maximum to the present page count before the new number goes into
        // the box.
        ShowPageStatus();
        FPageBox->SetValue(FPreview->CurrentPage());
        Fire(AfterPageChanged);
    };
    FPreview->OnShowReport = [this] {
        ShowPageStatus();
        Fire(OnShowReport);
    };
    FPreview->OnPrepareEnd = [this] {
        ShowPageStatus();
        Fire(OnPrepareEnd);
    };
}

void TPreviewPane::ShowButtons(const TQvPreviewButtons& buttons) {
    for (const TButton& button : kButtons) {
        if (button.Option) {
            // Sets the visibility both ways, so a later set can bring back a button that an
            // earlier one hid.
            Action(button.Tool).setVisible(buttons[static_cast<int>(*button.Option)]);
        }
    }
}

// ---- Commands ----

void TPreviewPane::Execute(TPreviewTool tool) {
    switch (tool) {
        case TTool::Open: return FPreview->OpenDocumentDialog();
        case TTool::Save: return FPreview->SaveDocument(TQvPreview::kDocumentFilter);
        case TTool::ExportPdf: return FPreview->ExportToPDF();
        case TTool::ExportExcel: return FPreview->ExportToXls();
        case TTool::PageSetup: return FPreview->PageSetup();
        case TTool::EditPage: return FPreview->EditPage();
        case TTool::Print: return Print();
        case TTool::PrintPage: return PrintPage();
        case TTool::PrintDoubleSided: return FPreview->PrintDoubleSided();
        case TTool::Cancel: return Cancel();
        case TTool::FitPage: return FPreview->FitPage();
        // Zooming in is -1 because the larger steps have the smaller indexes.
        case TTool::ZoomIn: return StepZoom(-1);
        case TTool::ZoomOut: return StepZoom(1);
        case TTool::FirstPage: return FPreview->FirstPage();
        case TTool::PriorPage: return FPreview->PriorPage();
        case TTool::NextPage: return FPreview->NextPage();
        case TTool::LastPage: return FPreview->LastPage();
        case TTool::Close: return Fire(OnClose);
        case TTool::ZoomBox:
        case TTool::PageBox:
        case TTool::Separator: return;
    }
}

void TPreviewPane::Print() {
    // A host may delete its window, and this pane with it, while the job lets events run.
    FPreview->PrintWithDialog([pane = QPointer(this)](bool printing) {
        if (pane) {
            pane->Action(TTool::Cancel).setEnabled(printing);
            pane->Action(TTool::PrintPage).setEnabled(!printing);
            pane->Action(TTool::Close).setEnabled(!printing);
            // Paints at once: a changed state would otherwise wait for the event loop, which the
            // job may hold up.
            pane->FToolBar->repaint();
        }
    });
}

void TPreviewPane::PrintPage() {
    if (AskYesNo("您确认要打印当前页吗？")) {
        FPreview->PrintCurrentPage();
    }
}

void TPreviewPane::Cancel() {
    // One button serves a running preparation and a print job, so both are told to stop.
    FPreview->Report().StopPrepare();
    FPreview->Report().CancelPrint();
}

// ---- The zoom box and the page box ----

void TPreviewPane::StepZoom(int step) {
    // From the zoom shown, which fitting the page may have set without a listed item to match it.
    const int shown = FPreview->GetZoom();
    // Starts at the far end and skips the steps that are not beyond the zoom shown. From 80,
    // zooming in passes 25, 50 and 75 and stops at 100; zooming out passes 200, 150 and 100 and
    // stops at 75.
    int index = step < 0 ? std::ssize(kZoomSteps) - 1 : 0;
    while (index >= 0 && index < std::ssize(kZoomSteps) &&
           (step < 0 ? kZoomSteps[index] <= shown : kZoomSteps[index] >= shown)) {
        index += step;
    }
    // At 200 zooming in runs off to index -1, and at 25 zooming out runs off to 6; the zoom then
    // stays as it is.
    if (index >= 0 && index < std::ssize(kZoomSteps)) {
        FZoomBox->setCurrentIndex(index);
        ApplyZoomBox();
    }
}

void TPreviewPane::ApplyZoomBox() {
    // Text that matches no listed step gives -1 and leaves the zoom unchanged.
    if (const int index = FZoomBox->findText(FZoomBox->currentText()); index >= 0) {
        FPreview->SetZoom(kZoomSteps[index]);
    }
}

void TPreviewPane::ShowZoom() {
    // A zoom such as 83, which fitting the page can produce, has no item, so the box keeps its
    // last selection.
    if (const int index = FZoomBox->findText(ZoomText(FPreview->GetZoom())); index >= 0) {
        FZoomBox->setCurrentIndex(index);
    }
}

bool TPreviewPane::PageBoxKey(const QKeyEvent& event) {
    // False for any other key and for a number past the last page; the preview is not moved in
    // either case.
    if (!IsEnterKey(event) || FPageBox->Value() > FPreview->PageCount()) {
        return false;
    }
    // A negative value becomes 0 before it is cast and passed on.
    FPreview->GotoPage(static_cast<int>(std::max(FPageBox->Value(), 0.0)));
    FPageBox->selectAll();
    return true;
}

void TPreviewPane::ShowPageStatus() {
    const int page = FPreview->CurrentPage();
    const int count = FPreview->PageCount();
    FStatus->setText(page == TQvPreview::kNoPage ? QString() : QString(" 第%1页/共%2页").arg(page).arg(count));
    // At least 1, so the box's starting value of 1 stays in range while there are no pages.
    FPageBox->SetMax(std::max(count, 1));
}

bool TPreviewPane::eventFilter(QObject* watched, QEvent* event) {
    // Does not look at the watched object, because the filter is installed on the page box alone;
    // installed elsewhere, it would swallow clicks there too. The press is consumed so that the
    // box does not place its cursor and drop the selection.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        FPageBox->selectAll();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace qv
