/*
 * Adds events to QLineEdit and sets a tool button inside its right end. Focus changes lead to
 * DoEnter and DoExit, which one flag keeps in pairs. A key press goes to OnKeyPress, then to
 * FilterKey, and reaches QLineEdit only if neither keeps it. The button edits place the button and
 * the text margin anew on each resize.
 */
#include "widgets/flat_edit.h"

#include <QKeyEvent>
#include <QToolButton>

#include "widgets/flat_style.h"
#include "widgets/icons.h"

namespace qv {

bool IsEnterKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// Arrow keys carry no text and Backspace carries a control character, so both fail before the
// modifiers are looked at.
bool IsTypedCharacter(const QKeyEvent& event) {
    return !event.text().isEmpty() && event.text().front().isPrint() &&
           !event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
}

TQvFlatEdit::TQvFlatEdit(QWidget* parent) : QLineEdit(parent) {
    ApplyFlatStyle(*this);
    connect(this, &QLineEdit::textChanged, this, [this] { Fire(OnChange); });
}

void TQvFlatEdit::DoEnter() {
    Fire(OnEnter);
}

void TQvFlatEdit::DoExit() {
    Fire(OnExit);
}

bool TQvFlatEdit::FilterKey(QKeyEvent&) {
    return false;
}

void TQvFlatEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // When the focus returns from a menu or another window the flag is still set, and DoEnter is
    // not run a second time.
    if (!std::exchange(FEntered, true)) {
        DoEnter();
    }
}

void TQvFlatEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const bool comesBack = event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
    if (!comesBack && std::exchange(FEntered, false)) {
        DoExit();
    }
}

void TQvFlatEdit::keyPressEvent(QKeyEvent* event) {
    bool consumed = false;
    // A handler that raises counts as having consumed the key, so the key does not change the text
    // after the message. FilterKey is then skipped too.
    const bool failed = OnKeyPress && !RunReportingErrors([&] { consumed = OnKeyPress(*event); });
    if (failed || consumed || FilterKey(*event)) {
        event->accept();
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

TButtonEdit::TButtonEdit(QWidget* parent) : TQvFlatEdit(parent), FButton(new QToolButton(this)) {
    FButton->setCursor(Qt::ArrowCursor);
    // A click on the button must not take the focus from the edit, or it would raise OnExit.
    FButton->setFocusPolicy(Qt::NoFocus);
    FButton->setIcon(Icon(TIcon::Ellipsis));
}

void TButtonEdit::SetButtonWidth(int width) {
    FButtonWidth = width;
    PlaceButton();
}

void TButtonEdit::resizeEvent(QResizeEvent* event) {
    TQvFlatEdit::resizeEvent(event);
    PlaceButton();
}

void TButtonEdit::PlaceButton() {
    constexpr int kInset = 2;
    const int buttonHeight = height() - 2 * kInset;
    const int buttonWidth = FButtonWidth > 0 ? FButtonWidth : buttonHeight;
    // In an edit of 100 by 22 the button is 18 square and stands at x 80, and the text keeps 18
    // pixels free at the right.
    FButton->setGeometry(width() - buttonWidth - kInset, kInset, buttonWidth, buttonHeight);
    setTextMargins(0, 0, buttonWidth, 0);
}

TQvComboEdit::TQvComboEdit(QWidget* parent) : TButtonEdit(parent) {
    connect(&Button(), &QToolButton::clicked, this, [this] {
        // The button takes no focus itself, so the edit asks for it here. An edit not yet entered
        // thus raises OnEnter before OnButtonClick.
        setFocus();
        Fire(OnButtonClick);
    });
}

void TQvComboEdit::SetGlyph(const QIcon& glyph) {
    Button().setIcon(glyph);
}

void TQvComboEdit::SetButtonHint(const QString& hint) {
    Button().setToolTip(hint);
}

bool TQvComboEdit::ButtonEnabled() const {
    // Asks for the button's own state; isEnabled would also be false whenever the edit itself is
    // disabled.
    return Button().isEnabledTo(this);
}

void TQvComboEdit::SetButtonEnabled(bool enabled) {
    Button().setEnabled(enabled);
}

}  // namespace qv
