/*
 * Builds the widgets that dialogs are put together from, and converts between their contents and
 * the model's texts. Most of the free functions create a named widget, set it up, and either place
 * it in the caller's layout or return it for placing; the rest read or set widgets that exist
 * already. In the colour button, a choice from the grid or from the colour dialog goes through
 * Pick, which stores the colour before telling the owner. Setting a colour from code bypasses Pick
 * and so raises no change event.
 */
#include "designer/dialogs/controls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "widgets/color_box.h"
#include "widgets/float_edit.h"
#include "widgets/popup_panel.h"
#include "widgets/up_down.h"

namespace qv {
namespace {

constexpr QSize kSwatchSize{64, 14};

template <class Button>
Button* AddButton(QLayout& layout, const char* name, const QString& caption) {
    auto* button = NewNamed<Button>(name, caption);
    // In a form layout the button gets a row of its own across both columns; other layouts simply
    // append it.
    if (auto* rows = qobject_cast<QFormLayout*>(&layout)) {
        rows->addRow(button);
    } else {
        layout.addWidget(button);
    }
    return button;
}

}  // namespace

// FUpDown is built on *FEdit, which works because FEdit is declared first in the class. The focus
// proxy passes the focus given to the box on to the edit.
TNumberBox::TNumberBox(const char* name, int min, int max, int position)
    : FEdit(NewNamed<TQVFloatEdit>(name, 0, min, max)), FUpDown(new TUpDown(*FEdit)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(FEdit);
    row->addWidget(FUpDown);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusProxy(FEdit);
    SetPosition(position);
}

int TNumberBox::Position() const {
    return FUpDown->Position();
}

// Written to the edit but read back through the up-down, which was constructed on that same edit.
void TNumberBox::SetPosition(int position) {
    FEdit->SetValue(position);
}

TNameList::TNameList(const char* name, TIcon icon) : FIcon(Icon(icon)) {
    setObjectName(name);
    setIconSize({kIconSize, kIconSize});
    // Lets the view measure one line for all, which fits since the lines share one icon and differ
    // only in their text.
    setUniformItemSizes(true);
}

void TNameList::SetNames(const TStringList& names) {
    clear();
    for (const TText& name : names) {
        addItem(new QListWidgetItem(FIcon, name.Wide()));
    }
}

TText TNameList::CurrentName() const {
    // With nothing selected the row is -1, for which item() returns null, and the name comes out
    // empty.
    const QListWidgetItem* line = item(SelectedRow(*this));
    return line ? TText(line->text()) : TText();
}

TColorButton::TColorButton(const char* name)
    : FPopup(NewNamed<TQvPopupPanel>("PopupColors", this)), FGrid(NewNamed<TQvColorBox>("Colors2")) {
    setObjectName(name);
    setIconSize(kSwatchSize);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setText("▼");
    // Draws the first swatch; the button would otherwise have no icon until a colour is set.
    SetColor(FColor);
    Connect(this, &QToolButton::clicked, [this] { DropDown(); });

    FGrid->SetShowAuto(false);
    FGrid->OnChange = [this] {
        // DropDown selects the current colour in the grid while the popup is still closed, and
        // that must not count as the user's pick. A grid without a colour is ignored too.
        if (FPopup->IsPoppedUp() && FGrid->GetSelectedColor() != kColorNone) {
            Pick(FGrid->GetSelectedColor());
        }
    };
    FGrid->OnClick = [this] { FPopup->ClosePopup(); };
    auto* column = new QVBoxLayout(FPopup);
    column->setContentsMargins(2, 2, 2, 2);
    column->addWidget(FGrid);
}

void TColorButton::SetColor(TColor color) {
    FColor = color;
    QPixmap swatch(kSwatchSize);
    swatch.fill(ToQColor(color));
    // An outline one pixel wide reaches one pixel past the rectangle's width and height, so 63 by
    // 13 frames the full 64 by 14. The painter is a temporary and has finished before the pixmap
    // becomes the icon.
    QPainter(&swatch).drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    setIcon(swatch);
}

// Call it once per button, since each call appends another push button to the popup.
void TColorButton::OfferMoreColors() {
    AddPushButton(*FPopup->layout(), "SpeedButton1", "更多...", [this] {
        FPopup->ClosePopup();
        // The dialog works on a copy, so cancelling it leaves both FColor and the swatch alone.
        if (TColor color = FColor; ChooseColor(color)) {
            Pick(color);
        }
    });
}

void TColorButton::DropDown() {
    FGrid->SelectColor(FColor);
    FPopup->Popup(*this);
}

// The colour is stored first, so that a handler of OnChange already reads the new one from
// Color().
void TColorButton::Pick(TColor color) {
    SetColor(color);
    Fire(OnChange);
}

bool ChooseColor(TColor& color) {
    QColorDialog dialog(ToQColor(color));
    dialog.setWindowTitle("颜色");
    if (!ShowModal(dialog)) {
        return false;
    }
    color = FromQColor(dialog.currentColor());
    return true;
}

QCheckBox* AddCheckBox(QLayout& layout, const char* name, const QString& caption) {
    return AddButton<QCheckBox>(layout, name, caption);
}

QRadioButton* AddRadioButton(QLayout& layout, const char* name, const QString& caption) {
    return AddButton<QRadioButton>(layout, name, caption);
}

QPushButton* AddPushButton(QLayout& layout, const char* name, const QString& caption, TNotifyEvent onClick) {
    auto* button = AddButton<QPushButton>(layout, name, caption);
    button->setAutoDefault(false);
    Connect(button, &QPushButton::clicked, std::move(onClick));
    return button;
}

QToolButton* AddBarButton(QLayout& bar, const char* name, TIcon icon, const QString& hint, TNotifyEvent onClick) {
    QToolButton* button = NewToolButton(icon, hint, std::move(onClick));
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    bar.addWidget(button);
    return button;
}

// The group box owns the returned column, so the reference is good for as long as the box exists.
QVBoxLayout& AddColumnGroup(QBoxLayout& layout, const QString& title) {
    auto* group = new QGroupBox(title);
    layout.addWidget(group);
    return *new QVBoxLayout(group);
}

QVBoxLayout& AddSheet(QTabWidget& sheets, const QString& caption) {
    auto* sheet = new QWidget;
    sheets.addTab(sheet, caption);
    return *new QVBoxLayout(sheet);
}

// A column gets a row, and a layout of any other direction gets a column. The new box belongs to
// the layout it is added to.
QBoxLayout& AddCrossBox(QBoxLayout& layout, int stretch) {
    const bool inColumn = layout.direction() == QBoxLayout::TopToBottom;
    auto* box = new QBoxLayout(inColumn ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    layout.addLayout(box, stretch);
    return *box;
}

QComboBox* NewChoice(const char* name, const QStringList& items) {
    auto* box = NewNamed<QComboBox>(name);
    box->addItems(items);
    return box;
}

QLabel* NewNote(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPlainTextEdit* NewMemo(const char* name) {
    auto* memo = NewNamed<QPlainTextEdit>(name);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setTabChangesFocus(true);
    return memo;
}

QPlainTextEdit* NewReadOnlyMemo(const char* name) {
    auto* memo = NewNamed<QPlainTextEdit>(name);
    memo->setReadOnly(true);
    return memo;
}

int SelectedRow(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.front());
}

TText MemoText(const QPlainTextEdit& memo) {
    // The memo separates lines with a single line feed: "a\nb" is returned as "a\r\nb".
    return TText(memo.toPlainText().replace('\n', "\r\n"));
}

// The order matters: setCurrentIndex overwrites the edit with the item's text, or clears it for
// -1, so the text itself has to be set last.
void ShowText(QComboBox& box, const TText& text) {
    box.setCurrentIndex(box.findText(text.Wide()));
    box.setEditText(text.Wide());
}

// Case is ignored in the search, so "arial" selects an existing "Arial". A text missing from a
// list of three is appended and selected as index 3; an empty one that is not listed leaves
// nothing selected.
void SelectOrAdd(QComboBox& box, const TText& text) {
    int index = box.findText(text.Wide(), Qt::MatchFixedString);
    if (index < 0 && !text.IsEmpty()) {
        index = box.count();
        box.addItem(text.Wide());
    }
    box.setCurrentIndex(index);
}

void EnableWhileChecked(QAbstractButton& button, QWidget& dependant) {
    // The state is set once by hand, because toggled comes only when the button changes.
    dependant.setEnabled(button.isChecked());
    QObject::connect(&button, &QAbstractButton::toggled, &dependant, &QWidget::setEnabled);
}

void UseAccessKeys(TDialogForm& dialog) {
    dialog.OkButton().setText("确定&O");
    dialog.CancelButton().setText("取消&C");
}

}  // namespace qv
