// The small controls and conversions that the designer's dialogs share. Every widget made here is for a layout, which
// takes it over.
#pragma once

#include <algorithm>

#include <QComboBox>
#include <QListWidget>
#include <QToolButton>

#include "platform/color.h"
#include "platform/string_list.h"
#include "widgets/dialog_form.h"

class QCheckBox;
class QLabel;
class QLayout;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;

namespace qv {

class TQvColorBox;
class TQVFloatEdit;
class TQvPopupPanel;
class TUpDown;

/// Runs the handler, without the signal's arguments, whenever the signal comes; a failure is shown in a box.
template <class Sender, class Signal>
void Connect(Sender* sender, Signal signal, TNotifyEvent handler) {
    QObject::connect(sender, signal, sender, [handler = std::move(handler)] { Fire(handler); });
}

/// A whole number within a range: an edit, which bears the name, and its up-down buttons.
class TNumberBox : public QWidget {
public:
    TNumberBox(const char* name, int min, int max, int position = 0);

    int Position() const;
    void SetPosition(int position);
    TQVFloatEdit& Edit() const { return *FEdit; }

private:
    TQVFloatEdit* FEdit;
    TUpDown* FUpDown;
};

/// A list of names, all with one icon.
class TNameList : public QListWidget {
public:
    TNameList(const char* name, TIcon icon);

    /// Nothing is selected afterwards.
    void SetNames(const TStringList& names);
    /// Empty when nothing is selected.
    TText CurrentName() const;

private:
    QIcon FIcon;
};

/// Shows a colour and drops the colour grid down to change it.
class TColorButton : public QToolButton {
public:
    explicit TColorButton(const char* name);

    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    /// Adds a button below the grid that opens the desktop's colour dialog.
    void OfferMoreColors();

    /// The user has picked a colour.
    TNotifyEvent OnChange;

private:
    void DropDown();
    void Pick(TColor color);

    TQvPopupPanel* FPopup;
    TQvColorBox* FGrid;
    TColor FColor = kColorBlack;
};

/// The desktop's colour dialog; changes the colour when the user confirms.
bool ChooseColor(TColor& color);

QCheckBox* AddCheckBox(QLayout& layout, const char* name, const QString& caption);
QRadioButton* AddRadioButton(QLayout& layout, const char* name, const QString& caption);
/// Enter stays with the dialog's OK button.
QPushButton* AddPushButton(QLayout& layout, const char* name, const QString& caption, TNotifyEvent onClick);
/// A flat button that leaves the focus where it is.
QToolButton* AddBarButton(QLayout& bar, const char* name, TIcon icon, const QString& hint, TNotifyEvent onClick);
/// Appends a titled group box and returns the column inside it.
QVBoxLayout& AddColumnGroup(QBoxLayout& layout, const QString& title);
/// Appends a tab sheet and returns the column inside it.
QVBoxLayout& AddSheet(QTabWidget& sheets, const QString& caption);
/// Appends a box that runs across the layout's own direction.
QBoxLayout& AddCrossBox(QBoxLayout& layout, int stretch = 0);
/// A drop-down list.
QComboBox* NewChoice(const char* name, const QStringList& items = {});
/// Plain text that wraps.
QLabel* NewNote(const QString& text);
/// A memo that does not wrap its lines.
QPlainTextEdit* NewMemo(const char* name);
QPlainTextEdit* NewReadOnlyMemo(const char* name);

/// -1 when no line is selected. The current row is no measure: a list that gets the focus makes its first one current.
int SelectedRow(const QListWidget& list);
/// With the model's line breaks.
TText MemoText(const QPlainTextEdit& memo);
/// The value of an enumeration whose names the box lists in order; the first one when nothing is selected.
template <class Enum>
Enum ChosenValue(const QComboBox& box) {
    return static_cast<Enum>(std::max(box.currentIndex(), 0));
}
/// For an editable box: shows any text, and selects its item when there is one.
void ShowText(QComboBox& box, const TText& text);
/// Selects the item; a text that the list lacks is added, so that a stored setting survives the dialog.
void SelectOrAdd(QComboBox& box, const TText& text);
/// Keeps the dependant enabled exactly while the button is checked.
void EnableWhileChecked(QAbstractButton& button, QWidget& dependant);
/// Gives OK and Cancel their access keys.
void UseAccessKeys(TDialogForm& dialog);

}  // namespace qv
