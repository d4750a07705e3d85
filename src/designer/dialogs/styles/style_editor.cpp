/*
 * Moves the settings common to style editors between a TQvStyle and the controls. A derived editor
 * builds its panel with the Add and New helpers, which register bands, data set boxes and flag
 * boxes in member lists; LoadFromStyle and StoreToStyle then walk those lists. LoadFromStyle must
 * come before StoreToStyle, ListFields or a click on a range button, as these use FStyle.
 */
#include "designer/dialogs/styles/style_editor.h"

#include <algorithm>

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>

#include "designer/dialogs/controls.h"
#include "model/data/data_list.h"
#include "model/styles/style.h"
#include "widgets/list_edit.h"

namespace qv {
namespace {

constexpr int kRowEditWidth = 72;

void SetItems(TQvComboBox& box, const TStringList& items) {
    box.clear();
    box.addItems(items.Wide());
    // A combo box selects its first item when it is filled, so the index is reset to leave nothing
    // chosen.
    box.setCurrentIndex(-1);
}

}  // namespace

TDlgQVStyleEditorBase::TDlgQVStyleEditorBase(const QString& caption, QWidget* parent)
    : QWidget(parent), FPanelSet(new QVBoxLayout(this)) {
    setObjectName("PanelSet");
    setWindowTitle(caption);
    FPanelSet->setContentsMargins({});
}

// The style counts rows from 0 and the edits from 1: row 4 shows as 5. A negative row means an
// unused band, shown unticked with 0.
void TDlgQVStyleEditorBase::LoadFromStyle(TQvStyle& style) {
    FStyle = &style;
    TStringList names;
    style.DataSets().GetNames(names);
    for (TQvComboBox* box : FDataLists) {
        SetItems(*box, names);
    }
    for (int band = 0; band < std::ssize(FBands); ++band) {
        const int row = style.GetBandRow(band);
        FBands[band].Used->setChecked(row >= 0);
        FBands[band].Row->SetAsInteger(row >= 0 ? row + 1 : 0);
    }
    for (const TFlagBox& flag : FFlagBoxes) {
        flag.Box->setChecked(style.HasFlag(flag.Flag));
    }
}

bool TDlgQVStyleEditorBase::StoreToStyle() {
    for (int band = 0; band < std::ssize(FBands); ++band) {
        // The head is stored at row 0 whatever its edit says. For the others 5 becomes 4, while 0
        // or less becomes -1, which LoadFromStyle shows as unused.
        const int row = band == 0 ? 0 : std::max(FBands[band].Row->GetAsInteger(), 0) - 1;
        FStyle->SetBandRow(band, FBands[band].Used->isChecked() ? row : kNoBandRow);
    }
    // Takes the tick even of a box that is disabled, so the choice is kept while filling is off.
    for (const TFlagBox& flag : FFlagBoxes) {
        FStyle->SetFlag(flag.Flag, flag.Box->isChecked());
    }
    return true;
}

// The position in `bands` is the band number passed to GetBandRow and SetBandRow, so the order
// matters. The list must not be empty, and the head comes first.
void TDlgQVStyleEditorBase::AddBands(QBoxLayout& layout, std::initializer_list<TBandControls> bands) {
    QFormLayout& rows = AddGroup(layout, "开始行");
    for (const TBandControls& band : bands) {
        auto* used = NewNamed<QCheckBox>(band.CheckName, band.Caption);
        TQVListEdit* row = NewRangeEdit(band.EditName, TRangeMode::Cell, QString(band.Caption).remove(' ') + "开始行");
        row->setFixedWidth(kRowEditWidth);
        // Entering a row ticks the band, but clearing it doesn't untick it.
        row->OnChange = [used, row] {
            if (row->GetAsInteger() > 0) {
                used->setChecked(true);
            }
        };
        rows.addRow(used, row);
        FBands.push_back({used, row});
    }

    // The report head always begins at the first row.
    const TBand head = FBands.front();
    head.Row->setReadOnly(true);
    head.Row->setEnabled(false);
    // Captures a copy of the two pointers, since `head` is local to this method.
    Connect(head.Used, &QCheckBox::toggled, [head] { head.Row->SetAsInteger(head.Used->isChecked() ? 1 : 0); });
}

TQVListEdit* TDlgQVStyleEditorBase::NewRangeEdit(const char* name, TRangeMode mode, const QString& hint) {
    auto* edit = NewNamed<TQVListEdit>(name);
    edit->setToolTip(hint);
    edit->SetBtnGlyph(Icon(TIcon::PickRange));
    // FStyle is read at the click, so the edit can be made before a style is loaded. In Cell mode
    // a pick of "5:3" leaves "5"; an area is kept whole.
    edit->OnBtnClick = [this, edit, mode, hint] {
        if (const QString picked = PickRange(FStyle->Report, mode, hint); !picked.isEmpty()) {
            edit->setText(mode == TRangeMode::Cell ? picked.section(':', 0, 0) : picked);
        }
    };
    return edit;
}

TQvComboBox* TDlgQVStyleEditorBase::AddDataListBox(QFormLayout& rows, const char* name, const QString& caption) {
    auto* box = NewNamed<TQvComboBox>(name);
    rows.addRow(caption, box);
    return FDataLists.emplace_back(box);
}

TQvComboBox* TDlgQVStyleEditorBase::NewFieldBox(const char* name, TQvComboBox& dataList) {
    auto* fields = NewNamed<TQvComboBox>(name);
    // Replaces any handler that the data set box had, so of several field boxes made for one box
    // the last is refilled.
    dataList.OnChange = [this, fields, &dataList] { ListFields(*fields, dataList); };
    return fields;
}

void TDlgQVStyleEditorBase::AddFillerLineBoxes(QBoxLayout& layout, QCheckBox& filling) {
    constexpr int kIndent = 20;
    QBoxLayout& row = AddCrossBox(layout);
    row.addSpacing(kIndent);
    // Sets the whole list that loading and storing walk. In an editor that doesn't call this, the
    // list stays empty and these flags are left alone.
    FFlagBoxes = {{AddCheckBox(row, "CBShowHLine", "空行显示横线"), kFillerHorizontalLines},
                  {AddCheckBox(row, "CBShowVLine", "空行显示竖线"), kFillerVerticalLines}};
    row.addStretch();
    for (const TFlagBox& flag : FFlagBoxes) {
        EnableWhileChecked(filling, *flag.Box);
    }
}

void TDlgQVStyleEditorBase::ListFields(TQvComboBox& fields, const TQvComboBox& dataList) const {
    TStringList names;
    FStyle->DataSets().GetFieldNames(TText(dataList.currentText()), names);
    SetItems(fields, names);
}

// The base StoreToStyle accepts everything, so a refusal comes from an override. Bands are rebuilt
// after storing because they depend on the rows just set.
bool ApplyStyleEditor(TDlgQVStyleEditorBase& editor) {
    if (!editor.StoreToStyle()) {
        return false;
    }
    editor.Style().RebuildBands();
    return true;
}

}  // namespace qv
