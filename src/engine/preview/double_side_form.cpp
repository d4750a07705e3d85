#include "engine/preview/double_side_form.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include "model/report.h"
#include "platform/scope_guard.h"
#include "widgets/dialog_form.h"

namespace qv {
namespace {

QPushButton* NewButton(const char* name, const QString& caption, TNotifyEvent onClick) {
    QPushButton* button = NewPushButton(caption, std::move(onClick));
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

void TQvDoubleSidePrintForm::Execute(TQvReport& report) {
    // The pages must stay the same between the two sides.
    const TScopedValue busy(report.Busy, true);
    TQvDoubleSidePrintForm form(report);
    ShowModal(form);
}

TQvDoubleSidePrintForm::TQvDoubleSidePrintForm(TQvReport& report)
    : FReport(report),
      FPrintOdd(NewButton("BtnPrintOdd", "开始发送单数页到打印机", [this] { PrintOddPages(); })),
      FOddDone(NewNamed<QCheckBox>("CB1", "单数页已经打印完毕")),
      FPrintEven(NewButton("BtnPrintEven", "开始发送双数页到打印机", [this] { PrintEvenPages(); })) {
    setWindowTitle("双面打印");
    setWindowIcon(Icon(TIcon::PrintDoubleSided));
    FOddDone->setEnabled(false);
    FPrintEven->setEnabled(false);
    connect(FOddDone, &QCheckBox::toggled, FPrintEven, &QWidget::setEnabled);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QFormLayout& front = AddGroup(*layout, {});
    front.addRow(new QLabel("请准备好纸张，然后点击下面的按扭开始打印单数页面。"));
    front.addRow(FPrintOdd);
    front.addRow(FOddDone);

    QFormLayout& back = AddGroup(*layout, {});
    back.addRow(
        new QLabel("取下打印机中未用完的纸张，然后将已经打印好的纸张向左\n"
                   "或向右翻转,使空白面朝上,重新放于打印机。(假设您正面向\n"
                   "打印机出纸口)"));
    back.addRow(new QLabel("然后,请点击下面的按扭发送双数页面到打印机。"));
    back.addRow(FPrintEven);

    auto* footer = new QHBoxLayout;
    footer->addWidget(new QLabel("总页数:"));
    footer->addWidget(NewNamed<QLabel>("PageCountLabel", QString("%1页").arg(report.PreparedPageCount())), 1);
    footer->addWidget(NewButton("Button1", "退出", [this] { reject(); }));
    layout->addLayout(footer);
}

void TQvDoubleSidePrintForm::PrintOddPages() {
    PrintSide(true);
    FPrintOdd->setEnabled(false);
    FOddDone->setEnabled(true);
}

void TQvDoubleSidePrintForm::PrintEvenPages() {
    PrintSide(false);
    ShowInfo("双数页已经完成发送到打印机");
    accept();
}

void TQvDoubleSidePrintForm::PrintSide(bool oddPages) {
    // Events run between the pages, and a second click would start a second job.
    setEnabled(false);
    const TScopeExit enable([this] { setEnabled(true); });
    FReport.PrintOddEven(oddPages);
}

}  // namespace qv
