/*
 * Builds an option dialog row by row and turns the text of its scale edits back into numbers. For
 * two directions, AddScaleEdits remembers both edits, and Scale later hands them to the reader
 * that the caller picks: one rejects bad input, the other replaces it with 1.
 */
#include "export/scale_dialog.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/errors.h"
#include "platform/number_format.h"
#include "widgets/flat_edit.h"

namespace qv {
namespace {

constexpr int kScaleEditWidth = 56;
constexpr int kLabelWidth = 64;

QLineEdit* NewScaleEdit(const char* name, double scale) {
    auto* edit = NewNamed<TQvFlatEdit>(name);
    edit->setText(FloatToStr(scale).Wide());
    edit->setFixedWidth(kScaleEditWidth);
    return edit;
}

}  // namespace

TScaleOptionsDialog::TScaleOptionsDialog(const QString& caption, const QString& groupTitle)
    : TExportOptionsDialog(caption), FGroup(AddGroup(groupTitle)) {
    OkButton().setText("确定");
    CancelButton().setText("取消");
}

void TScaleOptionsDialog::AddRow(const char* labelName, const QString& label,
                                 std::initializer_list<QWidget*> controls) {
    // The cast is unchecked, so the group must come with a grid layout.
    auto* grid = static_cast<QGridLayout*>(FGroup.layout());
    auto* row = new QHBoxLayout;
    // The count is taken before the row is added: in an empty grid the first row lands in grid row
    // 0, the next in row 1.
    grid->addLayout(row, grid->count(), 0);

    auto* caption = NewNamed<QLabel>(labelName, label);
    caption->setMinimumWidth(kLabelWidth);
    row->addWidget(caption);
    for (QWidget* control : controls) {
        row->addWidget(control);
    }
    row->addStretch();
}

QCheckBox& TScaleOptionsDialog::AddOption(const char* name, const QString& text, bool checked) {
    return AddCheckBox(FGroup, name, text, checked);
}

QLineEdit& TScaleOptionsDialog::AddScaleEdit(const char* name, double scale) {
    QLineEdit* edit = NewScaleEdit(name, scale);
    AddRow("Label1", "缩放比例", {edit});
    return *edit;
}

void TScaleOptionsDialog::AddScaleEdits(const char* nameX, const char* nameY, TExportScale scale) {
    FScaleX = NewScaleEdit(nameX, scale.X);
    FScaleY = NewScaleEdit(nameY, scale.Y);
    AddRow("Label1", "缩放比例",
           {NewNamed<QLabel>("Label2", "横向"), FScaleX, NewNamed<QLabel>("Label3", "纵向"), FScaleY});
}

// Needs AddScaleEdits to have run: until then both pointers are null, and AddScaleEdit does not
// set them. X is read first, so its error is the one raised when both edits are bad.
TExportScale TScaleOptionsDialog::Scale(double (*read)(const QLineEdit&)) const {
    return {read(*FScaleX), read(*FScaleY)};
}

double TScaleOptionsDialog::RequiredScale(const QLineEdit& edit) {
    const double scale = StrToFloat(TText(edit.text()));
    if (scale <= 0) {
        throw EConvertError("缩放比例必须大于0");
    }
    return scale;
}

double TScaleOptionsDialog::ScaleOrOne(const QLineEdit& edit) {
    // Text that is no number becomes 0 and so shares the fallback with 0 and negative values:
    // "abc" and "-2" give 1, while "0.5" stays 0.5.
    const double scale = TryStrToFloat(TText(edit.text())).value_or(0);
    return scale > 0 ? scale : 1;
}

}  // namespace qv
