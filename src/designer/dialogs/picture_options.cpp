/*
 * Moves the options of a picture cell between the model and a set of form rows. Show copies the
 * cell into the controls, and Apply writes them back except for the transparency. That goes
 * through ApplyTransparency, which compares the box with the state that Show remembered, so Show
 * has to run first for the same cell.
 */
#include "designer/dialogs/picture_options.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>

#include "designer/dialogs/controls.h"
#include "model/cells/picture_cell.h"

namespace qv {
namespace {

// The choices are the extensions of the picture formats that the program knows. A cell with
// another extension still fits, because SetExtension can add an entry.
QStringList PictureExtensions() {
    TStringList extensions;
    TQVFileFormatsList().GetExtensions(extensions);
    return extensions.Wide();
}

}  // namespace

TPictureOptionGroup::TPictureOptionGroup(QFormLayout& rows)
    : FStretch(AddCheckBox(rows, "StretchCBX", "是否自动伸缩")),
      FProportional(AddCheckBox(rows, "ProporationCBX", "按实际比例缩放")),
      FTransparent(AddCheckBox(rows, "TransParentCBX", "背景透明")),
      FFormatList(NewChoice("FormatList", PictureExtensions())),
      FEffect(NewChoice("ImgSpecList", {"无", "反色显示"})) {
    rows.addRow("图像格式:", FFormatList);
    rows.addRow("特效处理:", FEffect);
    rows.addRow(NewNote(" 注：图片的对齐方式可以通过文本控制中的对齐方式来设置。"));
    // Proportional scaling is a refinement of stretching, so its box follows the stretch box.
    // Apply reads it whether it is enabled or not.
    EnableWhileChecked(*FStretch, *FProportional);
}

void TPictureOptionGroup::Show(const TQVPicture& cell) {
    FStretch->setChecked(cell.Stretch);
    FProportional->setChecked(cell.Proportional);
    FWasTransparent = cell.IsTransparent();
    FTransparent->setChecked(FWasTransparent);
    SetExtension(cell.Extension);
    // The index is the enum value itself, so the entries of FEffect must stay in the order of
    // TQvPictureEffect, with "无" (none) as 0.
    FEffect->setCurrentIndex(static_cast<int>(cell.Effect));
}

void TPictureOptionGroup::ShowDefaults() {
    FStretch->setChecked(true);
    FFormatList->setCurrentIndex(0);
}

void TPictureOptionGroup::Apply(TQVPicture& cell) const {
    cell.SetStretch(FStretch->isChecked());
    cell.Proportional = FProportional->isChecked();
    cell.Extension = Extension();
    cell.Effect = ChosenValue<TQvPictureEffect>(*FEffect);
}

void TPictureOptionGroup::ApplyTransparency(TQVPicture& cell) const {
    // A cell shown as transparent whose box is still checked gives true against true, and nothing
    // is written.
    if (FTransparent->isChecked() != FWasTransparent) {
        cell.SetTransparent(FTransparent->isChecked());
    }
}

TText TPictureOptionGroup::Extension() const {
    return TText(FFormatList->currentText());
}

void TPictureOptionGroup::SetExtension(const TText& extension) {
    // Extension() reads the text of the current entry, so that entry must carry the caller's exact
    // spelling or Apply would change the cell's.
    SelectOrAdd(*FFormatList, extension);
    FFormatList->setItemText(FFormatList->currentIndex(), extension.Wide());  // keeps its letter case
}

}  // namespace qv
