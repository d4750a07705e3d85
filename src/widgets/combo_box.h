// The flat combo boxes: the plain one, the one that completes what is typed, and the base of those that fill
// themselves.
#pragma once

#include <QComboBox>

#include "widgets/events.h"

namespace qv {

/// The text can always be edited, and Enter never adds it to the items. The events tell what the user did: setting
/// the text or the index from code raises none.
class TQvCustomComboBox : public QComboBox {
public:
    explicit TQvCustomComboBox(QWidget* parent = nullptr);

    /// Width of the list; 0 follows the control.
    int DropDownWidth = 0;

    /// An item was chosen; OnChange follows.
    TNotifyEvent OnClick;
    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;

    void showPopup() override;

protected:
    virtual void Click();
    virtual void Change();
    virtual void ItemChosen();
    /// Leaves the caret and the selection alone when the text is already shown.
    void ShowText(const QString& text);
};

using TQvComboBox = TQvCustomComboBox;

/// Completes the typed text from its items. Every change of the text raises OnClick and then OnChange.
class TQvPickList : public TQvCustomComboBox {
public:
    using TQvCustomComboBox::TQvCustomComboBox;

protected:
    void Change() override;
    void ItemChosen() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Complete();
};

/// The base of the pick lists that fill themselves. The down arrow opens the list.
class TQvProPickBox : public TQvPickList {
public:
    using TQvPickList::TQvPickList;

    /// The index of the text among the items, ignoring case; -1 when it is none of them.
    int IndexOfText() const;
    void SetIndex(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace qv
