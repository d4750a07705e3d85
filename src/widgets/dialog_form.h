// The base of the dialogs: a body above a row with OK and Cancel, and helpers that put labelled controls into it.
// Every widget and layout made here belongs to the dialog.
#pragma once

#include <QDialog>

#include "widgets/events.h"
#include "widgets/icons.h"

class QBoxLayout;
class QFormLayout;
class QHBoxLayout;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace qv {

class TDialogForm : public QDialog {
public:
    explicit TDialogForm(const QString& caption, QWidget* parent = nullptr);

    /// Shows the dialog modally through the prompt service; true for OK.
    bool ShowModal();

    QVBoxLayout& Body() const { return *FBody; }
    /// Their object names are "OkCmd" and "CancelCmd".
    QPushButton& OkButton() const { return *FOkButton; }
    QPushButton& CancelButton() const { return *FCancelButton; }
    /// Adds a button at the left end of the row of OK and Cancel.
    QPushButton& AddButton(const QString& caption, TNotifyEvent onClick);

    void accept() override;

protected:
    /// Runs on OK, to check and store the controls. The dialog stays open when it returns false or raises; an
    /// exception is shown in a box.
    virtual bool Commit() { return true; }
    /// Moves the row of buttons to the end of the tab order; for controls that are added while the dialog is shown.
    void PutButtonsLast();

private:
    QVBoxLayout* FBody;
    QWidget* FButtonRow;
    QHBoxLayout* FExtraButtons;
    QPushButton* FOkButton;
    QPushButton* FCancelButton;
};

/// Appends a titled group box and returns its rows of label and control.
QFormLayout& AddGroup(QBoxLayout& layout, const QString& title);
/// Appends rows of label and control without a frame.
QFormLayout& AddRows(QBoxLayout& layout);

// Buttons for a layout, which takes them over. A handler that raises has its message shown in a box.
QPushButton* NewPushButton(const QString& caption, TNotifyEvent onClick);
QToolButton* NewToolButton(TIcon icon, const QString& hint, TNotifyEvent onClick);

/// A new widget with its object name, for a layout that takes it over.
template <class Widget, class... Args>
Widget* NewNamed(const char* name, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)...);
    widget->setObjectName(name);
    return widget;
}

}  // namespace qv
