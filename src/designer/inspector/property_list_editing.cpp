// The ways to change the value of the current row: typing, the drop-down list, a double click and the row's editor.
#include <algorithm>

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTextDocument>

#include "designer/dialogs/controls.h"
#include "designer/inspector/property_list.h"
#include "platform/scope_guard.h"
#include "widgets/popup_panel.h"

namespace qv {
namespace {

constexpr int kVisibleChoices = 8;
constexpr int kChoiceMargin = 8;
constexpr QSize kButtonIconSize{10, 10};

}  // namespace

// Builds the edit, its two buttons and the popup list once; PlaceControls later moves and hides
// them as the current row requires.
void TPropertyList::CreateControls() {
    FEdit = NewNamed<QLineEdit>("Edit1", viewport());
    FEdit->setFrame(false);
    FEdit->installEventFilter(this);

    const auto addButton = [this](const char* name, TIcon icon, TNotifyEvent onClick) {
        QToolButton* button = NewToolButton(icon, {}, std::move(onClick));
        button->setObjectName(name);
        button->setParent(viewport());
        button->setIconSize(kButtonIconSize);
        // A click on a button leaves the focus in the edit.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    FEditButton = addButton("EditBtn", TIcon::Ellipsis, [this] { OpenEditor(); });
    FComboButton = addButton("ComboBtn", TIcon::DropDown, [this] { DropDown(); });

    FPopup = new TQvPopupPanel(this);
    FPopupList = NewNamed<QListWidget>("PopupList");
    FPopupList->setFont(font());
    FPopupList->setFrameShape(NoFrame);
    FPopupList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QVBoxLayout(FPopup);
    column->setContentsMargins({});
    column->addWidget(FPopupList);
    Connect(FPopupList, &QListWidget::itemClicked, [this] { ChooseItem(); });
    Connect(FPopupList, &QListWidget::itemActivated, [this] { ChooseItem(); });
}

bool TPropertyList::eventFilter(QObject* watched, QEvent* event) {
    // CanEdit() guarantees a current row, so the handlers below use Current() without a test.
    if (watched == FEdit && CanEdit()) {
        return HandleEditEvent(*event);
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

bool TPropertyList::HandleEditEvent(QEvent& event) {
    switch (event.type()) {
        case QEvent::KeyPress: return HandleEditKey(static_cast<QKeyEvent&>(event));
        case QEvent::MouseButtonPress:
            // The first click of a pair went to the list, which then put the edit under the pointer.
            return FLastGridClick.isValid() && !FLastGridClick.hasExpired(QApplication::doubleClickInterval()) &&
                   ActivateRow();
        case QEvent::MouseButtonDblClick: return ActivateRow();
        case QEvent::MouseMove: UpdateEditHint(); return false;
        case QEvent::FocusOut:
            // Opening the edit's context menu is a popup focus change and must not commit
            // half-typed text. On rows with choices or an editor, typed text waits for Enter or a
            // move to another row.
            if (static_cast<QFocusEvent&>(event).reason() != Qt::PopupFocusReason && !Current()->HasChoices() &&
                !Current()->Is(kPropEditor)) {
                CommitEdit();
            }
            return false;
        default: return false;
    }
}

bool TPropertyList::HandleEditKey(const QKeyEvent& event) {
    switch (event.key()) {
        // Loads the row's stored text again, which drops what was typed.
        case Qt::Key_Escape: ShowRow(FCurrentRow); return true;
        case Qt::Key_Up:
        case Qt::Key_Down: SelectRow(FCurrentRow + (event.key() == Qt::Key_Up ? -1 : 1)); return true;
        case Qt::Key_Return:
        // Selecting the row that is already current commits its text and shows it afresh.
        case Qt::Key_Enter: Current()->Is(kPropEditor) ? OpenEditor() : SelectRow(FCurrentRow); return true;
        default: return false;
    }
}

void TPropertyList::SetRowText(const TText& text) {
    if (!CanEdit() || FCommitting) {
        return;
    }
    const int row = FCurrentRow;
    // The text is stored before OnCommit, whose handler gets just the index and reads the value
    // from the row.
    FRows[row].ValueText = text;
    {
        // An error box takes the focus from the edit, which would commit once more.
        const TScopedValue committing(FCommitting, true);
        Fire(OnCommit, row);
    }
    // The handler may have left fewer rows. If row 5 was committed and three remain, the first is
    // shown; if none remain, ShowRow settles on no row.
    ShowRow(row < RowCount() ? row : 0);
}

void TPropertyList::CommitEdit() {
    // Typing marks the edit as modified and setText does not, so text filled in by ShowRow is
    // never written back.
    if (FEdit->isModified()) {
        SetRowText(TText(FEdit->text()));
    }
}

/// What a double click does; false on a row that has no use for one.
bool TPropertyList::ActivateRow() {
    // Uses up the first click, so that a third quick press does not activate the row again.
    FLastGridClick.invalidate();
    if (!CanEdit()) {
        return false;
    }
    // The order decides for rows of several kinds: an editor goes before the colour dialog, and
    // that before stepping to the next choice.
    if (Current()->Is(kPropEditor)) {
        OpenEditor();
    } else if (Current()->Is(kPropColor)) {
        PickColor();
    } else if (Current()->HasChoices()) {
        SetRowText(Current()->NextChoice());
    } else {
        return false;
    }
    return true;
}

void TPropertyList::OpenEditor() {
    // Typed text is committed before the editor starts. The commit may replace or remove the rows,
    // hence the test after it.
    CommitEdit();
    if (CanEdit()) {
        // A copy stays callable even when the row that held it is gone.
        const TNotifyEvent editor = Current()->EditorProc;  // it may replace the rows
        Fire(editor);
        FEdit->selectAll();
    }
}

void TPropertyList::PickColor() {
    // Value() raises when the row's text does not suit its kind.
    RunReportingErrors([this] {
        // A copy, because a pointer from Current() would not survive a change of rows while the
        // dialog is open.
        const TProp row = *Current();
        // The text is empty when the selected objects differ.
        TColor color = row.ValueText.IsEmpty() ? kColorWhite : row.Value().ToInteger();
        if (ChooseColor(color)) {
            SetRowText(row.DisplayText(color));
        }
    });
}

void TPropertyList::DropDown() {
    // Without an editable row the list is empty, and no popup opens.
    const TStringList choices = CanEdit() ? Current()->Choices() : TStringList();
    if (choices.IsEmpty()) {
        return;
    }
    FPopupList->clear();
    FPopupList->addItems(choices.Wide());

    const int frame = 2 * FPopup->frameWidth();
    const int scrollBar = choices.Count() > kVisibleChoices ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    const int textWidth = FPopupList->sizeHintForColumn(0) + kChoiceMargin + scrollBar;
    // At least as wide as the value column, and wider for long choices. Three choices give a
    // height of three rows; twenty give eight rows and room for a scroll bar.
    FPopup->setFixedSize(std::max(textWidth, viewport()->width() - FNameWidth),
                         std::min(choices.Count(), kVisibleChoices) * FPopupList->sizeHintForRow(0) + frame);
    FPopup->Popup(*FComboButton);
    FPopupList->setFocus();
    // Marks the committed value, not text still being typed.
    FPopupList->setCurrentRow(choices.IndexOf(Current()->ValueText));
}

void TPropertyList::ChooseItem() {
    // Some styles report one click both as a click and as an activation.
    if (FPopup->IsPoppedUp() && FPopupList->currentItem()) {
        // Closed before the commit, so a second report of the same click fails the test above.
        FPopup->ClosePopup();
        FEdit->setFocus();
        SetRowText(TText(FPopupList->currentItem()->text()));
    }
}

void TPropertyList::UpdateEditHint() {
    const bool isCut = FEdit->fontMetrics().horizontalAdvance(FEdit->text()) > FEdit->width();
    // The conversion shows a value such as "<b>" literally; the tooltip could otherwise take it
    // for markup. Text that fits clears the hint.
    FEdit->setToolTip(isCut ? Qt::convertFromPlainText(FEdit->text()) : QString());
}

}  // namespace qv
