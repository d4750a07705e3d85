/*
 * Edits a page's paper, margins, options and background in one tabbed dialog. The paper sheet
 * changes the page and the current printer while the dialog is still open, so a snapshot taken
 * beforehand undoes that on Cancel. Margins, columns, options and the background colour stay in
 * their widgets until Commit writes them. The background picture has a dialog of its own, which
 * writes to the page on its own OK.
 */
#include "designer/dialogs/page_options.h"

#include <array>
#include <optional>
#include <vector>

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>

#include "designer/dialogs/controls.h"
#include "designer/dialogs/paper_sheet.h"
#include "designer/dialogs/picture_dialogs.h"
#include "model/print/printer.h"
#include "model/report.h"
#include "model/units.h"
#include "platform/number_format.h"
#include "platform/rounding.h"

namespace qv {
namespace {

// In tenths of a millimetre like the page's margins, so 10 stands for 1 mm.
constexpr int kFallbackMargin = 10;
constexpr int kMaxColumns = 20;

struct TMarginEdit {
    const char* Name;
    const char* Caption;
    int TRect::*Side;
};

// The member pointers let one loop show the margins and another read them back. The order here is
// that of the rows and of FMargins.
constexpr TMarginEdit kMarginEdits[] = {
    {"E3", "左边距, mm", &TRect::Left},
    {"E4", "上边距, mm", &TRect::Top},
    {"E5", "右边距, mm", &TRect::Right},
    {"E6", "下边距, mm", &TRect::Bottom},
};

/// What choosing a printer or a paper changes at once.
class TPaperSnapshot {
public:
    explicit TPaperSnapshot(const TQvReport& page)
        : FPrinterName(page.PrinterName),
          FCode(page.PaperSize),
          FSize{page.PaperWidth, page.PaperHeight},
          FBin(page.PaperBin),
          FOrientation(page.Orientation),
          FMetrics(page.PrinterState) {}

    // The printer goes first, because SetPrinter may alter page fields that the assignments below
    // then put back. UpdatePixelSize comes last since it has to see the restored paper and
    // metrics.
    void Restore(TQvReport& page) const {
        if (Printer().PrinterIndex() != FPrinterIndex) {
            page.SetPrinter(Printer().PrinterIndex(), FPrinterIndex);
        }
        page.PrinterName = FPrinterName;
        page.PaperSize = FCode;
        page.PaperWidth = FSize.Width;
        page.PaperHeight = FSize.Height;
        page.PaperBin = FBin;
        page.Orientation = FOrientation;
        page.PrinterState = FMetrics;
        page.UpdatePixelSize();
    }

private:
    int FPrinterIndex = Printer().PrinterIndex();
    TText FPrinterName;
    int FCode;
    TSize FSize;
    int FBin;
    TPrinterOrientation FOrientation;
    TPageMetrics FMetrics;
};

class TQVPgOptForm : public TDialogForm {
public:
    TQVPgOptForm(TQvReport& page, bool inPreview)
        : TDialogForm("报表和页面属性"), FReport(page), FPaperSheet(new TPaperSheet(page)) {
        Body().addWidget(FSheets);
        FSheets->addTab(FPaperSheet, "纸张");
        AddMarginSheet();
        // Disabling the whole tab in the preview does no harm to Commit: its boxes still hold the
        // values they were loaded with, and storing those changes nothing.
        AddOptionSheet().setEnabled(!inPreview);
        AddBackgroundSheet();
        FColumns->setEnabled(!inPreview);
        setMinimumWidth(460);
    }

private:
    // Carries the widgets' values to the page and refuses nothing: unreadable input is replaced by
    // a fallback instead. The paper is stored last, when the margins and columns are already those
    // of the dialog.
    bool Commit() override {
        for (const TNotifyEvent& store : FOptionStores) {
            store();
        }
        FReport.BackColor = FHasBackColor->isChecked() ? FBackColor->Color() : kColorNone;
        FReport.SetMargins(ReadMargins());
        FReport.Columns = FColumns->Position();
        FPaperSheet->Store();
        return true;
    }

    void AddMarginSheet() {
        QVBoxLayout& sheet = AddSheet(*FSheets, "页边距");
        QFormLayout& margins = AddGroup(sheet, "页边距");
        for (std::size_t i = 0; i < FMargins.size(); ++i) {
            const TMarginEdit& edit = kMarginEdits[i];
            FMargins[i] = NewNamed<QLineEdit>(edit.Name, FloatToStr(FReport.Margin.*edit.Side / kTenthsPerMM).Wide());
            margins.addRow(edit.Caption, FMargins[i]);
        }
        QFormLayout& columns = AddGroup(sheet, "报表多栏设置");
        FColumns->SetPosition(FReport.Columns);
        columns.addRow("栏数", FColumns);
        auto* width = NewNamed<QLineEdit>("E7");
        columns.addRow("栏宽        mm", width);
        width->setEnabled(false);
        columns.labelForField(width)->setEnabled(false);
        sheet.addStretch();
    }

    QWidget& AddOptionSheet() {
        QVBoxLayout& sheet = AddSheet(*FSheets, "选项");
        const auto addSwitch = [&](const char* name, const QString& caption, bool& setting) {
            QCheckBox* box = AddCheckBox(sheet, name, caption);
            box->setChecked(setting);
            // The reference is bound to the page's own field, not to a local, so the store can run
            // long after addSwitch has returned. It needs the page to outlive the dialog. The box
            // is captured by value, as the local pointer is gone by then.
            FOptionStores.emplace_back([box, &setting] { setting = box->isChecked(); });
        };
        const auto addFlag = [&](const char* name, const QString& caption, TQvPageFlag flag) {
            QCheckBox* box = AddCheckBox(sheet, name, caption);
            box->setChecked(FReport.GetFlag(flag));
            FOptionStores.emplace_back([this, box, flag] { FReport.SetFlag(flag, box->isChecked()); });
            return box;
        };
        addSwitch("CBModi", "允许预览时编辑报表内容", FReport.IfCanModify);
        addSwitch("CBGridReset", "允许预览时调整表格线", FReport.IfGridResetOnPreview);
        addSwitch("CBTwice", "两遍扫描报表", FReport.IfTwicePrepare);
        addFlag("CBPrintFill", "套打模板", IfPrintFillRep);
        addFlag("CBDontPrintBkPic", "不打印报表背景图片", IfDontPrintBkPic);
        QCheckBox* keepFooter = addFlag("cbKeepPageFooter", "总是保持页尾内容在页的底部", IfKeepPageFooter);
        // The frame option has an effect on the form only together with the footer option, so its
        // box follows the state of the other one.
        EnableWhileChecked(*keepFooter, *addFlag("CBIfKeepFrame", "空白区保持外边框线条", IfKeepFrame));
        addFlag("CBCalcAfterPage", "页结束后计算未包含在带区内的行", IfCalcAfterPage);
        addFlag("cbLockGrid", "在设计器中锁定表格", IfLockGrid);
        sheet.addStretch();
        return *sheet.parentWidget();
    }

    void AddBackgroundSheet() {
        QVBoxLayout& sheet = AddSheet(*FSheets, "背景");
        QBoxLayout& color = AddCrossBox(sheet);
        FHasBackColor = AddCheckBox(color, "CBBGColor", "背景颜色");
        FHasBackColor->setChecked(FReport.BackColor != kColorNone);
        // White is just a starting colour for a page without one. Commit takes the button's colour
        // if the box is ticked and writes kColorNone otherwise.
        FBackColor->SetColor(FHasBackColor->isChecked() ? FReport.BackColor : kColorWhite);
        FBackColor->OfferMoreColors();
        color.addWidget(FBackColor);
        color.addStretch();
        QBoxLayout& picture = AddCrossBox(sheet);
        AddPushButton(picture, "BitBtn1", "背景图片...", [this] { EditBackPicture(FReport); });
        picture.addStretch();
        sheet.addStretch();
    }

    // Reads millimetres into tenths: 12.34 becomes 123.4 and is stored as 123. One margin that
    // cannot be read discards the other three as well, and all four sides get kFallbackMargin.
    TRect ReadMargins() const {
        TRect margins;
        for (std::size_t i = 0; i < FMargins.size(); ++i) {
            const std::optional<double> millimetres = TryStrToFloat(TText(FMargins[i]->text()));
            if (!millimetres) {
                return {kFallbackMargin, kFallbackMargin, kFallbackMargin, kFallbackMargin};
            }
            margins.*kMarginEdits[i].Side = RoundEven(*millimetres * kTenthsPerMM);
        }
        return margins;
    }

    TQvReport& FReport;
    QTabWidget* FSheets = NewNamed<QTabWidget>("PageControl1");
    TPaperSheet* FPaperSheet;
    // Sized by the table, so a new entry in kMarginEdits needs no change here.
    std::array<QLineEdit*, std::size(kMarginEdits)> FMargins{};
    TNumberBox* FColumns = new TNumberBox("ColsEd", 1, kMaxColumns);
    std::vector<TNotifyEvent> FOptionStores;
    QCheckBox* FHasBackColor = nullptr;
    TColorButton* FBackColor = new TColorButton("PanelTColor");
};

}  // namespace

bool EditPageOptions(TQvReport& page, bool inPreview) {
    // Must be taken before the form is built, because the paper sheet may switch the printer in
    // its constructor.
    const TPaperSnapshot before(page);
    // The form is a temporary that is destroyed once the condition has been evaluated. None of its
    // widgets can therefore change the page after Restore.
    if (TQVPgOptForm(page, inPreview).ShowModal()) {
        return true;
    }
    before.Restore(page);
    return false;
}

}  // namespace qv
