#include "export/progress_form.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "platform/application.h"
#include "widgets/dialog_form.h"
#include "widgets/icons.h"

namespace qv {
namespace {

constexpr int kPictureSize = 32;
constexpr int kBarWidth = 260;
// Painting the window for every row would take longer than exporting the row.
constexpr int kRowRefreshMilliseconds = 40;

/// A bar whose range is empty would show as busy.
void SetBarTotal(QProgressBar& bar, int total) {
    bar.setRange(0, std::max(total, 1));
}

}  // namespace

TQvExportProgrForm::TQvExportProgrForm()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FStatus(NewNamed<QLabel>("Label1", "正在预处理...", this)),
      FObjectCaption(NewNamed<QLabel>("Label2", "处理对象数:", this)),
      FObjectCount(NewNamed<QLabel>("CntLab", "0", this)),
      FPageCaption(NewNamed<QLabel>("Label4", "当前页进度", this)),
      FPageBar(NewNamed<QProgressBar>("PrgBarPg", this)),
      FOverallBar(NewNamed<QProgressBar>("PrgBarAll", this)) {
    setWindowTitle("QVReport - 正在导出报表");
    QFont bold = FObjectCount->font();
    bold.setBold(true);
    FObjectCount->setFont(bold);
    FOverallBar->setMinimumWidth(kBarWidth);

    auto* picture = NewNamed<QLabel>("Image1", this);
    picture->setPixmap(Icon(TIcon::SaveAs).pixmap(kPictureSize));
    auto* abort = NewNamed<QPushButton>("BitBtn1", "中止", this);
    connect(abort, &QPushButton::clicked, this, [this] { Abort(); });

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(picture, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(FStatus, 0, 1, 1, 2);
    layout->addWidget(FObjectCaption, 1, 1);
    layout->addWidget(FObjectCount, 1, 2);
    layout->addWidget(FPageCaption, 2, 1);
    layout->addWidget(FPageBar, 2, 2);
    layout->addWidget(NewNamed<QLabel>("Label5", "全部进度", this), 3, 1);
    layout->addWidget(FOverallBar, 3, 2);
    layout->addWidget(abort, 4, 2, Qt::AlignRight);
}

void TQvExportProgrForm::SetCompact() {
    for (QWidget* widget : std::initializer_list<QWidget*>{FObjectCaption, FObjectCount, FPageCaption, FPageBar}) {
        widget->hide();
    }
}

void TQvExportProgrForm::Start(int pageTotal, bool& cancelFlag) {
    FCancelFlag = &cancelFlag;
    FPageTotal = pageTotal;
    FObjectTotal = 0;
    SetBarTotal(*FOverallBar, pageTotal);

    // A window without parent gets no input while a modal one, such as the preview, is open.
    setWindowModality(QApplication::activeModalWidget() ? Qt::ApplicationModal : Qt::NonModal);
    adjustSize();
    if (const QWidget* mainWindow = QApplication::activeWindow()) {
        move(mainWindow->geometry().center() - rect().center());
    }
    show();
    repaint();
}

void TQvExportProgrForm::BeginPage(int pageNo, int rowCount) {
    FStatus->setText(QString("正在处理第%1/%2页").arg(pageNo).arg(FPageTotal));
    FOverallBar->setValue(pageNo);
    FObjectCount->setNum(FObjectTotal);
    FRowTotal = rowCount;
    // The page bar keeps to the clock of the row refreshes, which runs on over the page starts: where pages are
    // shorter than it, the bar still shows rows rather than the start of each page.
    if (!FSinceShown.isValid() || FSinceShown.hasExpired(kRowRefreshMilliseconds)) {
        ShowPageProgress(0);
    }
    ProcessMessages();
}

void TQvExportProgrForm::SetPageProgress(int row) {
    if (!FSinceShown.isValid() || FSinceShown.hasExpired(kRowRefreshMilliseconds)) {
        ShowPageProgress(row);
        FSinceShown.start();
    }
    ProcessMessages();
}

void TQvExportProgrForm::ShowPageProgress(int row) {
    SetBarTotal(*FPageBar, FRowTotal);
    FPageBar->setValue(row);
    FObjectCount->setNum(FObjectTotal);
}

void TQvExportProgrForm::closeEvent(QCloseEvent* event) {
    // Only the user closes the window, from its title bar or through the window manager: that stops the export as
    // 中止 does. The export frees the window at its end without closing it, and leaves the flag alone.
    if (FCancelFlag) {
        *FCancelFlag = true;
    }
    QWidget::closeEvent(event);
}

void TQvExportProgrForm::Abort() {
    if (FCancelFlag) {
        *FCancelFlag = true;
    }
    hide();
}

}  // namespace qv
