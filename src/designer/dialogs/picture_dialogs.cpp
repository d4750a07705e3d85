/*
 * Edits the background picture of a page or the picture of a cell, both on top of TPictureForm,
 * which holds a working copy of the picture. The background editor is read out by EditBackPicture
 * after OK, which leaves room for a callback before the page changes. The cell editor writes to
 * its cell itself, in Commit.
 */
#include "designer/dialogs/picture_dialogs.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

#include "designer/dialogs/controls.h"
#include "designer/dialogs/picture_form.h"
#include "designer/dialogs/picture_options.h"
#include "model/cells/picture_cell.h"
#include "model/report.h"
#include "model/units.h"
#include "platform/graphics/screen_units.h"
#include "platform/rounding.h"
#include "widgets/float_edit.h"

namespace qv {
namespace {

class TQvBkPicEditor : public TPictureForm {
public:
    explicit TQvBkPicEditor(const TQvReport& page) : TPictureForm("插入背景图片", page.BackPicture) {
        AddRows(Body()).addRow("显示方式:", FMode);
        QVBoxLayout& position = AddColumnGroup(Body(), "位置");
        QBoxLayout& row = AddCrossBox(position);
        AddRows(row).addRow("X:", FX);
        AddRows(row).addRow("Y:", FY);
        row.addWidget(new QLabel("单位: mm"));

        FMode->setCurrentIndex(static_cast<int>(page.BackPictureMode));
        // The page keeps pixels while the boxes show whole millimetres, so a position of 10.4 mm
        // appears as 10.
        FX->SetValue(RoundEven(PixelsToTenthMMX(page.BackPictureLeft) / kTenthsPerMM));
        FY->SetValue(RoundEven(PixelsToTenthMMY(page.BackPictureTop) / kTenthsPerMM));
        const auto enablePosition = [this, group = position.parentWidget()] {
            group->setEnabled(Mode() == TQvBackPictureMode::Positioned);
        };
        Connect(FMode, &QComboBox::currentIndexChanged, enablePosition);
        // The mode was set before the signal was connected, so the group's first state has to be
        // set by hand.
        enablePosition();
    }

    // Converts millimetres back to pixels and bounds the result, as the boxes accept values up to
    // kMaxPosition. UpdateControl comes last, when mode, position and picture are all in place.
    void StoreTo(TQvReport& page) const {
        page.BackPictureMode = Mode();
        page.BackPictureLeft = LimitCoordinate(TenthMMToPixelsX(FX->Value() * kTenthsPerMM));
        page.BackPictureTop = LimitCoordinate(TenthMMToPixelsY(FY->Value() * kTenthsPerMM));
        page.SetBackPicture(Picture());
        page.UpdateControl();
    }

private:
    static constexpr double kMaxPosition = 99999999.9;

    TQvBackPictureMode Mode() const { return ChosenValue<TQvBackPictureMode>(*FMode); }

    // The entries must stand in the order of the TQvBackPictureMode values, because the
    // constructor casts the mode to an index.
    QComboBox* FMode = NewChoice("cbx1", {"平铺", "拉伸", "指定位置"});
    TQVFloatEdit* FX = NewNamed<TQVFloatEdit>("edX", 0, 0.0, kMaxPosition);
    TQVFloatEdit* FY = NewNamed<TQVFloatEdit>("edY", 0, 0.0, kMaxPosition);
};

class TQVPicEditor : public TPictureForm {
public:
    explicit TQVPicEditor(TQVPicture& cell) : TPictureForm("图片属性", cell.Picture), FPictureCell(cell) {
        FOptions.Show(cell);
    }

private:
    bool Commit() override {
        FOptions.Apply(FPictureCell);
        FOptions.ApplyTransparency(FPictureCell);
        FPictureCell.SetPicture(Picture());
        return true;
    }

    // The extension of a loaded file goes to the option group, and SavePicture gets it back from
    // there through SaveExtension.
    void FileLoaded(const TText& extension) override { FOptions.SetExtension(extension); }
    TText SaveExtension() const override { return FOptions.Extension(); }

    TQVPicture& FPictureCell;
    // Its initializer adds the group to the body that the base class has already built, so the
    // options come after the picture row.
    TPictureOptionGroup FOptions{AddGroup(Body(), "选项")};
};

}  // namespace

bool EditBackPicture(TQvReport& page, const std::function<void()>& beforeChange) {
    TQvBkPicEditor editor(page);
    if (!editor.ShowModal()) {
        return false;
    }
    // The editor holds all new values itself, so the callback still finds the page unchanged. An
    // empty function must not be called, since std::function would throw.
    if (beforeChange) {
        beforeChange();
    }
    editor.StoreTo(page);
    return true;
}

bool EditPictureCell(TQVPicture& cell) {
    return TQVPicEditor(cell).ShowModal();
}

}  // namespace qv
