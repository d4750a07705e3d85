/*
 * Asks the short numeric questions of the grid commands: table size, number of parts, row height,
 * cell width and text spacing. Each Ask function builds a form on the stack, runs it once and
 * returns the value, or nullopt after a cancel. Row height and cell width share one form, which
 * takes pixels and returns pixels whatever unit the user works in.
 */
#include "designer/dialogs/grid_dialogs.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QRadioButton>
#include <QScreen>

#include "designer/dialogs/controls.h"
#include "designer/dialogs/spacing_group.h"
#include "platform/graphics/screen_units.h"
#include "platform/rounding.h"
#include "widgets/float_edit.h"

namespace qv {
namespace {

/// Keeps the caption of a dialog with few controls whole.
constexpr int kSmallDialogWidth = 280;

class TfrmQVNewTable : public TDialogForm {
public:
    TfrmQVNewTable() : TDialogForm("请输入表格的行列数目") {
        QFormLayout& rows = AddRows(Body());
        rows.addRow("行：", FRows);
        rows.addRow("列：", FColumns);
        setMinimumWidth(kSmallDialogWidth);
    }

    std::optional<TTableSize> Execute() {
        // TTableSize holds the columns first although the form asks for the rows first. Both are
        // plain ints, so a swap here would compile and transpose the table.
        return ShowModal() ? std::optional(TTableSize{FColumns->Position(), FRows->Position()}) : std::nullopt;
    }

private:
    static constexpr int kMaxCount = 99999;
    static constexpr int kProposedCount = 6;

    TNumberBox* FRows = new TNumberBox("Edit1", 1, kMaxCount, kProposedCount);
    TNumberBox* FColumns = new TNumberBox("Edit2", 1, kMaxCount, kProposedCount);
};

class TQvVSplitForm : public TDialogForm {
public:
    TQvVSplitForm() : TDialogForm("横向拆分单元格") {
        AddGroup(Body(), "拆分个数").addRow(FSlitCount);
        setMinimumWidth(kSmallDialogWidth);
    }

    std::optional<int> Execute() { return ShowModal() ? std::optional(FSlitCount->Position()) : std::nullopt; }

private:
    static constexpr int kMaxParts = 20;

    // Proposes 2 within a range of 1 to 20.
    TNumberBox* FSlitCount = new TNumberBox("Edit1", 1, kMaxParts, 2);
};

// The conversions of one axis, which go as a pair: the form uses one to show tenths of a
// millimetre and the other to get back to pixels.
struct TAxisUnits {
    double (*ToTenthMM)(int pixels);
    int (*ToPixels)(double tenthMM);
};

/// Asks for a length along one axis, in pixels or in 0.1 mm.
class TQVSetLinesHForm : public TDialogForm {
public:
    TQVSetLinesHForm(const QString& caption, const QString& label, TAxisUnits axis)
        : TDialogForm(caption), FAxis(axis) {
        AddRows(Body()).addRow(label, FLength);
        QBoxLayout& units = AddCrossBox(AddColumnGroup(Body(), "单位"));
        AddRadioButton(units, "RG1Pixels", "像素")->setChecked(true);
        FTenthMM = AddRadioButton(units, "RG1TenthMM", "0.1毫米");
        // Connected after the pixel button was checked, so building the form converts nothing. The
        // toggle of this one button reports a change in both directions, so the other needs no
        // handler.
        Connect(FTenthMM, &QRadioButton::toggled, [this] { ConvertLength(); });
        setMinimumWidth(kSmallDialogWidth);
    }

    std::optional<int> Execute(int pixels) {
        FLength->SetPosition(pixels);
        // The edit cannot show a length below its range; one that the user leaves as it came still falls back.
        FGivenBelowRange = pixels < 1;
        // Set after SetPosition, so that filling in the proposed length cannot itself clear the
        // flag. With 0 given and nothing changed, OK returns the fallback of 50.
        FLength->Edit().OnChange = [this] { FGivenBelowRange = false; };
        return ShowModal() ? std::optional(GetHeight()) : std::nullopt;
    }

private:
    static constexpr int kMaxLength = 10000;

    void ConvertLength() {
        // The button has already toggled, but the edit still holds the length in the former unit.
        // A checked button therefore means converting from pixels, an unchecked one converting to
        // them.
        const int length = FLength->Position();
        FLength->SetPosition(FTenthMM->isChecked() ? RoundEven(FAxis.ToTenthMM(length)) : FAxis.ToPixels(length));
    }

    // Brings the entry back to pixels and replaces an unusable length by 50 instead of clamping
    // it. The upper limit is the screen width divided by 1.5, for heights as well as widths: on a
    // screen 1920 wide 1280 is kept, while 1281 becomes 50.
    int GetHeight() const {
        constexpr int kFallback = 50;
        constexpr double kScreenShare = 1.5;
        const int length = Truncate(FLength->Edit().Value());
        const int pixels = FTenthMM->isChecked() ? FAxis.ToPixels(length) : length;
        return FGivenBelowRange || pixels <= 0 || pixels > screen()->size().width() / kScreenShare ? kFallback : pixels;
    }

    TAxisUnits FAxis;
    TNumberBox* FLength = new TNumberBox("LineHEd", 1, kMaxLength);
    QRadioButton* FTenthMM;
    bool FGivenBelowRange = false;
};

class TQvSetExtraDlg : public TDialogForm {
public:
    TQvSetExtraDlg() : TDialogForm("字间距和行间距设置") { setMinimumWidth(kSmallDialogWidth); }

    std::optional<TCellSpacing> Execute(TCellSpacing spacing) {
        FSpacing.SetSpacing(spacing);
        return ShowModal() ? std::optional(FSpacing.Spacing()) : std::nullopt;
    }

private:
    // The group adds its controls to the form while the members are initialized. That works
    // because the base class, and with it Body(), is complete by then.
    TSpacingGroup FSpacing{AddRows(Body())};
};

}  // namespace

std::optional<TTableSize> AskTableSize() {
    return TfrmQVNewTable().Execute();
}

std::optional<int> AskSplitCount() {
    return TQvVSplitForm().Execute();
}

std::optional<int> AskRowHeight(int height) {
    // Row heights need the vertical pair of conversions and cell widths the horizontal one, as the
    // two resolutions may differ.
    return TQVSetLinesHForm("设置行高", "行高", {PixelsToTenthMMY, TenthMMToPixelsY}).Execute(height);
}

std::optional<int> AskCellWidth(int width) {
    return TQVSetLinesHForm("设置单元格宽度", "宽度", {PixelsToTenthMMX, TenthMMToPixelsX}).Execute(width);
}

std::optional<TCellSpacing> AskCellSpacing(TCellSpacing spacing) {
    return TQvSetExtraDlg().Execute(spacing);
}

}  // namespace qv
