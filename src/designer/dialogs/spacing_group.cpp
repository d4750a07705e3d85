/*
 * Builds two number boxes and a check box for the spacing of a cell's text, and passes all three
 * values in and out as one TCellSpacing.
 */
#include "designer/dialogs/spacing_group.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>

#include "designer/dialogs/controls.h"
#include "model/cell.h"

namespace qv {
namespace {

TNumberBox* AddSpacingRow(QFormLayout& rows, const char* name, const QString& caption) {
    auto* box = new TNumberBox(name, 0, TQvReportCell::kMaxSpacing);
    auto* row = new QHBoxLayout;
    row->addWidget(box);
    // The range in this label is plain text, so it has to be changed together with kMaxSpacing.
    row->addWidget(new QLabel("范围:0..20"), 1);
    rows.addRow(caption, row);
    return box;
}

}  // namespace

TSpacingGroup::TSpacingGroup(QFormLayout& rows)
    : FCharExtra(AddSpacingRow(rows, "UDCharExtra", "字间距:")),
      FLineExtra(AddSpacingRow(rows, "UDLineExtra", "行间距:")),
      FKeepWords(AddCheckBox(rows, "cbWordWrap", "换行时保持英文单词的完整性")) {}

TCellSpacing TSpacingGroup::Spacing() const {
    // The values are matched by position, so their order must follow the fields of TCellSpacing.
    return {FCharExtra->Position(), FLineExtra->Position(), FKeepWords->isChecked()};
}

void TSpacingGroup::SetSpacing(TCellSpacing spacing) {
    FCharExtra->SetPosition(spacing.CharExtra);
    FLineExtra->SetPosition(spacing.LineExtra);
    FKeepWords->setChecked(spacing.KeepWords);
}

}  // namespace qv
