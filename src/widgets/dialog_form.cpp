/*
 * Builds the frame of a dialog, a stretching body above a row of buttons, and lets OK close it
 * only after a successful commit. The OK button calls accept, which runs Commit under the error
 * reporter and goes on to QDialog::accept when the result is true. ShowModal first moves the
 * button row to the end of the tab order, because derived constructors fill the body after the row
 * was made. Buttons from the two factory functions run their handlers through Fire.
 */
#include "widgets/dialog_form.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

#include "platform/prompts.h"

namespace qv {
namespace {

void ConnectClick(QAbstractButton& button, TNotifyEvent onClick) {
    // The button is also the context object, so the connection and the handler stored in it end
    // with the button.
    QObject::connect(&button, &QAbstractButton::clicked, &button, [onClick = std::move(onClick)] { Fire(onClick); });
}

}  // namespace

// The parts start without a parent. The layouts installed below hand them to the dialog, which
// then deletes them.
TDialogForm::TDialogForm(const QString& caption, QWidget* parent)
    : QDialog(parent),
      FBody(new QVBoxLayout),
      FButtonRow(new QWidget),
      FExtraButtons(new QHBoxLayout),
      FOkButton(NewPushButton("确定", [this] { accept(); })),
      FCancelButton(NewPushButton("取消", [this] { reject(); })) {
    setWindowTitle(caption);
    setWindowIcon(Icon(TIcon::Application));
    FOkButton->setObjectName("OkCmd");
    FCancelButton->setObjectName("CancelCmd");

    auto* buttons = new QHBoxLayout(FButtonRow);
    buttons->setContentsMargins({});
    buttons->addLayout(FExtraButtons);
    // The stretch keeps the extra buttons at the left and pushes OK and Cancel to the right.
    buttons->addStretch();
    buttons->addWidget(FOkButton);
    buttons->addWidget(FCancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(FBody, 1);
    layout->addWidget(FButtonRow);
    FOkButton->setDefault(true);
}

bool TDialogForm::ShowModal() {
    PutButtonsLast();
    // The qualifier picks the free function; the plain name would find this method.
    return qv::ShowModal(*this);
}

void TDialogForm::PutButtonsLast() {
    // A child that joins its window comes last in the tab order, which is where the buttons belong.
    FButtonRow->setParent(nullptr);
    layout()->addWidget(FButtonRow);
    // Taking the parent away hid the row, and joining the layout again does not undo that by
    // itself.
    FButtonRow->show();
}

QPushButton& TDialogForm::AddButton(const QString& caption, TNotifyEvent onClick) {
    QPushButton* button = NewPushButton(caption, std::move(onClick));
    FExtraButtons->addWidget(button);
    return *button;
}

void TDialogForm::accept() {
    // Stays false when Commit raises, so an exception counts as a refusal.
    bool committed = false;
    RunReportingErrors([&] { committed = Commit(); });
    if (committed) {
        QDialog::accept();
    }
}

QFormLayout& AddGroup(QBoxLayout& layout, const QString& title) {
    auto* group = new QGroupBox(title);
    layout.addWidget(group);
    // Constructed on the group, the layout belongs to it, and the returned reference is valid as
    // long as the group lives.
    return *new QFormLayout(group);
}

QFormLayout& AddRows(QBoxLayout& layout) {
    auto* rows = new QFormLayout;
    layout.addLayout(rows);
    return *rows;
}

QPushButton* NewPushButton(const QString& caption, TNotifyEvent onClick) {
    auto* button = new QPushButton(caption);
    ConnectClick(*button, std::move(onClick));
    return button;
}

QToolButton* NewToolButton(TIcon icon, const QString& hint, TNotifyEvent onClick) {
    auto* button = new QToolButton;
    button->setIcon(Icon(icon));
    button->setToolTip(hint);
    ConnectClick(*button, std::move(onClick));
    return button;
}

}  // namespace qv
