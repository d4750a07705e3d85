// TDlgQVStyleEditorBase: the panel that shows and changes the settings of one kind of style. The style dialog hosts it,
// under its window title, and owns the working style that it edits.
#pragma once

#include <initializer_list>
#include <vector>

#include <QWidget>

#include "designer/dialogs/styles/range_picker.h"
#include "widgets/combo_box.h"

class QBoxLayout;
class QCheckBox;
class QFormLayout;
class QVBoxLayout;

namespace qv {

class TQVListEdit;
class TQvStyle;

class TDlgQVStyleEditorBase : public QWidget {
public:
    TDlgQVStyleEditorBase(const QString& caption, QWidget* parent);

    /// Keeps the style, which must be of the editor's kind, and shows it. An override calls this first.
    virtual void LoadFromStyle(TQvStyle& style);
    /// True when the style may be applied.
    virtual bool StoreToStyle();
    TQvStyle& Style() const { return *FStyle; }

protected:
    struct TBandControls {
        const char* CheckName;
        const char* EditName;
        const char* Caption;
    };

    QVBoxLayout& PanelSet() const { return *FPanelSet; }
    /// A check box and a row edit for each of the kind's bands, from the report head down.
    void AddBands(QBoxLayout& layout, std::initializer_list<TBandControls> bands);
    /// An edit whose button opens the range picker. Of a single cell it takes the row.
    TQVListEdit* NewRangeEdit(const char* name, TRangeMode mode, const QString& hint);
    /// Lists the data sets. Like the field boxes it keeps any text, since the host's data may not be attached.
    TQvComboBox* AddDataListBox(QFormLayout& rows, const char* name, const QString& caption);
    /// Lists the fields of the data set that the other box names, and is cleared when the user changes that.
    TQvComboBox* NewFieldBox(const char* name, TQvComboBox& dataList);
    /// The two check boxes for the lines of filler rows, which count only while `filling` is ticked.
    void AddFillerLineBoxes(QBoxLayout& layout, QCheckBox& filling);
    void ListFields(TQvComboBox& fields, const TQvComboBox& dataList) const;

private:
    struct TBand {
        QCheckBox* Used;
        TQVListEdit* Row;
    };
    struct TFlagBox {
        QCheckBox* Box;
        int Flag;
    };

    TQvStyle* FStyle = nullptr;
    QVBoxLayout* FPanelSet;
    std::vector<TBand> FBands;
    std::vector<TQvComboBox*> FDataLists;
    std::vector<TFlagBox> FFlagBoxes;
};

/// Stores the editor into its style, which then rebuilds its bands; false when the editor refuses.
bool ApplyStyleEditor(TDlgQVStyleEditorBase& editor);

}  // namespace qv
