/*
 * Shows a small window with a page count, moving dots and a cancel button while a report is
 * prepared. Start remembers the report and returns at once, since show() does not wait; StepPage
 * then raises the count page by page. A timer drives the dots, and the button asks the report to
 * stop.
 */
#include "designer/dialogs/progress_form.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QTimer>

#include "designer/dialogs/controls.h"
#include "model/report.h"

namespace qv {
namespace {

constexpr int kMaxDots = 5;
constexpr int kTickMilliseconds = 300;
constexpr int kPictureSize = 32;

}  // namespace

TQvProgrForm::TQvProgrForm()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FCountLabel(NewNamed<QLabel>("Label2", "正在统计")),
      FDotsLabel(NewNamed<QLabel>("Label3", QString(kMaxDots, '.'))) {
    setWindowTitle("QVReport");
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(296, 78);
    QFont bold = font();
    bold.setBold(true);
    FDotsLabel->setFont(bold);
    auto* picture = new QLabel;
    picture->setPixmap(Icon(TIcon::Preview).pixmap(kPictureSize));

    auto* row = new QHBoxLayout(this);
    row->addWidget(picture);
    QBoxLayout& texts = AddCrossBox(*row, 1);
    QBoxLayout& heading = AddCrossBox(texts);
    heading.addWidget(NewNamed<QLabel>("Label1", "正在准备报表"));
    heading.addWidget(FDotsLabel, 1);
    texts.addWidget(FCountLabel);
    AddPushButton(*row, "BitBtn1", "取消", [this] { Cancel(); });

    auto* timer = NewNamed<QTimer>("Timer1", this);
    Connect(timer, &QTimer::timeout, [this] { Animate(); });
    timer->start(kTickMilliseconds);
}

void TQvProgrForm::Start(TQvReport& report) {
    FReport = &report;
    if (const QWidget* owner = QApplication::activeWindow()) {
        // Centres the window on the active one: an owner centred at (500, 400) less this window's
        // own centre (147, 38) puts the corner at (353, 362).
        move(owner->geometry().center() - rect().center());
    }
    show();
}

void TQvProgrForm::StepPage() {
    FCountLabel->setText(QString("已处理%1页").arg(++FPageCount));
    // Paints at once, because the new count would otherwise wait for the event loop while the
    // pages are being prepared.
    FCountLabel->repaint();
}

void TQvProgrForm::Animate() {
    // FTick runs from 0 to 4, so one to five dots appear before it starts over with one.
    FDotsLabel->setText(QString(FTick + 1, '.'));
    FTick = (FTick + 1) % kMaxDots;
}

void TQvProgrForm::Cancel() {
    // The reference is weak and is empty before Start, so it is tested before use.
    if (FReport) {
        FReport->StopPrepare();
    }
    close();
}

}  // namespace qv
