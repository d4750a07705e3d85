/*
 * Keeps the items of a list box or combo box in FItems and mirrors them into the widget through
 * ShowItems, row for row, so that a row number is also an index into the items. The choice lives
 * in the widget and is read back by ItemIndex, with -1 for none. A combo box in lookup style shows
 * the part of an item before the semicolon and reports the part after it.
 */
#include "model/dialog/list_controls.h"

#include <algorithm>

#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QStyledItemDelegate>

#include "model/designer_link.h"
#include "model/property_table.h"
#include "platform/stream.h"

namespace qv {
namespace {

constexpr std::size_t kMaxValueSize = 255;

/// The Chinese faces have no leading, so rows of their own height would touch.
class TRoomyRows final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Margins of 2 above and below: a row of 16 becomes 20.
        return QStyledItemDelegate::sizeHint(option, index).grownBy({0, 2, 0, 2});
    }
};

template <class TTest>
int FirstIndex(const TStringList& items, TTest test) {
    const auto found = std::find_if(items.begin(), items.end(), test);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

// The choice follows the text, not the position: with B chosen in A, B, C, the new list C, B gives
// index 1. If the text is gone, the index asked for is -1; of duplicates the first is chosen.
// FItems must be assigned before ShowItems, which fills the widget from it.
void TQvItemsControl::SetItems(const TStringList& items) {
    const int index = ItemIndex();
    const std::optional<TText> chosen =
        index >= 0 && index < FItems.Count() ? std::optional(FItems[index]) : std::nullopt;
    FItems = items;
    const QSignalBlocker noClick(Control());
    ShowItems();
    if (chosen) {
        SetItemIndex(FirstIndex(FItems, [&](const TText& item) { return item == *chosen; }));
    }
}

void TQvItemsControl::EditItems() {
    TStringList items = FItems;
    if (EditStrings(items)) {
        SetItems(items);
        if (TQvDesigner* designer = CurrentDesigner()) {
            designer->AfterChange();
        }
    }
}

void TQvItemsControl::LoadFromStream(TStream& stream) {
    TQvStdControl::LoadFromStream(stream);
    SetItems(TStringList::FromText(stream.ReadString()));
}

void TQvItemsControl::SaveToStream(TStream& stream) const {
    TQvStdControl::SaveToStream(stream);
    stream.WriteString(FItems.Text());
}

void TQvItemsControl::DefineProperties(TQvPropTable& table) const {
    using TSelf = TQvItemsControl;
    TQvStdControl::DefineProperties(table);
    table.AddProperty("Items", kPropLongText, {}, [](TQvObject& self) { static_cast<TSelf&>(self).EditItems(); });
    table.AddProperty("ItemIndex", kPropScriptOnly);
    table.AddProperty("Items.Count", kPropScriptOnly);
    table.BindSetter("ITEMINDEX", &TSelf::ItemIndex, &TSelf::SetItemIndex);
    BindStringList(
        table, "ITEMS", [](TQvObject& self) { return static_cast<TSelf&>(self).Items(); },
        [](TQvObject& self, const TStringList& items) { static_cast<TSelf&>(self).SetItems(items); });
}

// The list box

const TQvClass TQvListBoxControl::kClass{"TQvListBoxControl", 1310, 1694, CreateView<TQvListBoxControl>};

TQvListBoxControl::TQvListBoxControl() {
    AttachControl(std::make_unique<QListWidget>(), {121, 97}, kColorWindow);
    List().setItemDelegate(new TRoomyRows(&List()));
    // This signal also comes for changes by code, hence the blockers in SetItems and SetItemIndex.
    QObject::connect(&List(), &QListWidget::itemSelectionChanged, Control(), [this] { ClickHandler(); });
}

QListWidget& TQvListBoxControl::List() const {
    return *static_cast<QListWidget*>(Control());
}

int TQvListBoxControl::ItemIndex() const {
    // Not the current row: the focus alone makes the first one current.
    const QList<QListWidgetItem*> chosen = List().selectedItems();
    return chosen.isEmpty() ? -1 : List().row(chosen.first());
}

void TQvListBoxControl::SetItemIndex(int index) {
    const QSignalBlocker noClick(Control());
    List().clearSelection();
    List().setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void TQvListBoxControl::ShowItems() {
    List().clear();
    List().addItems(Items().Wide());
}

// The combo box

class TQvComboBoxControl::TBox final : public QComboBox {
public:
    // Without NoInsert, Enter would add the typed text as a row, and the rows would no longer
    // match the items.
    explicit TBox(const TQvComboBoxControl& owner) : FOwner(owner) { setInsertPolicy(NoInsert); }

private:
    void keyPressEvent(QKeyEvent* event) override {
        const bool erases = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
        if (erases && FOwner.FStyle == TComboStyle::csDropDownList) {
            setCurrentIndex(-1);
        } else {
            QComboBox::keyPressEvent(event);
        }
    }

    const TQvComboBoxControl& FOwner;
};

const TQvClass TQvComboBoxControl::kClass{"TQvComboBoxControl", 1362, 1778, CreateView<TQvComboBoxControl>};

TQvComboBoxControl::TQvComboBoxControl() {
    AttachControl(std::make_unique<TBox>(*this), {145, 21}, kColorWindow);
    Box().setEditable(true);
    // Qt emits activated for a choice by the user, not for setCurrentIndex, so SetItemIndex needs
    // no signal blocker here.
    QObject::connect(&Box(), &QComboBox::activated, Control(), [this] { ClickHandler(); });
}

QComboBox& TQvComboBoxControl::Box() const {
    return *static_cast<QComboBox*>(Control());
}

int TQvComboBoxControl::ItemIndex() const {
    const int index = Box().currentIndex();
    // Typing can leave the current index on an item whose text no longer matches; such text counts
    // as no choice.
    return Box().itemText(index) == Box().currentText() ? index : -1;
}

void TQvComboBoxControl::SetItemIndex(int index) {
    if (index != ItemIndex()) {
        Box().setCurrentIndex(index);
        // setCurrentIndex does nothing when the index is unchanged, although the user may have
        // typed over the text; this puts the item's text back.
        Box().setEditText(Box().itemText(index));
    }
}

void TQvComboBoxControl::ShowItems() {
    // Clearing the box also empties its edit line, so the typed text is saved here and restored at
    // the end.
    const QString typed = Box().currentText();
    Box().clear();
    for (const TText& item : Items()) {
        Box().addItem((FStyle == TComboStyle::csLookup ? item.Sub(0, item.Find(';')) : item).Wide());
    }
    // Qt selects the first row when a box that was empty gets rows.
    Box().setCurrentIndex(-1);
    Box().setEditText(typed);
}

void TQvComboBoxControl::SetStyle(TComboStyle style) {
    if (style != FStyle) {
        // Taken before the style changes, since ItemIndex compares the shown texts and ShowItems
        // resets the choice. FStyle in turn must be set before ShowItems, which picks the labels
        // by it.
        const int index = ItemIndex();
        FStyle = style;
        Box().setEditable(style < TComboStyle::csDropDownList);
        ShowItems();
        SetItemIndex(index);
    }
}

// In lookup style "Red; 7" yields "7"; an item without a semicolon, or in another style, stands
// for itself. The cut to kMaxValueSize comes before the trimming, so leading blanks count towards
// the limit.
TText TQvComboBoxControl::TextOfItem(const TText& item) const {
    const std::size_t separator = FStyle == TComboStyle::csLookup ? item.Find(';') : TText::npos;
    return separator == TText::npos ? item : item.Sub(separator + 1).Truncated(kMaxValueSize).Trimmed();
}

TText TQvComboBoxControl::Text() const {
    const int index = ItemIndex();
    return index >= 0 ? TextOfItem(Items()[index]) : TText(Box().currentText());
}

// Accepts a whole item or its lookup value, so in lookup style both "Red;7" and "7" choose that
// row. Text that matches nothing drops the choice and stays as typed text in an editable box.
void TQvComboBoxControl::SetText(const TText& text) {
    if (text != Text()) {
        SetItemIndex(FirstIndex(Items(), [&](const TText& item) { return item == text || TextOfItem(item) == text; }));
        Box().setEditText(text.Wide());
    }
}

void TQvComboBoxControl::LoadFromStream(TStream& stream) {
    TQvItemsControl::LoadFromStream(stream);
    // The items were just loaded under the previous style; SetStyle shows them again if the style
    // differs.
    SetStyle(static_cast<TComboStyle>(stream.ReadByte()));
}

void TQvComboBoxControl::SaveToStream(TStream& stream) const {
    TQvItemsControl::SaveToStream(stream);
    stream.WriteValue(FStyle);
}

void TQvComboBoxControl::DefineProperties(TQvPropTable& table) const {
    using TSelf = TQvComboBoxControl;
    TQvItemsControl::DefineProperties(table);
    table.AddEnumProperty("Style", "csDropDown;csDropDownList;csLookup", {}, {0, 2, 3});
    table.AddProperty("Text", kPropScriptOnly);
    table.BindSetter("STYLE", &TSelf::FStyle, &TSelf::SetStyle);
    table.BindSetter("TEXT", &TSelf::Text, &TSelf::SetText);
}

}  // namespace qv
