// The controls of a dialog page that offer a list of items: the list box and the combo box.
#pragma once

#include <cstdint>

#include "model/dialog/std_control.h"

class QComboBox;
class QListWidget;

namespace qv {

/// With csLookup an item is "caption;value": the list shows the caption and the control's text is the value.
enum class TComboStyle : std::uint8_t { csDropDown = 0, csDropDownList = 2, csLookup = 3 };

class TQvItemsControl : public TQvStdControl {
public:
    const TStringList& Items() const { return FItems; }
    /// The chosen item stays chosen when it is among the new ones.
    void SetItems(const TStringList& items);
    /// -1 while nothing is chosen; setting an index outside the items chooses nothing.
    virtual int ItemIndex() const = 0;
    virtual void SetItemIndex(int index) = 0;

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

protected:
    /// Puts the items into the widget.
    virtual void ShowItems() = 0;
    void DefineProperties(TQvPropTable& table) const override;

private:
    void EditItems();

    TStringList FItems;
};

class TQvListBoxControl final : public TQvItemsControl {
public:
    static const TQvClass kClass;

    TQvListBoxControl();
    const TQvClass& Class() const override { return kClass; }
    TText BaseName() const override { return "ListBox"; }

    int ItemIndex() const override;
    void SetItemIndex(int index) override;

private:
    void ShowItems() override;
    QListWidget& List() const;
};

class TQvComboBoxControl final : public TQvItemsControl {
public:
    static const TQvClass kClass;

    TQvComboBoxControl();
    const TQvClass& Class() const override { return kClass; }
    TText BaseName() const override { return "ComboBox"; }

    int ItemIndex() const override;
    void SetItemIndex(int index) override;
    void SetStyle(TComboStyle style);
    TText Text() const;
    /// Where the user cannot type, this chooses the item that has the text, or none.
    void SetText(const TText& text);

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

private:
    void DefineProperties(TQvPropTable& table) const override;
    void ShowItems() override;
    QComboBox& Box() const;
    TText TextOfItem(const TText& item) const;

    class TBox;

    TComboStyle FStyle = TComboStyle::csDropDown;
};

}  // namespace qv
