// The one-line edits of the forms: the flat edit, and the flat edit with a button at its right end.
#pragma once

#include <QLineEdit>

#include "widgets/events.h"

class QToolButton;

namespace qv {

class TQvFlatEdit : public QLineEdit {
public:
    explicit TQvFlatEdit(QWidget* parent = nullptr);

    /// Any change of the text, typed or set.
    TNotifyEvent OnChange;
    /// The focus came from, or went to, another control of the window. Menus and other windows do not count.
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    /// Sees every key first; returns true to consume it.
    std::function<bool(QKeyEvent&)> OnKeyPress;

protected:
    virtual void DoEnter();
    virtual void DoExit();
    /// Sees the keys that OnKeyPress left; returns true to keep one from the edit.
    virtual bool FilterKey(QKeyEvent& event);

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool FEntered = false;
};

/// Base of the edits that carry a button. The text stays clear of it.
class TButtonEdit : public TQvFlatEdit {
public:
    QToolButton& Button() const { return *FButton; }

protected:
    explicit TButtonEdit(QWidget* parent);

    /// 0 keeps the button square.
    void SetButtonWidth(int width);
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceButton();

    QToolButton* FButton;
    int FButtonWidth = 0;
};

/// An edit whose button opens an editor for the value. Enter and Escape reach the dialog's buttons.
class TQvComboEdit : public TButtonEdit {
public:
    explicit TQvComboEdit(QWidget* parent = nullptr);

    void SetGlyph(const QIcon& glyph);
    void SetButtonHint(const QString& hint);
    bool ButtonEnabled() const;
    void SetButtonEnabled(bool enabled);

    TNotifyEvent OnButtonClick;
};

/// True for the Return key and the keypad's Enter key.
bool IsEnterKey(const QKeyEvent& event);
/// True when the key types a visible character or a blank.
bool IsTypedCharacter(const QKeyEvent& event);

}  // namespace qv
