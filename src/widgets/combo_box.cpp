/*
 * Turns the signals of Qt's combo box into the OnClick, OnChange and OnDropDown events through
 * virtual methods. The constructor listens to activated and textEdited, which Qt emits for user
 * input but not for values set from code. In the plain box a chosen item runs Click and then
 * Change. The pick list leads both typing and choosing through its own Change, which runs Click
 * first, so a subclass that overrides Click sees either one.
 */
#include "widgets/combo_box.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

#include "widgets/flat_edit.h"
#include "widgets/flat_style.h"

namespace qv {
namespace {

constexpr int kDropDownCount = 8;

}  // namespace

TQvCustomComboBox::TQvCustomComboBox(QWidget* parent) : QComboBox(parent) {
    ApplyFlatStyle(*this);
    setEditable(true);
    setInsertPolicy(NoInsert);
    // Qt gives an editable box a completer of its own, which would compete with
    // TQvPickList::Complete. It exists only after setEditable, and so does lineEdit().
    setCompleter(nullptr);
    setMaxVisibleItems(kDropDownCount);
    connect(this, &QComboBox::activated, this, [this] { ItemChosen(); });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { Change(); });
}

void TQvCustomComboBox::showPopup() {
    Fire(OnDropDown);
    // Looked up after OnDropDown, because its handler may have refilled the items.
    if (const int index = findText(currentText()); index >= 0) {
        setCurrentIndex(index);
    }
    QComboBox::showPopup();
    // Resized after the base call, which sets the geometry of the list itself.
    QWidget& list = *view()->window();
    list.resize(DropDownWidth > 0 ? DropDownWidth : width() - 1, list.height());
}

void TQvCustomComboBox::Click() {
    Fire(OnClick);
}

void TQvCustomComboBox::Change() {
    Fire(OnChange);
}

void TQvCustomComboBox::ItemChosen() {
    Click();
    Change();
}

void TQvCustomComboBox::ShowText(const QString& text) {
    if (text != currentText()) {
        setEditText(text);
    }
}

void TQvPickList::Change() {
    Click();
    TQvCustomComboBox::Change();
}

void TQvPickList::ItemChosen() {
    Change();
}

void TQvPickList::keyPressEvent(QKeyEvent* event) {
    // The base class inserts the character first, so that Complete sees it. Backspace is no typed
    // character, so a deletion is not completed again.
    TQvCustomComboBox::keyPressEvent(event);
    if (IsTypedCharacter(*event)) {
        Complete();
    }
}

void TQvPickList::Complete() {
    QLineEdit& edit = *lineEdit();
    const QString typed = edit.text();
    const int caret = edit.cursorPosition();
    // The search starts at the second item and wraps round to the first.
    for (int step = 1; step <= count(); ++step) {
        const QString item = itemText(step % count());
        if (!item.startsWith(typed, Qt::CaseInsensitive)) {
            continue;
        }
        const int length = static_cast<int>(item.size());
        // With "ar" typed and the item "Arial", the text becomes "arial". The selection runs
        // backwards from 5 by -3, which leaves the caret at 2 and lets the next key replace "ial".
        edit.setText(typed.left(caret) + item.mid(caret));
        edit.setSelection(length, caret - length);
        break;
    }
    Change();
}

int TQvProPickBox::IndexOfText() const {
    return findText(currentText(), Qt::MatchFixedString);
}

void TQvProPickBox::SetIndex(int index) {
    setCurrentIndex(index);
}

void TQvProPickBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Down) {
        showPopup();
    } else {
        TQvPickList::keyPressEvent(event);
    }
}

}  // namespace qv
